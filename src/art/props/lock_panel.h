// The panel a lock up close is built on: a heavy rounded plate standing off what it is fixed to,
// and the wells its cells sit sunk in. The rooms' colour and size locks differ only in paint, so
// their panels read as one kind of lock from room to room.
#pragma once

#include "art/canvas.h"

namespace art {

// The panel filling r, shaded from `top` down to `bottom` inside a `rim`, its shadow cast on
// what is behind it.
void lockPanel(Canvas& c, const Rect& r, const Color& top, const Color& bottom, const Color& rim);

// A well a little larger than each of the lock's `cells` cells, cell(1) to cell(cells), so a
// cell's colour reads as set into the panel; `round` at its corners, `fill` inside a `rim`.
void cellWells(Canvas& c, Rect (*cell)(int), int cells, double round, const Color& fill,
               const Color& rim);

}  // namespace art
