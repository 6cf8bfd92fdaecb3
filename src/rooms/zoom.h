// Zoom: how a view sees things a room lays out once, nearer or farther than the view that
// places them. A room writes a wall or a piece of furniture in one view's units and looks at it
// from the others through a zoom, so every view draws it, and takes its taps, in one place.
#pragma once

#include "shell/geometry.h"

// Point p of the layout is seen at p * scale + (dx, dy).
struct Zoom {
  double scale = 1;
  double dx = 0;
  double dy = 0;
  constexpr Rect operator()(const Rect& r) const {
    return {r.x * scale + dx, r.y * scale + dy, r.w * scale, r.h * scale};
  }
};

// The zoom that shows `thing` with its top left corner at (x, y), `w` wide.
constexpr Zoom zoomOnto(const Rect& thing, double x, double y, double w) {
  const double s = w / thing.w;
  return {s, x - thing.x * s, y - thing.y * s};
}

// Two near views of one wall see each other's things at their edges. `thing` and `view` are the
// zooms through which the main view sees a thing's layout and a near view's; the zoom returned
// shows the thing as that near view sees it.
constexpr Zoom seenFrom(const Zoom& thing, const Zoom& view) {
  return {thing.scale / view.scale, (thing.dx - view.dx) / view.scale,
          (thing.dy - view.dy) / view.scale};
}
