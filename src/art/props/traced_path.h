// Outlines written as data rather than as drawing calls: a design's curves and polygons kept as
// short path texts, the way a drawing program saves them, cost a room's art a fraction of the
// bytes of the calls they replace.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "art/canvas.h"

namespace art {

// Adds the path `d` to the canvas's current path, in the canvas's current units. `d` is a list
// of commands, each a letter and its numbers, separated by spaces or commas: M x y (a new
// outline starts), L x y (a line), C x1 y1 x2 y2 x y (a curve through two control points), Z
// (the outline closes). Every coordinate is absolute. Reading stops at the first letter it does
// not know or the first number it cannot read: what came before stays drawn.
void tracePath(Canvas& c, std::string_view d);
// Adds `d`, drawn in a w x h design space, stretched to fill r: an outline that must fill its
// place whatever the place's shape. Only the path is stretched; what fills or strokes it next is
// in the caller's units, so lines keep their width.
void tracePathIn(Canvas& c, const Rect& r, std::string_view d, double w, double h);

// A colour as a table keeps it: a byte a channel, alpha included, a quarter of a Color's
// size. Made from a Color, so a table writes rgb(0xC99A5E) or rgb(0xFFFFFF, 0.5) as anywhere.
struct Ink {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Ink(Color c) : r(channel(c.r)), g(channel(c.g)), b(channel(c.b)), a(channel(c.a)) {}
  constexpr Ink() = default;
  Color color() const { return {r / 255.0, g / 255.0, b / 255.0, a / 255.0}; }

 private:
  static constexpr std::uint8_t channel(double v) {
    return static_cast<std::uint8_t>(v * 255 + 0.5);
  }
};

// A gradient across a design, in the design's units: along the line from (x0, y0) to (x1, y1),
// or, with r above 0, out from the centre (x0, y0) to the radius r.
struct Gradient {
  struct Stop {
    float at = -1;  // 0 to 1 along the gradient; below 0: no stop
    Ink ink;
  };
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float r = 0;  // 0: along the line
  Stop stops[3];
};
// From `top` at y0 down to `bottom` at y1; from `left` at x0 across to `right` at x1; from the
// centre (cx, cy) out to r through two or three stops.
constexpr Gradient down(float y0, float y1, Color top, Color bottom) {
  return {0, y0, 0, y1, 0, {{0, top}, {1, bottom}}};
}
constexpr Gradient across(float x0, float x1, Color left, Color right) {
  return {x0, 0, x1, 0, 0, {{0, left}, {1, right}}};
}
constexpr Gradient out(float cx, float cy, float r, Gradient::Stop a, Gradient::Stop b,
                       Gradient::Stop c = {}) {
  return {cx, cy, cx, cy, r, {a, b, c}};
}

// What a layer is filled with: one colour (fully transparent: not filled) or a gradient.
struct Fill {
  Ink ink;
  const Gradient* gradient = nullptr;
  constexpr Fill(Color flat) : ink(flat) {}
  constexpr Fill(const Gradient& shade) : gradient(&shade) {}
};

// One part of a design: its outline, filled, stroked, or both. A design made of layers is a
// table, not code.
struct Layer {
  std::string_view path;  // as tracePath reads it
  Fill fill;
  Ink line = {};  // with width 0: not stroked
  float width = 0;
};
// Draws the layers in order, the first at the bottom. Every width is multiplied by `pen`: a
// design drawn at several sizes passes the design units a stage pixel spans, and its outlines
// keep one width at all of them.
void drawLayers(Canvas& c, std::span<const Layer> layers, double pen = 1);

}  // namespace art
