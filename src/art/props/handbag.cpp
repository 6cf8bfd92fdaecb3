// The handbag: see handbag.h.
#include "art/props/handbag.h"

#include "art/item_pictures.h"
#include "art/shapes.h"

namespace art {

namespace {

// The flap's curved lower edge, from its right corner (t = 0) to its left (t = 1), raised by
// `lift`: the stitching follows it.
Point flapEdge(double t, double lift) {
  // A cubic Bézier with the same four control points as the flap's lower curve in handbagShape, so
  // the two must change together. At t = 0.5 with no lift it gives (640 / 8, 672 / 8) = (80, 84),
  // which is kHandbagFlapTip.
  const double u = 1 - t;
  return {u * u * u * 150 + 3 * u * u * t * 120 + 3 * u * t * t * 40 + t * t * t * 10,
          u * u * u * 66 + 3 * u * u * t * 90 + 3 * u * t * t * 90 + t * t * t * 66 - lift};
}

// A brass clasp over the flap's tip, a keyhole in it: the bag opens with a key.
void clasp(Canvas& c, double pen) {
  // The plate runs from y 64 to 94, so it straddles the flap's edge at 84 and reaches 10 units
  // onto the body below.
  const Rect plate{kHandbagFlapTip.x - 16, kHandbagFlapTip.y - 20, 32, 30};
  roundRectPath(c, plate, 6);
  c.fillAndStroke(vertical(plate, rgb(0xF0CF74), rgb(0xA67A22)), rgb(0x5A3C00), 2 * pen);
  circlePath(c, plate.centreX(), plate.y + 11, 4);
  c.fill(rgb(0x2A1A08));
  // The slot starts 2 units above the circle's lowest point, so the two fills join into one
  // keyhole.
  fillPolygon(c,
              {{plate.centreX() - 2.5, plate.y + 13},
               {plate.centreX() + 2.5, plate.y + 13},
               {plate.centreX() + 4, plate.y + 24},
               {plate.centreX() - 4, plate.y + 24}},
              rgb(0x2A1A08));
}

}  // namespace

void handbagShape(Canvas& c, const Color& leather, BagForm form, double pen) {
  const Color handle = darker(leather, 0.45);
  const Color outline = darker(leather, 0.55);
  floorShadow(c, 80, 126, 70, 6, 0.35);
  // The thrown-back flap goes first: the handle crosses in front of it, and the body, starting at
  // y 38, covers its lower edge at 40.
  if (form == BagForm::kOpen) {
    polygonPath(c, {{20, 40}, {140, 40}, {148, 16}, {12, 16}});
    c.fillAndStroke(vertical({0, 16, 1, 24}, darker(leather, 0.3), darker(leather, 0.1)), outline,
                    2.5 * pen);
  }
  c.moveTo(52, 40);
  c.curveTo(52, 4, 108, 4, 108, 40);
  c.stroke(handle, 9);
  c.moveTo(54, 38);
  c.curveTo(54, 8, 106, 8, 106, 38);
  c.stroke(lighter(handle, 0.3), 3);
  // Each fitting is centred on a handle end, at x 52 and 108; the body drawn next hides their
  // lower halves.
  for (double x : {46.0, 102.0})
    fillRoundRect(c, {x, 33, 12, 10}, 3, darker(handle, 0.1));
  const Rect body{6, 38, 148, 86};
  c.moveTo(26, 38);
  c.lineTo(134, 38);
  c.curveTo(142, 38, 146, 44, 148, 54);
  c.lineTo(154, 112);
  c.curveTo(155, 120, 150, 124, 142, 124);
  c.lineTo(18, 124);
  c.curveTo(10, 124, 5, 120, 6, 112);
  c.lineTo(12, 54);
  c.curveTo(14, 44, 18, 38, 26, 38);
  c.closePath();
  c.fillAndStroke(vertical(body, lighter(leather, 0.15), darker(leather, 0.3)), outline, 2.5 * pen);
  const Color thread = rgb(0xFBE3C0, 0.8);
  for (double x = 18; x < 142; x += 8)
    line(c, {x, 116}, {x + 4, 116}, thread, 1.5 * pen);
  // The mouth replaces the flap and its stitching, so the open form ends here and never reaches
  // the clasp.
  if (form == BagForm::kOpen) {
    c.moveTo(16, 42);
    c.curveTo(44, 32, 116, 32, 144, 42);
    c.curveTo(138, 100, 22, 100, 16, 42);
    c.closePath();
    c.fillAndStroke(rgb(0x2A1206), lighter(leather, 0.2), 3 * pen);
    return;
  }
  c.moveTo(22, 38);
  c.lineTo(138, 38);
  c.curveTo(146, 38, 149, 46, 150, 56);
  c.lineTo(150, 66);
  c.curveTo(120, 90, 40, 90, 10, 66);
  c.lineTo(10, 56);
  c.curveTo(11, 46, 14, 38, 22, 38);
  c.closePath();
  c.fillAndStroke(vertical({0, 38, 1, 46}, lighter(leather, 0.3), leather), outline, 2.5 * pen);
  // Sixteen dashes, each 0.03 of t long with an equal gap, the last ending at t = 0.96 just short
  // of the corner.
  for (double t = 0.03; t < 0.97; t += 0.06)
    line(c, flapEdge(t, 5), flapEdge(t + 0.03, 5), thread, 1.5 * pen);
  if (form == BagForm::kClasped) clasp(c, pen);
}

void handbag(Canvas& c, const Rect& r, const Color& leather, BagForm form) {
  standingDesign(c, r, kHandbagW, kHandbagH, [&] { handbagShape(c, leather, form); });
}

}  // namespace art
