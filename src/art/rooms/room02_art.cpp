// Room 02: a green study where an old coffin stands against the right-hand wall. Ahead, the
// locked exit door; on the left, a stand where the vase waits; on the right, the coffin and its
// closet, with a little crate at the coffin's foot. The vase, the crate, the closet and the doors
// are hotspots that draw themselves; these are the walls around them, and the close-ups of the
// vase and of the paper, whose brushed face carries the closet's three symbols.
#include <algorithm>
#include <string>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/sheet.h"
#include "art/props/vase.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/room_art.h"
#include "art/symbol_pictures.h"
#include "art/theme.h"
#include "art/ui_pictures.h"
#include "rooms/rooms.h"

namespace art {

namespace {

constexpr Color kCoffin = rgb(0x4A2C1D);
constexpr Color kCoffinLight = rgb(0x6B4330);
constexpr Color kPaper = rgb(0xF4EBD3);
constexpr Color kDust = rgb(0x7D7468);

// An upright coffin, its six-sided outline filling r: broad at the shoulders, narrow at head
// and foot, with a brass cross on the lid.
void coffin(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.04);
  auto outline = [&](const Rect& o) {
    polygonPath(c, {{o.x + o.w * 0.25, o.y},
                    {o.x + o.w * 0.75, o.y},
                    {o.x + o.w, o.y + o.h * 0.28},
                    {o.x + o.w * 0.78, o.y + o.h},
                    {o.x + o.w * 0.22, o.y + o.h},
                    {o.x, o.y + o.h * 0.28}});
  };
  outline(r);
  c.fillAndStroke(horizontal(r, kCoffinLight, kCoffin), darker(kCoffin, 0.5), 4);
  outline(inset(r, r.w * 0.1, r.h * 0.05));
  c.fillAndStroke(horizontal(r, lighter(kCoffinLight, 0.08), darker(kCoffin, 0.1)),
                  withAlpha(p.metal, 0.8), 3);
  const double cx = r.centreX(), top = r.y + r.h * 0.2, arm = r.w * 0.16;
  fillRect(c, {cx - r.w * 0.04, top, r.w * 0.08, r.h * 0.36}, p.metal);
  fillRect(c, {cx - arm, top + r.h * 0.08, arm * 2, r.w * 0.08}, p.metal);
}

// The stand the vase waits on: a round-topped column.
void stand(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.7, r.h * 0.06);
  const Rect shaft = inset(r, r.w * 0.18, 0);
  fillRect(c, shaft, horizontal(shaft, lighter(p.panel, 0.35), darker(p.panel, 0.2)));
  for (const Rect& cap :
       {Rect{r.x, r.y, r.w, r.h * 0.08}, Rect{r.x, r.y + r.h * 0.92, r.w, r.h * 0.08}}) {
    fillRect(c, cap, horizontal(cap, lighter(p.panel, 0.5), darker(p.panel, 0.1)));
    rectPath(c, cap);
    c.stroke(darker(p.trim, 0.2), 2);
  }
}

// The vase stands on the stand, or on a slot's floor, with a little air at its sides.
void vase(Canvas& c, const Piece& p) {
  const double air = std::min(p.at.w, p.at.h) * 0.08;
  vase(c, {p.at.x + air, p.at.y + air, p.at.w - 2 * air, p.at.h - air}, p.palette, VaseForm::kOpen);
}

// Charcoal dust over the paper: it hides what is written underneath.
void dust(Canvas& c, const Rect& r, double amount) {
  for (int i = 0; i < 9; ++i) {
    const double fx = 0.2 + 0.3 * (i % 3), fy = 0.22 + 0.28 * (i / 3);
    ellipsePath(c, r.x + r.w * fx, r.y + r.h * fy, r.w * 0.22, r.h * 0.16);
    c.fill(withAlpha(kDust, amount));
  }
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  wallPicture(c, {292, 214, 120, 92}, p, Scenery::kSea);
  bookShelf(c, {740, 230, 150, 80}, p);
  door(c, {466, 222, 228, 368}, p, DoorForm::kLocked);
  floorShadow(c, 580, 596, 150, 10, 0.3);
  rug(c, 580, 655, 260, 46, p);
  // The vase's stand on the left; the vase itself is the mask above it.
  stand(c, {118, 480, 110, 190}, p);
  // The coffin on the right, the crate at its foot.
  coffin(c, {930, 240, 170, 420}, p);
  crate(c, {880, 600, 110, 80}, p, BoxForm::kClosed);
  litByLamp(c, {.x = 580, .drop = 40, .floorY = 640, .rx = 360, .ry = 90}, p);
  finishView(c);
}

// The stand up close, with or without the vase (the vase is its hotspot's picture).
void standView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 640, p);
  window(c, {120, 170, 210, 250}, p);
  wallPicture(c, {860, 200, 180, 130}, p, Scenery::kHills);
  stand(c, {470, 470, 220, 240}, p);
  litByLamp(c, {.x = 580, .drop = 24, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

// The coffin's wall: the coffin, the crate beside it, and the closet (its hotspot's picture).
void coffinView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 620, p);
  coffin(c, {110, 130, 250, 530}, p);
  crate(c, {410, 450, 200, 170}, p, BoxForm::kClosed);
  wallPicture(c, {600, 190, 130, 100}, p, Scenery::kSea);
  litByLamp(c, {.x = 620, .drop = 24, .floorY = 640, .rx = 460, .ry = 90}, p);
  finishView(c);
}

// The closet opened (the closet is its hotspot's picture), the coffin's edge beside it.
void closetView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 650, p);
  coffin(c, {-150, 110, 300, 580}, p);
  wallPicture(c, {860, 200, 170, 120}, p, Scenery::kSea);
  plant(c, 960, 700, 200, p);
  litByLamp(c, {.x = 580, .drop = 24, .floorY = 650, .rx = 420, .ry = 80}, p);
  finishView(c);
}

// The closet's lock: a brass plate on the closet's door, three wheels and a green key on it.
void lockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  const Rect& v = kViewArea;
  fillRect(c, v, vertical(v, p.wood, p.woodDark));
  for (double x = v.x + 96; x < v.x + v.w; x += 192)
    line(c, {x, v.y}, {x, v.y + v.h}, withAlpha(darker(p.woodDark, 0.3), 0.5), 3);
  const Rect plate{210, 130, 940, 390};
  roundRectPath(c, plate, 24);
  c.fillAndStroke(vertical(plate, lighter(p.metal, 0.35), darker(p.metal, 0.25)),
                  darker(p.metal, 0.55), 5);
  finishView(c);
}

// The crate on the floor, closed or open (the crate is its hotspot's picture).
void boxView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 560, p);
  coffin(c, {-120, 100, 300, 580}, p);
  wallPicture(c, {880, 180, 170, 120}, p, Scenery::kHills);
  litByLamp(c, {.x = 580, .drop = 24, .floorY = 600, .rx = 420, .ry = 110}, p);
  finishView(c);
}

// The exit door up close; the door itself is the hotspot's picture.
void doorWall(Canvas& c, const Piece& piece, bool open) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 670, p);
  wallPicture(c, {120, 230, 170, 130}, p, Scenery::kSea);
  bookShelf(c, {820, 260, 240, 110}, p);
  exitSign(c, {790, 150, 130, 50}, 28);
  doorMat(c, {440, 672, 280, 36}, p);
  if (open) lightPool(c, 580, 700, 420, 60, rgb(0xFFF3C8));
  finishView(c);
}

void doorClosed(Canvas& c, const Piece& piece) {
  doorWall(c, piece, false);
}

void doorOpen(Canvas& c, const Piece& piece) {
  doorWall(c, piece, true);
}

// The vase's close-ups: standing, then pushed aside onto the brush it hid (the brush is its
// hotspot's picture).
void vaseStanding(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  vase(c, inset(closeUpSubject(piece.at), 40, 0), piece.palette, VaseForm::kOpen);
}

void vaseMoved(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect subject = closeUpSubject(piece.at);
  vase(c, {subject.x - 230, subject.y, subject.w - 80, subject.h}, piece.palette, VaseForm::kOpen);
}

// The paper's close-ups: dusty, then brushed clean, which shows the three symbols in a row
// with their places numbered, as the closet's wheels stand. The clue reads the wheels' own
// symbols by number (0 star, 1 moon, 2 heart, 3 triangle, 4 circle, 5 cross).
void paperDusty(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect r = closeUpSubject(piece.at);
  sheet(c, r, kPaper);
  dust(c, r, 0.55);
  c.text("?", r, {.size = 120, .bold = true, .color = withAlpha(theme::kInk, 0.25)});
}

void paperBrushed(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect r = closeUpSubject(piece.at);
  sheet(c, r, kPaper);
  dust(c, {r.x - r.w * 0.15, r.y + r.h * 0.7, r.w * 1.3, r.h * 0.5}, 0.2);
  const std::string_view reads = clueReading(room02(), "s02_enter1");
  const double cell = (r.w - 40) / 3;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    const Rect at{r.x + 20 + i * cell, r.y + r.h * 0.22, cell, cell};
    drawSymbol(c, reads[i] - '0', inset(at, 8), piece.palette);
    const std::string place(1, static_cast<char>('1' + i));
    c.text(place, {at.x, at.y + at.h + 10, at.w, 48},
           {.size = 40, .bold = true, .color = theme::kInk});
  }
}

// The views with an item still in them and without it differ only by the item's hotspot.
const Look kLooks[] = {
    {"room02-main", main},
    {"room02-stand-vase", standView},
    {"room02-stand", standView},
    {"room02-coffin", coffinView},
    {"room02-closet", closetView},
    {"room02-lock", lockView},
    {"room02-box", boxView},
    {"room02-door-closed", doorClosed},
    {"room02-door-open", doorOpen},
    {"vase-standing", vaseStanding},
    {"vase-moved", vaseMoved},
    {"paper-dusty", paperDusty},
    {"paper2-brushed", paperBrushed},
    {"vase", vase},
};

}  // namespace

std::span<const Look> room02Looks() {
  return kLooks;
}

}  // namespace art
