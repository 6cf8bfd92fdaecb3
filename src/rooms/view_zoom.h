// A view nearer to, or farther from, things laid out once: the rooms place a wall or a corner as
// one view sees it, and every other view of it sees it through a zoom, so each draws the same
// thing and a hotspot there is the zoomed place of its thing.
#pragma once

#include "shell/geometry.h"

// Stage point p of the view the places are written for is seen at p * scale + shift.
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
