// Opening a web address in the desktop's browser. Only http and https addresses are opened, and
// never through a shell; anything else is refused with one line on `errors`.
#pragma once

#include <ostream>

#include "platform/browser.h"

class NativeBrowser : public platform::Browser {
 public:
  explicit NativeBrowser(std::ostream& errors) : errors_(errors) {}
  void open(std::string_view url) override;

 private:
  std::ostream& errors_;
};
