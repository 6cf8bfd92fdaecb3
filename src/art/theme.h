// The colours of the game's own chrome, the same in every room: dark walnut, cream and gold.
#pragma once

#include "art/canvas.h"

namespace art::theme {

inline constexpr Color kInk = rgb(0x2B1A0F);    // outlines and lettering
inline constexpr Color kCream = rgb(0xFBF0DA);  // light lettering, highlights
inline constexpr Color kGold = rgb(0xE8B64C);   // edges, the selection glow
inline constexpr Color kWood = rgb(0x6E4328);   // the frame's wood
inline constexpr Color kButtonTop = rgb(0xFCE6B0);
inline constexpr Color kButtonBottom = rgb(0xE3A952);

}  // namespace art::theme
