#include "art/props/door_wall.h"

#include "art/props.h"
#include "art/shapes.h"

namespace art {

namespace {

// What a hanging is, where it sits and how big it is, in door heights: `gap` from the door's
// edge to the hanging's near edge, `down` from the door's top to the hanging's top.
struct Place {
  Prop draw;
  double gap, down, w, h;
};
constexpr Place kPlaces[] = {
    {painting<Scenery::kHills>, 0.15, 0.0, 0.33, 0.25},  // kHills
    {painting<Scenery::kSea>, 0.15, 0.0, 0.33, 0.25},    // kSea
    {window, 0.17, -0.02, 0.28, 0.41},                   // kWindow
    {bookShelf, 0.13, 0.02, 0.41, 0.22},                 // kBookShelf
};

void hang(Canvas& c, const Rect& door, bool onLeft, Hanging what, const Palette& p) {
  const Place& at = kPlaces[static_cast<int>(what)];
  const double h = door.h;
  const double x = onLeft ? door.x - (at.gap + at.w) * h : door.x + door.w + at.gap * h;
  at.draw(c, {x, door.y + at.down * h, at.w * h, at.h * h}, p);
}

}  // namespace

void doorWall(Canvas& c, const Rect& door, const Palette& p, const DoorWall& wall) {
  hang(c, door, true, wall.left, p);
  hang(c, door, false, wall.right, p);
  doorMat(c, part(door, 0.06, 1.005, 0.88, 0.065), p);
}

}  // namespace art
