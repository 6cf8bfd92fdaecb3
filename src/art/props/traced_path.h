// Outlines written as data rather than as drawing calls: a design's curves and polygons kept as
// short path texts, the way a drawing program saves them, cost a room's art a fraction of the
// bytes of the calls they replace.
#pragma once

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

// One flat-coloured part of a design: its outline, filled, stroked, or both. A design made of
// layers is a table, not code.
struct Layer {
  std::string_view path;  // as tracePath reads it
  Color fill;             // fully transparent: not filled
  Color line = {};        // with width 0: not stroked
  double width = 0;
};
// Draws the layers in order, the first at the bottom.
void drawLayers(Canvas& c, std::span<const Layer> layers);

}  // namespace art
