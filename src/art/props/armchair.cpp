/*
 * Paints one armchair as layers of shapes placed by fractions of r, from back to front. Nothing is
 * clipped, so the drawing order alone decides what hides what: the cushion covers the foot of the
 * back, and the arms cover the sides of both.
 */
#include "art/props/armchair.h"

#include "art/shapes.h"

namespace art {

void armchair(Canvas& c, const Rect& r, const Palette& p) {
  const Color cloth = p.accent, seam = darker(p.accent, 0.45);
  const double seat = r.y + r.h * kArmchairSeat;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.5, r.h * 0.04, 0.4);
  // The legs, then the back with its buttons.
  for (double f : {0.1, 0.84})
    fillRect(c, {r.x + r.w * f, r.y + r.h * 0.9, r.w * 0.06, r.h * 0.1}, p.woodDark);
  // Ends at 0.62 of the height, just below the seat line at 0.6, so the cushion drawn later leaves
  // no gap.
  const Rect back = part(r, 0.14, 0, 0.72, 0.62);
  roundRectPath(c, back, back.w * 0.18);
  c.fillAndStroke(vertical(back, lighter(cloth, 0.15), darker(cloth, 0.2)), seam, 2.5);
  for (double fy : {0.3, 0.55})
    for (double fx : {0.3, 0.5, 0.7}) {
      circlePath(c, back.x + back.w * fx, back.y + back.h * fy, r.w * 0.012 + 1.5);
      c.fill(seam);
    }
  // The seat cushion: its top face, lit, then its front.
  const Rect top{r.x + r.w * 0.16, seat - r.h * 0.07, r.w * 0.68, r.h * 0.07};
  roundRectPath(c, top, top.h * 0.4);
  c.fillAndStroke(lighter(cloth, 0.3), seam, 2);
  const Rect front{r.x + r.w * 0.14, seat, r.w * 0.72, r.h * 0.3};
  roundRectPath(c, front, r.w * 0.04);
  c.fillAndStroke(vertical(front, cloth, darker(cloth, 0.3)), seam, 2.5);
  // The arms, rolled over at the top.
  for (double f : {0.0, 0.82}) {
    // Spans 0 to 0.18 and 0.82 to 1 of the width, overlapping the cushion front, which starts at
    // 0.14.
    const Rect arm = part(r, f, 0.36, 0.18, 0.56);
    roundRectPath(c, arm, arm.w * 0.3);
    c.fillAndStroke(horizontal(arm, lighter(cloth, 0.1), darker(cloth, 0.25)), seam, 2.5);
    ellipsePath(c, arm.centreX(), arm.y + arm.w * 0.3, arm.w * 0.42, arm.w * 0.26);
    c.fillAndStroke(lighter(cloth, 0.25), seam, 2);
  }
}

}  // namespace art
