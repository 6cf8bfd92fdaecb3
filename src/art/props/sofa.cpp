/*
 * Paints a sofa from back to front, so the order of the calls matters: the arms go on last and
 * cover the tops of the legs and the ends of the base. Places and sizes are fractions of r, and
 * the upholstery's shades all come from cloth.
 */
#include "art/props/sofa.h"

#include "art/shapes.h"

namespace art {

void sofa(Canvas& c, const Rect& r, const Palette& p, const Color& cloth) {
  const Color seam = darker(cloth, 0.45);
  // The outline grows with the sofa only above 375 units of width; below that it stays at 1.5.
  const double seat = r.y + r.h * kSofaSeat, pen = std::max(1.5, r.w * 0.004);
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.52, r.h * 0.05, 0.4);
  for (double f : {0.06, 0.9})
    fillRect(c, {r.x + r.w * f, r.y + r.h * 0.9, r.w * 0.04, r.h * 0.1}, p.woodDark);
  const Rect back = part(r, 0.08, 0, 0.84, 0.6);
  roundRectPath(c, back, back.h * 0.22);
  c.fillAndStroke(vertical(back, lighter(cloth, 0.15), darker(cloth, 0.2)), seam, pen);
  // The seam down the middle of the back, where the two seats meet.
  line(c, {back.centreX(), back.y + back.h * 0.12}, {back.centreX(), seat}, seam, pen);
  const Rect base{r.x + r.w * 0.08, seat + r.h * 0.12, r.w * 0.84, r.h * 0.22};
  roundRectPath(c, base, r.h * 0.04);
  c.fillAndStroke(vertical(base, darker(cloth, 0.1), darker(cloth, 0.35)), seam, pen);
  for (int k = 0; k < 2; ++k) {
    // The cushions span 0.12 to 0.49 and 0.51 to 0.88 of the width, filling the space between the
    // arms but for a narrow gap.
    const Rect cushion{r.x + r.w * (0.12 + k * 0.39), seat - r.h * 0.05, r.w * 0.37, r.h * 0.18};
    roundRectPath(c, cushion, cushion.h * 0.35);
    c.fillAndStroke(vertical(cushion, lighter(cloth, 0.3), cloth), seam, pen);
  }
  for (double f : {0.0, 0.88}) {
    const Rect arm = part(r, f, 0.3, 0.12, 0.62);
    roundRectPath(c, arm, arm.w * 0.35);
    c.fillAndStroke(horizontal(arm, lighter(cloth, 0.1), darker(cloth, 0.25)), seam, pen);
    ellipsePath(c, arm.centreX(), arm.y + arm.w * 0.3, arm.w * 0.44, arm.w * 0.26);
    c.fillAndStroke(lighter(cloth, 0.25), seam, pen);
  }
}

}  // namespace art
