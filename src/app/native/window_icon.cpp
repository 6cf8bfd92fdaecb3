/*
 * Decodes the embedded PNG with libpng's simplified API in two steps: the first reads the header
 * for the size, the second fills an SDL surface made to that size.
 */
#include "app/native/window_icon.h"

#include <png.h>

#include "window_icon_png.h"

SDL_Surface* windowIcon() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, kWindowIconPng, sizeof kWindowIconPng)) {
    SDL_SetError("the icon cannot be read (%s)", image.message);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) {
    // The second step would release the reader's state; on this way out it is not reached, so the
    // state is freed by hand.
    png_image_free(&image);
    return nullptr;
  }
  if (!png_image_finish_read(&image, nullptr, icon->pixels, icon->pitch, nullptr)) {
    SDL_SetError("the icon cannot be read (%s)", image.message);
    SDL_FreeSurface(icon);
    return nullptr;
  }
  return icon;
}
