// Any bytes as a settings file: whatever it says, every address kept is one the game may open,
// and what is said about it is printable ASCII, one problem a line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progress/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Settings settings;
  const std::string report =
      settingsReport("fuzz", parseSettings({reinterpret_cast<const char*>(data), size}, settings));
  for (const char c : report) {
    if ((c < ' ' && c != '\n') || c >= 0x7F) __builtin_trap();
  }
  const bool addresses = isWebAddress(settings.storePage) && isWebAddress(settings.watchPrefix) &&
                         (settings.promoFeed.empty() || isWebAddress(settings.promoFeed)) &&
                         (settings.networkProbe.empty() || isWebAddress(settings.networkProbe));
  if (!addresses) __builtin_trap();
  return 0;
}
