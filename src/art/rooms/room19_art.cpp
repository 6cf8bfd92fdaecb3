// Room 19: an archer's den in cool grey and amber, remembered by the big red-and-white target
// painted on the wall over the desk; the drum in the wardrobe wears the same rings on its head.
// The chest of drawers with the tablet on it stands at the left, the desk beside it, the exit
// door in the middle and the tall wardrobe at the right. The tablet's picture, put right, is the
// clue of two locks at once: the chest's sliders above and the wardrobe drawer's six pictures in
// order below.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_plate.h"
#include "art/props/slider_track.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "puzzles/tile_board.h"
#include "rooms/room19_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places19;

constexpr Color kTargetRed = rgb(0xC8322B), kTargetWhite = rgb(0xF4EFE6);
constexpr Color kInk = rgb(0x1E2326), kPaper = rgb(0xF3EAD2);

// The target on the wall: rings of red and white round a gold middle.
void target(Canvas& c, const Rect& r) {
  const double cx = r.centreX(), cy = r.centreY(), radius = r.w / 2;
  for (int ring = 0; ring < 5; ++ring) {
    circlePath(c, cx, cy, radius * (1 - ring * 0.2));
    c.fillAndStroke(ring % 2 == 0 ? kTargetRed : kTargetWhite, rgb(0x5A1612), 2);
  }
  circlePath(c, cx, cy, radius * 0.12);
  c.fill(rgb(0xE8B530));
}

// The six pictures of the wardrobe drawer's buttons, button k's picture, each in its own
// colour so a player tells them apart at a glance.
void orderPicture(Canvas& c, int k, const Rect& r) {
  const double cx = r.centreX(), cy = r.centreY(), s = std::min(r.w, r.h) * 0.36;
  switch (k) {
    case 1:  // a sun
      for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * kPi / 4;
        line(c, {cx + std::cos(a) * s * 0.7, cy + std::sin(a) * s * 0.7},
             {cx + std::cos(a) * s * 1.1, cy + std::sin(a) * s * 1.1}, rgb(0xF2A81D), s * 0.14);
      }
      circlePath(c, cx, cy, s * 0.55);
      c.fill(rgb(0xF7C63A));
      break;
    case 2:  // a moon
      circlePath(c, cx, cy, s);
      c.fill(rgb(0x6C8FD6));
      circlePath(c, cx + s * 0.45, cy - s * 0.2, s * 0.85);
      c.fill(rgb(0x20262B));
      break;
    case 3:  // a star
      c.moveTo(cx, cy - s);
      for (int point = 1; point < 10; ++point) {
        const double a = -kPi / 2 + point * kPi / 5, rr = point % 2 ? s * 0.42 : s;
        c.lineTo(cx + std::cos(a) * rr, cy + std::sin(a) * rr);
      }
      c.closePath();
      c.fill(rgb(0xF0D54A));
      break;
    case 4:  // a heart
      c.moveTo(cx, cy + s);
      c.curveTo(cx - s * 1.4, cy, cx - s * 0.6, cy - s * 1.1, cx, cy - s * 0.35);
      c.curveTo(cx + s * 0.6, cy - s * 1.1, cx + s * 1.4, cy, cx, cy + s);
      c.closePath();
      c.fill(rgb(0xE0405A));
      break;
    case 5:  // a leaf
      c.moveTo(cx - s, cy + s * 0.6);
      c.curveTo(cx - s, cy - s * 0.8, cx + s * 0.4, cy - s, cx + s, cy - s * 0.9);
      c.curveTo(cx + s * 0.8, cy + s * 0.2, cx, cy + s * 0.9, cx - s, cy + s * 0.6);
      c.closePath();
      c.fill(rgb(0x4FA34A));
      break;
    default:  // a drop
      c.moveTo(cx, cy - s);
      c.curveTo(cx + s * 0.2, cy - s * 0.4, cx + s * 0.8, cy, cx + s * 0.75, cy + s * 0.35);
      c.curveTo(cx + s * 0.7, cy + s, cx - s * 0.7, cy + s, cx - s * 0.75, cy + s * 0.35);
      c.curveTo(cx - s * 0.8, cy, cx - s * 0.2, cy - s * 0.4, cx, cy - s);
      c.closePath();
      c.fill(rgb(0x3AB6D9));
  }
}

// The tablet's picture: the chest's sliders above, as their handles must stand, and below the
// six pictures in the order they are pressed, left to right with arrows between.
void tabletPicture(Canvas& c, const Rect& board) {
  fillRect(c, board, vertical(board, rgb(0xE9E4D8), rgb(0xC9C1AE)));
  const Palette& p = roomPalette("19");
  sliderPanel(c, part(board, 0.2, 0.05, 0.6, 0.5), p, static_cast<int>(kSliderSteps) + 1,
              clueReading(room19(), "s19_enter1"));
  const double w = board.w / 6.6;
  for (int k = 1; k <= 6; ++k) {
    const Rect cell{board.x + (k - 1) * w * 1.1 + w * 0.1, board.y + board.h * 0.64, w, w};
    fillRoundRect(c, cell, w * 0.15, rgb(0x20262B));
    orderPicture(c, k, inset(cell, w * 0.1));
    if (k < 6) {
      const double y = cell.centreY(), x = cell.x + cell.w;
      fillPolygon(c, {{x + 2, y - 8}, {x + w * 0.1 - 1, y}, {x + 2, y + 8}}, kInk);
    }
  }
}

void tile(Canvas& c, const Piece& p) {
  boardTile(c, p.at, tabletPicture);
}
void boardSolved(Canvas& c, const Piece&) {
  const Rect body = inset(TileBoard::kBoardAt, -36, -30);
  roundRectPath(c, body, 30);
  c.fillAndStroke(rgb(0x2E3338), rgb(0x0E1012), 3);
  tabletPicture(c, TileBoard::kBoardAt);
}
void tabBoard(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
}

// The tablet as it lies on the chest and rides in the bar: a dark frame, its screen lit with the
// picture in pieces.
void tab(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 160, 110, [&] {
    roundRectPath(c, {4, 4, 152, 102}, 14);
    c.fillAndStroke(rgb(0x2E3338), rgb(0x0E1012), 2);
    const Rect screen{16, 14, 128, 82};
    fillRect(c, screen, vertical(screen, rgb(0x3C7FB0), rgb(0x16405E)));
    for (int k = 0; k < 4; ++k)
      fillRect(c, {26.0 + k * 28, 34, 22, 22}, k % 2 ? rgb(0xF7C63A) : rgb(0xE0405A));
  });
}

// The bow and its arrow are two things and look it: the bow strung and empty, the arrow alone,
// and the bow with the arrow laid on its string once they are put together.
constexpr Color kLimb = rgb(0xB0712F), kString = rgb(0xC9D3D8), kShaft = rgb(0xD9B77A);

// An arrow from its nock at (x0, y) to its point at x1, s the size of its head.
void arrowShape(Canvas& c, double x0, double x1, double y, double s) {
  line(c, {x0, y}, {x1 - s * 2, y}, darker(kShaft, 0.45), s * 0.8);
  line(c, {x0, y}, {x1 - s * 2, y}, kShaft, s * 0.45);
  fillPolygon(c, {{x1 - s * 2.6, y - s}, {x1, y}, {x1 - s * 2.6, y + s}}, rgb(0x9AA4AA));
  for (double side : {-1.0, 1.0})
    fillPolygon(c,
                {{x0, y},
                 {x0 + s * 1.2, y + side * s * 1.1},
                 {x0 + s * 3.2, y + side * s * 1.1},
                 {x0 + s * 2.4, y}},
                rgb(0xD7263D));
}

// The bow upright in a 150 x 170 design, its back to the right; fitted, its string drawn back
// to the arrow's nock and the arrow's point clear of the grip.
void bowShape(Canvas& c, bool fitted) {
  const Point top{40, 8}, bottom{40, 162}, nock{fitted ? 14.0 : 40.0, 85};
  for (const auto& [paint, width] : {std::pair{darker(kLimb, 0.45), 14.0}, {kLimb, 9.0}}) {
    c.moveTo(top.x, top.y);
    c.curveTo(140, 30, 140, 140, bottom.x, bottom.y);
    c.stroke(paint, width);
  }
  line(c, {115, 70}, {115, 100}, rgb(0x4A2414), 16);  // the grip, at the limb's middle
  line(c, top, nock, kString, 2.5);
  line(c, nock, bottom, kString, 2.5);
  if (fitted) arrowShape(c, nock.x, 148, nock.y, 8);
}

template <bool fitted>
void bowDesign(Canvas& c) {
  bowShape(c, fitted);
}

// The arrow lies flat, a little aslant, as the keys do.
void arrow(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 200, 80, [&] {
    c.translate(100, 40);
    c.rotate(-0.2);
    arrowShape(c, -94, 94, 0, 10);
  });
}

// The laser is a slim pen with its red beam lit, a thing that cuts, not a torch.
void laser(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 140, 90, [&] {
    c.translate(70, 45);
    c.rotate(-0.35);
    const Rect pen{-64, -12, 90, 24};
    roundRectPath(c, pen, 10);
    c.fillAndStroke(vertical(pen, rgb(0xA9B3B9), rgb(0x3B4247)), kInk, 2.5);
    fillPolygon(c, {{26, -9}, {40, -4}, {40, 4}, {26, 9}}, rgb(0x2E3338));
    circlePath(c, -30, 0, 6);
    c.fill(rgb(0xE0302A));
    line(c, {40, 0}, {64, 0}, rgb(0xFF3B30, 0.3), 14);
    line(c, {40, 0}, {64, 0}, rgb(0xFF5A4A), 4);
    circlePath(c, 64, 0, 6);
    c.fill(rgb(0xFF2A1E));
  });
}

// The wardrobe's lock, below its knobs: key1 is used there, so a keyhole shows where, in key1's
// steel, where the door's is brass like key2.
void wardrobeLock(Canvas& c, const Rect& wardrobe, const Palette& p) {
  Palette steel = p;
  steel.metal = kSteelKey;
  keyhole(c, wardrobe.centreX(), wardrobe.y + wardrobe.h * 0.6, wardrobe.w * 0.05, steel);
}

// A drawer that only its lock opens carries the lock's plate on its front, far and near alike.
void drawerLock(Canvas& c, const Rect& front, const Palette& p) {
  lockPlate(c,
            {front.centreX() - front.w * 0.1, front.centreY() - front.h * 0.15, front.w * 0.2,
             front.h * 0.3},
            p);
}

// --- the views ---

void wall(Canvas& c, const Palette& p, double floorY) {
  straightWall(c, kViewArea, floorY, p);
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  wall(c, p, kFloor);
  target(c, kTarget);
  for (const Rect& r : {kChestFar, kDeskFar}) {
    chest(c, r, p, 2);
    drawerLock(c, chestDrawer(r, 2, 1), p);
  }
  door(c, kDoorFar, p, DoorForm::kLocked);
  exitSign(c, {kDoorFar.x + 50, kDoorFar.y - 34, 80, 26}, 14);
  wardrobe(c, kWardrobeFar, p, false);
  wardrobeLock(c, kWardrobeFar, p);
  drawer(c, kWardrobeDrawerFar, p, false);
  drawerLock(c, kWardrobeDrawerFar, p);
  finishView(c);
}

// The chest and the desk near: the body, then its two drawers, `open` 0 none, 1 the upper,
// 2 the lower. The chest's lower drawer and the desk's lower drawer each carry their lock.
template <bool desk, int open>
void cabinet(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  wall(c, p, 700);
  if (desk) target(c, {120, 110, 180, 180});
  chest(c, kCabinet, p, 0);
  drawer(c, kLowerDrawer, p, open == 2);
  drawer(c, kUpperDrawer, p, open == 1);
  if (open != 2) drawerLock(c, kLowerDrawer, p);
  finishView(c);
}

template <int open>
void wardrobeView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  wall(c, p, 700);
  if (open == 1) {
    emptyWardrobe(c, kWardrobe, p);
    fillRect(c, kLeftDoorOpen, vertical(kLeftDoorOpen, darker(p.wood, 0.1), darker(p.wood, 0.3)));
    fillRect(c, kRightDoorOpen, vertical(kRightDoorOpen, darker(p.wood, 0.1), darker(p.wood, 0.3)));
  } else {
    wardrobe(c, kWardrobe, p, false);
    wardrobeLock(c, kWardrobe, p);
  }
  drawer(c, kFootDrawer, p, open == 2);
  if (open != 2) drawerLock(c, kFootDrawer, p);
  finishView(c);
}

void doorView(Canvas& c, const Piece& piece) {
  wall(c, piece.palette, 700);
  door(c, kDoorNear, piece.palette, DoorForm::kLocked);
  finishView(c);
}

void sliderLock(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, piece.palette.wood, darker(piece.palette.wood, 0.4)));
  sliderPlate(c, {280, 100, 600, 380}, piece.palette);
  for (int k = 1; k <= 3; ++k) {
    const Rect s = slider(k);
    sliderTrack(c, {s.x, kSliderEnd, s.w, kSliderStart - kSliderEnd + s.h}, kSliderSteps + 1, -1,
                kInk, s.h);
  }
  finishView(c);
}

void digitLock(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, piece.palette.wood, darker(piece.palette.wood, 0.4)));
  lockPlate(c, {280, 160, 600, 280}, piece.palette);
  finishView(c);
}

void orderLock(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, piece.palette.wood, darker(piece.palette.wood, 0.4)));
  lockPlate(c, {270, 130, 620, 410}, piece.palette);
  for (int k = 1; k <= 6; ++k) {
    const Rect b = orderButton(k);
    fillRoundRect(c, b, 24, rgb(0x20262B));
    orderPicture(c, k, inset(b, 20));
  }
  finishView(c);
}

// A button just pressed: its frame lights amber round its picture.
void orderLit(Canvas& c, const Piece& p) {
  roundRectPath(c, inset(p.at, 4), 22);
  c.stroke(rgb(0xFFB13B), 8);
}

// --- the close-ups: each thing large on the card, drawn from its glyph, with what it became ---

void glyph(Canvas& c, const Rect& at, std::string_view g) {
  c.text(g, at, {.size = std::min(at.w, at.h) * 0.7});
}

constexpr std::string_view glyphOf(char kind) {
  switch (kind) {
    case 's':
      return "🥪";
    case 'g':
      return "👜";
    default:
      return "🐷";
  }
}

// The drum's head is a little target, ringed like the one on the wall, so the drum reads as the
// thing the bow is for.
void drumShape(Canvas& c) {
  const double cx = 80, top = 54, bottom = 104, rx = 66, ry = 26;
  const Color hoop = rgb(0x8FCBE3), edge = rgb(0x5A1612);
  const Paint shell = horizontal({cx - rx, top, rx * 2, 1}, rgb(0xE0483A), rgb(0xA32A20));
  ellipsePath(c, cx, bottom + 6, rx, ry);
  c.fillAndStroke(hoop, darker(hoop, 0.45), 2);
  ellipsePath(c, cx, bottom, rx, ry);
  c.fill(shell);
  fillRect(c, {cx - rx, top, rx * 2, bottom - top}, shell);
  for (int k = 0; k <= 4; ++k) {
    const double x = cx - rx * 0.75 + k * rx * 0.375;
    line(c, {x, top + ry}, {x, bottom + ry * 0.6}, rgb(0xF4EFE6), 3);
  }
  for (int ring = 0; ring < 5; ++ring) {
    ellipsePath(c, cx, top, rx * (1 - ring * 0.2), ry * (1 - ring * 0.2));
    if (ring == 0)
      c.fillAndStroke(kTargetRed, hoop, 6);
    else
      c.fillAndStroke(ring % 2 == 0 ? kTargetRed : kTargetWhite, edge, 1.5);
  }
  ellipsePath(c, cx, top, rx * 0.12, ry * 0.12);
  c.fill(rgb(0xE8B530));
  for (const auto& [from, to] : {std::pair{Point{6, 6}, Point{34, 52}}, {{154, 6}, {126, 52}}}) {
    line(c, from, to, rgb(0x5A3418), 8);
    line(c, from, to, rgb(0xC08040), 5);
  }
}

// Cut, shot or broken open: a dark hole torn in the thing drawn in r, where what it held shows.
// The bar draws the same hole, so the item's picture tells it has been opened.
void hole(Canvas& c, const Rect& r) {
  const double g = std::min(r.w, r.h) * 0.7;
  ellipsePath(c, r.centreX(), r.centreY() + g * 0.07, g * 0.465, g * 0.25);
  c.fillAndStroke(rgb(0x2A1C14), rgb(0x120A06), std::max(1.5, g / 70));
}

void thing(Canvas& c, const Rect& r, char kind, bool opened) {
  if (kind == 'd')
    inDesign(c, r, 160, 140, [&] { drumShape(c); });
  else
    glyph(c, r, glyphOf(kind));
  if (opened) hole(c, r);
}

template <char kind, bool opened>
void thing(Canvas& c, const Piece& p) {
  thing(c, p.at, kind, opened);
}

template <char kind, bool opened>
void card(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
  thing(c, kCard, kind, opened);
}

void hintNote(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
  fillRect(c, kHintPaper, kPaper);
  c.text(clueReading(room19(), "s19_enter2"), inset(kHintPaper, 30, 120),
         {.size = 180, .bold = true, .color = kInk});
}

const Look kLooks[] = {
    {"room19-main", main},
    {"room19-chest", cabinet<false, 0>},
    {"room19-chest-upper", cabinet<false, 1>},
    {"room19-chest-lower", cabinet<false, 2>},
    {"room19-desk", cabinet<true, 0>},
    {"room19-desk-upper", cabinet<true, 1>},
    {"room19-desk-lower", cabinet<true, 2>},
    {"room19-wardrobe", wardrobeView<0>},
    {"room19-wardrobe-open", wardrobeView<1>},
    {"room19-wardrobe-drawer", wardrobeView<2>},
    {"room19-door", doorView},
    {"room19-slider-lock", sliderLock},
    {"room19-digit-lock", digitLock},
    {"room19-order-lock", orderLock},
    {"order-lit", orderLit},
    {"tab-board", tabBoard},
    {"tile", tile},
    {"board-solved", boardSolved},
    {"tab", tab},
    {"bag", thing<'g', false>},
    {"bag2", thing<'g', true>},
    {"drum", thing<'d', false>},
    {"drum2", thing<'d', true>},
    {"pig2", thing<'p', true>},
    {"bow", flat<bowDesign<false>, 150, 170>},
    {"bow2", flat<bowDesign<true>, 150, 170>},
    {"arrow", arrow},
    {"laser", laser},
    {"sandwitch-whole", card<'s', false>},
    {"sandwitch-open", card<'s', true>},
    {"bow-unstrung", onCard<bowDesign<false>, 150, 170, kCard>},
    {"bow-fitted", onCard<bowDesign<true>, 150, 170, kCard>},
    {"bag-whole", card<'g', false>},
    {"bag-cut", card<'g', true>},
    {"bag-open", card<'g', true>},
    {"pig-whole", card<'p', false>},
    {"pig-broken", card<'p', true>},
    {"drum-whole", card<'d', false>},
    {"drum-shot", card<'d', true>},
    {"hint-note-19", hintNote},
};

}  // namespace

std::span<const Look> room19Looks() {
  return kLooks;
}

}  // namespace art
