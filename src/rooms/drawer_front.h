// Where a drawer's front is drawn, shut or pulled out towards us. The drawer prop draws its front
// here, and a room puts the tap that closes a pulled drawer on the same front, so the picture and
// the tap cannot drift apart.
#pragma once

#include "shell/geometry.h"

// The front of the drawer shut in r; pulled out, it sits lower and larger, over the top of what
// is below it.
constexpr Rect drawerFront(const Rect& r, bool open) {
  return open ? Rect{r.x - r.w * 0.04, r.y + r.h * 0.3, r.w * 1.08, r.h * 1.05} : r;
}
