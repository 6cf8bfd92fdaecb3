// A two-seat sofa seen from the front in a cloth of its own: a long low back, rolled arms, two
// seat cushions on short wooden legs. Rooms with two sofas tell them apart by their cloth.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// The seat cushions' tops end at kSofaSeat of r's height: what lies on the seat rests there.
inline constexpr double kSofaSeat = 0.55;
void sofa(Canvas& c, const Rect& r, const Palette& p, const Color& cloth);

}  // namespace art
