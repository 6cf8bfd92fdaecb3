#include "app/web/web_settings.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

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
  const std::unique_ptr<char, decltype(&std::free)> text(rl_settings_text(), &std::free);
  Settings settings;
  if (std::strlen(text.get()) > kMaxSettingsBytes) {
    std::cerr << "roomlock: settings.txt is larger than " << kMaxSettingsBytes
              << " bytes; the built-in settings are kept\n";
    return settings;
  }
  std::cerr << settingsReport("settings.txt", parseSettings(text.get(), settings));
  return settings;
}

}  // namespace web
