// Room 14: a farmhouse kitchen in cream and cornflower blue, a mouse's crate on its table. Along
// the far wall stand the mug tree, the cooker, the chest of drawers with its covered dish, the
// two-door closet and the exit door; the table stands in front. The blue tiles on the wall above
// the chest, small and large, are the bottom drawer's lock: its three squares grow to their
// sizes. The recipe from the dish gives the closet's three digits.
#include <algorithm>
#include <string>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "rooms/room14_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places14;

constexpr Color kEnamel = rgb(0xF1EEE6), kEnamelLine = rgb(0x8E8A80), kIron = rgb(0x2E2E32);
constexpr Color kFlame = rgb(0x4FA3F0), kFlameCore = rgb(0xFFE38A);
constexpr Color kTile = rgb(0x3F8FB5), kTileLine = rgb(0x1F4F66);
constexpr Color kPaper = rgb(0xF6EEDC), kInk = rgb(0x2A2630);
constexpr Color kMilk = rgb(0xFBFBF6), kCheese = rgb(0xF2C94C), kCheeseRind = rgb(0xC9962A);
constexpr Color kMouse = rgb(0x8A8C92);

// Draws an item's own picture (the bar's) into r, as the room's table names it.
void itemIn(Canvas& c, std::string_view item, const Rect& r, const Palette& p,
            const DisplayObject& object) {
  if (const Look* look = findLook(item, "14")) look->draw(c, {item, object, r, p});
}

// --- the far wall's pieces, each in its own rectangle at any scale ---

// The mug tree: a turned post on a round foot, pegs to either side.
void mugTree(Canvas& c, const Rect& r, const Palette& p) {
  const double cx = r.centreX(), w = r.w;
  floorShadow(c, cx, r.y + r.h, w * 0.4, w * 0.06);
  fillRoundRect(c, {cx - w * 0.3, r.y + r.h - w * 0.1, w * 0.6, w * 0.1}, w * 0.04,
                vertical(r, p.wood, p.woodDark));
  fillRoundRect(c, {cx - w * 0.04, r.y, w * 0.08, r.h - w * 0.08}, w * 0.03,
                horizontal(r, p.woodDark, p.wood));
  for (int k = 0; k < 3; ++k) {
    const double y = r.y + r.h * (0.15 + 0.2 * k);
    const double side = k % 2 ? -1 : 1;
    line(c, {cx, y + w * 0.06}, {cx + side * w * 0.32, y}, p.woodDark, w * 0.035);
  }
}

// The cooker: white enamel, a black hob with one burner, its knob on the front.
void cooker(Canvas& c, const Rect& r, const Rect& hob, const Rect& knob) {
  dropShadow(c, r, 8, 5, 0.3);
  fillRoundRect(c, r, 8, vertical(r, kEnamel, darker(kEnamel, 0.12)));
  roundRectPath(c, r, 8);
  c.stroke(kEnamelLine, 2);
  fillRoundRect(c, hob, 6, kIron);
  const double br = hob.h * 0.32;
  ellipsePath(c, hob.centreX(), hob.centreY(), br * 2, br);
  c.stroke(rgb(0x6A6A70), hob.h * 0.06);
  const Rect oven = {r.x + r.w * 0.1, hob.y + hob.h + r.h * 0.08, r.w * 0.8, r.h * 0.42};
  if (oven.y + oven.h < r.y + r.h) {
    fillRoundRect(c, oven, 6, darker(kEnamel, 0.2));
    fillRoundRect(c, inset(oven, oven.w * 0.12, oven.h * 0.18), 4, rgb(0x3A3A44));
  }
  circlePath(c, knob.centreX(), knob.centreY(), knob.w * 0.4);
  c.fillAndStroke(kIron, rgb(0x111111), 2);
  line(c, {knob.centreX(), knob.centreY()}, {knob.centreX(), knob.y + knob.h * 0.18}, kEnamel,
       knob.w * 0.08);
}

void flame(Canvas& c, const Rect& hob) {
  const double cx = hob.centreX(), y = hob.centreY();
  for (int k = -4; k <= 4; ++k) {
    const double x = cx + k * hob.w * 0.07;
    fillPolygon(c, {{x - 10, y}, {x, y - hob.h * 0.35}, {x + 10, y}}, kFlame);
    fillPolygon(c, {{x - 4, y}, {x, y - hob.h * 0.16}, {x + 4, y}}, kFlameCore);
  }
}

// The chest: a body with three drawers; `open` pulls one out (0: none).
void chestBody(Canvas& c, const Rect& body, const Palette& p) {
  dropShadow(c, body, 6, 6, 0.3);
  fillRect(c, body, vertical(body, p.wood, p.woodDark));
  fillRect(c, {body.x - 8, body.y - 12, body.w + 16, 14}, p.woodDark);
}

// Drawers 2 and 3 show what holds them shut before a player tries them: a keyhole on the
// middle one, the three wells of its size lock on the bottom one.
void drawerLock(Canvas& c, const Rect& front, int k) {
  const double h = front.h * 0.42, cx = front.x + front.w * 0.82, cy = front.centreY();
  const Color brass = rgb(0xE2B04A), hole = rgb(0x1A120C);
  if (k == 2) {
    const Rect plate{cx - h * 0.3, cy - h * 0.5, h * 0.6, h};
    fillRoundRect(c, plate, h * 0.12, vertical(plate, lighter(brass, 0.2), darker(brass, 0.2)));
    circlePath(c, cx, cy - h * 0.12, h * 0.12);
    c.fill(hole);
    fillPolygon(c,
                {{cx - h * 0.06, cy - h * 0.05},
                 {cx + h * 0.06, cy - h * 0.05},
                 {cx + h * 0.1, cy + h * 0.3},
                 {cx - h * 0.1, cy + h * 0.3}},
                hole);
  } else if (k == 3) {  // kept narrow enough to clear the pull on the far view's small chest
    const double s = std::min(h, front.w * 0.09), x = front.x + front.w * 0.84;
    const Rect plate{x - s, cy - s * 0.4, s * 2, s * 0.8};
    fillRoundRect(c, plate, s * 0.12, vertical(plate, lighter(brass, 0.2), darker(brass, 0.2)));
    for (int w = 0; w < 3; ++w) {
      rectPath(c, {plate.x + s * (0.14 + 0.62 * w), cy - s * 0.24, s * 0.48, s * 0.48});
      c.fillAndStroke(rgb(0xE8E2D4), darker(brass, 0.45), std::max(1.0, s * 0.05));
    }
  }
}
void chestDrawer(Canvas& c, const Rect& r, int k, const Palette& p, bool open) {
  drawer(c, r, p, open);
  drawerLock(c, drawerFront(r, open), k);
}

// A covered dish: an oval platter under a domed lid.
void dish(Canvas& c, const Rect& r, bool lidOn) {
  ellipsePath(c, r.centreX(), r.y + r.h * 0.85, r.w * 0.5, r.h * 0.15);
  c.fillAndStroke(kEnamel, kEnamelLine, 2);
  if (!lidOn) return;
  c.save();
  ellipsePath(c, r.centreX(), r.y + r.h * 0.85, r.w * 0.42, r.h * 0.8);
  c.clip();
  fillRect(c, {r.x, r.y, r.w, r.h * 0.85}, vertical(r, lighter(kTile, 0.5), kTile));
  c.restore();
  circlePath(c, r.centreX(), r.y + r.h * 0.08, r.h * 0.08);
  c.fillAndStroke(kTileLine, kTileLine, 1);
}
void dishLid(Canvas& c, const Rect& r) {  // upside down on the chest
  c.save();
  ellipsePath(c, r.centreX(), r.y + r.h * 0.3, r.w * 0.42, r.h * 0.7);
  c.clip();
  fillRect(c, {r.x, r.y + r.h * 0.3, r.w, r.h}, vertical(r, kTile, lighter(kTile, 0.4)));
  c.restore();
}

// The tiles above the chest: the drawer's three squares as they must stand, top edges in line,
// each as large against the well as the lock's square at its end size.
void clueTiles(Canvas& c, const Zoom& seen) {
  const std::string_view reads = clueReading(room14(), "s14_enter1");
  for (int k = 1; k <= 3 && k <= static_cast<int>(reads.size()); ++k) {
    const Rect spot = seen(plateSpot(k));
    const int step = reads[k - 1] - '0';
    const double side =
        spot.w * (kSizeStart + step * (kSizeEnd - kSizeStart) / double(kSizeSteps)) / kSizeEnd;
    const Rect tile{spot.x, spot.y, side, side};
    roundRectPath(c, tile, std::min(8.0, side * 0.2));
    c.fillAndStroke(vertical(tile, lighter(kTile, 0.2), darker(kTile, 0.2)), kTileLine, 2.5);
  }
}

// The closet: two doors side by side; `open` swings one out (0: none).
void twoDoorCloset(Canvas& c, const Rect& left, const Rect& right, const Rect& leftSwung,
                   const Rect& rightSwung, const Palette& p, int open) {
  const Rect body{left.x - 10, left.y - 14, right.x + right.w - left.x + 20, left.h + 28};
  dropShadow(c, body, 6, 6, 0.3);
  fillRect(c, body, vertical(body, p.woodDark, darker(p.woodDark, 0.2)));
  for (int k = 1; k <= 2; ++k) {
    const Rect d = k == 1 ? left : right;
    if (open == k) {
      fillRect(c, d, rgb(0x3A2A1E));
      for (int s = 1; s <= 2; ++s)
        fillRect(c, {d.x, d.y + d.h * s / 3.0 + 20, d.w, 10}, p.wood);
      const Rect leaf = k == 1 ? leftSwung : rightSwung;
      fillRect(c, leaf, horizontal(leaf, p.wood, lighter(p.wood, 0.15)));
      rectPath(c, leaf);
      c.stroke(p.woodDark, 2);
      continue;
    }
    fillRect(c, d, vertical(d, lighter(p.wood, 0.08), p.wood));
    rectPath(c, inset(d, d.w * 0.1, d.h * 0.06));
    c.stroke(p.woodDark, 2);
    const double hx = k == 1 ? d.x + d.w * 0.88 : d.x + d.w * 0.12;
    circlePath(c, hx, d.centreY(), d.w * 0.03);
    c.fill(p.metal);
  }
}

// The closet's three-digit lock, on its right-hand door.
void digitPad(Canvas& c, const Rect& r, std::string_view digits) {
  fillRoundRect(c, r, r.h * 0.15, rgb(0x2A2A30));
  for (int k = 0; k < 3; ++k) {
    const Rect cell{r.x + r.w * (0.06 + 0.31 * k), r.y + r.h * 0.2, r.w * 0.26, r.h * 0.6};
    fillRect(c, cell, kEnamel);
    c.text(digits.substr(k, 1), cell, {.size = cell.h * 0.8, .bold = true, .color = kInk});
  }
}
void closetLockSet(Canvas& c, const Piece& piece) {
  digitPad(c, piece.at, clueReading(room14(), "s14_enter2"));
}

// The kitchen table and the mouse's crate on it, with its round door.
void tableTop(Canvas& c, const Rect& r, const Palette& p) {
  const double legs = r.h * 0.7;
  fillRect(c, {r.x + r.w * 0.05, r.y + r.h * 0.2, r.w * 0.05, legs}, p.woodDark);
  fillRect(c, {r.x + r.w * 0.9, r.y + r.h * 0.2, r.w * 0.05, legs}, p.woodDark);
  fillRect(c, {r.x, r.y, r.w, r.h * 0.2}, vertical(r, lighter(p.wood, 0.1), p.wood));
  fillRect(c, {r.x, r.y + r.h * 0.16, r.w, r.h * 0.05}, p.woodDark);
}
enum class CrateForm { kShut, kFed, kOpen };
void mouseCrate(Canvas& c, const Rect& r, const Palette& p, CrateForm form) {
  crate(c, r, p, form == CrateForm::kOpen ? BoxForm::kOpen : BoxForm::kClosed);
  const double hr = r.h * 0.14;
  circlePath(c, r.x + r.w * 0.3, r.y + r.h * 0.8 - hr, hr);
  c.fill(rgb(0x1A120C));
  if (form == CrateForm::kShut) {  // two eyes in the dark: somebody small lives in there
    for (double side : {-1.0, 1.0}) {
      circlePath(c, r.x + r.w * 0.3 + side * hr * 0.3, r.y + r.h * 0.8 - hr * 1.1, hr * 0.13);
      c.fill(rgb(0xE8E2D4));
    }
  }
  if (form == CrateForm::kFed) {  // the mouse at its door, crumbs before it
    ellipsePath(c, r.x + r.w * 0.3, r.y + r.h * 0.8 - hr * 0.6, hr * 0.8, hr * 0.55);
    c.fill(kMouse);
    circlePath(c, r.x + r.w * 0.3 - hr * 0.5, r.y + r.h * 0.8 - hr * 1.2, hr * 0.3);
    c.fill(lighter(kMouse, 0.3));
    for (int k = 0; k < 4; ++k)
      fillRect(c, {r.x + r.w * (0.05 + 0.08 * k), r.y + r.h * 0.95, 5, 4}, kCheese);
  }
}

// The whole far wall, as the main view sees it.
void farWall(Canvas& c, const Palette& p) {
  straightWall(c, kViewArea, kFloor, p);
  for (double x = 200; x < 620; x += 28)  // the splashback's tiles behind cooker and chest
    for (double y = 270; y < 340; y += 28) {
      rectPath(c, {x, y, 26, 26});
      c.fillAndStroke(lighter(kTile, 0.65), lighter(kTile, 0.3), 1);
    }
  clueTiles(c, kChestWallFar);
  mugTree(c, kTree, p);
  // The knob where the cooker's own view has it, scaled down.
  cooker(c, kCooker, {kCooker.x + 10, kCooker.y + 8, kCooker.w - 20, 34},
         {kCooker.x + kCooker.w * 0.81, kCooker.y + kCooker.h * 0.6, 31, 31});
  chestBody(c, kChest, p);
  for (int k = 1; k <= 3; ++k)
    chestDrawer(c, {kChest.x + 12, kChest.y + 14 + (k - 1) * 88.0, kChest.w - 24, 78}, k, p, false);
  dish(c, kDishOnChest, true);
  twoDoorCloset(c, {kCloset.x, kCloset.y, kCloset.w / 2 - 2, kCloset.h},
                {kCloset.x + kCloset.w / 2 + 2, kCloset.y, kCloset.w / 2 - 2, kCloset.h}, kCloset,
                kCloset, p, 0);
  digitPad(c, kClosetLockFar, "000");
  door(c, kDoor, p, DoorForm::kLocked);
  exitSign(c, {kDoor.x + 60, kDoor.y - 34, 80, 26}, 15);
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  farWall(c, p);
  tableTop(c, kKitchenTable, p);
  ellipsePath(c, kPlateOnTable.centreX(), kPlateOnTable.centreY(), kPlateOnTable.w / 2,
              kPlateOnTable.h / 2);
  c.fillAndStroke(kEnamel, kEnamelLine, 1.5);
  mouseCrate(c, kCrateOnTable, p, CrateForm::kShut);
  litByLamp(c, {.x = 580, .drop = 30, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

// --- the near views ---

void treeView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 680, p);
  fillRect(c, {200, 660, 760, 60}, vertical({0, 660, 1, 60}, p.wood, p.woodDark));  // its stand
  mugTree(c, {kTreeNear.x, kTreeNear.y, kTreeNear.w, 540}, p);
  finishLitView(c, p);
}

template <bool lit>
void cookerView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 700, p);
  for (double x = 0; x < 1160; x += 64)
    for (double y = 80; y < 300; y += 64) {
      rectPath(c, {x, y, 62, 62});
      c.fillAndStroke(lighter(kTile, 0.65), lighter(kTile, 0.3), 1.5);
    }
  cooker(c, {kHob.x - 40, kHob.y - 20, kHob.w + 80, 420}, kHob, kKnob);
  if (lit) flame(c, kHob);
  finishLitView(c, p);
}

void chestWall(Canvas& c, const Palette& p) {
  straightWall(c, kViewArea, 700, p);
  clueTiles(c, {});
  chestBody(c, kChestNear, p);
}
template <int open>
void chestView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  chestWall(c, p);
  for (int k = 1; k <= 3; ++k)
    if (k != open) chestDrawer(c, drawerSpot(k), k, p, false);
  dish(c, kDish, true);
  if (open) chestDrawer(c, drawerSpot(open), open, p, true);
  finishLitView(c, p);
}
void dishView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  chestWall(c, p);
  for (int k = 1; k <= 3; ++k)
    chestDrawer(c, drawerSpot(k), k, p, false);
  dish(c, kDish, false);
  dishLid(c, kDishLid);
  finishLitView(c, p);
}

template <int open>
void closetView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 680, p);
  chestBody(c, {-300, 320, 420, 400}, p);  // the chest's end, at the left edge
  twoDoorCloset(c, closetDoor(1), closetDoor(2), closetDoorSwung(1), closetDoorSwung(2), p, open);
  if (open != 2) digitPad(c, kClosetLock, "000");
  finishLitView(c, p);
}

// The drawer's lock: a brass plate with three square wells.
void sizeLockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  fillRect(c, kViewArea, vertical(kViewArea, p.wood, p.woodDark));
  const Rect plate{260, 160, 640, 360};
  dropShadow(c, plate, 24, 8, 0.45);
  fillRoundRect(c, plate, 24, vertical(plate, rgb(0xF4D37A), rgb(0xC99A2E)));
  for (int k = 1; k <= 3; ++k) {
    roundRectPath(c, inset(sizeWell(k), -8), 10);
    c.fillAndStroke(rgb(0xE8E2D4), rgb(0x7A5A14), 3);
  }
  finishView(c);
}

void wheelsView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  fillRect(c, kViewArea, vertical(kViewArea, p.wood, p.woodDark));
  const Rect plate{270, 150, 620, 360};
  dropShadow(c, plate, 24, 8, 0.45);
  fillRoundRect(c, plate, 24, rgb(0x2A2A30));
  finishView(c);
}

void tableView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 440, p);
  tableTop(c, {120, 520, 920, 400}, p);
  ellipsePath(c, kPlateNear.centreX(), kPlateNear.y + kPlateNear.h * 0.8, kPlateNear.w * 0.5,
              kPlateNear.h * 0.2);
  c.fillAndStroke(kEnamel, kEnamelLine, 2);
  finishLitView(c, p);
}
template <CrateForm form>
void crateOnTable(Canvas& c, const Piece& piece) {
  mouseCrate(c, piece.at, piece.palette, form);
}

void doorView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 700, p);
  twoDoorCloset(c, {-250, 130, 200, 560}, {-46, 130, 200, 560}, {}, {}, p, 0);
  door(c, kDoorNear, p, DoorForm::kLocked);
  tableTop(c, {kTableCorner.x + kTableCorner.w - 500, kTableCorner.y + 10, 500, 300}, p);
  finishLitView(c, p);
}

// --- the room's own items: the blue mug, the pan, the cheese board ---

void mugShape(Canvas& c, bool milk) {  // 100 x 90
  const Rect body{10, 10, 64, 76};
  ellipsePath(c, 80, 46, 16, 20);
  c.stroke(kTileLine, 9);
  fillRoundRect(c, body, 10, horizontal(body, kTile, lighter(kTile, 0.3)));
  fillRect(c, {10, 50, 64, 8}, kEnamel);
  ellipsePath(c, 42, 12, 32, 8);
  c.fillAndStroke(milk ? kMilk : rgb(0x1F3F52), kTileLine, 2);
  if (milk) {  // the bow of the key at its bottom, glinting through the milk
    ellipsePath(c, 50, 12, 7, 3.5);
    c.stroke(rgb(0xD9A43A), 2.5);
  }
}
void mugEmptyShape(Canvas& c) {
  mugShape(c, false);
}
void mugMilkShape(Canvas& c) {
  mugShape(c, true);
}
void panShape(Canvas& c) {  // 160 x 60: a black frying pan seen from a little above
  fillRoundRect(c, {96, 24, 62, 12}, 6, rgb(0xA8743E));
  ellipsePath(c, 50, 32, 48, 24);
  c.fillAndStroke(rgb(0x2E2E32), rgb(0x111114), 3);
  ellipsePath(c, 50, 30, 38, 17);
  c.fill(rgb(0x45454C));
}
// Holes in the round, so that on its board in a drawer or in the bar it reads as cheese, not as
// a lamp's glass.
void cheeseEyes(Canvas& c) {
  const double eyes[][3] = {{66, 38, 7}, {94, 60, 6}, {70, 66, 4.5}, {92, 36, 3.5}, {56, 54, 3}};
  for (const auto& e : eyes) {
    circlePath(c, e[0], e[1], e[2]);
    c.fill(kCheeseRind);
  }
}
void cheeseRound(Canvas& c, bool cut) {  // on the board, 160 x 100
  if (!cut) {
    circlePath(c, 80, 50, 36);
    c.fillAndStroke(kCheese, kCheeseRind, 4);
    cheeseEyes(c);
    return;
  }
  // A wedge cut out towards the right, lying beside the round.
  c.moveTo(80, 50);
  c.arc(80, 50, 36, 0.35, 6.283 - 0.35);
  c.closePath();
  c.fillAndStroke(kCheese, kCheeseRind, 4);
  cheeseEyes(c);
  fillPolygon(c, {{128, 50}, {156, 38}, {156, 62}}, kCheese);
}
void boardShape(Canvas& c, bool cut) {  // 160 x 100
  // A square-ish board with a handle, grained: a long rounded bar read as a torch's body.
  const Paint wood = vertical({0, 20, 1, 76}, rgb(0xC8965E), rgb(0x8E6234));
  fillRoundRect(c, {112, 46, 44, 24}, 10, wood);
  fillRoundRect(c, {4, 18, 124, 80}, 14, wood);
  for (double y : {34.0, 52.0, 70.0, 86.0})
    line(c, {12, y}, {120, y + 2}, withAlpha(rgb(0x6E4A28), 0.35), 1.5);
  circlePath(c, 146, 58, 5);
  c.fill(rgb(0x5E4024));
  cheeseRound(c, cut);
}
void boardWholeShape(Canvas& c) {
  boardShape(c, false);
}
void boardCutShape(Canvas& c) {
  boardShape(c, true);
}
// --- the masks and the close-ups ---

void eggsFried(Canvas& c, const Piece& piece) {
  const Rect& r = piece.at;
  ellipsePath(c, r.centreX(), r.centreY(), r.w * 0.45, r.h * 0.4);
  c.fill(kMilk);
  circlePath(c, r.centreX() - r.w * 0.12, r.centreY(), r.h * 0.2);
  c.fill(rgb(0xF5A623));
  circlePath(c, r.centreX() + r.w * 0.15, r.centreY(), r.h * 0.2);
  c.fill(rgb(0xF5A623));
}
void panWithEggs(Canvas& c, const Piece& piece) {
  itemIn(c, "pan", piece.at, piece.palette, piece.object);
  eggsFried(c, {piece.key,
                piece.object,
                {piece.at.x + piece.at.w * 0.12, piece.at.y + piece.at.h * 0.25, piece.at.w * 0.45,
                 piece.at.h * 0.35},
                piece.palette});
}

// The mug close-ups: the mug large, then brimming, then seen from above with the key inside.
void mugCard(Canvas& c, const Piece& piece, std::string_view item) {
  closeUpCard(c, piece.at);
  itemIn(c, item, kMugCard, piece.palette, piece.object);
}
void mugEmpty(Canvas& c, const Piece& piece) {
  mugCard(c, piece, "mug");
}
void mugMilk(Canvas& c, const Piece& piece) {
  mugCard(c, piece, "mug2");
}
void mugKey(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect rim = inset(kMugCard, 20, 60);
  circlePath(c, rim.centreX(), rim.centreY(), rim.w * 0.5);
  c.fillAndStroke(kMilk, kTile, 28);
}
void boardCard(Canvas& c, const Piece& piece, std::string_view item) {
  closeUpCard(c, piece.at);
  itemIn(c, item, kBoardCard, piece.palette, piece.object);
}
void boardWhole(Canvas& c, const Piece& piece) {
  boardCard(c, piece, "board");
}
void boardCut(Canvas& c, const Piece& piece) {
  boardCard(c, piece, "board2");
}

// The recipe card: three lines, each a big digit beside what it counts, in the lock's order.
void recipe(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect card{340, 120, 480, 560};
  dropShadow(c, card, 10, 6, 0.3);
  fillRoundRect(c, card, 10, kPaper);
  c.text("Omelette", {card.x, card.y + 20, card.w, 60}, {.size = 44, .bold = true, .color = kInk});
  const std::string_view reads = clueReading(room14(), "s14_enter2");
  const std::string_view what[] = {"eggs", "cups of milk", "minutes"};
  for (int k = 0; k < 3 && k < static_cast<int>(reads.size()); ++k) {
    const double y = card.y + 120 + k * 140.0;
    c.text(reads.substr(k, 1), {card.x + 30, y, 120, 120},
           {.size = 110, .bold = true, .color = kTileLine});
    c.text(what[k], {card.x + 160, y + 30, card.w - 180, 60},
           {.size = 40, .align = Align::kLeft, .color = kInk});
  }
}

const Look kLooks[] = {
    {"room14-main", main},
    {"room14-tree", treeView},
    {"room14-cooker", cookerView<false>},
    {"room14-cooker-lit", cookerView<true>},
    {"room14-chest", chestView<0>},
    {"room14-chest-dish", dishView},
    {"room14-chest-drawer1", chestView<1>},
    {"room14-chest-drawer2", chestView<2>},
    {"room14-chest-drawer3", chestView<3>},
    {"room14-size-lock", sizeLockView},
    {"room14-closet", closetView<0>},
    {"room14-closet-door1", closetView<1>},
    {"room14-closet-door2", closetView<2>},
    {"room14-wheels", wheelsView},
    {"room14-table", tableView},
    {"room14-door", doorView},
    {"crate", crateOnTable<CrateForm::kShut>},
    {"crate-fed", crateOnTable<CrateForm::kFed>},
    {"crate-open", crateOnTable<CrateForm::kOpen>},
    {"closet-lock-set", closetLockSet},
    {"eggs-fried", eggsFried},
    {"pan-eggs", panWithEggs},
    {"mug-empty", mugEmpty},
    {"mug-milk", mugMilk},
    {"mug-key", mugKey},
    {"board-whole", boardWhole},
    {"board-cut", boardCut},
    {"recipe", recipe},
    {"mug", standing<mugEmptyShape, 100, 90>},
    {"mug2", standing<mugMilkShape, 100, 90>},
    {"pan", standing<panShape, 160, 60>},
    {"board", flat<boardWholeShape, 160, 100>},
    {"board2", flat<boardCutShape, 160, 100>},
};

}  // namespace

std::span<const Look> room14Looks() {
  return kLooks;
}

}  // namespace art
