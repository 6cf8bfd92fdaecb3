#include "app/web/web_browser.h"

#include <emscripten.h>

#include <string>

#include "progress/outside_links.h"
#include "progress/settings.h"

// clang-format off
// The page's pointer handling decides when: a touch-down's page opens as the finger lifts.
// What is opened is the browser's own reading of the address, written back in its normal form,
// and only when that reading is an http or https address with a host.
EM_JS(int, rl_open, (const char* url), {
  var address;
  try {
    address = new URL(UTF8ToString(url));
  } catch (error) {
    return 0;
  }
  if ((address.protocol !== "http:" && address.protocol !== "https:") || !address.hostname) return 0;
  Module.rl.open(address.href);
  return 1;
});
EM_JS(void, rl_refuse, (const char* url), {
  console.warn("roomlock: not opening " + UTF8ToString(url) + ": only http and https addresses are opened");
});
// clang-format on

namespace web {

void WebBrowser::open(std::string_view url) {
  // Anything else (javascript:, data:, a file) would run or show in the game's own context.
  if (!isWebAddress(url) || !rl_open(std::string(url).c_str()))
    rl_refuse(quotedAddress(url).c_str());
}

}  // namespace web
