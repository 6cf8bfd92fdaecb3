#include "art/symbol_pictures.h"

#include <algorithm>
#include <cmath>

#include "art/shapes.h"
#include "art/theme.h"

namespace art {

namespace {

// Each symbol keeps one colour wherever it appears, so "the red heart" is something a player
// can carry from a clue to a wheel; the palette's accent only warms the outline.
constexpr Color kSymbolColours[kSymbolCount] = {
    rgb(0xF2C230),  // star: gold
    rgb(0x6FA8DC),  // moon: pale blue
    rgb(0xD9413B),  // heart: red
    rgb(0x4FA65A),  // triangle: green
    rgb(0xE07B2E),  // circle: orange
    rgb(0x8A5BC2),  // cross: violet
};

void star(Canvas& c, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, k = i % 2 ? r * 0.42 : r;
    const double x = cx + k * std::cos(a), y = cy + k * std::sin(a);
    i ? c.lineTo(x, y) : c.moveTo(x, y);
  }
  c.closePath();
}

// A crescent opening to the right: the outer circle's far side, then back along the near side
// of a smaller circle set off to the right. Sampled as points, since the canvas's arcs only
// turn one way.
void moon(Canvas& c, double cx, double cy, double r) {
  const double inner = r * 0.78, shift = r * 0.42, steps = 24;
  const double a = std::acos((r * r + shift * shift - inner * inner) / (2 * r * shift));
  const double b = std::atan2(r * std::sin(a), r * std::cos(a) - shift);
  for (int i = 0; i <= steps; ++i) {
    const double t = -a - (2 * kPi - 2 * a) * i / steps;
    const double x = cx + r * std::cos(t), y = cy + r * std::sin(t);
    i ? c.lineTo(x, y) : c.moveTo(x, y);
  }
  for (int i = 1; i < steps; ++i) {
    const double t = b + (2 * kPi - 2 * b) * i / steps;
    c.lineTo(cx + shift + inner * std::cos(t), cy + inner * std::sin(t));
  }
  c.closePath();
}

void heart(Canvas& c, double cx, double cy, double r) {
  const double top = cy - r * 0.45, bottom = cy + r * 0.95;
  c.moveTo(cx, bottom);
  c.curveTo(cx - r * 0.25, cy + r * 0.6, cx - r * 1.05, cy + r * 0.15, cx - r * 1.0, top);
  c.curveTo(cx - r * 0.95, cy - r * 1.05, cx - r * 0.15, cy - r * 1.05, cx, top);
  c.curveTo(cx + r * 0.15, cy - r * 1.05, cx + r * 0.95, cy - r * 1.05, cx + r * 1.0, top);
  c.curveTo(cx + r * 1.05, cy + r * 0.15, cx + r * 0.25, cy + r * 0.6, cx, bottom);
  c.closePath();
}

void triangle(Canvas& c, double cx, double cy, double r) {
  polygonPath(c, {{cx, cy - r}, {cx + r * 0.95, cy + r * 0.75}, {cx - r * 0.95, cy + r * 0.75}});
}

void cross(Canvas& c, double cx, double cy, double r) {
  const double t = r * 0.32;
  polygonPath(c, {{cx - t, cy - r},
                  {cx + t, cy - r},
                  {cx + t, cy - t},
                  {cx + r, cy - t},
                  {cx + r, cy + t},
                  {cx + t, cy + t},
                  {cx + t, cy + r},
                  {cx - t, cy + r},
                  {cx - t, cy + t},
                  {cx - r, cy + t},
                  {cx - r, cy - t},
                  {cx - t, cy - t}});
}

}  // namespace

void drawSymbol(Canvas& c, int value, Rect at, const Palette& palette) {
  if (value < 0 || value >= kSymbolCount) return;
  const double r = std::min(at.w, at.h) * 0.4, cx = at.centreX(), cy = at.centreY();
  switch (value) {
    case 0:
      star(c, cx, cy, r);
      break;
    case 1:
      moon(c, cx, cy, r);
      break;
    case 2:
      heart(c, cx, cy, r * 0.92);
      break;
    case 3:
      triangle(c, cx, cy, r);
      break;
    case 4:
      circlePath(c, cx, cy, r * 0.85);
      break;
    default:
      cross(c, cx, cy, r);
      break;
  }
  const Color colour = kSymbolColours[value];
  c.fillAndStroke(vertical(at, lighter(colour, 0.3), darker(colour, 0.15)),
                  mix(theme::kInk, palette.accent, 0.2), std::max(2.0, r * 0.09));
}

}  // namespace art
