// Picture files for the tests, written by SDL2_image: a PNG or a JPEG of one colour.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

enum class PictureFormat { kPng, kJpeg };

inline std::string pictureFile(PictureFormat format, int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 40, 40));
  // Room for four bytes a pixel plus 4096 spare, so 10 by 10 gives 4496. The memory stream cannot
  // grow, so the encoded file has to fit.
  std::vector<char> buffer(static_cast<std::size_t>(width) * height * 4 + 4096);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  const int failed = format == PictureFormat::kPng ? IMG_SavePNG_RW(surface, out, 0)
                                                   : IMG_SaveJPG_RW(surface, out, 0, 90);
  // The position after writing is the encoded length; it has to be read before the close frees the
  // stream.
  const auto length = static_cast<std::size_t>(SDL_RWtell(out));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return failed ? std::string() : std::string(buffer.data(), length);
}
