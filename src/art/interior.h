// The rooms' walls and floors and what is fixed to them, in a room's palette: the pieces every
// room view's backdrop is built from. A view is seen either straight on (one wall and the floor
// in front of it) or, on a room's main view, in one-point perspective down the room.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace art {

// One wall seen straight on, from `view`'s top down to `floorY`, and the floor below it:
// striped wallpaper, a panelled wainscot with its rail and skirting, boards receding.
void straightWall(Canvas& c, const Rect& view, double floorY, const Palette& p);

// A main view down the room: the far wall `back` with the ceiling, both side walls and the
// floor drawn to a vanishing point at the far wall's centre.
void perspectiveRoom(Canvas& c, const Rect& view, const Rect& back, const Palette& p);
// The far wall of every room's main view: the rooms are all of one shape.
constexpr Rect kFarWall{250, 130, 660, 460};

// Wallpaper stripes over r.
void wallpaper(Canvas& c, const Rect& r, const Palette& p);
// Panelled lower wall over r: rail on top, skirting at the bottom.
void wainscot(Canvas& c, const Rect& r, const Palette& p);

// A hanging lamp from the top edge at x; its glow spreads over `spread` pixels.
void ceilingLamp(Canvas& c, double x, double top, double drop, const Palette& p);
// A warm pool of light, laid over what is already drawn.
void lightPool(Canvas& c, double cx, double cy, double rx, double ry, const Color& glow);
// The view's corners fall into shade, which holds the eye in the middle.
void vignette(Canvas& c, const Rect& view);

// Where the room's lamp hangs in a view, and where its light falls on the floor below it.
struct Lamp {
  double x = 0;       // the lamp's column, and its light's middle
  double drop = 0;    // how far it hangs below the view's top
  double floorY = 0;  // its light's middle on the floor
  double rx = 0;      // how far the light reaches to either side
  double ry = 0;      // and towards and away from the viewer
};
// A room view lit by its lamp: the lamp, then the pool of its light over what is drawn.
void litByLamp(Canvas& c, const Lamp& lamp, const Palette& p);
// Where most rooms' lamp, hanging in the middle of the ceiling, lights the floor before a wall
// seen near; the lamp itself is out of sight above.
inline constexpr Lamp kNearLamp{.x = 580, .floorY = 640, .rx = 420, .ry = 90};
// How a view near a wall ends: the pool of `lamp`'s light on the floor, then finishView.
void finishLitView(Canvas& c, const Palette& p, const Lamp& lamp = kNearLamp);
// How every room view ends: its corners in shade, then the room's frame over its edges.
void finishView(Canvas& c);

// A rug lying on the floor, seen from the front: an ellipse in the room's accent colour.
void rug(Canvas& c, double cx, double cy, double rx, double ry, const Palette& p);
// A potted plant standing with its pot's bottom centre at (x, y), `h` tall.
void plant(Canvas& c, double x, double y, double h, const Palette& p);

}  // namespace art
