// The one mark every room draws where a tap turns the view: a chevron, or for the way round to
// the other side a curved arrow, on a dark disc. It is drawn at the hotspot of the way to turn,
// so the mark and the tap share one place.
#pragma once

#include "art/canvas.h"

namespace art {

enum class Turn { kLeft, kRight, kRound };

// The mark in `hotspot`, at its edge on the side it turns to (the bottom, turning round); in a
// hotspot too small for a full mark, a smaller one in its middle.
void turnMark(Canvas& c, const Rect& hotspot, Turn turn);

}  // namespace art
