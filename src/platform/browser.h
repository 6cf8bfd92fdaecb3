// Leaving the game for a web page: the address is handed to the device's browser.
#pragma once

#include <string_view>

namespace platform {

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(std::string_view url) = 0;
};

}  // namespace platform
