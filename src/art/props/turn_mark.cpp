/*
 * Sizes a disc to the hotspot, moves it towards the side of the turn, then draws a chevron or a
 * curved arrow on it.
 */
#include "art/props/turn_mark.h"

#include <algorithm>

#include "art/shapes.h"
#include "art/theme.h"

namespace art {

void turnMark(Canvas& c, const Rect& hotspot, Turn turn) {
  const Rect& r = hotspot;
  const double rad = std::min(34.0, std::min(r.w, r.h) * 0.42), edge = rad + 8;
  double cx = r.centreX(), cy = r.centreY();
  // The min and max keep the disc from passing the centre. A hotspot 60 square has edge 33.2, more
  // than half its width, so the mark stays in the middle.
  if (turn == Turn::kLeft) cx = std::min(cx, r.x + edge);
  if (turn == Turn::kRight) cx = std::max(cx, r.x + r.w - edge);
  if (turn == Turn::kRound) cy = std::max(cy, r.y + r.h - edge);
  circlePath(c, cx, cy, rad);
  c.fill(rgb(0x1A0E06, 0.4));
  if (turn == Turn::kRound) {
    c.arc(cx, cy + rad * 0.1, rad * 0.55, kPi * 1.05, kPi * 1.95);
    c.stroke(theme::kCream, rad * 0.16);
    const double ex = cx + rad * 0.55, ey = cy + rad * 0.05;
    fillPolygon(c, {{ex - rad * 0.28, ey}, {ex + rad * 0.28, ey}, {ex, ey + rad * 0.38}},
                theme::kCream);
    return;
  }
  // Mirrors the chevron, whose tip lies on the side of s.
  const double s = turn == Turn::kRight ? 1 : -1;
  c.moveTo(cx - rad * 0.27 * s, cy - rad * 0.47);
  c.lineTo(cx + rad * 0.27 * s, cy);
  c.lineTo(cx - rad * 0.27 * s, cy + rad * 0.47);
  c.stroke(theme::kCream, rad * 0.2);
}

}  // namespace art
