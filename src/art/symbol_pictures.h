// The six symbols of the symbol wheels, each a plain shape a player can name aloud: a star, a
// moon, a heart, a triangle, a circle and a cross. Rooms draw their clues with the same call,
// so a clue and the wheel it opens always match.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

inline constexpr int kSymbolCount = 6;

// Symbol `value` (0 star, 1 moon, 2 heart, 3 triangle, 4 circle, 5 cross) centred in `at`, in
// a colour of its own drawn from the palette's; any other value draws nothing.
void drawSymbol(Canvas& canvas, int value, Rect at, const Palette& palette);

}  // namespace art
