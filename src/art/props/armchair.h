// An upholstered armchair seen from the front, in the room's accent colour: a high buttoned back,
// two rolled arms, a deep seat cushion on short wooden legs.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// The seat cushion's top ends at kArmchairSeat of r's height: what lies on the seat rests
// there.
inline constexpr double kArmchairSeat = 0.6;
void armchair(Canvas& c, const Rect& r, const Palette& p);

}  // namespace art
