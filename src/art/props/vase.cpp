/*
 * Fits the vase's fixed shape into the given place, then builds it from the back forwards: shadow,
 * body, bands, and last the mouth or lid, which covers the body's flat top. The form matters only
 * for that last part.
 */
#include "art/props/vase.h"

#include <algorithm>

#include "art/shapes.h"

namespace art {

void vase(Canvas& c, const Rect& at, const Palette& p, VaseForm form) {
  // Whichever side is tighter sets the height: a place 100 square gives a vase 100 high and 74.5
  // wide.
  const double h = std::min(at.h, at.w / kVaseAspect), w = h * kVaseAspect;
  const Rect r{at.centreX() - w / 2, at.y + at.h - h, w, h};
  const double cx = r.centreX(), b = r.y + r.h;
  const Color glaze = darker(p.accent, 0.6), band = rgb(0xF4E2B0);
  floorShadow(c, cx, b, r.w * 0.4, r.h * 0.04, 0.3);
  c.moveTo(cx - r.w * 0.18, r.y + r.h * 0.2);
  c.curveTo(cx - r.w * 0.55, r.y + r.h * 0.45, cx - r.w * 0.4, b - r.h * 0.08, cx - r.w * 0.2, b);
  c.lineTo(cx + r.w * 0.2, b);
  c.curveTo(cx + r.w * 0.4, b - r.h * 0.08, cx + r.w * 0.55, r.y + r.h * 0.45, cx + r.w * 0.18,
            r.y + r.h * 0.2);
  c.closePath();
  c.fillAndStroke(horizontal(r, lighter(p.accent, 0.25), darker(p.accent, 0.35)), glaze, 2.5);
  for (double f : {0.45, 0.7})
    line(c, {cx - r.w * 0.4, r.y + r.h * f}, {cx + r.w * 0.4, r.y + r.h * f}, withAlpha(band, 0.8),
         4);
  // The mouth spans 0.14 to 0.22 of the height, so it overlaps the body's top edge at 0.2.
  const Rect mouth{cx - r.w * 0.22, r.y + r.h * 0.14, r.w * 0.44, r.h * 0.08};
  if (form == VaseForm::kLidded) {
    roundRectPath(c, {mouth.x - 4, mouth.y - r.h * 0.04, mouth.w + 8, mouth.h + r.h * 0.02}, 6);
    c.fillAndStroke(darker(p.accent, 0.1), glaze, 2);
    circlePath(c, cx, mouth.y - r.h * 0.07, r.w * 0.07);
    c.fillAndStroke(band, glaze, 2);
    return;
  }
  ellipsePath(c, mouth.centreX(), mouth.centreY(), mouth.w / 2, mouth.h / 2);
  c.fillAndStroke(rgb(0x1A0E06), glaze, 2);
  if (form == VaseForm::kLidOff) {
    // The lid's ellipse ends exactly at b, level with the vase's foot. It lies mostly outside r,
    // so the caller needs room there.
    const Rect lid{r.x - r.w * 0.32, b - r.h * 0.14, r.w * 0.36, r.h * 0.14};
    ellipsePath(c, lid.centreX(), lid.y + lid.h * 0.6, lid.w / 2, lid.h * 0.4);
    c.fillAndStroke(darker(p.accent, 0.1), glaze, 2);
    circlePath(c, lid.centreX(), lid.y + lid.h * 0.2, lid.h * 0.3);
    c.fill(band);
  }
}

}  // namespace art
