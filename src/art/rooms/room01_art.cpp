// Room 01: a warm little sitting room. Ahead, the locked exit door between a landscape and a
// window; turn right for the table where the hammer lies, left for the bookcase and the crate in
// the corner by the door. Each wall is one table of what stands on it, drawn straight on in its
// own view and in perspective on the main view, so the views agree. The hammer, the crate and
// the doors are hotspots that draw themselves; these are the rooms around them, and the crate's
// two close-ups.
#include "art/interior.h"
#include "art/props.h"
#include "art/props/door_wall.h"
#include "art/props/turn_mark.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "progress/room01_places.h"

namespace art {

namespace {

constexpr DoorWall kDoorWall{.left = Hanging::kHills, .right = Hanging::kWindow};

// An open bookcase: books on every shelf, and no door or drawer that could hide anything.
void bookcase(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.6, r.h * 0.05);
  fillRect(c, r, horizontal(r, lighter(p.wood, 0.05), darker(p.wood, 0.15)));
  const Rect inside = inset(r, r.w * 0.06, r.h * 0.04);
  fillRect(c, inside, darker(p.woodDark, 0.35));
  for (int i = 0; i < 4; ++i)
    bookShelf(c, part(inside, 0.02, i * 0.25 + 0.02, 0.96, 0.23), p);
}

void pottedPlant(Canvas& c, const Rect& r, const Palette& p) {
  plant(c, r.centreX(), r.y + r.h, r.h, p);
}

// What stands against a side wall, where it stands in the view straight at that wall.
struct OnWall {
  Prop draw;
  Rect at;
};
constexpr double kSideFloor = 590;  // where a side wall meets the floor, seen straight on
// The table's top is where the hammer's picture ends, so the hammer lies on it.
constexpr Rect kUnderHammer{400, places01::kHammer.y + places01::kHammer.h - 20, 420, 128};
// Nothing here opens, or looks as if it did: on these walls only the items take taps.
constexpr OnWall kLeftWall[] = {
    {bookcase, {90, 150, 270, 440}},
    {painting<Scenery::kHills>, {500, 170, 190, 140}},
};
constexpr OnWall kRightWall[] = {
    {window, {120, 170, 210, 250}},      {painting<Scenery::kSea>, {520, 190, 180, 130}},
    {bookShelf, {820, 250, 280, 130}},   {table, kUnderHammer},
    {pottedPlant, {945, 542, 170, 170}},
};

// A side wall's view: the wall straight on, and what stands against it.
void sideView(Canvas& c, std::span<const OnWall> wall, const Palette& p) {
  straightWall(c, kViewArea, kSideFloor, p);
  for (const OnWall& on : wall)
    on.draw(c, on.at, p);
  litByLamp(c, {.x = 580, .drop = 24, .floorY = 620, .rx = 420, .ry = 110}, p);
  finishView(c);
}

// Where a point of a side wall's straight view lands on the main view. The side view shows the
// part of the wall the main view shows, from the screen's edge to the far wall's corner; the
// left wall's far end is on its view's right, the right wall's on its view's left.
Point onMainView(Point at, bool leftWall) {
  const double along = at.x / kViewArea.w;  // 0 at the view's left, 1 at its right
  const double vx = kFarWall.centreX(), vy = kFarWall.centreY(), half = kFarWall.w / 2;
  const double near = half / vx;  // the far wall's distance over the screen edge's
  const double depth = near + (1 - near) * (leftWall ? along : 1 - along);
  const double scale = 1 / depth;
  const double up = (kSideFloor - at.y) / (kSideFloor - kViewArea.y);
  const double floor = vy + (kFarWall.y + kFarWall.h - vy) * scale;
  const double top = vy + (kFarWall.y - vy) * scale;
  return {vx + (leftWall ? -half : half) * scale, floor + (top - floor) * up};
}

// A side wall on the main view: each thing laid flat onto the wall in perspective, as the
// tangent map at its middle (near enough for things this small beside the wall's length).
void sideWallAhead(Canvas& c, std::span<const OnWall> wall, bool leftWall, const Palette& p) {
  for (const OnWall& on : wall) {
    const Rect& r = on.at;
    const double cx = r.centreX(), cy = r.centreY();
    const Point mid = onMainView({cx, cy}, leftWall);
    const Point left = onMainView({r.x, cy}, leftWall),
                right = onMainView({r.x + r.w, cy}, leftWall);
    const Point top = onMainView({cx, r.y}, leftWall),
                bottom = onMainView({cx, r.y + r.h}, leftWall);
    const double xx = (right.x - left.x) / r.w, yx = (right.y - left.y) / r.w;
    const double xy = (bottom.x - top.x) / r.h, yy = (bottom.y - top.y) / r.h;
    c.save();
    c.transform(xx, yx, xy, yy, mid.x - xx * cx - xy * cy, mid.y - yx * cx - yy * cy);
    on.draw(c, on.at, p);
    c.restore();
  }
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  const Rect& v = kViewArea;
  perspectiveRoom(c, v, kFarWall, p);
  rug(c, 580, 668, 260, 44, p);
  doorWall(c, places01::kDoorFar, p, kDoorWall);
  // The exit ahead: locked, as the keyhole says.
  door(c, places01::kDoorFar, p, DoorForm::kLocked);
  sideWallAhead(c, kLeftWall, true, p);
  sideWallAhead(c, kRightWall, false, p);
  litByLamp(c, {.x = 580, .drop = 40, .floorY = 640, .rx = 360, .ry = 90}, p);
  vignette(c, v);
  turnMark(c, places01::kGoLeft, Turn::kLeft);
  turnMark(c, places01::kGoRight, Turn::kRight);
  roomFrame(c);
}

void right(Canvas& c, const Piece& piece) {
  sideView(c, kRightWall, piece.palette);
}

void left(Canvas& c, const Piece& piece) {
  sideView(c, kLeftWall, piece.palette);
}

// The exit door up close, the wall around it as the main view shows it; the door itself is the
// hotspot's picture.
void doorView(Canvas& c, const Piece& piece, bool open) {
  const Palette& p = piece.palette;
  const Rect& door = places01::kDoor;
  straightWall(c, kViewArea, door.y + door.h, p);
  doorWall(c, door, p, kDoorWall);
  // Daylight from the open door falls across the floor.
  if (open) lightPool(c, door.centreX(), 700, 420, 60, rgb(0xFFF3C8));
  finishView(c);
}

void doorClosed(Canvas& c, const Piece& piece) {
  doorView(c, piece, false);
}

void doorOpen(Canvas& c, const Piece& piece) {
  doorView(c, piece, true);
}

// The crate's close-ups: it breaks where it stands, where the hammer is used on it, and the key
// shows through the hole.
template <BoxForm form>
void boxCloseUp(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  crate(c, places01::kBoxInCloseUp, piece.palette, form);
}

// The views with an item still in them and without it differ only by the item's hotspot.
const Look kLooks[] = {
    {"room01-main", main},
    {"room01-right-hammer", right},
    {"room01-right", right},
    {"room01-left-box", left},
    {"room01-left", left},
    {"room01-door-closed", doorClosed},
    {"room01-door-open", doorOpen},
    {"box-closed", boxCloseUp<BoxForm::kClosed>},
    {"box-broken", boxCloseUp<BoxForm::kBroken>},
};

}  // namespace

std::span<const Look> room01Looks() {
  return kLooks;
}

}  // namespace art
