/*
 * Draws the icon from SVG text built into the program.
 */
#include "app/native/window_icon.h"

#include <SDL_image.h>

#include "window_icon_svg.h"

SDL_Surface* windowIcon(int size) {
  // Less one for the text's closing null.
  SDL_RWops* text = SDL_RWFromConstMem(kWindowIconSvg, sizeof kWindowIconSvg - 1);
  if (!text) return nullptr;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(text, size, size);
  SDL_RWclose(text);
  return icon;
}
