// Paints shaded from one colour, the way the props light what they draw. The colour is taken by
// reference: a picture that shades many parts from its palette pays for passing it once a call,
// not for copying it at every lighter() and darker() on the way.
#pragma once

#include "art/canvas.h"

namespace art {

// Lit from the left: lighter by `light` at r's left edge to darker by `dark` at its right, how a
// round thing reads as round.
Paint shadedAcross(const Rect& r, const Color& base, double light, double dark);
// Lit from above: lighter at r's top, darker at its bottom.
Paint shadedDown(const Rect& r, const Color& base, double light, double dark);
// The colour darker by t, as a paint: outlines and shadowed lines.
Paint inShade(const Color& base, double t);

}  // namespace art
