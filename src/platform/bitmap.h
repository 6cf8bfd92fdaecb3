// Pixels that came from outside the game (a promoted game's picture), decoded by the front-end
// and drawn by the painter as they are. The stage model holds them so a picture can be placed on
// an object like any other part of its look.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Premultiplied 0xAARRGGBB, row by row, `width` a row.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace platform
