// The lock plate: see lock_plate.h.
#include "art/props/lock_plate.h"

#include <algorithm>

#include "art/shapes.h"

namespace art {

void lockPlate(Canvas& c, const Rect& r, const Palette& p) {
  // Based on the shorter side, so long narrow plates keep modest corners; the outline stays at 2
  // until that side passes about 83.
  const double round = std::min(r.w, r.h) * 0.08;
  dropShadow(c, r, round, round / 2);
  roundRectPath(c, r, round);
  c.fillAndStroke(vertical(r, lighter(p.metal, 0.35), darker(p.metal, 0.25)), darker(p.metal, 0.55),
                  std::max(2.0, round * 0.3));
}

}  // namespace art
