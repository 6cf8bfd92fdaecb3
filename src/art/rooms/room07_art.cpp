// Room 07: a cream parlour with a big teal carpet in the middle of its floor. Down the room, the
// exit door stands between the rack on the left, where the cleaner, the dish and the knife wait,
// and the wall shelf on the right with its lettered cupboard; the table with the book stands at
// the front left and the box with its dials at the front right. The far wall is one drawing seen
// from three distances (the main view, past the carpet, at the door), so the rack's items are
// the same masks in each. The hint paper gives the dials as three dial hands; the boards under
// the carpet, once the coffee is cleaned off them, give the letters in windows like those on the
// cupboard's lock.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_plate.h"
#include "art/props/sheet.h"
#include "art/props/traced_path.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room07_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places07;

constexpr Color kInk = rgb(0x2B2118);
constexpr Color kPaper = rgb(0xF8F1E0);
constexpr Color kSteel = rgb(0xC9D1D6);
constexpr Color kCoffee = rgb(0x5A3518);

// --- the puzzle controls, drawn where the room shows them rather than as hotspots ---

// A dial as the box's lock shows it, its pointer turned `degrees` clockwise from straight up.
void dialAt(Canvas& c, const Rect& r, const Palette& p, double degrees) {
  static const DisplayObject knob{.look = "dial"};
  c.save();
  c.translate(r.centreX(), r.centreY());
  c.rotate(degrees * kPi / 180);
  c.translate(-r.centreX(), -r.centreY());
  findLook("dial", "07")->draw(c, {"dial", knob, r, p});
  c.restore();
}

// The eight places a 45-degree dial stops at, as ticks round it. The hint paper marks them too:
// its hands then read as stops, where the dial's twelve fine marks alone read as clock hours.
void dialStops(Canvas& c, const Rect& r) {
  const double cx = r.centreX(), cy = r.centreY(), rad = r.w / 2;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    line(c, {cx + std::sin(a) * rad * 1.07, cy - std::cos(a) * rad * 1.07},
         {cx + std::sin(a) * rad * 1.22, cy - std::cos(a) * rad * 1.22}, kInk,
         std::max(1.5, rad * 0.055));
  }
}

// The three angles of a reading "a,b,c", left to right; a part that is not a number reads 0.
std::array<int, 3> dialAngles(std::string_view reading) {
  std::array<int, 3> angles{};
  std::size_t from = 0;
  for (int& degrees : angles) {
    if (from > reading.size()) break;
    const std::size_t comma = std::min(reading.find(',', from), reading.size());
    std::from_chars(reading.data() + from, reading.data() + comma, degrees);
    from = comma + 1;
  }
  return angles;
}

// The box's dial plate, its dials at `angles`: at 0 while locked, where they were set once solved.
void dialPlate(Canvas& c, const Rect& plate, const Palette& p, const std::array<int, 3>& angles) {
  lockPlate(c, plate, p);
  for (int k = 0; k < 3; ++k)
    dialAt(c, part(plate, 0.06 + k * 0.31, 0.12, 0.26, 0.76), p, angles[k]);
}

// The cupboard's small plate of three letter windows: "?" while locked, the word once solved.
// The boards under the carpet show their letters in windows like these, so the two are matched.
void letterWindow(Canvas& c, const Rect& w, std::string_view letter) {
  fillRect(c, w, rgb(0xECE3CF));
  c.text(letter, w, {.size = w.h * 0.8, .bold = true, .color = kInk});
}
void letterPlate(Canvas& c, const Rect& plate, const Palette& p, std::string_view word) {
  lockPlate(c, plate, p);
  for (int k = 0; k < 3; ++k)
    letterWindow(c, part(plate, 0.1 + k * 0.28, 0.18, 0.24, 0.64),
                 k < static_cast<int>(word.size()) ? word.substr(k, 1) : "?");
}

// --- the room's furniture ---

// The rack: a board on the wall with a ledge the cleaner and the dish stand on, and a hook the
// knife hangs from. r is the board as kRackNear has it; its items are masks.
void rack(Canvas& c, const Rect& r, const Palette& p) {
  const Carry at{kRackNear, r};
  const Rect board = r;
  dropShadow(c, board, 6, r.h * 0.02, 0.3);
  fillRoundRect(c, board, r.w * 0.02, vertical(board, lighter(p.wood, 0.15), p.wood));
  for (double f : {0.25, 0.5, 0.75})
    line(c, {board.x, board.y + board.h * f}, {board.x + board.w, board.y + board.h * f},
         withAlpha(p.woodDark, 0.5), std::max(1.0, r.h * 0.005));
  const Rect ledge = at({kRackNear.x + 20, 500, kRackNear.w - 40, 24});
  fillRect(c, ledge, vertical(ledge, lighter(p.wood, 0.3), p.woodDark));
  const Rect lip = at({kRackNear.x + 20, 524, kRackNear.w - 40, 12});
  fillRect(c, lip, darker(p.woodDark, 0.2));
  const Rect hook = at({kKnife.x + kKnife.w / 2 - 10, kKnife.y - 22, 20, 30});
  fillRoundRect(c, hook, hook.w * 0.4, p.metal);
  // Pegs along the top, in the room's teal.
  for (double x : {300.0, 420.0, 540.0, 660.0}) {
    const Rect peg = at({x, 180, 26, 26});
    circlePath(c, peg.centreX(), peg.centreY(), peg.w / 2);
    c.fill(p.accent);
  }
}

// The wall shelf with the cupboard standing on it; r is the whole as kShelfNear has it. The
// cupboard's door carries a small plate with three letter windows: it reads as lettered.
void shelf(Canvas& c, const Rect& r, const Palette& p, bool open) {
  const Carry at{kShelfNear, r};
  const Rect board = at({340, kShelfBoard, 480, 20});
  for (double x : {380.0, 760.0}) {
    const Rect bracket = at({x, kShelfBoard + 20, 20, 40});
    fillPolygon(c,
                {{bracket.x, bracket.y},
                 {bracket.x + bracket.w, bracket.y},
                 {bracket.x + bracket.w, bracket.y + bracket.h}},
                darker(p.woodDark, 0.1));
  }
  dropShadow(c, board, 2, r.h * 0.01, 0.3);
  fillRect(c, board, vertical(board, lighter(p.wood, 0.2), p.woodDark));
  closet(c, at(kCupboard), p, open);
  if (!open) letterPlate(c, at(kLetterPlate), p, "");
}

// The box: a low cabinet with a plant on top, its door held by three dials on a plate; r is the
// cabinet as kBoxNear has it.
void box(Canvas& c, const Rect& r, const Palette& p, bool open) {
  const Carry at{kBoxNear, r};
  closet(c, r, p, open);
  plant(c, r.x + r.w * 0.82, r.y, r.h * 0.34, p);
  if (!open) dialPlate(c, at(kDialPlate), p, {});
}

// Once solved, the locks show what they were set to wherever a view shows them (masks over the
// plates): a player coming back sees which closet is done.
void dialsSet(Canvas& c, const Piece& piece) {
  dialPlate(c, piece.at, piece.palette, dialAngles(clueReading(room07(), "s07_enter2")));
}
void wordSet(Canvas& c, const Piece& piece) {
  letterPlate(c, piece.at, piece.palette, clueReading(room07(), "s07_enter1"));
}

// The door and the rack and shelf to either side of it, as `view` sees the far wall; the door
// itself is left out where it is its hotspot's own picture.
void farWall(Canvas& c, const Palette& p, const Carry& view, bool withDoor) {
  rack(c, view(kRack), p);
  shelf(c, view(kShelf), p, false);
  if (withDoor) door(c, view(kDoor), p, DoorForm::kLocked);
}

// The carpet lying flat, seen from the front: teal, a gold border and a round medallion. r is
// its outline; `depth` how far the far edge narrows in, as a fraction of its width.
void carpet(Canvas& c, const Rect& r, const Palette& p, double depth) {
  const double in = r.w * depth;
  const auto shape = [&](double by) {
    const double dx = by * r.w, dy = by * r.h;
    polygonPath(c, {{r.x + in + dx, r.y + dy},
                    {r.x + r.w - in - dx, r.y + dy},
                    {r.x + r.w - dx, r.y + r.h - dy},
                    {r.x + dx, r.y + r.h - dy}});
  };
  shape(0);
  c.fillAndStroke(vertical(r, darker(p.accent, 0.1), lighter(p.accent, 0.08)),
                  darker(p.accent, 0.4), 3);
  shape(0.05);
  c.stroke(rgb(0xE2B04A), std::max(3.0, r.h * 0.04));
  shape(0.1);
  c.stroke(withAlpha(lighter(p.accent, 0.5), 0.8), std::max(2.0, r.h * 0.015));
  ellipsePath(c, r.centreX(), r.centreY(), r.w * 0.16, r.h * 0.28);
  c.fillAndStroke(darker(p.accent, 0.25), rgb(0xE2B04A), std::max(2.0, r.h * 0.02));
  ellipsePath(c, r.centreX(), r.centreY(), r.w * 0.06, r.h * 0.1);
  c.fill(rgb(0xE2B04A));
  // Fringes at the near edge.
  for (double x = r.x + 6; x < r.x + r.w - 4; x += std::max(6.0, r.w * 0.02))
    line(c, {x, r.y + r.h}, {x, r.y + r.h + std::max(4.0, r.h * 0.06)}, rgb(0xE8DCC0), 2);
}

// The carpet turned back towards the door: its far half flat, its gold border and fringe as on
// the carpet laid out, and the near half rolled over it, pale side up.
void carpetFolded(Canvas& c, const Rect& r, const Palette& p) {
  for (double x = r.x + 6; x < r.x + r.w - 4; x += 16)
    line(c, {x, r.y - 8}, {x, r.y}, rgb(0xE8DCC0), 2);
  fillRect(c, r, vertical(r, darker(p.accent, 0.2), p.accent));
  line(c, {r.x + 14, r.y + 12}, {r.x + r.w - 14, r.y + 12}, rgb(0xE2B04A), 6);
  const Rect under{r.x - 4, r.y + r.h * 0.5, r.w + 8, r.h * 0.5};
  fillRoundRect(c, under, under.h / 2, vertical(under, rgb(0xE3D6BC), rgb(0xA99874)));
  line(c, {under.x + 20, under.y + under.h * 0.3},
       {under.x + under.w - 20, under.y + under.h * 0.3}, rgb(0xFFFFFF, 0.4), 4);
}

// --- the room's items, each a design of layers in its own space ---

constexpr Color kNone = rgb(0, 0);  // a layer not filled
constexpr Color kTeal =
    rgb(0x2F7F8F);  // the room's accent: the carpet, the cleaner, the dish's rim
constexpr Color kChipGold = rgb(0xF2C14E), kChipEdge = rgb(0xB9832A);

// An envelope, 120 x 80. Sealed, its flap is held by red wax; slit, its top edge is cut open and
// the letter stands out of it.
constexpr Layer kEnvelopeBack[] = {
    {"M4 6 L116 6 L116 76 L4 76 Z", rgb(0xEADDBE)},
    {"M4 76 L60 40 L116 76", kNone, rgb(0xB9A579), 2},
};
constexpr Layer kEnvelopeSeal[] = {
    {"M4 6 L116 6 L60 46 Z", rgb(0xF1E6CB), rgb(0xB9A579), 2},
    {"M71 44 C71 50.08 66.08 55 60 55 C53.92 55 49 50.08 49 44 C49 37.92 53.92 33 60 33 C66.08 33 "
     "71 37.92 71 44 Z",
     rgb(0xB3261E), rgb(0x6E1410), 2},
    {"M65 44 C65 46.76 62.76 49 60 49 C57.24 49 55 46.76 55 44 C55 41.24 57.24 39 60 39 C62.76 39 "
     "65 41.24 65 44 Z",
     kNone, rgb(0xE06A5A), 1.5},
};
constexpr Layer kLetterStandingOut[] = {
    {"M14 -14 L106 -14 L106 36 L14 36 Z", kPaper},
    {"M24 -4 L94 -4 M24 6 L94 6 M24 16 L94 16", kNone, rgb(0x2B2118, 0.45), 2},
};
constexpr Layer kEnvelopeCut[] = {
    {"M4 6 L8 9 L12 6 L16 9 L20 6 L24 9 L28 6 L32 9 L36 6 L40 9 L44 6 L48 9 L52 6 L56 9 L60 6 L64 "
     "9 L68 6 L72 9 L76 6 L80 9 L84 6 L88 9 L92 6 L96 9 L100 6 L104 9 L108 6 L112 9 L116 6",
     kNone, rgb(0x8F7B52), 2},
};
void envelope(Canvas& c, bool slit) {
  dropShadow(c, {4, 6, 112, 70}, 4, 3, 0.3);
  if (slit) drawLayers(c, kLetterStandingOut);
  drawLayers(c, kEnvelopeBack);
  drawLayers(c, slit ? std::span<const Layer>(kEnvelopeCut) : kEnvelopeSeal);
}
void letterSealed(Canvas& c, const Palette&) {
  envelope(c, false);
}
void letterOpen(Canvas& c, const Palette&) {
  envelope(c, true);
}

// A kitchen knife, 150 x 40, lying with its handle on the left.
constexpr Gradient kKnifeHandle = down(12, 30, rgb(0x6E4129), rgb(0x3E2212));
constexpr Gradient kBlade = down(12, 30, rgb(0xF2F5F7), rgb(0x8E99A1));
constexpr Layer kKnife[] = {
    {"M9 12 L47 12 C50.87 12 54 15.13 54 19 L54 23 C54 26.87 50.87 30 47 30 L9 30 C5.13 30 2 26.87 "
     "2 23 L2 19 C2 15.13 5.13 12 9 12 Z",
     kKnifeHandle},
    {"M16.5 21 C16.5 22.38 15.38 23.5 14 23.5 C12.62 23.5 11.5 22.38 11.5 21 C11.5 19.62 12.62 "
     "18.5 14 18.5 C15.38 18.5 16.5 19.62 16.5 21 Z M30.5 21 C30.5 22.38 29.38 23.5 28 23.5 C26.62 "
     "23.5 25.5 22.38 25.5 21 C25.5 19.62 26.62 18.5 28 18.5 C29.38 18.5 30.5 19.62 30.5 21 Z "
     "M44.5 21 C44.5 22.38 43.38 23.5 42 23.5 C40.62 23.5 39.5 22.38 39.5 21 C39.5 19.62 40.62 "
     "18.5 42 18.5 C43.38 18.5 44.5 19.62 44.5 21 Z",
     kSteel},
    {"M54 11 L60 11 L60 31 L54 31 Z", rgb(0x9AA5AD)},
    {"M60 12 L132 14 C142 16 148 22 148 26 L60 30 Z", kBlade, rgb(0x505A61), 1.5},
};

// Hanging from the rack's hook, the knife points down.
void knifeHanging(Canvas& c, const Palette&) {
  c.translate(30, 0);
  c.rotate(kPi / 2);
  drawLayers(c, kKnife);
}
// In a slot, it lies across from corner to corner, as long as the slot allows.
void knifeAcross(Canvas& c, const Palette&) {
  c.translate(12, 100);
  c.rotate(-kPi / 4);
  c.scale(0.86, 0.86);
  drawLayers(c, kKnife);
}
void knifeLevel(Canvas& c, const Palette&) {
  drawLayers(c, kKnife);
}
void knife(Canvas& c, const Piece& p) {
  if (p.at.h > p.at.w * 1.4) {
    flat<knifeHanging, 40, 150>(c, p);
  } else if (p.at.w > p.at.h * 1.4) {
    flat<knifeLevel, 150, 40>(c, p);
  } else {
    flat<knifeAcross, 112, 112>(c, p);
  }
}

// The carpet cleaner, 120 x 120: a teal canister on a big back wheel, a carry handle over it
// and, at its nose, the socket its pipe goes in. Fitted, the hose runs from the socket round to
// the steel pipe and its nozzle on the floor.
constexpr Gradient kCanister = down(44, 106, rgb(0x6DA5B1), rgb(0x1F535D));
constexpr Layer kCleaner[] = {
    {"M22 106 C14 74 32 46 64 44 C96 42 114 62 114 88 L114 106 Z", kCanister, rgb(0x153940), 2.5},
    {"M40 60 C52 52 74 50 92 56", kNone, rgb(0xFFFFFF, 0.35), 5},
    {"M50 46 C52 24 84 24 86 46", kNone, rgb(0x2E2E2E), 7},
    {"M105 66 C105 68.76 102.76 71 100 71 C97.24 71 95 68.76 95 66 C95 63.24 97.24 61 100 61 "
     "C102.76 61 105 63.24 105 66 Z",
     rgb(0xD8402F), rgb(0x7A1A10), 1.5},
    {"M102 100 C102 108.84 94.84 116 86 116 C77.16 116 70 108.84 70 100 C70 91.16 77.16 84 86 84 "
     "C94.84 84 102 91.16 102 100 Z",
     rgb(0x2A2A2A), rgb(0x111111), 2},
    {"M92 100 C92 103.31 89.31 106 86 106 C82.69 106 80 103.31 80 100 C80 96.69 82.69 94 86 94 "
     "C89.31 94 92 96.69 92 100 Z",
     rgb(0x9AA5AD)},
    {"M36 108 C36 111.31 33.31 114 30 114 C26.69 114 24 111.31 24 108 C24 104.69 26.69 102 30 102 "
     "C33.31 102 36 104.69 36 108 Z",
     rgb(0x2A2A2A)},
    {"M33 84 C33 88.97 28.97 93 24 93 C19.03 93 15 88.97 15 84 C15 79.03 19.03 75 24 75 C28.97 75 "
     "33 79.03 33 84 Z",
     rgb(0x1A1A1A), rgb(0x6A6A6A), 2.5},
};
constexpr std::string_view kWand = "M14 54 L8 108";
constexpr Layer kCleanerPipe[] = {
    {"M18 84 C-2 82 -2 56 14 54", kNone, rgb(0x3A3A3A), 8},
    {kWand, kNone, rgb(0x5D666D), 7},
    {kWand, kNone, kSteel, 4},
    {"M-6 108 L22 108 L24 118 L-8 118 Z", rgb(0x3A4046), rgb(0x1E2326), 1.5},
};
void cleanerShape(Canvas& c, bool fitted) {
  floorShadow(c, 66, 114, 50, 6, 0.35);
  drawLayers(c, kCleaner);
  if (fitted) drawLayers(c, kCleanerPipe);
}
void cleanerBare(Canvas& c, const Palette&) {
  cleanerShape(c, false);
}
void cleanerFitted(Canvas& c, const Palette&) {
  cleanerShape(c, true);
}

// The cleaner's pipe, 160 x 34, lying down: a steel tube hooked at its left end, resting on the
// wide nozzle at its right (drawn standing, so the nozzle touches the shelf it lies on).
constexpr std::string_view kTube = "M8 17 C14 6 26 6 32 16 L124 22";
constexpr Gradient kNozzle = down(12, 32, rgb(0x6A747B), rgb(0x2F363B));
constexpr Layer kPipe[] = {
    {kTube, kNone, rgb(0x5D666D), 11},
    {kTube, kNone, kSteel, 7},
    {"M116 12 L156 16 L158 33 L112 31 Z", kNozzle, rgb(0x1E2326), 2},
};
void pipeShape(Canvas& c, const Palette&) {
  drawLayers(c, kPipe);
}

// A bag of chips, 100 x 120: red foil crimped at the top, a golden chip on its front.
constexpr Gradient kFoil = across(8, 92, rgb(0xE2402E), rgb(0x9E1F14));
constexpr Layer kChipsBag[] = {
    {"M14 14 L86 14 C92 50 92 90 86 114 L14 114 C8 90 8 50 14 14 Z", kFoil, rgb(0x5E1009), 2},
    {"M14 8 L18 18 M22 8 L26 18 M30 8 L34 18 M38 8 L42 18 M46 8 L50 18 M54 8 L58 18 M62 8 L66 18 "
     "M70 8 L74 18 M78 8 L82 18",
     kNone, rgb(0xC8C8C8), 3},
    {"M12 6 L88 6 L88 14 L12 14 Z", rgb(0xB0B0B0)},
    {"M72 66 C72 74.84 62.15 82 50 82 C37.85 82 28 74.84 28 66 C28 57.16 37.85 50 50 50 C62.15 50 "
     "72 57.16 72 66 Z",
     kChipGold, kChipEdge, 2},
};
void chipsShape(Canvas& c, const Palette&) {
  dropShadow(c, {14, 14, 72, 100}, 10, 4, 0.3);
  drawLayers(c, kChipsBag);
  c.text("CHIPS", {16, 88, 68, 18}, {.size = 14, .bold = true, .color = rgb(0xFFF3C0)});
}

// A white dish with a teal rim, 120 x 80, seen a little from above; the chips heaped on it, if
// `chips`.
constexpr Layer kDish[] = {
    {"M116 48 C116 62.36 90.93 74 60 74 C29.07 74 4 62.36 4 48 C4 33.64 29.07 22 60 22 C90.93 22 "
     "116 33.64 116 48 Z",
     rgb(0x1A0E06, 0.25)},
    {"M116 44 C116 58.36 90.93 70 60 70 C29.07 70 4 58.36 4 44 C4 29.64 29.07 18 60 18 C90.93 18 "
     "116 29.64 116 44 Z",
     rgb(0xFBFBF7), rgb(0x9AA0A0), 2},
    {"M106 44 C106 55.05 85.41 64 60 64 C34.59 64 14 55.05 14 44 C14 32.95 34.59 24 60 24 C85.41 "
     "24 106 32.95 106 44 Z",
     kNone, kTeal, 5},
    {"M92 46 C92 52.63 77.67 58 60 58 C42.33 58 28 52.63 28 46 C28 39.37 42.33 34 60 34 C77.67 34 "
     "92 39.37 92 46 Z",
     rgb(0xE9EAE4)},
};
constexpr Layer kChipsHeap[] = {
    {"M42 40 C42 43.31 37.52 46 32 46 C26.48 46 22 43.31 22 40 C22 36.69 26.48 34 32 34 C37.52 34 "
     "42 36.69 42 40 Z",
     kChipGold, kChipEdge, 1.5},
    {"M55 44 C55 47.31 50.52 50 45 50 C39.48 50 35 47.31 35 44 C35 40.69 39.48 38 45 38 C50.52 38 "
     "55 40.69 55 44 Z",
     kChipGold, kChipEdge, 1.5},
    {"M68 40 C68 43.31 63.52 46 58 46 C52.48 46 48 43.31 48 40 C48 36.69 52.48 34 58 34 C63.52 34 "
     "68 36.69 68 40 Z",
     kChipGold, kChipEdge, 1.5},
    {"M81 44 C81 47.31 76.52 50 71 50 C65.48 50 61 47.31 61 44 C61 40.69 65.48 38 71 38 C76.52 38 "
     "81 40.69 81 44 Z",
     kChipGold, kChipEdge, 1.5},
    {"M94 40 C94 43.31 89.52 46 84 46 C78.48 46 74 43.31 74 40 C74 36.69 78.48 34 84 34 C89.52 34 "
     "94 36.69 94 40 Z",
     kChipGold, kChipEdge, 1.5},
    {"M48 36 C48 39.31 43.52 42 38 42 C32.48 42 28 39.31 28 36 C28 32.69 32.48 30 38 30 C43.52 30 "
     "48 32.69 48 36 Z",
     kChipGold, kChipEdge, 1.5},
    {"M61 32 C61 35.31 56.52 38 51 38 C45.48 38 41 35.31 41 32 C41 28.69 45.48 26 51 26 C56.52 26 "
     "61 28.69 61 32 Z",
     kChipGold, kChipEdge, 1.5},
    {"M74 36 C74 39.31 69.52 42 64 42 C58.48 42 54 39.31 54 36 C54 32.69 58.48 30 64 30 C69.52 30 "
     "74 32.69 74 36 Z",
     kChipGold, kChipEdge, 1.5},
    {"M87 32 C87 35.31 82.52 38 77 38 C71.48 38 67 35.31 67 32 C67 28.69 71.48 26 77 26 C82.52 26 "
     "87 28.69 87 32 Z",
     kChipGold, kChipEdge, 1.5},
};
void dishShape(Canvas& c, bool chips) {
  drawLayers(c, kDish);
  if (chips) drawLayers(c, kChipsHeap);
}
void dishEmpty(Canvas& c, const Palette&) {
  dishShape(c, false);
}
void dishChips(Canvas& c, const Palette&) {
  dishShape(c, true);
}
// In the bar, the dish after the chips shows the key on them: the key is what it holds now.
void dishWithKey(Canvas& c, const Palette&) {
  dishShape(c, true);
  key(c, {34, 20, 52, 22}, kBrassKey);
}

// The hint paper filling r (100 x 120 in shape): three dials with their hands where the box's
// lock wants them, numbered as the lock numbers its dials. Drawn at the stage's own scale, so the
// dials' outlines stay as fine on the card as they are on the lock.
void hintPaper(Canvas& c, const Rect& r, const Palette& p) {
  sheet(c, r, kPaper);
  const std::array<int, 3> angles = dialAngles(clueReading(room07(), "s07_enter2"));
  const double d = r.w * 0.235;
  for (int k = 0; k < 3; ++k) {
    const Rect at{r.x + r.w * 0.09 + k * r.w * 0.3, r.y + r.h * 0.33, d, d};
    c.text(std::string_view("123").substr(k, 1), {at.x, r.y + r.h * 0.1, d, r.h * 0.14},
           {.size = r.h * 0.12, .bold = true, .color = kInk});
    dialStops(c, at);
    dialAt(c, at, p, angles[k]);
  }
  for (double f : {0.72, 0.82})
    line(c, {r.x + r.w * 0.12, r.y + r.h * f}, {r.x + r.w * (f < 0.8 ? 0.88 : 0.7), r.y + r.h * f},
         withAlpha(kInk, 0.35), std::max(1.0, r.h * 0.015));
}
void hint(Canvas& c, const Piece& piece) {
  hintPaper(c, fitted(inset(piece.at, std::min(piece.at.w, piece.at.h) * 0.08), 100, 120),
            piece.palette);
}

// --- the views ---

void lamp(Canvas& c, const Palette& p) {
  litByLamp(c, {.x = 580, .drop = 24, .floorY = 640, .rx = 420, .ry = 100}, p);
  finishView(c);
}
// The views that look at the far wall have the lamp above and behind the viewer: only its light
// falls into them, where a lamp hung in the middle would cover the door.
constexpr Lamp kLampBehind{.x = 580, .floorY = 660, .rx = 460, .ry = 90};

// A closed book lying on a table, its cover in the room's teal, seen from the front and a little
// above; open, its two pages lie flat.
void bookClosed(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.5, r.h * 0.08, 0.4);
  const Rect pages{r.x + 6, r.y + r.h * 0.62, r.w - 12, r.h * 0.3};
  fillRect(c, pages, vertical(pages, rgb(0xF4ECD8), rgb(0xCFC3A8)));
  for (double f : {0.3, 0.6})
    line(c, {pages.x, pages.y + pages.h * f}, {pages.x + pages.w, pages.y + pages.h * f},
         rgb(0xB8AB8E), 1);
  polygonPath(c, {{r.x + r.w * 0.06, r.y},
                  {r.x + r.w * 0.94, r.y},
                  {r.x + r.w, r.y + r.h * 0.62},
                  {r.x, r.y + r.h * 0.62}});
  c.fillAndStroke(vertical(r, lighter(p.accent, 0.15), darker(p.accent, 0.2)),
                  darker(p.accent, 0.5), 2);
  fillRect(c, {r.x, r.y + r.h * 0.9, r.w, r.h * 0.1}, darker(p.accent, 0.35));
  c.text("~", {r.x, r.y, r.w, r.h * 0.6}, {.size = r.h * 0.5, .color = rgb(0xE2B04A)});
}
void bookOpen(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.5, r.h * 0.08, 0.4);
  fillRect(c, {r.x - 6, r.y + r.h * 0.85, r.w + 12, r.h * 0.15}, darker(p.accent, 0.35));
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? r.x : r.centreX(), x1 = side == 0 ? r.centreX() : r.x + r.w;
    const double outer = side == 0 ? x0 : x1;
    c.moveTo(x0 + (side == 0 ? r.w * 0.04 : 0), r.y + r.h * 0.05);
    c.curveTo(x0 + (x1 - x0) * 0.4, r.y - r.h * 0.05, x1 - (x1 - x0) * 0.4, r.y - r.h * 0.05,
              x1 - (side == 1 ? r.w * 0.04 : 0), r.y + r.h * 0.05);
    c.lineTo(side == 0 ? r.centreX() : outer, r.y + r.h * 0.88);
    c.lineTo(side == 0 ? outer : r.centreX(), r.y + r.h * 0.88);
    c.closePath();
    c.fillAndStroke(vertical(r, rgb(0xFBF5E6), rgb(0xDCD0B4)), rgb(0xA89A7C), 2);
    for (int i = 1; i < 6; ++i) {
      const double y = r.y + r.h * (0.1 + i * 0.13);
      line(c, {x0 + (x1 - x0) * 0.12, y}, {x1 - (x1 - x0) * 0.12, y}, withAlpha(kInk, 0.3), 2);
    }
  }
  line(c, {r.centreX(), r.y}, {r.centreX(), r.y + r.h * 0.88}, rgb(0x9A8B6C), 3);
}

// The table seen from its own front: the wall behind, the table, the book in its state.
enum class Book { kClosed, kOpen };
void tableView(Canvas& c, const Palette& p, Book book) {
  straightWall(c, kViewArea, 600, p);
  table(c, kTableNear, p);
  if (book == Book::kClosed) {
    bookClosed(c, kBook, p);
  } else {
    bookOpen(c, kBookOpen, p);
  }
  lamp(c, p);
}
void tableBookShut(Canvas& c, const Piece& piece) {
  tableView(c, piece.palette, Book::kClosed);
}
void tableBookOpen(Canvas& c, const Piece& piece) {
  tableView(c, piece.palette, Book::kOpen);
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  farWall(c, p, kMainView, true);
  carpet(c, kCarpet, p, 0.12);
  // The table and the closed book on it, at the front left.
  const Rect top{kFrontTable.x + 10, kFrontTable.y + 70, kFrontTable.w - 20, kFrontTable.h - 70};
  table(c, top, p);
  bookClosed(c, {top.x + top.w * 0.28, top.y - 36, top.w * 0.42, 38}, p);
  box(c, kBox, p, false);
  litByLamp(c, {.x = 580, .drop = 30, .floorY = 650, .rx = 400, .ry = 90}, p);
  finishView(c);
}

// The rack and the shelf hang above the wall's dado rail in the main view; seen near, the floor
// line lies below the view where that keeps the rail under them as the main view has it.
constexpr double kRackFloor = 800, kShelfFloor = 780, kBoxFloor = kBoxNear.y + kBoxNear.h;

void rackView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, kRackFloor, piece.palette);
  rack(c, kRackNear, piece.palette);
  lamp(c, piece.palette);
}

// The cupboard and the box seen near, shut or open, as their views show them.
using Furniture = void (*)(Canvas& c, const Rect& r, const Palette& p, bool open);
template <Furniture F, const Rect& At, const double& Floor, bool Open>
void nearView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, Floor, piece.palette);
  F(c, At, piece.palette, Open);
  lamp(c, piece.palette);
}

// A lock seen near: its plate, framed by the wood of the door it is set in.
void lockView(Canvas& c, const Rect& plate, const Palette& p) {
  straightWall(c, kViewArea, 700, p);
  fillRect(c, inset(plate, -60), vertical(plate, p.wood, p.woodDark));
  lockPlate(c, plate, p);
}

// The cupboard's lock: its six letters named along the top, the wheels laid over it.
void letterLock(Canvas& c, const Piece& piece) {
  const Rect& plate = kLetterLockPlate;
  lockView(c, plate, piece.palette);
  c.text("A  H  L  M  Q  Z", {plate.x, plate.y + 12, plate.w, 40},
         {.size = 28, .bold = true, .color = withAlpha(kInk, 0.7)});
  lamp(c, piece.palette);
}

// The box's lock: three numbered dials, each with its eight stops marked.
void dialLock(Canvas& c, const Piece& piece) {
  lockView(c, kDialLockPlate, piece.palette);
  for (int k = 1; k <= 3; ++k) {
    dialStops(c, dial(k));
    c.text(std::string_view("123").substr(k - 1, 1), {dial(k).x, dial(k).y - 58, dial(k).w, 32},
           {.size = 26, .bold = true, .color = kInk});
  }
  lamp(c, piece.palette);
}

// The carpet's views: the far wall beyond, the carpet flat or turned back on the boards.
enum class Floor { kCarpet, kStain, kClean };
void carpetView(Canvas& c, const Palette& p, Floor floor) {
  straightWall(c, kViewArea, kCarpetWall, p);
  farWall(c, p, kCarpetView, true);
  if (floor == Floor::kCarpet) {
    carpet(c, kCarpetNear, p, 0.08);
  } else {
    carpetFolded(c, kCarpetFolded, p);
    if (floor == Floor::kStain) {
      // Coffee spilt and dried over whatever is written on the boards.
      c.moveTo(kStain.x + 20, kStain.y + 60);
      c.curveTo(kStain.x + 40, kStain.y - 10, kStain.x + 200, kStain.y + 10, kStain.x + 260,
                kStain.y + 20);
      c.curveTo(kStain.x + 380, kStain.y + 30, kStain.x + 390, kStain.y + 150, kStain.x + 280,
                kStain.y + 165);
      c.curveTo(kStain.x + 160, kStain.y + 180, kStain.x - 20, kStain.y + 170, kStain.x + 20,
                kStain.y + 60);
      c.fillAndStroke(withAlpha(kCoffee, 0.92), darker(kCoffee, 0.3), 3);
      circlePath(c, kStain.x + kStain.w + 10, kStain.y + 30, 14);
      c.fill(withAlpha(kCoffee, 0.85));
      circlePath(c, kStain.x - 10, kStain.y + 130, 9);
      c.fill(withAlpha(kCoffee, 0.85));
    } else {
      const std::string_view letters = clueReading(room07(), "s07_enter1");
      for (std::size_t k = 0; k < letters.size(); ++k) {
        const Rect w = stainLetter(static_cast<int>(k) + 1);
        dropShadow(c, w, 3, 2, 0.35);
        letterWindow(c, w, letters.substr(k, 1));
      }
    }
  }
  finishLitView(c, p, kLampBehind);
}
void carpetFlat(Canvas& c, const Piece& piece) {
  carpetView(c, piece.palette, Floor::kCarpet);
}
void carpetStain(Canvas& c, const Piece& piece) {
  carpetView(c, piece.palette, Floor::kStain);
}
void carpetClean(Canvas& c, const Piece& piece) {
  carpetView(c, piece.palette, Floor::kClean);
}

// The exit door up close: the far wall seen near, the door being its hotspot's picture, and at
// its foot the far edge of the carpet that lies before it in the main view.
void doorView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, kDoorNear.y + kDoorNear.h, p);
  farWall(c, p, kDoorView, false);
  carpet(c, kDoorView(kCarpet), p, 0.12);
  finishLitView(c, p, kLampBehind);
}

// --- the close-ups ---

// The letter unfolded on the card: a note in the room's own hand, the hint paper tucked in it.
void letterUnfolded(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect note{330, 130, 500, 480};
  sheet(c, note, kPaper);
  c.text("Dear guest, the box keeps its own hours.", {360, 520, 440, 70},
         {.size = 24, .color = kInk, .wrap = true});
}

// The hint paper large on the card: the clue itself.
void hintDials(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  hintPaper(c, {355, 120, 450, 540}, piece.palette);
}

const Look kLooks[] = {
    {"room07-main", main},
    {"room07-table", tableBookShut},
    {"room07-table-book-letter", tableBookOpen},
    {"room07-table-book", tableBookOpen},
    {"room07-rack", rackView},
    {"room07-shelf", nearView<shelf, kShelfNear, kShelfFloor, false>},
    {"room07-shelf-open", nearView<shelf, kShelfNear, kShelfFloor, true>},
    {"room07-letter-lock", letterLock},
    {"room07-box", nearView<box, kBoxNear, kBoxFloor, false>},
    {"room07-box-open", nearView<box, kBoxNear, kBoxFloor, true>},
    {"room07-dial-lock", dialLock},
    {"room07-carpet", carpetFlat},
    {"room07-carpet-stain", carpetStain},
    {"room07-carpet-clean", carpetClean},
    {"room07-door", doorView},
    {"dials-set", dialsSet},
    {"word-set", wordSet},
    // The dish, a flat thing, lies wider than the card's middle, so it fills the card as a
    // taller thing would.
    {"dish-empty", onCard<dishEmpty, 120, 80, kDishOnCard>},
    {"dish-chips", onCard<dishChips, 120, 80, kDishOnCard>},
    {"cleaner-bare", onCard<cleanerBare, 120, 120, kCardMiddle>},
    {"cleaner-fitted", onCard<cleanerFitted, 120, 120, kCardMiddle>},
    {"letter-sealed", onCard<letterSealed, 120, 80, kCardMiddle>},
    {"letter-slit", onCard<letterOpen, 120, 80, kCardMiddle>},
    {"letter-unfolded", letterUnfolded},
    {"hint-dials", hintDials},
    {"letter", flat<letterSealed, 120, 80>},
    {"letter2", flat<letterOpen, 120, 80>},
    {"hint", hint},
    {"knife", knife},
    {"cleaner", standing<cleanerBare, 120, 120>},
    {"cleaner2", flat<cleanerFitted, 120, 120>},
    {"pipe", standing<pipeShape, 160, 34>},
    {"chips", standing<chipsShape, 100, 120>},
    {"dish", standing<dishEmpty, 120, 80>},
    {"dish2", flat<dishWithKey, 120, 80>},
};

}  // namespace

std::span<const Look> room07Looks() {
  return kLooks;
}

}  // namespace art
