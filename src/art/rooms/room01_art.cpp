// Room 01: a warm little sitting room. Ahead, the locked exit door between a painting and a
// window; turn right for the table where the hammer lies, left for the wardrobe and the crate.
// The hammer, the crate and the doors are hotspots that draw themselves; these are the rooms
// around them, and the crate's two close-ups.
#include <array>

#include "art/interior.h"
#include "art/props.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"

namespace art {

namespace {

// A hint that the view turns: a soft chevron at the view's edge.
void turnHint(Canvas& c, double x, double y, bool right) {
  const double s = right ? 1 : -1;
  circlePath(c, x, y, 34);
  c.fill(rgb(0x1A0E06, 0.28));
  c.moveTo(x - 9 * s, y - 16);
  c.lineTo(x + 9 * s, y);
  c.lineTo(x - 9 * s, y + 16);
  c.stroke(rgb(0xFFF4DC, 0.85), 7);
}

// Where a point of the main view's side wall lands on screen: at screen column x, `up` of the way
// from the floor to the ceiling; `out` > 0 moves it off the wall into the room by that share of the
// room's width.
Point onSideWall(double x, double up, double out = 0) {
  const double vx = kFarWall.centreX(), vy = kFarWall.centreY();
  const double edge = x < vx ? kFarWall.x : kFarWall.x + kFarWall.w;
  const double t = (x - vx) / (edge - vx);
  const double floor = vy + (kFarWall.y + kFarWall.h - vy) * t, top = vy + (kFarWall.y - vy) * t;
  return {vx + (x - vx) * (1 - 2 * out), floor + (top - floor) * up};
}

// A landscape hanging on the left-hand wall.
void sidePicture(Canvas& c, const Palette& p) {
  auto quad = [](double x1, double x2, double f1, double f2) {
    return std::array{onSideWall(x1, f1), onSideWall(x2, f1), onSideWall(x2, f2),
                      onSideWall(x1, f2)};
  };
  const auto frame = quad(112, 200, 0.46, 0.72);
  const auto art = quad(120, 194, 0.49, 0.69);
  const auto hill = quad(120, 194, 0.49, 0.57);
  fillPolygon(c, {frame[0], frame[1], frame[2], frame[3]}, darker(p.metal, 0.1));
  fillPolygon(c, {art[0], art[1], art[2], art[3]}, rgb(0xA9D6EE));
  fillPolygon(c, {hill[0], hill[1], hill[2], hill[3]}, rgb(0x7DAF52));
  c.moveTo(frame[3].x, frame[3].y);
  c.lineTo(frame[2].x, frame[2].y);
  c.stroke(lighter(p.metal, 0.4), 2);
}

// A low chest of drawers against the right-hand wall.
void sideChest(Canvas& c, const Palette& p) {
  const double x1 = 935, x2 = 1050, h = 0.22, depth = 0.08;
  const Point w1 = onSideWall(x2, 0), w2 = onSideWall(x2, h), w3 = onSideWall(x1, h);
  const Point f0 = onSideWall(x1, 0, depth), f1 = onSideWall(x2, 0, depth),
              f2 = onSideWall(x2, h, depth), f3 = onSideWall(x1, h, depth);
  floorShadow(c, (f0.x + f1.x) / 2, (f0.y + f1.y) / 2 + 8, 110, 18, 0.35);
  fillPolygon(c, {f0, f1, f2, f3}, darker(p.wood, 0.12));
  fillPolygon(c, {f1, w1, w2, f2}, lighter(p.wood, 0.02));
  fillPolygon(c, {w3, w2, f2, f3}, lighter(p.wood, 0.25));
  for (double at : {0.34, 0.67}) {
    const double up = h * at;
    line(c, onSideWall(x1, up, depth), onSideWall(x2, up, depth), darker(p.woodDark, 0.2), 2.5);
  }
  for (double at : {0.17, 0.5, 0.83}) {
    const Point k = onSideWall((x1 + x2) / 2, h * at, depth);
    circlePath(c, k.x, k.y, 5);
    c.fill(p.metal);
  }
  polygonPath(c, {f0, f1, f2, f3});
  c.stroke(darker(p.woodDark, 0.3), 2);
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  const Rect& v = kViewArea;
  perspectiveRoom(c, v, kFarWall, p);
  wallPicture(c, {292, 214, 120, 92}, p, Scenery::kHills);
  window(c, {756, 196, 104, 150}, p);
  // The exit ahead: locked, as the keyhole says.
  door(c, {466, 222, 228, 368}, p, DoorForm::kLocked);
  floorShadow(c, 580, 596, 150, 10, 0.3);
  rug(c, 580, 655, 260, 46, p);
  sidePicture(c, p);
  sideChest(c, p);
  litByLamp(c, {.x = 580, .drop = 40, .floorY = 640, .rx = 360, .ry = 90}, p);
  vignette(c, v);
  turnHint(c, 42, 420, false);
  turnHint(c, 1118, 420, true);
  roomFrame(c);
}

void right(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 600, p);
  window(c, {120, 170, 210, 250}, p);
  bookShelf(c, {820, 250, 280, 130}, p);
  wallPicture(c, {520, 190, 180, 130}, p, Scenery::kSea);
  table(c, {400, 590, 420, 118}, p);
  plant(c, 1030, 712, 170, p);
  litByLamp(c, {.x = 610, .drop = 24, .floorY = 600, .rx = 420, .ry = 110}, p);
  finishView(c);
}

void left(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 560, p);
  wardrobe(c, {90, 140, 270, 450}, p, false);
  wallPicture(c, {500, 170, 190, 140}, p, Scenery::kHills);
  chest(c, {820, 400, 260, 200}, p, 3);
  rug(c, 590, 615, 230, 40, p);
  litByLamp(c, {.x = 590, .drop = 24, .floorY = 600, .rx = 420, .ry = 110}, p);
  finishView(c);
}

// The exit door up close; the door itself is the hotspot's picture.
void doorWall(Canvas& c, const Piece& piece, bool open) {
  const Palette& p = piece.palette;
  const Rect& v = kViewArea;
  straightWall(c, v, 670, p);
  wallPicture(c, {120, 230, 170, 130}, p, Scenery::kSea);
  plant(c, 300, 700, 210, p);
  exitSign(c, {790, 150, 130, 50}, 28);
  doorMat(c, {440, 672, 280, 36}, p);
  ceilingLamp(c, 1010, v.y, 20, p);
  // Daylight from the open door falls across the floor.
  if (open) lightPool(c, 580, 700, 420, 60, rgb(0xFFF3C8));
  finishView(c);
}

void doorClosed(Canvas& c, const Piece& piece) {
  doorWall(c, piece, false);
}

void doorOpen(Canvas& c, const Piece& piece) {
  doorWall(c, piece, true);
}

// The crate's close-ups: it breaks where it stands, and the key shows through the hole.
void boxClosed(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  crate(c, closeUpSubject(piece.at), piece.palette, BoxForm::kClosed);
}

void boxBroken(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  crate(c, closeUpSubject(piece.at), piece.palette, BoxForm::kBroken);
}

// The views with an item still in them and without it differ only by the item's hotspot.
const Look kLooks[] = {
    {"room01-main", main},          {"room01-right-hammer", right},
    {"room01-right", right},        {"room01-left-box", left},
    {"room01-left", left},          {"room01-door-closed", doorClosed},
    {"room01-door-open", doorOpen}, {"box-closed", boxClosed},
    {"box-broken", boxBroken},
};

}  // namespace

std::span<const Look> room01Looks() {
  return kLooks;
}

}  // namespace art
