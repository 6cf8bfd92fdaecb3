// Any bytes as the promoted games' feed: read or refused, and what is read is trimmed text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/native/feed_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FeedXmlReader reader;
  const auto children = reader.rootChildren({reinterpret_cast<const char*>(data), size});
  if (!children) return 0;
  for (const auto& [name, text] : *children) {
    if (name.empty() || platform::trimmedText(text) != text) __builtin_trap();
  }
  return 0;
}
