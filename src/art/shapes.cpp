/*
 * Traces outlines, builds gradient paints and blends colours using only plain Canvas calls. The
 * fill helpers and line add their outline to the current path and paint it at once, so an outline
 * still pending from the caller would be painted with it. Gradients are placed by coordinates, not
 * fitted to the shape, so a caller passes the same rect to the paint and to the path.
 */
#include "art/shapes.h"

#include <algorithm>

namespace art {

namespace {

// Stops are kept in the order given, and those past kMaxStops are silently dropped. The geometry
// is left to linear and radial.
Paint gradient(Paint::Kind kind, std::initializer_list<Stop> stops) {
  Paint paint;
  paint.kind = kind;
  for (const Stop& stop : stops) {
    if (paint.stopCount == Paint::kMaxStops) break;
    paint.stops[paint.stopCount++] = stop;
  }
  return paint;
}

}  // namespace

Paint::Paint(const Color& solid) : color(solid) {}

// Wrapping the colour in a Paint picks the other overload; passing it on bare would call this one
// again without end.
void Canvas::fill(const Color& color) {
  fill(Paint(color));
}
void Canvas::stroke(const Color& color, double width) {
  stroke(Paint(color), width);
}
void Canvas::fillAndStroke(const Color& fill, const Color& line, double width) {
  fillAndStroke(Paint(fill), Paint(line), width);
}
void Canvas::fillAndStroke(const Paint& fill, const Color& line, double width) {
  fillAndStroke(fill, Paint(line), width);
}

Paint linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  Paint paint = gradient(Paint::Kind::kLinear, stops);
  paint.x0 = x0;
  paint.y0 = y0;
  paint.x1 = x1;
  paint.y1 = y1;
  return paint;
}

Paint radial(double cx, double cy, double r, std::initializer_list<Stop> stops) {
  Paint paint = gradient(Paint::Kind::kRadial, stops);
  // Both ends share one centre, so the colours spread in even rings and the last stop falls at
  // distance r.
  paint.x0 = paint.x1 = cx;
  paint.y0 = paint.y1 = cy;
  paint.r1 = r;
  return paint;
}

// t is not clamped, so values outside 0 to 1 overshoot. A channel going from 0.2 to 0.6 at t =
// 0.25 gives 0.3.
Color mix(const Color& a, const Color& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The white takes c's own alpha, so only the colour moves and the transparency stays.
Color lighter(const Color& c, double t) {
  return mix(c, {1, 1, 1, c.a}, t);
}
Color darker(const Color& c, double t) {
  return mix(c, {0, 0, 0, c.a}, t);
}
Color withAlpha(const Color& c, double a) {
  return {c.r, c.g, c.b, a};
}

void rectPath(Canvas& c, const Rect& r) {
  c.moveTo(r.x, r.y);
  c.lineTo(r.x + r.w, r.y);
  c.lineTo(r.x + r.w, r.y + r.h);
  c.lineTo(r.x, r.y + r.h);
  c.closePath();
}

void roundRectPath(Canvas& c, const Rect& r, double radius) {
  // The radius is capped at half the shorter side, so corners cannot overlap: a 100 by 46 box
  // asked for 30 gets 23 and becomes a pill.
  const double k = std::min({radius, r.w / 2, r.h / 2});
  if (k <= 0) {
    rectPath(c, r);
    return;
  }
  c.moveTo(r.x + k, r.y);
  // With y growing downwards, -kPi / 2 points up, so the arcs run clockwise from the top right
  // corner.
  c.arc(r.x + r.w - k, r.y + k, k, -kPi / 2, 0);
  c.arc(r.x + r.w - k, r.y + r.h - k, k, 0, kPi / 2);
  c.arc(r.x + k, r.y + r.h - k, k, kPi / 2, kPi);
  c.arc(r.x + k, r.y + k, k, kPi, 3 * kPi / 2);
  c.closePath();
}

void ellipsePath(Canvas& c, double cx, double cy, double rx, double ry) {
  // Four cubic quarters: the same curve on every backend, with no scaled arc.
  constexpr double kappa = 0.5522847498;
  const double ox = rx * kappa, oy = ry * kappa;
  c.moveTo(cx + rx, cy);
  c.curveTo(cx + rx, cy + oy, cx + ox, cy + ry, cx, cy + ry);
  c.curveTo(cx - ox, cy + ry, cx - rx, cy + oy, cx - rx, cy);
  c.curveTo(cx - rx, cy - oy, cx - ox, cy - ry, cx, cy - ry);
  c.curveTo(cx + ox, cy - ry, cx + rx, cy - oy, cx + rx, cy);
  c.closePath();
}

void circlePath(Canvas& c, double cx, double cy, double r) {
  ellipsePath(c, cx, cy, r, r);
}

void polygonPath(Canvas& c, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    first ? c.moveTo(p.x, p.y) : c.lineTo(p.x, p.y);
    first = false;
  }
  c.closePath();
}

void fillRect(Canvas& c, const Rect& r, const Paint& paint) {
  rectPath(c, r);
  c.fill(paint);
}

void fillRoundRect(Canvas& c, const Rect& r, double radius, const Paint& paint) {
  roundRectPath(c, r, radius);
  c.fill(paint);
}

void fillPolygon(Canvas& c, std::initializer_list<Point> points, const Paint& paint) {
  polygonPath(c, points);
  c.fill(paint);
}

void line(Canvas& c, Point from, Point to, const Paint& paint, double width) {
  c.moveTo(from.x, from.y);
  c.lineTo(to.x, to.y);
  c.stroke(paint, width);
}

// Only y changes along the gradient, so the rect's width plays no part and may be 1.
Paint vertical(const Rect& r, const Color& top, const Color& bottom) {
  return linear(r.x, r.y, r.x, r.y + r.h, {{0, top}, {1, bottom}});
}

Paint horizontal(const Rect& r, const Color& left, const Color& right) {
  return linear(r.x, r.y, r.x + r.w, r.y, {{0, left}, {1, right}});
}

void floorShadow(Canvas& c, double cx, double cy, double rx, double ry, double strength) {
  c.save();
  c.translate(cx, cy);
  // The gradient is circular, so the canvas is squashed instead: rx 100 and ry 25 scale y by 0.25.
  // rx must not be zero.
  c.scale(1, ry / rx);
  circlePath(c, 0, 0, rx);
  c.fill(radial(
      0, 0, rx,
      {{0, rgb(0x1A0E06, strength)}, {0.6, rgb(0x1A0E06, strength * 0.6)}, {1, rgb(0x1A0E06, 0)}}));
  c.restore();
}

void dropShadow(Canvas& c, const Rect& r, double radius, double offset, double strength) {
  fillRoundRect(c, {r.x + offset * 0.4, r.y + offset, r.w, r.h}, radius,
                rgb(0x1A0E06, strength * 0.5));
  fillRoundRect(c, {r.x + offset * 0.2, r.y + offset * 0.5, r.w, r.h}, radius,
                rgb(0x1A0E06, strength * 0.5));
}

// Only the ratio of w to h matters: 1:1 in a 200 by 100 rect at the origin gives a side of 100 at
// x = 50.
Rect fitted(const Rect& r, double w, double h) {
  const double s = std::min(r.w / w, r.h / h);
  return {r.x + (r.w - w * s) / 2, r.y + (r.h - h * s) / 2, w * s, h * s};
}

}  // namespace art
