// A combination padlock: a body in the room's metal hanging from a steel shackle. Its wheels
// are not part of it: each wheel is a hotspot of its own, so the room places them (digit_wheel.h)
// over the body where its data puts the wheels' hotspots.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// The body fills `body`; the shackle rises `shackle` above its top edge (a negative height keeps
// it inside the body, for a lock seen so near that its shackle is off the card).
void padlock(Canvas& c, const Rect& body, const Palette& p, double shackle);

}  // namespace art
