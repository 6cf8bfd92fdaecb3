#include "app/native/window_icon.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The icon is the game's drawing, rendered: its rounded corners clear, its middle the door's
// wood and its edge the purple ground.
TEST(WindowIcon, IsTheGamesDrawing) {
  SDL_Surface* icon = windowIcon();
  ASSERT_TRUE(icon) << SDL_GetError();
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(icon);
  ASSERT_TRUE(pixels) << SDL_GetError();
  EXPECT_EQ(pixels->w, 128);
  EXPECT_EQ(pixels->h, 128);
  auto at = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
    const std::uint8_t* p = row + x * 4;
    return (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
  };
  EXPECT_EQ(at(0, 0) & 0xFF, 0u);         // transparent corner
  EXPECT_EQ(at(64, 4), 0x3A2A4AFFu);      // the ground
  EXPECT_EQ(at(48, 40) >> 8, 0xA06A3Eu);  // the door's upper panel
  SDL_FreeSurface(pixels);
}

}  // namespace
