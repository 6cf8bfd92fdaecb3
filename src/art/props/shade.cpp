// Shaded paints: see shade.h.
#include "art/props/shade.h"

#include "art/shapes.h"

namespace art {

// The shading spans r, not the shape filled: parts given the same r shade as one piece, parts
// given their own each run the full range.
Paint shadedAcross(const Rect& r, const Color& base, double light, double dark) {
  return horizontal(r, lighter(base, light), darker(base, dark));
}

Paint shadedDown(const Rect& r, const Color& base, double light, double dark) {
  return vertical(r, lighter(base, light), darker(base, dark));
}

Paint inShade(const Color& base, double t) {
  return darker(base, t);
}

}  // namespace art
