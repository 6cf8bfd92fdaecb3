// A kitchen fridge of the old round-shouldered kind, its enamel a pale tint of the room's own
// colour, one tall door with a chrome lever.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// r is the fridge's outside, feet included. Open, its door swings out to the left on its hinge,
// reaching half the fridge's width past r's left edge, and the lit inside shows its two wire
// shelves at kFridgeShelves of r's height (what a room puts in it stands on one of them).
inline constexpr double kFridgeShelves[] = {0.36, 0.62};
void fridge(Canvas& c, const Rect& r, const Palette& p, bool open);

}  // namespace art
