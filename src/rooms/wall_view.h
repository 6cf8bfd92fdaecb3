// A view of a room's far wall: the rooms lay their far wall out once, as the main view sees
// it, and the views nearer to it show the same wall scaled and moved, so what stands on it
// stands in the same place in every view.
#pragma once

#include "shell/geometry.h"

// The far wall's layout in the main view, scaled by `s` and moved by (x, y).
struct WallView {
  double x, y, s;
  constexpr Rect operator()(const Rect& r) const {
    return {x + r.x * s, y + r.y * s, r.w * s, r.h * s};
  }
};
