/*
 * Copies the text the page left in Module.rl.settings onto the C heap, then parses it over
 * default-built Settings unless it is too long.
 */
#include "app/web/web_settings.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "progress/warning.h"

// clang-format off
EM_JS(char*, rl_settings_text, (), {
  var text = (Module.rl && Module.rl.settings) || "";
  var size = lengthBytesUTF8(text) + 1, copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// clang-format on

namespace web {

Settings pageSettings() {
  // The script allocates this copy with _malloc, so free must release it, not delete.
  const std::unique_ptr<char, decltype(&std::free)> text(rl_settings_text(), &std::free);
  Settings settings;
  // Counts UTF-8 bytes, not characters; a text of exactly the limit is still parsed.
  if (std::strlen(text.get()) > kMaxSettingsBytes) {
    warn("roomlock: settings.txt is larger than " + std::to_string(kMaxSettingsBytes) +
         " bytes; the built-in settings are kept\n");
    return settings;
  }
  warn(settingsReport("settings.txt", parseSettings(text.get(), settings)));
  return settings;
}

}  // namespace web
