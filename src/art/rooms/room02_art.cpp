// Room 02: a green study where an old coffin stands against the right-hand wall. Ahead, the
// locked exit door; on the left, a stand where the vase waits; on the right, the coffin, the
// crate beside it and the closet. The vase, the crate, the closet and the doors are hotspots
// that draw themselves at the room's places; these are the walls around them, and the
// close-ups of the vase and of the paper, whose brushed face carries the closet's three symbols.
#include <algorithm>
#include <string_view>

#include "art/interior.h"
#include "art/props.h"
#include "art/props/door_wall.h"
#include "art/props/lock_plate.h"
#include "art/props/shade.h"
#include "art/props/sheet.h"
#include "art/props/traced_path.h"
#include "art/props/vase.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/room_art.h"
#include "art/symbol_pictures.h"
#include "art/theme.h"
#include "art/ui_pictures.h"
#include "rooms/room02_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places02;

constexpr Color kCoffin = rgb(0x6B4330);  // where the light falls; it darkens away from it
constexpr Color kPaper = rgb(0xF4EBD3);
constexpr Color kDaylight = rgb(0xFFF3C8);    // through the open exit
constexpr Color kDust = rgb(0x7D7468, 0.45);  // thin enough that the smudges cloud where they meet

// What hangs beside the exit door, on the main view's far wall and up close alike.
constexpr DoorWall kExitWall{.left = Hanging::kSea, .right = Hanging::kBookShelf};

// An upright coffin, its six-sided outline filling r, carved from one block and nailed all
// round: a lid seam or a handle would promise that it opens, and it does not.
constexpr Point kCoffinCorners[] = {{0.25, 0}, {0.75, 0}, {1, 0.28},
                                    {0.78, 1}, {0.22, 1}, {0, 0.28}};
// Its cross, in a 100 x 212 design stretched to r as the outline is.
constexpr std::string_view kCoffinCross = "M46 42L54 42L54 119L46 119Z M34 59L66 59L66 66L34 66Z";

// The point f of the way from corner i to the next, drawn to `shrink` of the outline's size.
Point onCoffin(const Rect& r, int i, double f, double shrinkX, double shrinkY) {
  const Point a = kCoffinCorners[i], b = kCoffinCorners[(i + 1) % 6];
  return {r.x + r.w * (0.5 + (a.x + (b.x - a.x) * f - 0.5) * shrinkX),
          r.y + r.h * (0.5 + (a.y + (b.y - a.y) * f - 0.5) * shrinkY)};
}

void coffin(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.04);
  for (int i = 0; i < 6; ++i) {
    const Point k = onCoffin(r, i, 0, 1, 1);
    c.lineTo(k.x, k.y);
  }
  c.closePath();
  c.fillAndStroke(shadedAcross(r, kCoffin, 0, 0.3), inShade(kCoffin, 0.65), 4);
  // Nail heads along every edge, a little inside it: dots, each a stroke a hair long.
  for (int i = 0; i < 6; ++i) {
    for (double t = 0.1; t < 1; t += 0.2) {
      const Point k = onCoffin(r, i, t, 0.9, 0.95);
      c.moveTo(k.x, k.y);
      c.lineTo(k.x, k.y + 0.1);
    }
  }
  const Paint metal = p.metal;
  c.stroke(metal, r.w * 0.036);
  tracePathIn(c, r, kCoffinCross, 100, 212);
  c.fill(metal);
}

// The stand the vase waits on: a column with a cap and a foot, r its outside.
void stand(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.7, r.h * 0.06);
  const Rect shaft = inset(r, r.w * 0.18, 0);
  fillRect(c, shaft, shadedAcross(shaft, p.panel, 0.35, 0.2));
  // Cap and foot span the whole stand, so one light serves both.
  const Paint capLight = shadedAcross(r, p.panel, 0.5, 0.1);
  for (double y : {0.0, 0.92}) {
    rectPath(c, part(r, 0, y, 1, 0.08));
    c.fillAndStroke(capLight, inShade(p.trim, 0.2), 2);
  }
}

// The stand's top: where the vase's place ends, the stand begins.
Rect standBelow(const Rect& vase, double floorY) {
  const double w = vase.w * 1.1;
  return {vase.centreX() - w / 2, vase.y + vase.h, w, floorY - vase.y - vase.h};
}

// The vase stands on the stand, or on a slot's floor, with a little air at its sides.
void vaseLook(Canvas& c, const Piece& p) {
  const double air = std::min(p.at.w, p.at.h) * 0.08;
  vase(c, {p.at.x + air, p.at.y + air, p.at.w - 2 * air, p.at.h - air}, p.palette, VaseForm::kOpen);
}

// The coffin's wall as scene 31 shows it, seen from further in: `from` (a place on scene 31)
// is drawn at `to`, and the rest of the wall with it, so the closet's and the crate's views
// show the same wall as the coffin's. The thing the view is about is its hotspot's picture;
// the others are drawn here in the state they are left in, closed.
struct WallView {
  Rect from, to;
  bool crate = true;   // the crate beside the coffin
  bool closet = true;  // the closet on the right
};

// Where the wall's fixed things stand, in scene 31's units as its places are.
constexpr Rect kCoffinAt{110, 130, 250, 530};
constexpr Rect kSeaPicture{445, 290, 150, 110};

void coffinWall(Canvas& c, const Palette& p, const WallView& v) {
  const double s = v.to.w / v.from.w;
  const double floorY = v.to.y + (620 - v.from.y) * s;
  straightWall(c, kViewArea, floorY, p);
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  c.translate(v.to.x - v.from.x * s, v.to.y - v.from.y * s);
  c.scale(s, s);
  coffin(c, kCoffinAt, p);
  wallPicture(c, kSeaPicture, p, Scenery::kSea);
  plant(c, 1115, 630, 180, p);
  if (v.crate) crate(c, kCrate, p, BoxForm::kClosed);
  if (v.closet) closet(c, kCloset, p, false);
  c.restore();
  // The room's lamp hangs over the crate, wherever the crate is in the view.
  const double lampX = v.to.x + (kCrate.centreX() - v.from.x) * s;
  litByLamp(c, {.x = lampX, .drop = 24, .floorY = floorY, .rx = 460, .ry = 90}, p);
  finishView(c);
}

// The three views of the coffin's wall: the coffin's own, and the closet's and the crate's
// closer up.
constexpr WallView kAtCoffin{.from = kCloset, .to = kCloset, .closet = false};
constexpr WallView kAtCloset{.from = kCloset, .to = kClosetOpen, .closet = false};
constexpr WallView kAtCrate{.from = kCrate, .to = kBox, .crate = false};

template <const WallView& V>
void wallView(Canvas& c, const Piece& piece) {
  coffinWall(c, piece.palette, V);
}

// The lamp hangs in the middle of the room: down the room it hangs further, up close nearer.
constexpr Lamp kMainLamp{.x = 580, .drop = 40, .floorY = 640, .rx = 360, .ry = 90};
constexpr Lamp kStandLamp{.x = 580, .drop = 24, .floorY = 640, .rx = 420, .ry = 90};

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  doorWall(c, kDoorFar, p, kExitWall);
  door(c, kDoorFar, p, DoorForm::kLocked);
  rug(c, 580, 655, 260, 46, p);
  // The vase's stand on the left (the vase is the mask on it); along the right-hand wall, inside
  // the way to it, the coffin further back and the crate nearer, as the coffin's view has them
  // from left to right.
  stand(c, standBelow(kVaseOnStand, 670), p);
  coffin(c, part(kGoCoffin, 0.12, 0.02, 0.48, 0.84), p);
  crate(c, part(kGoCoffin, 0.56, 0.7, 0.42, 0.26), p, BoxForm::kClosed);
  litByLamp(c, kMainLamp, p);
  finishView(c);
}

// The stand up close, with or without the vase (the vase is its hotspot's picture), before
// the left-hand wall, as bare as the main view shows it.
void standView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 640, p);
  stand(c, standBelow(kVase, 710), p);
  litByLamp(c, kStandLamp, p);
  finishView(c);
}

// The closet's lock: the lock's plate on the closet's boarded door, round its wheels and the key.
void lockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  const Rect& v = kViewArea;
  fillRect(c, v, shadedDown(v, p.wood, 0, 0.3));  // down to the palette's dark wood
  for (double x = v.x + 96; x < v.x + v.w; x += 192) {
    c.moveTo(x, v.y);
    c.lineTo(x, v.y + v.h);
  }
  c.stroke(inShade(p.woodDark, 0.15), 3);
  const double left = kWheel1.x - 40, right = kEnter.x + kEnter.w + 40;
  lockPlate(c, {left, kWheel1.y - 30, right - left, kWheel1.h + 60}, p);
  finishView(c);
}

// The exit door up close: the same wall as the main view's far wall; the door is the
// hotspot's picture.
void doorWallView(Canvas& c, const Piece& piece, bool open) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, kDoor.y + kDoor.h, p);
  doorWall(c, kDoor, p, kExitWall);
  if (open) lightPool(c, kDoor.centreX(), 700, 420, 60, kDaylight);
  finishView(c);
}

void doorClosed(Canvas& c, const Piece& piece) {
  doorWallView(c, piece, false);
}

void doorOpen(Canvas& c, const Piece& piece) {
  doorWallView(c, piece, true);
}

// The vase's close-ups: standing, then pushed aside onto the brush it hid (the brush is its
// hotspot's picture).
constexpr Rect kVasePushed{kVaseStanding.x - 260, kVaseStanding.y, kVaseStanding.w,
                           kVaseStanding.h};

template <const Rect& At>
void vaseCloseUp(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  vase(c, At, piece.palette, VaseForm::kOpen);
}

// The paper, dusty or brushed, filling r; what is on it goes on the face it returns.
Rect paperSheet(Canvas& c, const Rect& r) {
  sheet(c, r, kPaper);
  return sheetFace(r);
}

// The dust stays on the sheet.
void dustySheet(Canvas& c, const Rect& r) {
  const Rect face = paperSheet(c, r);
  c.save();
  rectPath(c, inset(r, 2));
  c.clip();
  // Rows of smudges, every other row shifted by half a smudge, so the dust lies as one cloud.
  for (int i = 0; i < 12; ++i) {
    const double fx = 0.09 + 0.33 * (i % 3) + 0.16 * ((i / 3) % 2), fy = 0.12 + 0.26 * (i / 3);
    ellipsePath(c, face.x + face.w * fx, face.y + face.h * fy, face.w * 0.26, face.h * 0.16);
    c.fill(kDust);
  }
  c.restore();
}

constexpr TextStyle kPlaceNumber{.size = 40, .bold = true, .color = theme::kInk};

// Brushed, the paper shows the three symbols in a row with their places numbered, as the
// closet's wheels stand. The clue reads the wheels' own symbols by number.
void brushedSheet(Canvas& c, const Rect& r, const Palette& p, bool numbered) {
  const Rect face = paperSheet(c, r);
  const std::string_view reads = clueReading(room02(), "s02_enter1");
  const double cell = face.w / 3;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    const Rect at{face.x + i * cell, face.y + face.h * 0.2, cell, cell};
    drawSymbol(c, reads[i] - '0', inset(at, cell * 0.06), p);
    if (!numbered) continue;
    c.text({&"123456789"[i], 1}, {at.x, at.y + at.h + 10, at.w, 48}, kPlaceNumber);
  }
}

void paperDusty(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  dustySheet(c, kSheet);
}

void paperBrushed(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  brushedSheet(c, kSheet, piece.palette, true);
}

// The paper in the bar and in the crate shows whether it has been brushed yet.
Rect sheetIn(const Rect& r) {
  return fitted(inset(r, std::min(r.w, r.h) * 0.1), 4, 5);
}

void paperLook(Canvas& c, const Piece& piece) {
  dustySheet(c, sheetIn(piece.at));
}

void paper2Look(Canvas& c, const Piece& piece) {
  brushedSheet(c, sheetIn(piece.at), piece.palette, false);
}

// The views with an item still in them and without it differ only by the item's hotspot.
const Look kLooks[] = {
    {"room02-main", main},
    {"room02-stand-vase", standView},
    {"room02-stand", standView},
    {"room02-coffin", wallView<kAtCoffin>},
    {"room02-closet", wallView<kAtCloset>},
    {"room02-lock", lockView},
    {"room02-box", wallView<kAtCrate>},
    {"room02-door-closed", doorClosed},
    {"room02-door-open", doorOpen},
    {"vase-standing", vaseCloseUp<kVaseStanding>},
    {"vase-moved", vaseCloseUp<kVasePushed>},
    {"paper-dusty", paperDusty},
    {"paper2-brushed", paperBrushed},
    {"vase", vaseLook},
    {"paper", paperLook},
    {"paper2", paper2Look},
};

}  // namespace

std::span<const Look> room02Looks() {
  return kLooks;
}

}  // namespace art
