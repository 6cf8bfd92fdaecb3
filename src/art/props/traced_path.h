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
// not know or the first number it cannot read: what came before stays drawn. Returns the box
// round every point read, control points included (empty for no point): what a shade spans.
Rect tracePath(Canvas& c, std::string_view d);

// A colour as a layer keeps it: a byte a channel, an eighth of a Color, so a table of layers
// costs little more than its path texts. Default: fully transparent.
struct Tone {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Tone() = default;
  constexpr Tone(Color c) : r(byte(c.r)), g(byte(c.g)), b(byte(c.b)), a(byte(c.a)) {}
  Color color() const { return {r / 255.0, g / 255.0, b / 255.0, a / 255.0}; }

 private:
  static constexpr std::uint8_t byte(double v) { return static_cast<std::uint8_t>(v * 255 + 0.5); }
};

// One part of a design: its outline, filled, stroked, or both; its fill flat or shading down the
// outline's height, as lit from above. A design made of layers is a table, not code.
struct Layer {
  std::string_view path;  // as tracePath reads it
  Tone fill;              // fully transparent: not filled
  Tone line = {};         // with width 0: not stroked
  float width = 0;
  Tone shade = {};  // fully transparent: a flat fill; else the fill's colour at the bottom
};
// Draws the layers in order, the first at the bottom. Every width is multiplied by `pen`: a
// design drawn at several sizes passes its units per stage pixel, and its outlines keep one
// width in all of them.
void drawLayers(Canvas& c, std::span<const Layer> layers, double pen = 1);

}  // namespace art
