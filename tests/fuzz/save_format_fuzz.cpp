// Any bytes as a save file: reading never fails but by refusing, and what reads writes back to a
// text that reads as the same values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto values = readSaveText({reinterpret_cast<const char*>(data), size});
  if (values && readSaveText(writeSaveText(*values)) != values) __builtin_trap();
  return 0;
}
