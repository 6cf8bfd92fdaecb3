/*
 * Strokes the shackle first and lays the body over it, so the body hides the shackle's feet.
 */
#include "art/props/padlock.h"

#include "art/shapes.h"

namespace art {

void padlock(Canvas& c, const Rect& body, const Palette& p, double shackle) {
  // The bend is half the distance between the legs at 0.22 and 0.78: 28 for a body 100 wide.
  const double bend = body.w * 0.28, top = body.y - shackle * 0.5;
  c.moveTo(body.x + body.w * 0.22, body.y + 2);
  c.lineTo(body.x + body.w * 0.22, top);
  c.arc(body.centreX(), top, bend, kPi, 2 * kPi);
  c.lineTo(body.x + body.w * 0.78, body.y + 2);
  c.stroke(rgb(0x8E9BA6), body.w * 0.05);
  dropShadow(c, body, body.w * 0.06);
  roundRectPath(c, body, body.w * 0.06);
  c.fillAndStroke(linear(body.x, body.y, body.x, body.y + body.h,
                         {{0, lighter(p.metal, 0.35)}, {0.5, p.metal}, {1, darker(p.metal, 0.3)}}),
                  darker(p.metal, 0.6), 3);
}

}  // namespace art
