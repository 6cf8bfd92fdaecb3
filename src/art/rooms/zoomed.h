// Drawing through a room's Zoom (rooms/zoom.h): a view draws a thing laid out in another view's
// units with the same calls that view uses, so both show one drawing of it.
#pragma once

#include <utility>

#include "art/canvas.h"
#include "rooms/zoom.h"

namespace art {

// Runs `draw` with the canvas seeing through `z`.
template <class F>
void zoomed(Canvas& c, const Zoom& z, F&& draw) {
  c.save();
  c.translate(z.dx, z.dy);
  c.scale(z.scale, z.scale);
  std::forward<F>(draw)();
  c.restore();
}

}  // namespace art
