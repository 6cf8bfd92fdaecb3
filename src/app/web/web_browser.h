// Leaving the game for a web page in the browser: a new tab with no way back into the game's
// page (noopener), for http and https addresses only.
#pragma once

#include "platform/browser.h"

namespace web {

class WebBrowser : public platform::Browser {
 public:
  void open(std::string_view url) override;
};

}  // namespace web
