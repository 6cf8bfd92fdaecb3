#include "app/web/web_browser.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_JS(void, rl_open, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});
EM_JS(void, rl_refuse, (const char* url), {
  console.warn("roomlock: not opening " + UTF8ToString(url) + ": only http and https addresses are opened");
});
// clang-format on

namespace web {

void WebBrowser::open(std::string_view url) {
  const std::string address(url);
  // Anything else (javascript:, data:, a file) would run or show in the game's own context.
  if (url.starts_with("https://") || url.starts_with("http://")) {
    rl_open(address.c_str());
  } else {
    rl_refuse(address.c_str());
  }
}

}  // namespace web
