// Room 13: an attic bedroom in sage and mustard, under a round window. A brass bed with a
// mustard quilt stands at the left front, the commode against the far wall, the exit door in
// the middle and a tall closet at the right; in the middle of the floor one board is nailed
// down apart from the rest. The clues are the room's things: the pyramid's eight arrows, the
// three shadows the lit lamp throws, the digits stamped under the iron.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/digit_wheel.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/near_view.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room13_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places13;

constexpr Color kBrass = rgb(0xD9A93A), kBrassDark = rgb(0x8A6414);
constexpr Color kQuilt = rgb(0xD6A637), kQuiltDark = rgb(0x9C7420);
constexpr Color kLinen = rgb(0xF4EFE2);
constexpr Color kSteel = rgb(0xB9C1C6), kSteelDark = rgb(0x58616A);
constexpr Color kOil = rgb(0xE2A63A);
constexpr Color kGlass = rgb(0x7FA6B0);
constexpr Color kInk = rgb(0x2A2420);
constexpr Color kStone = rgb(0xE6D3A3), kStoneDark = rgb(0xA48850);
constexpr Color kRed = rgb(0xC0392B);

std::string reading(std::string_view lock) {
  return std::string(clueReading(room13(), lock));
}

// --- the room's things, each in a design of its own ---

// A cooking pot of dark enamel, in a 120 x 90 design, full to the brim of lamp oil.
void potShape(Canvas& c) {
  floorShadow(c, 60, 86, 50, 4, 0.3);
  c.moveTo(14, 26);
  c.lineTo(20, 78);
  c.curveTo(22, 86, 98, 86, 100, 78);
  c.lineTo(106, 26);
  c.closePath();
  c.fillAndStroke(horizontal({14, 0, 92, 1}, rgb(0x3F6B8A), rgb(0x1D3447)), rgb(0x12212E), 2);
  ellipsePath(c, 60, 26, 46, 9);
  c.fillAndStroke(kOil, rgb(0x12212E), 2.5);
  ellipsePath(c, 52, 24, 18, 3);
  c.fill(withAlpha(rgb(0xFFFFFF), 0.4));
  for (double x : {4.0, 104.0})
    fillRoundRect(c, {x, 30, 12, 8}, 3, rgb(0x12212E));
}

// A flat dish of white china in a 120 x 60 design, with a blue rim and a pouring lip, so it
// reads as the thing that fills the narrow lamp the wide pot cannot; filled, oil stands in it.
void dishShape(Canvas& c, bool filled) {
  floorShadow(c, 56, 54, 50, 4, 0.3);
  c.moveTo(92, 24);
  c.curveTo(104, 26, 112, 28, 119, 33);
  c.curveTo(112, 38, 104, 42, 92, 46);
  c.closePath();
  c.fillAndStroke(kLinen, rgb(0x2A5A9A), 3);
  ellipsePath(c, 52, 36, 48, 18);
  c.fillAndStroke(vertical({0, 18, 1, 36}, kLinen, rgb(0xC9C3B4)), rgb(0x2A5A9A), 3);
  ellipsePath(c, 52, 34, 32, 11);
  c.fillAndStroke(filled ? kOil : rgb(0xE8E2D4), rgb(0x9A9282), 1.5);
  if (filled) {
    ellipsePath(c, 44, 31, 12, 3);
    c.fill(withAlpha(rgb(0xFFFFFF), 0.5));
  }
}
template <bool filled>
void dishDesign(Canvas& c) {
  dishShape(c, filled);
}

// An oil lamp's round glass on its brass foot, in an 80 x 120 design, the winder of its wick
// beside the burner so it reads as a lamp and not a bulb: dry, filled with oil, lit with the wick
// wound low, or wound up into a tall flame. Lit low it hardly glows, and begs a turn of the knob.
enum class Lamp { kDry, kFilled, kLow, kHigh };

void lampShape(Canvas& c, Lamp form) {
  const bool lit = form == Lamp::kLow || form == Lamp::kHigh;
  floorShadow(c, 40, 116, 30, 4, 0.3);
  if (lit) {
    const double glow = form == Lamp::kHigh ? 52 : 30;
    circlePath(c, 40, 62, glow);
    c.fill(radial(40, 62, glow,
                  {{0, withAlpha(rgb(0xFFE7A0), form == Lamp::kHigh ? 0.8 : 0.5)},
                   {1, withAlpha(rgb(0xFFE7A0), 0)}}));
  }
  fillPolygon(c, {{22, 116}, {58, 116}, {50, 100}, {30, 100}}, kBrass);
  c.moveTo(22, 116);
  c.lineTo(58, 116);
  c.stroke(kBrassDark, 2);
  circlePath(c, 40, 74, 28);
  c.fillAndStroke(withAlpha(rgb(0xE4F0F2), 0.5), kGlass, 2.5);
  if (form != Lamp::kDry) {
    c.save();
    circlePath(c, 40, 74, 27);
    c.clip();
    fillRect(c, {0, 76, 80, 30}, vertical({0, 76, 1, 30}, kOil, darker(kOil, 0.3)));
    c.restore();
  }
  line(c, {28, 62}, {30, 84}, withAlpha(rgb(0xFFFFFF), 0.8), 3);
  fillRect(c, {33, 36, 14, 12}, kBrass);
  line(c, {47, 42}, {53, 42}, kBrassDark, 3);  // the winder's stem
  circlePath(c, 57, 42, 6);
  c.fillAndStroke(kBrass, kBrassDark, 1.5);
  for (double dy : {-3.0, 0.0, 3.0})
    line(c, {54.5, 42 + dy}, {59.5, 42 + dy}, kBrassDark, 1);  // its knurled edge
  line(c, {40, 36}, {40, 26}, kInk, 3);                        // the wick
  if (lit) {
    const double tip = form == Lamp::kHigh ? 2 : 16;
    const double bulge = form == Lamp::kHigh ? 10 : 5;
    c.moveTo(40, tip);
    c.curveTo(40 + bulge, tip + (28 - tip) * 0.45, 40 + bulge * 0.8, 26, 40, 28);
    c.curveTo(40 - bulge * 0.8, 26, 40 - bulge, tip + (28 - tip) * 0.45, 40, tip);
    c.fillAndStroke(vertical({0, tip, 1, 28 - tip}, rgb(0xFFF3B0), rgb(0xF08A24)), rgb(0xD0601A),
                    1.5);
  }
}
template <Lamp form>
void lampDesign(Canvas& c) {
  lampShape(c, form);
}

// Pliers lying open, in a 130 x 56 design: the steel jaws at the left, red grips to the right.
void pliersShape(Canvas& c) {
  floorShadow(c, 66, 52, 58, 4, 0.3);
  line(c, {48, 28}, {124, 10}, kRed, 11);
  line(c, {48, 28}, {124, 46}, kRed, 11);
  line(c, {52, 26}, {120, 9}, lighter(kRed, 0.35), 3);
  fillPolygon(c, {{6, 22}, {48, 20}, {50, 28}, {8, 27}}, kSteel);
  fillPolygon(c, {{6, 33}, {48, 36}, {50, 28}, {8, 29}}, kSteelDark);
  circlePath(c, 48, 28, 7);
  c.fillAndStroke(kSteel, kSteelDark, 2);
}

// A club hammer, its handle's end at `end` and turned by `turn`: a square steel head with a
// striking face at each end and no claw, a tool to knock with, not to draw nails.
void clubHammerShape(Canvas& c, Point end, double turn) {
  c.save();
  c.translate(end.x, end.y);
  c.rotate(turn);
  const Rect handle{0, -8, 150, 16};
  roundRectPath(c, handle, 8);
  c.fillAndStroke(vertical(handle, rgb(0xD9A066), rgb(0x8E5A2C)), rgb(0x4A2A12), 2.5);
  const Rect head{144, -34, 34, 68};
  roundRectPath(c, head, 4);
  c.fillAndStroke(horizontal(head, rgb(0xE4E8EA), rgb(0x5E686E)), rgb(0x2E3438), 2.5);
  for (double y : {-40.0, 30.0}) {
    const Rect face{140, y, 42, 10};
    roundRectPath(c, face, 3);
    c.fillAndStroke(horizontal(face, rgb(0xF2F4F5), rgb(0x7F8A90)), rgb(0x2E3438), 2);
  }
  line(c, {152, -28}, {152, 26}, withAlpha(rgb(0xFFFFFF), 0.7), 3);
  c.restore();
}

// Lying on the floor it fills a wide place; in the bar's square slot it stands slanted.
void clubHammer(Canvas& c, const Piece& p) {
  if (p.at.w > p.at.h * 1.4) {
    inDesign(c, p.at, 220, 150, [&] {
      floorShadow(c, 112, 132, 96, 10, 0.32);
      clubHammerShape(c, {20, 104}, -0.1);
    });
    return;
  }
  inDesign(c, p.at, 200, 200, [&] {
    floorShadow(c, 100, 182, 70, 9, 0.28);
    clubHammerShape(c, {36, 172}, -0.8);
  });
}

// A box of matches, in a 100 x 60 design: the tray half out, red heads showing.
void matchesShape(Canvas& c) {
  floorShadow(c, 50, 56, 46, 4, 0.3);
  fillRect(c, {30, 18, 66, 34}, rgb(0xE8DCC0));
  for (int i = 0; i < 6; ++i) {
    line(c, {36.0 + i * 9, 22}, {36.0 + i * 9, 48}, rgb(0xE7C38A), 4);
    circlePath(c, 36.0 + i * 9, 22, 3.5);
    c.fill(kRed);
  }
  rectPath(c, {4, 14, 60, 40});
  c.fillAndStroke(rgb(0x2A5A9A), rgb(0x15304F), 2);
  fillRect(c, {4, 46, 60, 5}, rgb(0x6B4A2A));  // the striking strip
  c.text("MATCHES", {8, 22, 52, 18}, {.size = 9, .bold = true, .color = kLinen});
}

// A small pyramid of sandstone, in a 120 x 100 design, two faces seen.
void pyramidShape(Canvas& c) {
  floorShadow(c, 62, 96, 56, 4, 0.3);
  fillPolygon(c, {{4, 94}, {70, 94}, {60, 6}}, kStone);
  fillPolygon(c, {{70, 94}, {116, 86}, {60, 6}}, kStoneDark);
  c.moveTo(4, 94);
  c.lineTo(60, 6);
  c.lineTo(116, 86);
  c.lineTo(70, 94);
  c.closePath();
  c.stroke(rgb(0x6E5A30), 2);
  line(c, {60, 6}, {70, 94}, rgb(0x6E5A30), 1.5);
}

// A flat iron of black cast metal with a wooden handle, in a 130 x 90 design, standing.
void ironShape(Canvas& c) {
  floorShadow(c, 64, 86, 60, 5, 0.3);
  c.moveTo(4, 84);
  c.lineTo(126, 84);
  c.curveTo(124, 56, 100, 46, 70, 44);
  c.lineTo(32, 44);
  c.curveTo(16, 46, 6, 64, 4, 84);
  c.closePath();
  c.fillAndStroke(vertical({0, 44, 1, 40}, rgb(0x4A4644), rgb(0x1E1C1B)), rgb(0x0E0D0C), 2);
  fillRect(c, {4, 78, 122, 6}, kSteel);  // the polished sole's edge
  line(c, {40, 44}, {44, 20}, rgb(0x1E1C1B), 7);
  line(c, {94, 44}, {90, 20}, rgb(0x1E1C1B), 7);
  fillRoundRect(c, {36, 10, 62, 16}, 8, vertical({0, 10, 1, 16}, rgb(0xB07A44), rgb(0x6E4622)));
}

// An arrow pointing `dir` (0 up, 1 right, 2 down, 3 left), centred at (x, y), `s` across.
void arrowMark(Canvas& c, double x, double y, double s, int dir, const Color& ink) {
  c.save();
  c.translate(x, y);
  c.rotate(dir * kPi / 2);
  fillPolygon(c,
              {{0, -s / 2},
               {s / 2, 0},
               {s / 6, 0},
               {s / 6, s / 2},
               {-s / 6, s / 2},
               {-s / 6, 0},
               {-s / 2, 0}},
              ink);
  c.restore();
}

// --- the furniture ---

// The brass bed in r, seen from the side: its head at the left, the quilt over the mattress.
void brassBed(Canvas& c, const Rect& r) {
  const double s = r.h / 370;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.5, 14 * s, 0.4);
  const Rect mattress = part(r, 0.04, 0.42, 0.92, 0.26);
  const Rect quilt = part(r, 0.22, 0.36, 0.76, 0.42);
  for (const double fx : {0.02, 0.96}) {
    const double top = fx < 0.5 ? r.y : r.y + r.h * 0.25;
    line(c, {r.x + r.w * fx, top}, {r.x + r.w * fx, r.y + r.h}, kBrassDark, 16 * s);
    line(c, {r.x + r.w * fx - 3 * s, top}, {r.x + r.w * fx - 3 * s, r.y + r.h}, kBrass, 6 * s);
    circlePath(c, r.x + r.w * fx, top, 14 * s);
    c.fillAndStroke(kBrass, kBrassDark, 2);
  }
  // The rails of the head and foot.
  for (double fy : {0.1, 0.2, 0.3})
    line(c, {r.x + r.w * 0.02, r.y + r.h * fy}, {r.x + r.w * 0.02 + 1, r.y + r.h * 0.42}, kBrass,
         5 * s);
  fillRoundRect(c, mattress, 10 * s, vertical(mattress, kLinen, rgb(0xCFC8B6)));
  fillRoundRect(c, part(r, 0.05, 0.3, 0.16, 0.14), 16 * s, kLinen);  // the pillow
  roundRectPath(c, quilt, 14 * s);
  c.fillAndStroke(vertical(quilt, kQuilt, kQuiltDark), darker(kQuiltDark, 0.3), 2);
  for (double fx = 0.1; fx < 1; fx += 0.2)
    line(c, {quilt.x + quilt.w * fx, quilt.y + 4}, {quilt.x + quilt.w * fx, quilt.y + quilt.h - 4},
         withAlpha(kQuiltDark, 0.6), 2);
  line(c, {r.x + r.w * 0.02, r.y + r.h * 0.72}, {r.x + r.w * 0.96, r.y + r.h * 0.72}, kBrassDark,
       8 * s);
}

// The round attic window, a night sky with one star.
void roundWindow(Canvas& c, double cx, double cy, double rad, const Palette& p) {
  circlePath(c, cx, cy, rad);
  c.fillAndStroke(vertical({0, cy - rad, 1, 2 * rad}, rgb(0x1D2B4A), rgb(0x3C5478)), p.trim,
                  rad * 0.14);
  line(c, {cx - rad, cy}, {cx + rad, cy}, p.trim, rad * 0.08);
  line(c, {cx, cy - rad}, {cx, cy + rad}, p.trim, rad * 0.08);
  circlePath(c, cx + rad * 0.4, cy - rad * 0.45, rad * 0.07);
  c.fill(rgb(0xFFF3B0));
}

// A small brass plate in r carrying a lock's sign, so the thing it holds shut reads as locked.
template <class Sign>
void lockSign(Canvas& c, const Rect& r, Sign&& sign) {
  roundRectPath(c, r, std::min(r.w, r.h) * 0.15);
  c.fillAndStroke(vertical(r, lighter(kBrass, 0.15), kBrassDark), rgb(0x4A360A),
                  std::max(1.0, r.h * 0.05));
  sign();
}

// Below its one drawer the commode is an open shelf, so the locked drawer is all of it that
// looks as if it opened. The library's chest is drawers to its feet; the shelf is cut into its
// lower two, where the chest lays them out.
void openShelf(Canvas& c, const Rect& r, const Palette& p) {
  const Rect body{r.x, r.y + r.h * 0.05, r.w, r.h * 0.87};
  const double gap = body.h * 0.04, dh = (body.h - gap * 4) / 3;
  const Rect hollow{body.x + body.w * 0.05, body.y + gap * 2 + dh, body.w * 0.9, dh * 2 + gap};
  fillRect(c, hollow, vertical(hollow, rgb(0x1E140C), darker(p.wood, 0.5)));
  const Rect board{hollow.x, hollow.y + hollow.h * 0.48, hollow.w, hollow.h * 0.07};
  fillRect(c, board, vertical(board, lighter(p.wood, 0.1), p.woodDark));
  fillRect(c, {hollow.x, hollow.y, hollow.w, hollow.h * 0.06}, withAlpha(rgb(0x000000), 0.35));
  rectPath(c, hollow);
  c.stroke(p.woodDark, std::max(1.0, r.w * 0.006));
}

// The commode in r, its top drawer shut, with the arrow lock's cross of keys, or pulled out.
void commode(Canvas& c, const Rect& r, const Palette& p, bool open) {
  chest(c, r, p, 3);
  openShelf(c, r, p);
  if (open) {
    drawer(c, part(r, 0.04, 0.05, 0.92, 0.27), p, true);
    return;
  }
  const Rect plate = part(r, 0.74, 0.1, 0.14, 0.17);
  lockSign(c, plate, [&] {
    const double s = plate.w * 0.26;
    const double x = plate.centreX(), y = plate.centreY();
    arrowMark(c, x, y - s, s, 0, kInk);
    arrowMark(c, x + s, y, s, 1, kInk);
    arrowMark(c, x, y + s, s, 2, kInk);
    arrowMark(c, x - s, y, s, 3, kInk);
  });
}

// The closet in r; shut, the size lock's three wells sit under its knob.
void lockedCloset(Canvas& c, const Rect& r, const Palette& p, bool open) {
  closet(c, r, p, open);
  if (open) return;
  const Rect plate = part(r, 0.62, 0.6, 0.28, 0.08);
  lockSign(c, plate, [&] {
    for (int k = 0; k < 3; ++k) {
      const Rect well = part(plate, 0.07 + k * 0.31, 0.15, 0.24, 0.7);
      fillRoundRect(c, well, well.h * 0.15, rgb(0x2A2014));
    }
  });
}

// The floorboards seen from above, filling the view; `board` is the one loose board.
enum class Floor { kNailed, kLoose, kBoxShut, kBoxOpen };

void floorboards(Canvas& c, const Palette& p) {
  fillRect(c, kViewArea, vertical(kViewArea, p.floor, darker(p.floor, 0.15)));
  for (double y = kViewArea.y + 20; y < kViewArea.y + kViewArea.h; y += 140)
    line(c, {kViewArea.x, y}, {kViewArea.x + kViewArea.w, y}, p.floorGrain, 4);
}

void nail(Canvas& c, double x, double y, double s) {
  circlePath(c, x, y, 9 * s);
  c.fillAndStroke(radial(x - 3 * s, y - 3 * s, 10 * s, {{0, kSteel}, {1, kSteelDark}}),
                  rgb(0x2A2E32), 1.5);
}

// The box sunk in the floor under the board, in r: its lid shut flush, or up and its inside dark.
void floorBox(Canvas& c, const Rect& r, const Palette& p, bool open, const Rect& lid) {
  const Rect pit = inset(r, -r.w * 0.04);
  fillRect(c, pit, rgb(0x1E140C));
  if (open) {
    fillRect(c, lid, vertical(lid, lighter(p.wood, 0.15), p.woodDark));
    rectPath(c, lid);
    c.stroke(p.woodDark, 3);
    fillRect(c, r, vertical(r, rgb(0x2A1C10), rgb(0x4A3420)));
    rectPath(c, r);
    c.stroke(p.wood, 8);
    return;
  }
  fillRect(c, r, vertical(r, lighter(p.wood, 0.1), p.woodDark));
  rectPath(c, r);
  c.stroke(p.woodDark, 4);
  const Rect ring = part(r, 0.45, 0.4, 0.1, 0.2);
  ellipsePath(c, ring.centreX(), ring.centreY(), ring.w / 2, ring.h / 2);
  c.stroke(p.metal, 5);
}

void floorView(Canvas& c, const Palette& p, Floor form) {
  floorboards(c, p);
  switch (form) {
    case Floor::kNailed:
    case Floor::kLoose: {
      // Drawn free of its nails, the board stands a finger's width proud of the floor.
      if (form == Floor::kLoose) fillRect(c, inset(kBoard, -6), rgb(0x1A120A));
      fillRect(c, kBoard, vertical(kBoard, lighter(p.floor, 0.08), darker(p.floor, 0.1)));
      rectPath(c, kBoard);
      c.stroke(rgb(0x2E1E10), 5);
      for (double fx : {0.06, 0.94}) {
        const double x = kBoard.x + kBoard.w * fx;
        if (form == Floor::kNailed) {
          nail(c, x, kBoard.y + 40, 1);
          nail(c, x, kBoard.y + kBoard.h - 40, 1);
        } else {
          for (double y : {kBoard.y + 40, kBoard.y + kBoard.h - 40}) {
            circlePath(c, x, y, 5);
            c.fill(rgb(0x1A120A));  // the empty nail holes
          }
        }
      }
      break;
    }
    case Floor::kBoxShut:
      floorBox(c, kFloorBox, p, false, kBoxLid);
      break;
    case Floor::kBoxOpen:
      floorBox(c, kFloorBox, p, true, kBoxLid);
      break;
  }
  finishView(c);
}
template <Floor form>
void floorDesign(Canvas& c, const Piece& piece) {
  floorView(c, piece.palette, form);
}

// The exit door in r, shut, with its lock of four little wheels below the knob in place of a
// keyhole: no key opens it.
void exitDoor(Canvas& c, const Rect& r, const Palette& p) {
  door(c, r, p, DoorForm::kClosed);
  const Rect plate = part(r, 0.56, 0.6, 0.34, 0.09);
  roundRectPath(c, plate, plate.h * 0.2);
  c.fillAndStroke(vertical(plate, kSteel, kSteelDark), rgb(0x2A2E32), std::max(1.0, r.w * 0.006));
  for (int k = 0; k < 4; ++k)
    digitWheel(c, part(plate, 0.06 + k * 0.225, 0.15, 0.2, 0.7), p, "", kInk);
}

// --- the views ---

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  roundWindow(c, 380, 300, 52, p);
  commode(c, kCommodeFar, p, false);
  exitDoor(c, kDoorFar, p);
  exitSign(c, {570, 198, 70, 24}, 13);
  lockedCloset(c, kClosetFar, p, false);
  table(c, kStoolFar, p);
  // The loose board among the others, its nail heads showing two at each end, as near.
  fillRect(c, kBoardFar, vertical(kBoardFar, lighter(p.floor, 0.1), p.floor));
  rectPath(c, kBoardFar);
  c.stroke(rgb(0x2E1E10), 3);
  for (double fx : {0.05, 0.95})
    for (double fy : {0.3, 0.7})
      nail(c, kBoardFar.x + kBoardFar.w * fx, kBoardFar.y + kBoardFar.h * fy, 0.45);
  brassBed(c, kBedFar);
  litByLamp(c, {.x = 600, .drop = 30, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

// The box under the board as the main view sees it, once the board is up: its lid shut, with
// the ring it lifts by, as the floor near shows it.
void floorBoxFar(Canvas& c, const Piece& piece) {
  const Rect& r = piece.at;
  fillRect(c, r, rgb(0x1E140C));
  fillRect(c, inset(r, 8), vertical(r, lighter(piece.palette.wood, 0.1), piece.palette.woodDark));
  ellipsePath(c, r.centreX(), r.centreY(), r.w * 0.04, r.h * 0.16);
  c.stroke(piece.palette.metal, 2.5);
}

// Nearer, only the ceiling lamp's light falls on the floor (this room's own Lamp is the oil lamp).
constexpr art::Lamp kCeilingLampNear{.x = 580, .floorY = 660, .rx = 420, .ry = 70};

void bedNear(Canvas& c, const Palette& p) {
  roundWindow(c, 900, 220, 70, p);
  brassBed(c, kBedNear);
}
template <bool open>
void commodeNear(Canvas& c, const Palette& p) {
  commode(c, kCommode, p, open);
}
template <bool open>
void closetNear(Canvas& c, const Palette& p) {
  lockedCloset(c, kCloset, p, open);
  table(c, kStool, p);
}
template <bool open>
void doorNear(Canvas& c, const Palette& p) {
  if (open) {
    door(c, kDoorNear, p, DoorForm::kOpen);
  } else {
    exitDoor(c, kDoorNear, p);
  }
  exitSign(c, {kDoorNear.centreX() - 60, kDoorNear.y - 36, 120, 30}, 18);
}

// A lock plate of dark wood and brass filling the view.
void lockGround(Canvas& c, const Palette& p, const Rect& plate) {
  fillRect(c, kViewArea, vertical(kViewArea, p.wood, p.woodDark));
  dropShadow(c, plate, 24, 8, 0.45);
  roundRectPath(c, plate, 24);
  c.fillAndStroke(vertical(plate, lighter(kBrass, 0.1), kBrassDark), rgb(0x4A360A), 4);
}

void arrowsView(Canvas& c, const Piece& piece) {
  lockGround(c, piece.palette, kArrowPlate);
  finishView(c);
}
void sizesView(Canvas& c, const Piece& piece) {
  lockGround(c, piece.palette, kSizePanel);
  for (int k = 1; k <= 3; ++k) {
    const Rect w = inset(sizeWell(k), -8);
    roundRectPath(c, w, 10);
    c.fillAndStroke(rgb(0x2A2014), kBrassDark, 3);
  }
  finishView(c);
}
void digitsView(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, piece.palette.trim, darker(piece.palette.trim, 0.3)));
  dropShadow(c, kDigitPlate, 20, 8, 0.45);
  roundRectPath(c, kDigitPlate, 20);
  c.fillAndStroke(vertical(kDigitPlate, kSteel, kSteelDark), rgb(0x2A2E32), 4);
  finishView(c);
}

// --- the close-ups ---

// The pyramid large, its front face carved with the drawer's eight arrows in two rows of four,
// to be read as a book is.
void pyramidCard(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
  const Rect& area = kPyramidCard;
  inDesign(c, area, 120, 100, [&] { pyramidShape(c); });
  const std::string text = reading("s13_enter1");
  const Rect f = fitted(inset(area, std::min(area.w, area.h) * 0.08), 120, 100);
  const double s = f.w / 120;
  int k = 0;
  for (char ch : text) {
    if (ch < '1' || ch > '4') continue;
    const double x = f.x + (k < 4 ? 38 + k * 15 : 28 + (k - 4) * 20) * s;
    const double y = f.y + (k < 4 ? 56 : 78) * s;
    arrowMark(c, x, y, (k < 4 ? 11 : 13) * s, ch - '1', kInk);
    ++k;
  }
}

// The iron turned over: its polished sole, stamped with four digits.
void ironCard(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
  const Rect& a = kItemCard;
  c.moveTo(a.x + 20, a.y + a.h * 0.85);
  c.lineTo(a.x + a.w - 20, a.y + a.h * 0.85);
  c.lineTo(a.x + a.w - 20, a.y + a.h * 0.4);
  c.curveTo(a.x + a.w - 24, a.y + a.h * 0.22, a.centreX() + 20, a.y + 20, a.centreX(), a.y);
  c.curveTo(a.centreX() - 20, a.y + 20, a.x + 24, a.y + a.h * 0.22, a.x + 20, a.y + a.h * 0.4);
  c.closePath();
  c.fillAndStroke(vertical(a, lighter(kSteel, 0.3), kSteelDark), rgb(0x2A2E32), 4);
  // The steam holes round the stamp: the sole of an iron, not a plaque.
  for (int i = 0; i < 5; ++i) {
    circlePath(c, a.x + a.w * (0.3 + i * 0.1), a.y + a.h * 0.3, 6);
    c.fill(rgb(0x3A3E42));
  }
  c.text(reading("s13_enter3"), part(a, 0.12, 0.45, 0.76, 0.3),
         {.size = a.h * 0.2, .bold = true, .color = kInk});
}

// The lit lamp, its wick wound up, throws three shadows on the card behind it, large, middling
// and small: the sizes of the closet's shapes, as many taps as each has grown.
void lampShadows(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
  inDesign(c, {160, 300, 220, 300}, 80, 120, [&] { lampShape(c, Lamp::kHigh); });
  // Each shadow falls in a frame as large as the lock's wells, from its top left corner as the
  // lock's shapes grow, so the two are compared at a glance.
  const std::string taps = reading("s13_enter2");
  for (std::size_t k = 0; k < taps.size(); ++k) {
    const double side = kSizeStart + (taps[k] - '0') * (kSizeEnd - kSizeStart) / (kSizeSteps * 1.0);
    const Rect frame{430 + k * 180.0, 300, kSizeEnd, kSizeEnd};
    roundRectPath(c, inset(frame, -8), 10);
    c.stroke(withAlpha(kInk, 0.35), 3);
    roundRectPath(c, {frame.x, frame.y, side, side}, std::min(8.0, side * 0.2));
    c.fill(withAlpha(kInk, 0.75));
  }
}

const Look kLooks[] = {
    {"room13-main", main},
    {"room13-bed", nearView<bedNear, 600, kCeilingLampNear>},
    {"room13-commode", nearView<commodeNear<false>, 620, kCeilingLampNear>},
    {"room13-commode-open", nearView<commodeNear<true>, 620, kCeilingLampNear>},
    {"room13-arrows", arrowsView},
    {"room13-closet", nearView<closetNear<false>, 640, kCeilingLampNear>},
    {"room13-closet-open", nearView<closetNear<true>, 640, kCeilingLampNear>},
    {"room13-sizes", sizesView},
    {"room13-floor-nailed", floorDesign<Floor::kNailed>},
    {"room13-floor-loose", floorDesign<Floor::kLoose>},
    {"room13-floor-open", floorDesign<Floor::kBoxOpen>},
    {"room13-floor-box", floorDesign<Floor::kBoxShut>},
    {"room13-digits", digitsView},
    {"room13-door", nearView<doorNear<false>, 660, kCeilingLampNear>},
    {"room13-door-open", nearView<doorNear<true>, 660, kCeilingLampNear>},
    {"floor-box-far", floorBoxFar},
    {"dish-empty", onCard<dishDesign<false>, 120, 60, kDishCard>},
    {"dish-filled", onCard<dishDesign<true>, 120, 60, kDishCard>},
    {"pyramid-arrows", pyramidCard},
    {"iron-stamped", ironCard},
    {"bulb-dry", onCard<lampDesign<Lamp::kDry>, 80, 120, kBulbCard>},
    {"bulb-filled", onCard<lampDesign<Lamp::kFilled>, 80, 120, kBulbCard>},
    {"bulb-lit", onCard<lampDesign<Lamp::kLow>, 80, 120, kBulbCard>},
    {"bulb-shadows", lampShadows},
    {"pot", standing<potShape, 120, 90>},
    {"bulb", standing<lampDesign<Lamp::kDry>, 80, 120>},
    {"bulb2", standing<lampDesign<Lamp::kFilled>, 80, 120>},
    {"bulb3", standing<lampDesign<Lamp::kLow>, 80, 120>},
    {"pliers", standing<pliersShape, 130, 56>},
    {"matches", standing<matchesShape, 100, 60>},
    {"pyramid", standing<pyramidShape, 120, 100>},
    {"dish", standing<dishDesign<false>, 120, 60>},
    {"dish2", standing<dishDesign<true>, 120, 60>},
    {"iron", standing<ironShape, 130, 90>},
    {"hammer", clubHammer},
};

}  // namespace

std::span<const Look> room13Looks() {
  return kLooks;
}

}  // namespace art
