// The lock panel: see lock_panel.h.
#include "art/props/lock_panel.h"

#include "art/shapes.h"

namespace art {

void lockPanel(Canvas& c, const Rect& r, const Color& top, const Color& bottom, const Color& rim) {
  // Comes first, so the plate covers all of the shadow but what falls outside it.
  dropShadow(c, r, 30, 8, 0.45);
  roundRectPath(c, r, 30);
  c.fillAndStroke(vertical(r, top, bottom), rim, 4);
}

void cellWells(Canvas& c, Rect (*cell)(int), int cells, double round, const Color& fill,
               const Color& rim) {
  for (int k = 1; k <= cells; ++k) {
    // The negative inset grows the cell by 10 a side: 100 wide gives a 120 well.
    roundRectPath(c, inset(cell(k), -10), round);
    c.fillAndStroke(fill, rim, 3);
  }
}

}  // namespace art
