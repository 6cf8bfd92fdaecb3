// Any bytes as a promoted game's picture: decoded within the size limit, or refused with a
// reason.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/native/picture_decoder.h"
#include "platform/network.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto picture = decodePicture({reinterpret_cast<const char*>(data), size}, error);
  if (!picture) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  const bool fits =
      picture->width > 0 && picture->height > 0 && picture->width <= platform::kMaxPictureSide &&
      picture->height <= platform::kMaxPictureSide &&
      picture->pixels.size() == static_cast<std::size_t>(picture->width) * picture->height;
  if (!fits) __builtin_trap();
  return 0;
}
