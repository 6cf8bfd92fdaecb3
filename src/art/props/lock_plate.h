// The metal plate a lock's own screen is mounted on: the rooms' wheel and slider locks lay their
// wheels, tracks and keys on it, so every lock up close is framed the same way.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// The plate, bare, filling r, with its shadow on what is behind it.
void lockPlate(Canvas& c, const Rect& r, const Palette& p);

}  // namespace art
