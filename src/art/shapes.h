// Shapes and colour arithmetic on top of Canvas: the vocabulary the pictures are written in.
// Path helpers only add to the current path; the caller fills, strokes or clips it.
#pragma once

#include <initializer_list>
#include <numbers>

#include "art/canvas.h"

namespace art {

constexpr double kPi = std::numbers::pi;

struct Point {
  double x = 0;
  double y = 0;
};

// --- colours ---
// From a towards b by t (0: a, 1: b), alpha included. Out of line and by reference: a colour
// is four doubles, and the pictures call these thousands of times.
Color mix(const Color& a, const Color& b, double t);
Color lighter(const Color& c, double t);
Color darker(const Color& c, double t);
Color withAlpha(const Color& c, double a);

// --- paths ---
void rectPath(Canvas& c, const Rect& r);
void roundRectPath(Canvas& c, const Rect& r, double radius);
void ellipsePath(Canvas& c, double cx, double cy, double rx, double ry);
void circlePath(Canvas& c, double cx, double cy, double r);
// A closed polygon through the points.
void polygonPath(Canvas& c, std::initializer_list<Point> points);

// --- common fills ---
void fillRect(Canvas& c, const Rect& r, const Paint& paint);
void fillRoundRect(Canvas& c, const Rect& r, double radius, const Paint& paint);
void fillPolygon(Canvas& c, std::initializer_list<Point> points, const Paint& paint);
void line(Canvas& c, Point from, Point to, const Paint& paint, double width);
// A top-to-bottom gradient over r, from `top` to `bottom`.
Paint vertical(const Rect& r, const Color& top, const Color& bottom);
Paint horizontal(const Rect& r, const Color& left, const Color& right);
// A soft shadow on the floor under something standing on it: an ellipse fading outwards.
void floorShadow(Canvas& c, double cx, double cy, double rx, double ry, double strength = 0.35);
// A soft shadow of a rounded box, offset down: drawn before the box itself.
void dropShadow(Canvas& c, const Rect& r, double radius, double offset = 6, double strength = 0.3);

// Rectangle arithmetic.
inline Rect inset(const Rect& r, double by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}
inline Rect inset(const Rect& r, double dx, double dy) {
  return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}
// The part of r at fractions (fx, fy, fw, fh) of its size: the pictures are drawn to scale.
inline Rect part(const Rect& r, double fx, double fy, double fw, double fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}
// The largest rect of aspect w:h centred in r.
Rect fitted(const Rect& r, double w, double h);

}  // namespace art
