// A way onto a thing as a nearer view sees it. A view of a wall shows, at its edges, the wall's
// other things; each answers a tap there as it does from afar, but only where the view shows
// it, so the part outside the picture (under the top strip, past the bar) takes no taps.
#pragma once

#include "shell/content.h"
#include "shell/geometry.h"

// `view` is any of the rooms' ways of seeing a layout from another view (a `Zoom`, a
// `WallView`, a room's own carry): anything that maps a rectangle to a rectangle.
template <class View>
constexpr Rect wayIn(const View& view, const Rect& way) {
  return view(way).cutTo(layout::kCloseUp);
}
