// Room 04: a cool blue study. Down the room, the exit door stands between a picture on the left
// and the small switch place on the right; the rack with its vase and safe is at the left, the
// basket on the floor at the right, and a ball lies on the rug. The views up close keep the
// same places: the door view shows the rack's edge, the switch place and the basket around it.
// The hint paper's front shows the bag's padlock and says to turn it over; its back gives the
// four digits in the padlock's own wheels.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/digit_wheel.h"
#include "art/props/handbag.h"
#include "art/props/padlock.h"
#include "art/props/sheet.h"
#include "art/props/vase.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room04_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

constexpr Color kInk = rgb(0x1F2A36);
constexpr Color kPaper = rgb(0xF7F1DE);
constexpr Color kLeather = rgb(0xE0782A);

// --- the room's things ---

// A screwdriver along the x axis from its handle's end at the origin, `len` long.
void screwdriverShape(Canvas& c, double len) {
  const double hl = len * 0.42, t = len * 0.07;
  const Rect handle{0, -t, hl, 2 * t};
  roundRectPath(c, handle, t);
  c.fillAndStroke(vertical(handle, rgb(0xFFD34D), rgb(0xC98A0B)), rgb(0x5A3C00), len * 0.012);
  for (double f : {0.2, 0.4, 0.6, 0.8})
    line(c, {hl * f, -t * 0.7}, {hl * f, t * 0.7}, rgb(0x8A5C00, 0.6), len * 0.01);
  const Rect ferrule{hl - 2, -t * 0.55, len * 0.05, t * 1.1};
  fillRect(c, ferrule, vertical(ferrule, rgb(0xE8ECEF), rgb(0x78838C)));
  const Rect shaft{hl + len * 0.05 - 2, -t * 0.22, len * 0.46, t * 0.44};
  fillRect(c, shaft, vertical(shaft, rgb(0xF2F5F7), rgb(0x6B7780)));
  // The flat blade at the tip.
  fillPolygon(c,
              {{shaft.x + shaft.w, -t * 0.22},
               {len, -t * 0.34},
               {len, t * 0.34},
               {shaft.x + shaft.w, t * 0.22}},
              rgb(0x9AA5AD));
}

// A lever switch on its plate; `up` is thrown.
void leverSwitch(Canvas& c, const Rect& r, bool up) {
  const Rect plate{r.x + r.w * 0.2, r.y + r.h * 0.3, r.w * 0.6, r.h * 0.55};
  roundRectPath(c, plate, r.w * 0.06);
  c.fillAndStroke(vertical(plate, rgb(0x5B6770), rgb(0x2E363C)), rgb(0x15191C), 3);
  const double px = plate.centreX(), py = plate.y + plate.h * 0.55;
  const double ey = up ? r.y + r.h * 0.05 : r.y + r.h * 0.98;
  line(c, {px, py}, {px, ey}, rgb(0xC9D1D6), r.w * 0.09);
  circlePath(c, px, ey, r.w * 0.13);
  c.fillAndStroke(radial(px - r.w * 0.04, ey - r.w * 0.04, r.w * 0.16,
                         {{0, rgb(0xFF8A70)}, {1, rgb(0xB0261A)}}),
                  rgb(0x4A0E08), 2);
  circlePath(c, px, py, r.w * 0.08);
  c.fill(rgb(0x15191C));
}

// The rack: a wooden shelving unit, the vase on its upper shelf, the safe on its lower one.
// r is the unit's outside; its shelves are at 52% and 92% of its height. Its things stand where
// the rack seen near has them, so every view of it agrees with the near one's hotspots.
void rack(Canvas& c, const Rect& r, const Palette& p, bool vaseOpen, bool safeOpen) {
  using namespace places04;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.03, 0.35);
  const double post = r.w * 0.04;
  fillRect(c, r, rgb(0x1A120C, 0.55));
  for (double x : {r.x, r.x + r.w - post})
    fillRect(c, {x, r.y, post, r.h},
             horizontal({x, 0, post, 1}, lighter(p.wood, 0.15), p.woodDark));
  for (double f : {0.0, 0.52, 0.92}) {
    const Rect board{r.x, r.y + r.h * f, r.w, r.h * 0.035};
    fillRect(c, board, vertical(board, lighter(p.wood, 0.2), p.woodDark));
  }
  const double upper = r.y + r.h * 0.52;
  // A few books at the upper shelf's right end, so it reads as a shelf and not a box.
  const std::array<Color, 4> spines{p.accent, rgb(0x3E6E8E), rgb(0xD9B44A), rgb(0x4F7A4C)};
  for (int i = 0; i < 4; ++i) {
    const double bw = r.w * 0.045, bh = r.h * (0.26 + 0.03 * (i % 2));
    const Rect book{r.x + r.w * 0.74 + i * bw * 1.08, upper - bh, bw, bh};
    fillRect(c, book, vertical(book, lighter(spines[i], 0.15), darker(spines[i], 0.25)));
  }
  const auto at = [&](const Rect& near) {
    const double sx = r.w / kRackNear.w, sy = r.h / kRackNear.h;
    return Rect{r.x + (near.x - kRackNear.x) * sx, r.y + (near.y - kRackNear.y) * sy, near.w * sx,
                near.h * sy};
  };
  vase(c, at(kVase), p, vaseOpen ? VaseForm::kLidOff : VaseForm::kLidded);
  safe(c, at(kSafe), p, safeOpen);
}

// A woven basket; r is its body, the rim on top.
void basket(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.08, 0.4);
  const Color straw = rgb(0xC89A55);
  c.moveTo(r.x, r.y);
  c.lineTo(r.x + r.w, r.y);
  c.lineTo(r.x + r.w * 0.9, r.y + r.h);
  c.lineTo(r.x + r.w * 0.1, r.y + r.h);
  c.closePath();
  c.fillAndStroke(vertical(r, lighter(straw, 0.1), darker(straw, 0.35)), darker(straw, 0.55), 2.5);
  c.save();
  polygonPath(
      c,
      {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w * 0.9, r.y + r.h}, {r.x + r.w * 0.1, r.y + r.h}});
  c.clip();
  for (double y = r.y + r.h * 0.12; y < r.y + r.h; y += r.h * 0.14)
    line(c, {r.x, y}, {r.x + r.w, y}, darker(straw, 0.35), 2);
  for (double x = r.x + r.w * 0.06; x < r.x + r.w; x += r.w * 0.08)
    line(c, {x, r.y}, {x + (r.centreX() - x) * 0.2, r.y + r.h}, darker(straw, 0.25), 1.5);
  c.restore();
  const Rect rim{r.x - r.w * 0.03, r.y - r.h * 0.06, r.w * 1.06, r.h * 0.12};
  roundRectPath(c, rim, rim.h / 2);
  c.fillAndStroke(vertical(rim, lighter(straw, 0.3), darker(straw, 0.2)), darker(straw, 0.55), 2);
  // A red cloth lies in it, under whatever is kept there.
  ellipsePath(c, r.centreX(), r.y - r.h * 0.02, r.w * 0.36, r.h * 0.06);
  c.fill(darker(p.accent, 0.1));
}

enum class Place { kScrewed, kClosed, kEmpty, kFitted, kThrown };

// The switch place on the wall. Screwed shut, it is a plate with four screws; behind it a grey
// box with a door, which opens on the lever's socket. r is the plate or the box.
void switchPlace(Canvas& c, const Rect& r, Place place) {
  const Color grey = rgb(0xB7C0C7);
  if (place == Place::kScrewed) {
    dropShadow(c, r, r.w * 0.05);
    roundRectPath(c, r, r.w * 0.05);
    c.fillAndStroke(
        linear(r.x, r.y, r.x + r.w, r.y + r.h, {{0, lighter(grey, 0.3)}, {1, darker(grey, 0.2)}}),
        rgb(0x4A545B), 3);
    const double s = std::min(r.w, r.h) * 0.07;
    for (double fx : {0.12, 0.88})
      for (double fy : {0.09, 0.91}) {
        const double x = r.x + r.w * fx, y = r.y + r.h * fy;
        circlePath(c, x, y, s);
        c.fillAndStroke(
            radial(x - s * 0.3, y - s * 0.3, s * 1.3, {{0, rgb(0xF4F6F7)}, {1, rgb(0x76828A)}}),
            rgb(0x3A4248), 1.5);
        line(c, {x - s * 0.7, y + s * 0.7}, {x + s * 0.7, y - s * 0.7}, rgb(0x3A4248), s * 0.3);
      }
    // A lightning sign says what is behind.
    fillPolygon(c,
                {{r.centreX() + r.w * 0.06, r.y + r.h * 0.3},
                 {r.centreX() - r.w * 0.12, r.y + r.h * 0.54},
                 {r.centreX(), r.y + r.h * 0.54},
                 {r.centreX() - r.w * 0.06, r.y + r.h * 0.72},
                 {r.centreX() + r.w * 0.12, r.y + r.h * 0.46},
                 {r.centreX(), r.y + r.h * 0.46}},
                rgb(0xE8B320));
    return;
  }
  dropShadow(c, r, 6);
  fillRoundRect(c, r, 8, rgb(0x3C454C));
  const Rect inside = inset(r, r.w * 0.07);
  if (place == Place::kClosed) {
    roundRectPath(c, inside, 6);
    c.fillAndStroke(vertical(inside, lighter(grey, 0.15), darker(grey, 0.15)), rgb(0x2A3136), 2);
    const Rect handle{inside.x + inside.w * 0.82, inside.centreY() - inside.h * 0.1,
                      inside.w * 0.07, inside.h * 0.2};
    fillRoundRect(c, handle, 4, rgb(0x2A3136));
    return;
  }
  fillRoundRect(c, inside, 6, vertical(inside, rgb(0x1A1F23), rgb(0x2C3338)));
  // The door, swung out to the left.
  const double swing = inside.w * 0.55;
  fillPolygon(c,
              {{inside.x, inside.y},
               {inside.x - swing, inside.y - r.h * 0.04},
               {inside.x - swing, inside.y + inside.h + r.h * 0.04},
               {inside.x, inside.y + inside.h}},
              horizontal({inside.x - swing, 0, swing, 1}, darker(grey, 0.05), darker(grey, 0.35)));
  // The socket, and the lamp that lights when the switch is thrown.
  const Rect socket{inside.x + inside.w * 0.2, inside.y + inside.h * 0.22, inside.w * 0.6,
                    inside.h * 0.56};
  roundRectPath(c, socket, 8);
  c.fillAndStroke(rgb(0x11151A), rgb(0x6B7780), 3);
  for (double fy : {0.35, 0.65}) {
    circlePath(c, socket.centreX(), socket.y + socket.h * fy, socket.w * 0.06);
    c.fill(rgb(0xC9A24A));
  }
  const bool lit = place == Place::kThrown;
  const double lx = inside.centreX(), ly = inside.y + inside.h * 0.1;
  if (lit) {
    circlePath(c, lx, ly, inside.w * 0.12);
    c.fill(radial(lx, ly, inside.w * 0.12, {{0, rgb(0x9DFF9D, 0.9)}, {1, rgb(0x2ECC40, 0)}}));
  }
  circlePath(c, lx, ly, inside.w * 0.05);
  c.fillAndStroke(lit ? rgb(0x4CFF5C) : rgb(0x2F4A32), rgb(0x11151A), 2);
  if (place != Place::kEmpty) leverSwitch(c, inset(socket, -socket.w * 0.1, 0), lit);
}

// A turn-over sign: a curved arrow, as on the front of the hint paper.
void turnOverArrow(Canvas& c, double cx, double cy, double r, Color color) {
  c.arc(cx, cy, r, -kPi * 0.9, kPi * 0.4);
  c.stroke(color, r * 0.16);
  const double a = kPi * 0.4, ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
  fillPolygon(c,
              {{ex - r * 0.35, ey - r * 0.05},
               {ex + r * 0.25, ey - r * 0.3},
               {ex + r * 0.1, ey + r * 0.35}},
              color);
}

// Where the padlock hangs on the bag, in the bag's design space; the close-up of the lock shows
// it at places04::kLockFace.
constexpr Rect kBagLock{52, 66, 56, 21};

// The bag's padlock at `at`: the lock's close-up face shrunk, with its four wheels blank, so
// the close-up of the lock is the bag's own padlock seen near.
void bagPadlock(Canvas& c, const Rect& at, const Palette& p) {
  using places04::kLockFace;
  c.save();
  c.translate(at.x, at.y);
  c.scale(at.w / kLockFace.w, at.h / kLockFace.h);
  // The shackle rises from inside the body: short, it stays on the card seen near.
  padlock(c, {0, 0, kLockFace.w, kLockFace.h}, p, -60);
  for (int k = 1; k <= 4; ++k) {
    const Rect w = places04::wheel(k);
    digitWheel(c, inset({w.x - kLockFace.x, w.y - kLockFace.y, w.w, w.h}, 0, 14), p, "", kInk);
  }
  c.restore();
}

// The bag with its padlock over the flap's middle. `pen` scales the seams and outlines only.
void lockedBag(Canvas& c, const Palette& p, double pen = 1) {
  handbagShape(c, kLeather, BagForm::kShut, pen);
  bagPadlock(c, kBagLock, p);
}

// --- the views ---

// The back wall's picture and exit door, as seen through `zoom`, above the floor at floorY.
// The switch place beside them changes with the game, so each view draws it from its own look.
void backWall(Canvas& c, const Palette& p, const places04::Zoom& zoom, double floorY, bool door,
              bool pictureHung = true) {
  using namespace places04;
  c.save();
  rectPath(c, {kViewArea.x, kViewArea.y, kViewArea.w, floorY - kViewArea.y});
  c.clip();
  if (pictureHung) wallPicture(c, zoom(kWallPicture), p, Scenery::kSea);
  if (door) art::door(c, zoom(kDoor), p, DoorForm::kClosed);
  c.restore();
}

void lamp(Canvas& c, const Palette& p) {
  litByLamp(c, {.x = 580, .drop = 24, .floorY = 620, .rx = 420, .ry = 110}, p);
  finishView(c);
}

void main(Canvas& c, const Piece& piece) {
  using namespace places04;
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  backWall(c, p, {}, kFarWall.y + kFarWall.h, true);
  rug(c, 560, 660, 300, 44, p);
  rack(c, kRack, p, false, false);
  basket(c, kBasket, p);
  litByLamp(c, {.x = 580, .drop = 40, .floorY = 640, .rx = 360, .ry = 90}, p);
  finishView(c);
}

void rackView(Canvas& c, const Palette& p, bool vaseOpen, bool safeOpen) {
  straightWall(c, kViewArea, 690, p);
  rack(c, places04::kRackNear, p, vaseOpen, safeOpen);
  lamp(c, p);
}

void rackClosed(Canvas& c, const Piece& piece) {
  rackView(c, piece.palette, false, false);
}
void rackVase(Canvas& c, const Piece& piece) {
  rackView(c, piece.palette, true, false);
}
void rackSafe(Canvas& c, const Piece& piece) {
  rackView(c, piece.palette, false, true);
}

void basketView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 560, piece.palette);
  basket(c, places04::kBasketBody, piece.palette);
  lamp(c, piece.palette);
}

// The picture hangs in front of the closet; moved, it leans against the wall below.
void pictureView(Canvas& c, const Piece& piece, bool moved, bool closetOpen) {
  using namespace places04;
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 640, p);
  backWall(c, p, kPictureView, 640, true, !moved);
  if (moved) {
    closet(c, kCloset, p, closetOpen);
    c.save();
    c.translate(140, 650);
    c.rotate(-0.12);
    wallPicture(c, {0, -230, 260, 200}, p, Scenery::kSea);
    c.restore();
  }
  lamp(c, p);
}

void pictureHung(Canvas& c, const Piece& piece) {
  pictureView(c, piece, false, false);
}
void closetShut(Canvas& c, const Piece& piece) {
  pictureView(c, piece, true, false);
}
void closetOpen(Canvas& c, const Piece& piece) {
  pictureView(c, piece, true, true);
}

void switchView(Canvas& c, const Piece& piece, Place place) {
  using namespace places04;
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 660, p);
  backWall(c, p, kSwitchView, 660, true);
  switchPlace(c, kBox, place);
  if (place != Place::kScrewed) {
    // The plate that covered it, leaning against the wall.
    c.save();
    c.translate(820, 668);
    c.rotate(0.1);
    switchPlace(c, {0, -250, 200, 240}, Place::kScrewed);
    c.restore();
  }
  lamp(c, p);
}

void switchScrewed(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kScrewed);
}
void switchBox(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kClosed);
}
void switchEmpty(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kEmpty);
}
void switchFitted(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kFitted);
}
void switchThrown(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kThrown);
}

// The switch place as the far views show it, screwed shut or opened to its closed box.
void platePicture(Canvas& c, const Piece& piece) {
  switchPlace(c, piece.at, Place::kScrewed);
}
void boxPicture(Canvas& c, const Piece& piece) {
  switchPlace(c, piece.at, Place::kClosed);
}

// The exit door up close, the door itself being its hotspot's picture; the rack's edge and the
// basket stand where they are in the main view.
void doorView(Canvas& c, const Piece& piece) {
  using namespace places04;
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 670, p);
  backWall(c, p, kDoorView, 670, false);
  c.save();
  rectPath(c, kRackEdge);
  c.clip();
  rack(c, {kRackEdge.x - 220, kRackEdge.y, 430, kRackEdge.h}, p, false, false);
  c.restore();
  basket(c, kBasketNear, p);
  fillRoundRect(c, {440, 672, 280, 36}, 10, darker(p.accent, 0.15));
  ceilingLamp(c, 580, kViewArea.y, 20, p);
  finishView(c);
}

// --- the close-ups ---

void bagClosed(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  inDesign(c, closeUpSubject(piece.at), 160, 130, [&] { lockedBag(c, piece.palette); });
}

void bagOpen(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  inDesign(c, closeUpSubject(piece.at), 160, 130,
           [&] { handbagShape(c, kLeather, BagForm::kOpen); });
}

// The bag seen so near that its padlock fills the card: the wheels are the text fields laid
// over the padlock's windows. Its seams are drawn finer than the zoom would make them.
void bagLock(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  using places04::kLockFace;
  const double zoom = kLockFace.w / kBagLock.w;
  c.save();
  closeUpFacePath(c, piece.at);
  c.clip();
  c.translate(kLockFace.x - kBagLock.x * zoom, kLockFace.y - kBagLock.y * zoom);
  c.scale(zoom, zoom);
  lockedBag(c, piece.palette, 3 / zoom);
  c.restore();
  // Each wheel rolls on when tapped: a small mark above each says so.
  for (int k = 1; k <= 4; ++k) {
    const Rect w = places04::wheel(k);
    const double x = w.centreX(), y = w.y - 8;
    fillPolygon(c, {{x - 12, y}, {x + 12, y}, {x, y - 14}}, rgb(0x5A3C00));
  }
}

void bagWheel(Canvas& c, const Piece& piece) {
  digitWheel(c, inset(piece.at, 0, 14), piece.palette, piece.object.text, kInk);
}

// The hint paper's front: the bag's padlock with its wheels blank, and the sign to turn over.
void hintFront(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  sheet(c, places04::kHintPaper, kPaper);
  const Rect lock{400, 250, 360, 130};
  padlock(c, lock, piece.palette, 70);
  for (int k = 0; k < 4; ++k)
    digitWheel(c, {lock.x + 24 + k * 84.0, lock.y + 22, 62, 86}, piece.palette, "?", rgb(0x8A96A0));
  turnOverArrow(c, 580, 500, 50, kInk);
  c.text("turn over", {430, 560, 300, 40}, {.size = 30, .bold = true, .color = kInk});
}

// Its back: the four digits of the clue, in wheels like the padlock's, in the order they stand
// on it.
void hintBack(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect& paper = places04::kHintPaper;
  sheet(c, paper, darker(kPaper, 0.06));
  c.save();
  c.translate(paper.x + paper.w * 0.5, paper.y + paper.h * 0.5);
  c.rotate(-0.04);
  const std::string_view digits = clueReading(room04(), "s04_enter2");
  for (std::size_t k = 0; k < digits.size(); ++k)
    digitWheel(c, {-210 + k * 108.0, -90, 92, 150}, piece.palette, digits.substr(k, 1),
               rgb(0xB0261A));
  c.restore();
  line(c, {paper.x + 40, paper.y + 380}, {paper.x + paper.w - 40, paper.y + 380},
       withAlpha(kInk, 0.3), 2);
}

// --- the room's items ---

void ball2(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 100, 100, [&] {
    rubberBall(c, 50, 48, 42, true);
    c.save();
    c.translate(14, 48);
    c.rotate(-0.28);
    screwdriverShape(c, 80);
    c.restore();
  });
}

// Lying in a wide place, the screwdriver is level; in a slot it stands diagonally.
void sd(Canvas& c, const Piece& p) {
  if (p.at.w > p.at.h * 1.4) {
    inDesign(c, p.at, 240, 80, [&] {
      c.save();
      c.translate(6, 40);
      screwdriverShape(c, 228);
      c.restore();
    });
    return;
  }
  inDesign(c, p.at, 200, 200, [&] {
    c.save();
    c.translate(28, 172);
    c.rotate(-0.8);
    screwdriverShape(c, 204);
    c.restore();
  });
}

void bag(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 160, 130, [&] { lockedBag(c, p.palette); });
}

// The switch as it is carried: the lever on its plate, down.
void switchItem(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 120, 120, [&] { leverSwitch(c, {20, 6, 80, 108}, false); });
}

const Look kLooks[] = {
    {"room04-main", main},
    {"room04-rack", rackClosed},
    {"room04-rack-vase-key", rackVase},
    {"room04-rack-vase", rackVase},
    {"room04-rack-safe-bag", rackSafe},
    {"room04-rack-safe", rackSafe},
    {"room04-basket-hint", basketView},
    {"room04-basket", basketView},
    {"room04-picture", pictureHung},
    {"room04-closet", closetShut},
    {"room04-closet-knife", closetOpen},
    {"room04-closet-open", closetOpen},
    {"room04-switch-screwed", switchScrewed},
    {"room04-switch-box", switchBox},
    {"room04-switch-empty", switchEmpty},
    {"room04-switch-fitted", switchFitted},
    {"room04-switch-thrown", switchThrown},
    {"room04-door", doorView},
    {"switch-plate", platePicture},
    {"switch-box", boxPicture},
    {"bag-closed", bagClosed},
    {"bag-open", bagOpen},
    {"bag-lock", bagLock},
    {"bag-wheel", bagWheel},
    {"hint-front", hintFront},
    {"hint-back", hintBack},
    {"ball2", ball2},
    {"sd", sd},
    {"switch", switchItem},
    {"bag", bag},
};

}  // namespace

std::span<const Look> room04Looks() {
  return kLooks;
}

}  // namespace art
