// Room 08: a sage-green bedroom with a tall clock. Down the room, the exit door with its
// diamond-shaped socket stands beside the tall clock, whose cupboard carries two brass dials;
// the bed with its checked red quilt lies at the front left, the bedside lamp on its nightstand
// beside it, and the rack with its lettered cupboard stands at the front right. Every view of
// the far wall, the bed and the rack draws them through the zooms of room08_places.h. The open
// book gives the rack's four letters as the lock's own wheels; the tablet's picture, once its
// tiles stand upright, is the clock's dial lock itself, both pointers where they must go.
#include <charconv>
#include <cmath>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_plate.h"
#include "art/props/shade.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/near_view.h"
#include "art/rooms/room_art.h"
#include "art/rooms/zoomed.h"
#include "art/theme.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "puzzles/tile_board.h"
#include "rooms/room08_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places08;

constexpr Color kLinen = rgb(0xF6F3EA);
constexpr Color kLinenShade = rgb(0xCFCBC0);
constexpr Color kBrass = rgb(0xD8B25A);
constexpr Color kBrassDark = rgb(0x7A5A1E);
constexpr Color kIce = rgb(0xCFF3FF);
constexpr Color kDeepBlue = rgb(0x1F5F8B);
constexpr Color kBezel = rgb(0x22262B);

// --- the room's things ---

// A cut diamond filling a 100 x 100 design: its flat table on top, its point below.
void diamondShape(Canvas& c) {
  polygonPath(c, {{8, 34}, {28, 10}, {72, 10}, {92, 34}, {50, 94}});
  c.fillAndStroke(linear(0, 10, 100, 94, {{0, rgb(0xFFFFFF)}, {0.45, kIce}, {1, rgb(0x6FC3E8)}}),
                  kDeepBlue, 3);
  c.moveTo(8, 34);
  c.lineTo(92, 34);
  c.moveTo(28, 10);
  c.lineTo(38, 34);
  c.lineTo(50, 10);
  c.lineTo(62, 34);
  c.lineTo(72, 10);
  c.moveTo(38, 34);
  c.lineTo(50, 94);
  c.lineTo(62, 34);
  c.stroke(withAlpha(kDeepBlue, 0.55), 2);
  // A glint says it is a gem, not glass.
  c.moveTo(24, 22);
  c.lineTo(30, 16);
  c.stroke(rgb(0xFFFFFF), 4);
}

// The door's socket: a brass diamond-shaped frame round a dark hollow, the diamond in it once set.
void socket(Canvas& c, const Rect& r, bool set) {
  const double cx = r.centreX(), cy = r.centreY(), h = r.h / 2, w = r.w / 2;
  polygonPath(c, {{cx, cy - h}, {cx + w, cy}, {cx, cy + h}, {cx - w, cy}});
  c.fillAndStroke(linear(r.x, r.y, r.x + r.w, r.y + r.h, {{0, rgb(0xF3DC97)}, {1, kBrassDark}}),
                  theme::kInk, 2);
  polygonPath(c,
              {{cx, cy - h * 0.62}, {cx + w * 0.62, cy}, {cx, cy + h * 0.62}, {cx - w * 0.62, cy}});
  c.fill(rgb(0x1A1410));
  if (!set) return;
  c.save();
  c.translate(cx - w * 0.55, cy - h * 0.55);
  c.scale(w * 1.1 / 100, h * 1.1 / 100);
  diamondShape(c);
  c.restore();
}

// The exit door with its socket and the sign above it, as the far wall has them.
void exitDoor(Canvas& c, const Palette& p, bool set) {
  door(c, kDoor, p, DoorForm::kClosed);
  socket(c, kSocket, set);
  exitSign(c, {kDoor.x + 35, kDoor.y - 36, 100, 28}, 16);
}

// A clock face: twelve marks, the four quarters numbered, its hands at ten past ten.
void clockFace(Canvas& c, double cx, double cy, double r) {
  circlePath(c, cx, cy, r);
  c.fillAndStroke(radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, {{0, kLinen}, {1, rgb(0xE2D8BE)}}),
                  kBrassDark, r * 0.08);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    line(c, {cx + std::sin(a) * r * 0.78, cy - std::cos(a) * r * 0.78},
         {cx + std::sin(a) * r * 0.9, cy - std::cos(a) * r * 0.9}, theme::kInk, r * 0.05);
  }
  const TextStyle numeral{.size = r * 0.26, .bold = true, .color = theme::kInk};
  c.text("12", {cx - r * 0.3, cy - r * 0.75, r * 0.6, r * 0.3}, numeral);
  c.text("6", {cx - r * 0.3, cy + r * 0.45, r * 0.6, r * 0.3}, numeral);
  c.text("3", {cx + r * 0.42, cy - r * 0.15, r * 0.3, r * 0.3}, numeral);
  c.text("9", {cx - r * 0.72, cy - r * 0.15, r * 0.3, r * 0.3}, numeral);
  line(c, {cx, cy}, {cx - r * 0.45, cy - r * 0.28}, theme::kInk, r * 0.07);
  line(c, {cx, cy}, {cx + r * 0.6, cy - r * 0.36}, theme::kInk, r * 0.05);
  circlePath(c, cx, cy, r * 0.07);
  c.fill(theme::kInk);
}

// The dial lock as its cupboard door carries it: a brass plate, both dials pointing up.
void dialPlate(Canvas& c, const Rect& r) {
  roundRectPath(c, r, r.h * 0.2);
  c.fillAndStroke(vertical(r, rgb(0xE9CF85), kBrassDark), theme::kInk, 1.5);
  const double d = r.h * 0.84;
  for (const double f : {0.27, 0.73})
    dialKnob(c, {r.x + r.w * f - d / 2, r.centreY() - d / 2, d, d});
}

// The tall clock: its hood with the face, its trunk holding the cupboard, its plinth.
void clockCase(Canvas& c, const Palette& p, bool open) {
  floorShadow(c, kClock.centreX(), kClock.y + kClock.h, kClock.w * 0.6, 8);
  const Rect hood{kClock.x, kClock.y + 14, kClock.w, kClockCloset.y - kClock.y - 6};
  const Rect trunk{kClock.x + 4, kClockCloset.y - 8, kClock.w - 8,
                   kClock.y + kClock.h - 12 - kClockCloset.y + 8};
  fillRect(c, trunk, shadedAcross(trunk, p.woodDark, 0.2, 0.25));
  // The crown: an arch over the hood.
  c.moveTo(kClock.x + 10, kClock.y + 20);
  c.curveTo(kClock.x + 40, kClock.y - 8, kClock.x + kClock.w - 40, kClock.y - 8,
            kClock.x + kClock.w - 10, kClock.y + 20);
  c.closePath();
  c.fill(p.woodDark);
  roundRectPath(c, hood, 10);
  c.fillAndStroke(shadedAcross(hood, p.wood, 0.2, 0.3), darker(p.woodDark, 0.4), 2);
  clockFace(c, kClockFace.centreX(), kClockFace.centreY() + 6, kClockFace.w * 0.44);
  closet(c, kClockCloset, p, open);
  if (!open) dialPlate(c, kClosetDials);
  fillRect(c, {kClock.x - 8, kClock.y + kClock.h - 14, kClock.w + 16, 14},
           shadedDown({0, kClock.y + kClock.h - 14, 1, 14}, p.woodDark, 0.2, 0.2));
}

// The far wall's things as the main view places them.
void farWall(Canvas& c, const Palette& p, bool set, bool clockOpen) {
  wallPicture(c, kWallPicture, p, Scenery::kHills);
  exitDoor(c, p, set);
  clockCase(c, p, clockOpen);
}

// A pillow filling r: soft, plump corners, a crease along its middle.
void pillow(Canvas& c, const Rect& r) {
  floorShadow(c, r.centreX(), r.y + r.h - 4, r.w * 0.5, 8, 0.3);
  c.moveTo(r.x + 14, r.y + 16);
  c.curveTo(r.x + r.w * 0.5, r.y + 2, r.x + r.w * 0.5, r.y + 2, r.x + r.w - 14, r.y + 16);
  c.curveTo(r.x + r.w + 4, r.y + r.h * 0.5, r.x + r.w + 4, r.y + r.h * 0.5, r.x + r.w - 14,
            r.y + r.h - 10);
  c.curveTo(r.x + r.w * 0.5, r.y + r.h + 2, r.x + r.w * 0.5, r.y + r.h + 2, r.x + 14,
            r.y + r.h - 10);
  c.curveTo(r.x - 4, r.y + r.h * 0.5, r.x - 4, r.y + r.h * 0.5, r.x + 14, r.y + 16);
  c.closePath();
  c.fillAndStroke(vertical(r, rgb(0xFFFFFF), kLinenShade), rgb(0x9A968C), 2);
  c.moveTo(r.x + r.w * 0.2, r.y + r.h * 0.5);
  c.curveTo(r.x + r.w * 0.4, r.y + r.h * 0.42, r.x + r.w * 0.6, r.y + r.h * 0.58, r.x + r.w * 0.8,
            r.y + r.h * 0.5);
  c.stroke(withAlpha(rgb(0x9A968C), 0.6), 2);
}

// The bed seen from its side: headboard on the left, the sheet, the checked quilt over its foot
// end, and the pillow, in its place or pushed along.
void bed(Canvas& c, const Palette& p, bool pillowMoved) {
  floorShadow(c, kBed.centreX(), kBed.y + kBed.h, kBed.w * 0.55, 14, 0.35);
  for (const double x : {kBed.x + 56, kBed.x + kBed.w - 70})
    fillRect(c, {x, 560, 22, kBed.y + kBed.h - 560}, p.woodDark);
  const Rect rail{kBed.x + 40, 528, kBed.w - 70, 40};
  fillRect(c, rail, shadedDown(rail, p.wood, 0.2, 0.3));
  const Rect mattress{kBed.x + 40, 430, kBed.w - 70, 104};
  roundRectPath(c, mattress, 18);
  c.fillAndStroke(vertical(mattress, kLinen, kLinenShade), rgb(0x9A968C), 2);
  // The quilt, red checks on the room's red.
  const Rect quilt{430, 416, kBed.x + kBed.w - 430 - 22, 164};
  c.save();
  roundRectPath(c, quilt, 16);
  c.clip();
  fillRect(c, quilt, shadedDown(quilt, p.accent, 0.1, 0.2));
  for (double x = quilt.x + 12; x < quilt.x + quilt.w; x += 36)
    fillRect(c, {x, quilt.y, 14, quilt.h}, withAlpha(lighter(p.accent, 0.6), 0.45));
  for (double y = quilt.y + 12; y < quilt.y + quilt.h; y += 36)
    fillRect(c, {quilt.x, y, quilt.w, 14}, withAlpha(lighter(p.accent, 0.6), 0.45));
  c.restore();
  roundRectPath(c, quilt, 16);
  c.stroke(darker(p.accent, 0.45), 2);
  const Rect head{kBed.x, kBed.y, 46, kBed.h};
  const Rect foot{kBed.x + kBed.w - 30, kBed.y + 110, 40, kBed.h - 110};
  for (const Rect& board : {head, foot}) {
    roundRectPath(c, board, 14);
    c.fillAndStroke(shadedAcross(board, p.wood, 0.25, 0.3), darker(p.woodDark, 0.4), 2);
  }
  if (pillowMoved) {
    // Where it lay, the sheet keeps its dent.
    ellipsePath(c, kPillow.centreX(), kPillow.y + kPillow.h - 22, kPillow.w * 0.45, 14);
    c.fill(withAlpha(rgb(0x9A968C), 0.35));
  }
  pillow(c, pillowMoved ? kPillowMoved : kPillow);
}

// The nightstand: a top on four legs and a shelf below, open on every side: nothing to open.
void nightstand(Canvas& c, const Palette& p) {
  const Rect& n = kNightstand;
  floorShadow(c, n.centreX(), n.y + n.h, n.w * 0.55, 10, 0.35);
  for (const double x : {n.x + 12, n.x + n.w - 30})
    fillRect(c, {x, n.y + 16, 18, n.h - 16}, shadedAcross({x, 0, 18, 1}, p.wood, 0.2, 0.3));
  fillRect(c, {n.x + 12, n.y + n.h - 60, n.w - 24, 12}, p.woodDark);
  const Rect top{n.x - 10, n.y, n.w + 20, 18};
  roundRectPath(c, top, 4);
  c.fillAndStroke(shadedDown(top, p.wood, 0.25, 0.25), darker(p.woodDark, 0.4), 2);
  plant(c, n.centreX(), n.y + n.h - 60, 72, p);
}

// The bedside lamp: a pleated shade on a brass stem, its wooden foot a little drawer with a
// knob; opened, the drawer stands pulled out in front of the foot.
void lamp(Canvas& c, const Palette& p, bool open) {
  const Rect& base = kLampBase;
  const double cx = kLamp.centreX();
  fillRect(
      c, {cx - 6, kLampShade.y + kLampShade.h - 10, 12, base.y - kLampShade.y - kLampShade.h + 14},
      horizontal({cx - 6, 0, 12, 1}, rgb(0xF3DC97), kBrassDark));
  roundRectPath(c, base, 6);
  c.fillAndStroke(shadedDown(base, p.wood, 0.2, 0.3), darker(p.woodDark, 0.4), 2);
  const Rect front = inset(base, 12, 14);
  if (open) {
    fillRect(c, front, rgb(0x1E140C));
    const Rect tray{base.x - 10, base.y + 34, base.w + 20, 50};
    fillRect(c, {tray.x, tray.y, tray.w, 12}, darker(p.woodDark, 0.3));
    roundRectPath(c, {tray.x, tray.y + 12, tray.w, tray.h - 12}, 4);
    c.fillAndStroke(shadedDown(tray, p.wood, 0.25, 0.2), darker(p.woodDark, 0.4), 2);
    circlePath(c, tray.centreX(), tray.y + 31, 6);
    c.fillAndStroke(kBrass, kBrassDark, 1.5);
  } else {
    roundRectPath(c, front, 3);
    c.stroke(withAlpha(darker(p.woodDark, 0.3), 0.8), 2);
    circlePath(c, front.centreX(), front.centreY(), 7);
    c.fillAndStroke(kBrass, kBrassDark, 1.5);
  }
  // The shade, lit from within.
  const Rect& s = kLampShade;
  polygonPath(
      c,
      {{s.x + 28, s.y}, {s.x + s.w - 28, s.y}, {s.x + s.w, s.y + s.h - 20}, {s.x, s.y + s.h - 20}});
  c.fillAndStroke(vertical(s, rgb(0xFFF1C4), rgb(0xF0C46A)), rgb(0x9C7A34), 2);
  for (int i = 1; i < 6; ++i) {
    const double f = i / 6.0;
    line(c, {s.x + 28 + (s.w - 56) * f, s.y}, {s.x + s.w * f, s.y + s.h - 20},
         withAlpha(rgb(0xC9973E), 0.5), 1.5);
  }
  lightPool(c, cx, s.y + s.h - 10, 150, 40, p.glow);
}

void bedGroup(Canvas& c, const Palette& p, bool pillowMoved, bool lampOpen) {
  bed(c, p, pillowMoved);
  nightstand(c, p);
  lamp(c, p, lampOpen);
}

// The lettered cupboard's lock as the rack's door carries it: four small wheels, each at A.
void letterPlate(Canvas& c, const Rect& r, const Palette& p) {
  lockPlate(c, r, p);
  const double w = (r.w - 20) / 4;
  for (int k = 0; k < 4; ++k) {
    const Rect wheel{r.x + 10 + k * w + 2, r.y + 6, w - 4, r.h - 12};
    wheelDrum(c, wheel);
    wheelValue(c, "A", inset(wheel, wheel.w * 0.15, wheel.h * 0.25));
  }
}

// The rack: two posts, a top board and a shelf with a few books, the cupboard below.
void rack(Canvas& c, const Palette& p, bool open) {
  const Rect& r = kRack;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, 12, 0.35);
  fillRect(c, {r.x + 20, r.y + 14, r.w - 40, kRackCloset.y - r.y - 14}, rgb(0x1A120C, 0.45));
  for (const double x : {r.x, r.x + r.w - 20})
    fillRect(c, {x, r.y, 20, r.h}, shadedAcross({x, 0, 20, 1}, p.wood, 0.2, 0.3));
  for (const double y : {r.y, kRackCloset.y - 16}) {
    const Rect board{r.x - 8, y, r.w + 16, 16};
    fillRect(c, board, shadedDown(board, p.wood, 0.25, 0.25));
  }
  // Books at the shelf's right end, spines out, so it reads as a shelf.
  const Color spines[] = {p.accent, rgb(0x5B849F), rgb(0xDFBF65), rgb(0x698E67)};
  double x = 720;
  for (int i = 0; i < 4; ++i) {
    const double h = 120 + (i % 2) * 22;
    const Rect spine{x, kRackCloset.y - 16 - h, 22, h};
    fillRect(c, spine, shadedAcross(spine, spines[i], 0.2, 0.25));
    x += 24;
  }
  closet(c, kRackCloset, p, open);
  if (!open) letterPlate(c, kLetterPlate, p);
}

// --- the views ---

// The room's lamp hangs in the main view; nearer, only its light falls on the floor.
constexpr Lamp kLampNear{.x = 580, .floorY = 660, .rx = 420, .ry = 90};

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  farWall(c, p, false, false);
  rug(c, 600, 650, 260, 40, p);
  zoomed(c, kBedInMain, [&] { bedGroup(c, p, false, false); });
  zoomed(c, kRackInMain, [&] { rack(c, p, false); });
  litByLamp(c, {.x = 580, .drop = 20, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

void bedView(Canvas& c, const Piece& piece, bool pillowMoved, bool lampOpen) {
  straightWall(c, kViewArea, kBed.y + kBed.h, piece.palette);
  bedGroup(c, piece.palette, pillowMoved, lampOpen);
  finishView(c);
}
void bedClosed(Canvas& c, const Piece& piece) {
  bedView(c, piece, false, false);
}
void bedLampOpen(Canvas& c, const Piece& piece) {
  bedView(c, piece, false, true);
}
void bedPillowMoved(Canvas& c, const Piece& piece) {
  bedView(c, piece, true, false);
}

template <bool open>
void rackNear(Canvas& c, const Palette& p) {
  rack(c, p, open);
}
constexpr int kRackFloor = static_cast<int>(kRack.y + kRack.h);

// The far wall near, through `z`: its floor line where the main view's is, zoomed.
void wallView(Canvas& c, const Piece& piece, const Zoom& z, bool set, bool clockOpen) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, z(kFarWall).y + z(kFarWall).h, p);
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  zoomed(c, z, [&] { farWall(c, p, set, clockOpen); });
  c.restore();
  finishLitView(c, p, kLampNear);
}
void clockClosed(Canvas& c, const Piece& piece) {
  wallView(c, piece, kClockView, false, false);
}
void clockOpen(Canvas& c, const Piece& piece) {
  wallView(c, piece, kClockView, false, true);
}
void doorEmpty(Canvas& c, const Piece& piece) {
  wallView(c, piece, kDoorView, false, false);
}
void doorSet(Canvas& c, const Piece& piece) {
  wallView(c, piece, kDoorView, true, false);
}

// A cupboard door's wood filling the view, grain running down: the locks' own screens.
void cupboardWood(Canvas& c, const Palette& p, const Color& wood) {
  fillRect(c, kViewArea, shadedAcross(kViewArea, wood, 0.12, 0.2));
  for (double x = 40; x < kViewArea.w; x += 70)
    line(c, {x, kViewArea.y}, {x + 14, kViewArea.y + kViewArea.h}, withAlpha(p.woodDark, 0.35), 3);
}

void letterLock(Canvas& c, const Piece& piece) {
  cupboardWood(c, piece.palette, piece.palette.wood);
  lockPlate(c, {letterWheel(1).x - 40, letterWheel(1).y - 40, 4 * 165.0 + 55, 400}, piece.palette);
  finishView(c);
}

// The dials' plate, a ring of twelve marks round each dial so every turn can be counted.
void dialLock(Canvas& c, const Piece& piece) {
  cupboardWood(c, piece.palette, piece.palette.woodDark);
  const Rect one = dial(1), two = dial(2);
  const Rect plateAt{one.x - 50, one.y - 50, two.x + two.w - one.x + 100, 400};
  roundRectPath(c, plateAt, 24);
  c.fillAndStroke(vertical(plateAt, rgb(0xE9CF85), kBrassDark), theme::kInk, 3);
  for (const Rect& d : {one, two}) {
    const double cx = d.centreX(), cy = d.centreY(), r = d.w / 2;
    for (int i = 0; i < 12; ++i) {
      const double a = i * kPi / 6;
      line(c, {cx + std::sin(a) * (r + 8), cy - std::cos(a) * (r + 8)},
           {cx + std::sin(a) * (r + 26), cy - std::cos(a) * (r + 26)}, theme::kInk, i == 0 ? 7 : 3);
    }
  }
  finishView(c);
}

// --- the close-ups and the items ---

// A closed red hardcover book in a 120 x 150 design, its spine on the left.
void bookShape(Canvas& c, const Palette& p) {
  const Rect cover{8, 4, 108, 142};
  fillRect(c, {4, 8, 108, 142}, rgb(0x1A0E06, 0.3));
  fillRect(c, {12, 10, 104, 134}, kLinen);  // the pages' edge
  roundRectPath(c, cover, 6);
  c.fillAndStroke(shadedAcross(cover, p.accent, 0.15, 0.3), darker(p.accent, 0.5), 2);
  fillRect(c, {8, 4, 16, 142}, darker(p.accent, 0.3));
  roundRectPath(c, {36, 20, 66, 110}, 4);
  c.stroke(kBrass, 3);
  circlePath(c, 69, 75, 14);
  c.stroke(kBrass, 3);
}

// The open book: the rack's cupboard drawn on its left page, the four letters of its lock on
// the right, each in a wheel like the lock's.
void bookOpen(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect& b = kBookOpen;
  const double mid = b.centreX();
  fillRoundRect(c, {b.x - 12, b.y + 14, b.w + 24, b.h}, 10, darker(piece.palette.accent, 0.3));
  for (const bool left : {true, false}) {
    const Rect page{left ? b.x : mid, b.y, b.w / 2, b.h};
    c.moveTo(page.x, page.y + 14);
    c.curveTo(page.x + page.w * 0.3, page.y - 4, page.x + page.w * 0.7, page.y - 4, page.x + page.w,
              page.y + 14);
    c.lineTo(page.x + page.w, page.y + page.h);
    c.lineTo(page.x, page.y + page.h);
    c.closePath();
    c.fillAndStroke(
        left ? horizontal(page, kLinen, rgb(0xE4DECF)) : horizontal(page, rgb(0xE4DECF), kLinen),
        rgb(0x9A968C), 1.5);
  }
  line(c, {mid, b.y + 10}, {mid, b.y + b.h}, withAlpha(theme::kInk, 0.35), 3);
  // The left page: the rack's cupboard, its lock plate marked.
  const Rect sketch{b.x + 110, b.y + 80, 190, 230};
  closet(c, sketch, piece.palette, false);
  const Rect lockMark{sketch.x + 70, sketch.y + 120, 90, 40};
  letterPlate(c, lockMark, piece.palette);
  c.text("the rack", {b.x + 60, b.y + 340, 290, 50},
         {.size = 34, .bold = true, .color = rgb(0x3A4A6A)});
  // The right page: the letters.
  const std::string_view word = clueReading(room08(), "s08_enter1");
  const double w = 82, gap = 12, x0 = mid + (b.w / 2 - word.size() * (w + gap) + gap) / 2;
  for (std::size_t k = 0; k < word.size(); ++k) {
    const Rect wheel{x0 + k * (w + gap), b.y + 150, w, 130};
    wheelDrum(c, wheel);
    wheelValue(c, word.substr(k, 1), inset(wheel, 12, 30));
  }
  line(c, {mid + 60, b.y + 340}, {b.x + b.w - 60, b.y + 340}, withAlpha(rgb(0x3A4A6A), 0.4), 2);
}

// A small wooden box with brass corners and a brass keyhole plate, in a 140 x 120 design, shut
// or with its lid thrown back above it.
void boxShape(Canvas& c, const Palette& p, bool open) {
  floorShadow(c, 70, 116, 60, 6, 0.35);
  const Rect body{10, 46, 120, 70};
  if (open) {
    const Rect lid{10, 4, 120, 36};
    roundRectPath(c, lid, 6);
    c.fillAndStroke(shadedDown(lid, p.woodDark, 0.1, 0.2), darker(p.woodDark, 0.5), 2);
    fillRect(c, {16, 40, 108, 14}, rgb(0x6E1F3A));  // the velvet inside
  }
  roundRectPath(c, body, 6);
  c.fillAndStroke(shadedDown(body, p.wood, 0.2, 0.3), darker(p.woodDark, 0.5), 2);
  if (!open) {
    const Rect lid{6, 34, 128, 18};
    roundRectPath(c, lid, 5);
    c.fillAndStroke(shadedDown(lid, p.woodDark, 0.25, 0.1), darker(p.woodDark, 0.5), 2);
  }
  for (const double x : {10.0, 116.0})
    fillRect(c, {x, body.y + body.h - 14, 14, 14}, kBrass);
  roundRectPath(c, {58, 56, 24, 30}, 4);
  c.fillAndStroke(kBrass, kBrassDark, 1.5);
  if (!open) {
    circlePath(c, 70, 66, 4);
    c.fill(theme::kInk);
    fillRect(c, {68.5, 66, 3, 12}, theme::kInk);
  }
}
void boxShut(Canvas& c, const Palette& p) {
  boxShape(c, p, false);
}
void boxOpened(Canvas& c, const Palette& p) {
  boxShape(c, p, true);
}

// The cage: a steel cage of bars in a 160 x 180 design, its door at the front with a steel
// keyhole plate; the little box stands inside, seen through the bars. Open, the door stands
// swung back to the left and the box is its hotspot's own picture.
constexpr Color kSteel = rgb(0x8C979F);
void cageShape(Canvas& c, const Palette& p, bool open) {
  floorShadow(c, 80, 172, 74, 7, 0.35);
  const Rect inside{12, 24, 136, 140};
  fillRect(c, inside, rgb(0x2A2520, 0.25));
  if (!open) {
    c.save();
    c.translate(34, 80);
    c.scale(92 / 140.0, 80 / 120.0);
    boxShape(c, p, false);
    c.restore();
  }
  fillRect(c, {4, 160, 152, 12}, shadedDown({0, 160, 1, 12}, kSteel, 0.2, 0.3));
  roundRectPath(c, {4, 14, 152, 14}, 4);
  c.fillAndStroke(shadedDown({0, 14, 1, 14}, kSteel, 0.3, 0.2), rgb(0x3A4248), 1.5);
  line(c, {80, 14}, {80, 2}, kSteel, 4);
  circlePath(c, 80, 0, 6);
  c.stroke(kSteel, 3);
  for (double x = 12; x <= 148; x += 17) {
    if (open && x > 40 && x < 120) continue;  // the doorway
    line(c, {x, 28}, {x, 160}, horizontal({x - 2, 0, 4, 1}, rgb(0xD9E0E4), rgb(0x59626B)), 4);
  }
  if (open) return;
  // The door's frame and its lock.
  roundRectPath(c, {40, 40, 80, 118}, 4);
  c.stroke(rgb(0x59626B), 5);
  roundRectPath(c, {98, 84, 26, 34}, 4);
  c.fillAndStroke(vertical({0, 84, 1, 34}, rgb(0xE8ECEF), rgb(0x78838C)), rgb(0x3A4248), 1.5);
  circlePath(c, 111, 96, 4);
  c.fill(theme::kInk);
  fillRect(c, {109.5, 96, 3, 12}, theme::kInk);
}
void cageShut(Canvas& c, const Palette& p) {
  cageShape(c, p, false);
}

// The cage open, seen near: its door, bars and all, swung out to the left.
void openCage(Canvas& c, const Palette& p) {
  inDesign(c, kCageBody, 160, 180, [&] { cageShape(c, p, true); });
  const Rect& d = kCageDoor;
  polygonPath(
      c,
      {{d.x + d.w, d.y + 10}, {d.x, d.y - 20}, {d.x, d.y + d.h + 20}, {d.x + d.w, d.y + d.h - 10}});
  c.stroke(rgb(0x59626B), 6);
  for (double f = 0.2; f < 0.95; f += 0.2) {
    const double x = d.x + d.w * f;
    line(c, {x, d.y - 20 + 30 * f}, {x, d.y + d.h + 20 - 30 * f}, kSteel, 4);
  }
}
void cageOpen(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  openCage(c, piece.palette);
}

void diamond(Canvas& c, const Palette&) {
  diamondShape(c);
}

// The cage and the box once unlocked are in the bar as their close-ups show them with what they
// still hold. The cage's swung door reaches past its body on the left and above and below it.
constexpr Rect kOpenCageArea{kCageDoor.x, kCageBody.y, kCageBody.x + kCageBody.w - kCageDoor.x,
                             kCageBody.h};
void cageWithBox(Canvas& c, const Piece& p) {
  cardArea(c, p.at, kOpenCageArea, [&] {
    openCage(c, p.palette);
    inDesign(c, kInnerBox, 140, 120, [&] { boxShut(c, p.palette); });
  });
}
// The diamond sits inside the box's own drawing: the box fills the slot as the shut one does.
void boxWithDiamond(Canvas& c, const Piece& p) {
  cardArea(c, p.at, designArea(kBoxBody, 140, 120), [&] {
    inDesign(c, kBoxBody, 140, 120, [&] { boxOpened(c, p.palette); });
    inDesign(c, kDiamond, 100, 100, [&] { diamond(c, p.palette); });
  });
}

void diamondSet(Canvas& c, const Piece& p) {
  socket(c, p.at, true);
}

// --- the tablet and its tile board ---

// The tablet's picture: the clock's dial lock itself, as its own screen shows it, both pointers
// where the lock wants them; a clock above says whose. The dials sit where four tiles meet, so
// a pointer reads right only once all four stand upright; the wood's grain runs down and every
// dial's top mark is bold, so a turned tile shows at once.
void dialPicture(Canvas& c, const Rect& r) {
  fillRect(c, r, horizontal(r, rgb(0x8A5E3B), rgb(0x6A4529)));
  for (double x = r.x + 30; x < r.x + r.w; x += 52)
    line(c, {x, r.y}, {x + 10, r.y + r.h}, rgb(0x4A2E1A, 0.45), 3);
  const Rect plateAt = inset(r, 30, 40);
  roundRectPath(c, plateAt, 18);
  c.fillAndStroke(vertical(plateAt, rgb(0xE9CF85), kBrassDark), theme::kInk, 3);
  const std::string_view reading = clueReading(room08(), "s08_enter2");
  const double cy = r.y + 150, radius = 82;
  for (int k = 0; k < 2; ++k) {
    const double cx = r.x + 150 + k * 300.0;
    for (int i = 0; i < 12; ++i) {
      const double a = i * kPi / 6;
      line(c, {cx + std::sin(a) * (radius + 6), cy - std::cos(a) * (radius + 6)},
           {cx + std::sin(a) * (radius + 20), cy - std::cos(a) * (radius + 20)}, theme::kInk,
           i == 0 ? 7 : 3);
    }
    // The record reads "-90,120": the first dial's angle, then the second's.
    const std::size_t comma = reading.find(',');
    const std::string_view angle = k == 0 ? reading.substr(0, comma) : reading.substr(comma + 1);
    int degrees = 0;
    std::from_chars(angle.data(), angle.data() + angle.size(), degrees);
    c.save();
    c.translate(cx, cy);
    c.rotate(degrees * kPi / 180);
    dialKnob(c, {-radius, -radius, 2 * radius, 2 * radius});
    c.restore();
  }
  // No green key as the lock has: cut up over the tiles it read as the board's own check
  // button, and a tap on it did nothing.
  clockFace(c, r.centreX(), r.y + 70, 34);
}

// The tablet's body round its screen, the board's rectangle.
void tabletBody(Canvas& c) {
  const Rect screen = TileBoard::kBoardAt;
  const Rect body = inset(screen, -36, -30);
  dropShadow(c, body, 30, 10, 0.5);
  roundRectPath(c, body, 30);
  c.fillAndStroke(vertical(body, rgb(0x3A4047), kBezel), rgb(0x0E1012), 3);
  circlePath(c, body.x + body.w - 18, body.centreY(), 7);
  c.fill(rgb(0x4A525A));
  fillRect(c, screen, rgb(0x0B1A2A));
}

void tabBoard(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
}
void boardBody(Canvas& c, const Piece&) {
  tabletBody(c);
}
void boardSolved(Canvas& c, const Piece&) {
  tabletBody(c);
  dialPicture(c, TileBoard::kBoardAt);
}
void boardTileOfRoom(Canvas& c, const Piece& p) {
  boardTile(c, p.at, dialPicture);
}

// The tile puzzle's icon: a round picture cut in four, one piece turned the wrong way.
void puzzleIcon(Canvas& c, const Rect& icon) {
  roundRectPath(c, icon, icon.w * 0.2);
  c.fill(vertical(icon, rgb(0xF6C453), rgb(0xE0782A)));
  const double piece = icon.w * 0.34, gap = icon.w * 0.04;
  const double x0 = icon.centreX() - piece - gap / 2, y0 = icon.centreY() - piece - gap / 2;
  for (int k = 0; k < 4; ++k) {
    const Rect square{x0 + (k % 2) * (piece + gap), y0 + (k / 2) * (piece + gap), piece, piece};
    c.save();
    c.translate(square.centreX(), square.centreY());
    if (k == 1) c.rotate(kPi / 2);
    c.translate(-square.centreX(), -square.centreY());
    fillRoundRect(c, square, piece * 0.12, kLinen);
    c.save();
    rectPath(c, square);
    c.clip();
    // The disc is centred where the four pieces meet: each piece holds a quarter of it.
    circlePath(c, icon.centreX(), icon.centreY(), piece * 0.8);
    c.fill(rgb(0xB0413E));
    c.restore();
    c.restore();
  }
}

// The screen's one app, and what it says.
void puzzleApp(Canvas& c, const Piece& p) {
  const Rect icon{p.at.centreX() - 80, p.at.centreY() - 110, 160, 160};
  puzzleIcon(c, icon);
  c.text("Tap to play", {p.at.x, icon.y + icon.h + 20, p.at.w, 50},
         {.size = 34, .bold = true, .color = kLinen});
}

// The tablet as it is carried and as it stands on the rack: its screen lit, the puzzle's icon
// in the middle.
void tabShape(Canvas& c, const Palette&) {
  roundRectPath(c, {4, 4, 152, 112}, 14);
  c.fillAndStroke(vertical({0, 4, 1, 112}, rgb(0x3A4047), kBezel), rgb(0x0E1012), 2);
  const Rect screen{16, 14, 124, 92};
  fillRect(c, screen, vertical(screen, rgb(0x2C6E9E), rgb(0x123A5A)));
  circlePath(c, 148, 60, 3.5);
  c.fill(rgb(0x4A525A));
  puzzleIcon(c, {screen.centreX() - 30, screen.centreY() - 30, 60, 60});
}

const Look kLooks[] = {
    {"room08-main", main},
    {"room08-bed", bedClosed},
    {"room08-bed-lamp-open", bedLampOpen},
    {"room08-bed-pillow-moved", bedPillowMoved},
    {"room08-rack", nearView<rackNear<false>, kRackFloor, kLampNear>},
    {"room08-rack-open", nearView<rackNear<true>, kRackFloor, kLampNear>},
    {"room08-letter-lock", letterLock},
    {"room08-clock", clockClosed},
    {"room08-clock-open", clockOpen},
    {"room08-dial-lock", dialLock},
    {"room08-door", doorEmpty},
    {"room08-door-set", doorSet},
    {"dia-set", diamondSet},
    {"book-closed", onCard<bookShape, 120, 150, kBookCover>},
    {"book-open", bookOpen},
    {"cage-locked", onCard<cageShut, 160, 180, kCageBody>},
    {"cage-open", cageOpen},
    {"cage2-locked", onCard<boxShut, 140, 120, kBoxBody>},
    {"cage2-open", onCard<boxOpened, 140, 120, kBoxBody>},
    {"tab-board", tabBoard},
    {"board-folder", boardBody},
    {"folder", puzzleApp},
    {"board-tiles", boardBody},
    {"tile", boardTileOfRoom},
    {"board-solved", boardSolved},
    {"book", flat<bookShape, 120, 150>},
    {"tab", flat<tabShape, 160, 120>},
    {"cage", standing<cageShut, 160, 180>},
    {"cage2", flat<boxShut, 140, 120>},
    {"cage-open-item", cageWithBox},
    {"cage2-open-item", boxWithDiamond},
    {"dia", flat<diamond, 100, 100>},
};

}  // namespace

std::span<const Look> room08Looks() {
  return kLooks;
}

}  // namespace art
