// Room 16: a tea room in rose-beige and teal, the last of the game, remembered by its tall dark
// tea rack with three bright caddies standing over the drawer at its foot. Down the room the far
// wall holds the exit door and the rack; at the front the low chest with the tea box on it
// stands at the left and the tea table with the teapot at the right. The far wall is drawn by one
// function through each view's WallView (see room16_places.h). The mug's black band is made to
// change with heat: poured full of hot tea, it glows and shows the box's five letters.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_panel.h"
#include "art/props/lock_plate.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/near_view.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "rooms/room16_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places16;

constexpr Color kRackWood = rgb(0x4A2E22), kRackDark = rgb(0x2C1A12);
constexpr Color kBrass = rgb(0xC9A047), kBrassDark = rgb(0x7A5A1E);
constexpr Color kPorcelain = rgb(0xF7F3EC), kPorcelainShade = rgb(0xC9C2B6);
constexpr Color kBand = rgb(0x23201E);
constexpr Color kWarm = rgb(0xF08A2C), kWarmDeep = rgb(0xC2410F);
constexpr Color kTea = rgb(0x8A4B1C);
constexpr Color kBlank = rgb(0x9A9A9A);
constexpr Color kTeal = rgb(0x3F8C80), kTealDark = rgb(0x245750);

// The colours the drawer's windows want, as the room's clue record writes them.
std::vector<Color> clueColours() {
  return art::clueColours(room16(), "s16_enter2");
}

std::string_view clueWord() {
  return clueReading(room16(), "s16_enter1");
}

// --- the drawer's lock: a brass plate with three windows, grey until solved ---

Rect window(const Rect& lock, int k) {
  return part(lock, 0.08 + k * 0.3, 0.2, 0.24, 0.6);
}

void windowPlate(Canvas& c, const Rect& r, const std::vector<Color>& colours) {
  roundRectPath(c, r, r.h * 0.25);
  c.fillAndStroke(vertical(r, lighter(kBrass, 0.25), kBrassDark), rgb(0x3A2A0E),
                  std::max(1.0, r.h * 0.05));
  for (int k = 0; k < 3; ++k) {
    const Rect w = window(r, k);
    roundRectPath(c, w, w.h * 0.3);
    c.fillAndStroke(k < static_cast<int>(colours.size()) ? colours[k] : kBlank, rgb(0x2A1E0A),
                    std::max(0.8, r.h * 0.04));
  }
}

// --- the tea rack: two dark posts, a top board, the caddies' shelf, a shelf of herbs and the
// locked drawer at its foot. Each caddy stands straight over the window of its colour ---

void caddy(Canvas& c, const Rect& r, const Color& colour) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.04, 0.4);
  rectPath(c, {r.x, r.y + r.h * 0.14, r.w, r.h * 0.86});
  c.fillAndStroke(horizontal(r, lighter(colour, 0.3), darker(colour, 0.35)), darker(colour, 0.55),
                  std::max(1.0, r.w * 0.04));
  fillRect(c, part(r, 0, 0.42, 1, 0.26), withAlpha(rgb(0xFFFFFF), 0.35));
  roundRectPath(c, {r.x - r.w * 0.06, r.y, r.w * 1.12, r.h * 0.16}, r.w * 0.06);
  c.fillAndStroke(darker(colour, 0.2), darker(colour, 0.55), std::max(1.0, r.w * 0.04));
}

void rack(Canvas& c, const Rect& r, const Rect& drawerAt, const Rect& lock, double shelfY,
          const Palette& p, bool open) {
  const double post = r.w * 0.07, board = std::max(4.0, r.h * 0.025);
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.03, 0.45);
  fillRect(c, {r.x + post, r.y, r.w - 2 * post, drawerAt.y - r.y},
           vertical(r, darker(p.wall, 0.25), darker(p.wall, 0.4)));
  for (double x : {r.x, r.x + r.w - post})
    fillRect(c, {x, r.y, post, r.h}, horizontal({x, 0, post, 1}, kRackWood, kRackDark));
  fillRect(c, {r.x - post * 0.3, r.y, r.w + post * 0.6, board * 1.4}, kRackWood);
  const double herbShelf = (shelfY + drawerAt.y) / 2;
  for (double y : {shelfY, herbShelf})
    fillRect(c, {r.x, y, r.w, board}, vertical({0, y, 1, board}, kRackWood, kRackDark));
  // The caddies, one over each window of the lock below.
  const std::vector<Color> colours = clueColours();
  for (int k = 0; k < static_cast<int>(colours.size()); ++k) {
    const Rect w = window(lock, k);
    const double cw = std::max(w.w, lock.w * 0.22);
    const double ch = std::min(cw * 1.6, (shelfY - r.y) * 0.8);
    caddy(c, {w.centreX() - cw / 2, shelfY - ch, cw, ch}, colours[k]);
  }
  // Herbs for the tea grow on the shelf below: nothing to take, so no cup stands beside the one
  // the drawer keeps.
  for (double f : {0.3, 0.7})
    plant(c, r.x + r.w * f, herbShelf, (herbShelf - shelfY) * 0.8, p);
  fillRect(c, {r.x, drawerAt.y - board, r.w, drawerAt.h + 2 * board}, kRackDark);
  drawer(c, drawerAt, p, open);
  const Rect front = drawerFront(drawerAt, open);
  const Rect lockAt{lock.x + front.x - drawerAt.x, lock.y + front.y - drawerAt.y, lock.w, lock.h};
  windowPlate(c, lockAt, open ? colours : std::vector<Color>{});  // it opens only once solved
}

// --- the tea box on the chest: dark teal wood with brass corners and five little letter
// wheels on its front ---

// Seen from across the room a drum's rims and arrows would leave its letter no room, so there
// each wheel is a plain ivory window and the letters still tell a solved lock from a fresh one.
void letterPlate(Canvas& c, const Rect& r, const Palette& p, std::string_view word) {
  lockPlate(c, r, p);
  const bool far = r.h < 40;
  const double w = (r.w - 12) / 5;
  for (int k = 0; k < 5; ++k) {
    const std::string_view letter = word.empty() ? "A" : word.substr(k, 1);
    if (far) {
      const Rect window{r.x + 6 + k * w + 1.5, r.y + 3, w - 3, r.h - 6};
      roundRectPath(c, window, window.w * 0.15);
      c.fillAndStroke(rgb(0xECE3CF), rgb(0x24282D), 1.5);
      wheelValue(c, letter, inset(window, 1, 1));
      continue;
    }
    const Rect drum{r.x + 6 + k * w + 2, r.y + 5, w - 4, r.h - 10};
    wheelDrum(c, drum);
    wheelValue(c, letter, inset(drum, drum.w * 0.15, drum.h * 0.25));
  }
}

void boxBody(Canvas& c, const Rect& body) {
  rectPath(c, body);
  c.fillAndStroke(vertical(body, kTeal, kTealDark), rgb(0x12302B), 2);
  const double k = std::min(body.w, body.h) * 0.12;
  for (double x : {body.x, body.x + body.w - k})
    fillRect(c, {x, body.y + body.h - k, k, k}, kBrass);
}

void teaBox(Canvas& c, const Rect& r, const Rect& lock, const Palette& p, bool open) {
  const double lidH = r.h * 0.3;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.05, 0.45);
  if (open) {
    rectPath(c, kBoxLidOpen);
    c.fillAndStroke(vertical(kBoxLidOpen, rgb(0xE9DCC0), rgb(0xB9A57E)), kTealDark, 10);
    const Rect mouth{r.x, r.y, r.w, lidH};
    fillRect(c, mouth, vertical(mouth, rgb(0x1A120C), rgb(0x3A2A1E)));
    boxBody(c, {r.x, r.y + lidH, r.w, r.h - lidH});
    letterPlate(c, lock, p, clueWord());  // it opens only once solved
    return;
  }
  boxBody(c, {r.x, r.y + lidH, r.w, r.h - lidH});
  const Rect lid{r.x - r.w * 0.02, r.y, r.w * 1.04, lidH};
  rectPath(c, lid);
  c.fillAndStroke(vertical(lid, lighter(kTeal, 0.2), kTeal), rgb(0x12302B), 2);
  fillRect(c, {lid.x, lid.y + lid.h - 4, lid.w, 4}, kBrass);
  letterPlate(c, lock, p, "");
}

// The low chest the box stands on: a plain block with no drawer to suggest it opens, a teal
// runner laid over its top.
void lowChest(Canvas& c, const Rect& r, const Palette& p) {
  chest(c, r, p, 0);
  const Rect runner{r.x + r.w * 0.12, r.y, r.w * 0.76, r.h * 0.3};
  fillRect(c, runner, vertical(runner, kTeal, kTealDark));
  for (double x = runner.x + 4; x < runner.x + runner.w; x += std::max(4.0, runner.w / 30))
    line(c, {x, runner.y + runner.h}, {x, runner.y + runner.h + r.h * 0.04}, kTealDark, 1.5);
  line(c, {runner.x, runner.y + runner.h * 0.8}, {runner.x + runner.w, runner.y + runner.h * 0.8},
       kBrass, std::max(1.5, r.h * 0.012));
}

// --- the far wall ---

// The far wall as view v shows it, less the rack: a tea painting and the exit door with its
// sign. The door standing open is the table's mask.
void wallBesideRack(Canvas& c, WallView v, const Palette& p) {
  if (v.s != 1) straightWall(c, kViewArea, v.y + kFloor * v.s, p);
  wallPicture(c, v({300, 290, 90, 70}), p, Scenery::kHills);
  door(c, v(kDoor), p, DoorForm::kLocked);
  exitSign(c, v({500, 198, 70, 24}), 13 * v.s);
}
// The whole far wall, the tea rack with its drawer shut; the solved lock is a mask too.
void farWall(Canvas& c, WallView v, const Palette& p) {
  wallBesideRack(c, v, p);
  rack(c, v(kRack), v(kRackDrawer), v(kRackLock), v({0, 330, 0, 0}).y, p, false);
}

// --- the views ---

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  farWall(c, kMainView, p);
  rug(c, 580, 672, 250, 40, p);
  lowChest(c, kChestFar, p);
  teaBox(c, kBoxFar, kBoxLockFar, p, false);
  table(c, kTableFar, p);
  litByLamp(c, {.x = 580, .drop = 30, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

// The table stands against the side wall, which the main view shows bare: a picture over it here
// would read as a second one to search.
void teaTable(Canvas& c, const Palette& p) {
  table(c, kTableNear, p);
}
template <bool open>
void chestNear(Canvas& c, const Palette& p) {
  lowChest(c, kChestNear, p);
  teaBox(c, kBox, kBoxLock, p, open);
}

// The rack near, the door beside it at the left as the main view has it, so the player knows
// which rack this is.
template <bool open>
void rackView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  wallBesideRack(c, kAtRack, p);
  rack(c, kRackNear, kDrawer, kDrawerLock, kTopShelf, p, open);
  finishLitView(c, p);
}

void doorView(Canvas& c, const Piece& piece) {
  farWall(c, kAtDoor, piece.palette);
  finishLitView(c, piece.palette);
}

// The drawer's lock near: its brass plate on the rack's dark wood, a well for each window.
void colourLock(Canvas& c, const Piece&) {
  fillRect(c, kViewArea, vertical(kViewArea, kRackWood, kRackDark));
  lockPanel(c, kColourPlate, lighter(kBrass, 0.25), kBrassDark, rgb(0x3A2A0E));
  cellWells(c, colourCell, 3, 24, rgb(0x2A1E0A), rgb(0xE6C878));
  finishView(c);
}

// The box's lock near: its plate on the box's teal wood.
void letterLock(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, kTeal, kTealDark));
  lockPlate(c, kLetterPlate, piece.palette);
  finishView(c);
}

void coloursSet(Canvas& c, const Piece& piece) {
  windowPlate(c, piece.at, clueColours());
}
void wordSet(Canvas& c, const Piece& piece) {
  letterPlate(c, piece.at, piece.palette, clueWord());
}

// --- the things: a teal teapot in a 110 x 86 design, and a white mug in a 120 x 100 design
// whose black band, warmed by tea, glows and shows the box's word ---

void teapot(Canvas& c) {
  floorShadow(c, 56, 84, 44, 4, 0.3);
  // The spout at the left, the handle at the right, the round body over them.
  c.moveTo(26, 56);
  c.curveTo(14, 52, 10, 36, 2, 26);
  c.lineTo(8, 24);
  c.curveTo(18, 34, 22, 42, 32, 44);
  c.closePath();
  c.fillAndStroke(kTeal, kTealDark, 2);
  ellipsePath(c, 96, 52, 12, 18);
  c.stroke(kTealDark, 6);
  ellipsePath(c, 58, 56, 38, 28);
  c.fillAndStroke(radial(46, 44, 44, {{0, lighter(kTeal, 0.45)}, {1, kTealDark}}), kTealDark, 2);
  line(c, {28, 56}, {88, 56}, withAlpha(rgb(0xFFFFFF), 0.6), 3);
  ellipsePath(c, 58, 29, 20, 5);
  c.fillAndStroke(kTeal, kTealDark, 2);
  circlePath(c, 58, 22, 5);
  c.fillAndStroke(kBrass, kBrassDark, 1.5);
  // Steam at the spout: the tea is still hot, the one thing that wakes the mug's band.
  // A grey edge keeps it from vanishing against the pale wallpaper.
  for (double x : {5.0, 15.0}) {
    for (const auto& [colour, width] : {std::pair{withAlpha(rgb(0x6E675E), 0.45), 4.5},
                                        std::pair{withAlpha(rgb(0xFFFFFF), 0.95), 2.0}}) {
      c.moveTo(x, 20);
      c.curveTo(x - 5, 14, x + 5, 8, x, 1);
      c.stroke(colour, width);
    }
  }
}

template <bool filled>
void mug(Canvas& c) {
  floorShadow(c, 52, 96, 42, 4, 0.3);
  const Rect body{12, 24, 80, 72};
  ellipsePath(c, 104, 58, 13, 18);
  c.stroke(kPorcelainShade, 8);
  ellipsePath(c, 104, 58, 13, 18);
  c.stroke(kPorcelain, 4);
  roundRectPath(c, body, 10);
  c.fillAndStroke(horizontal(body, kPorcelain, kPorcelainShade), rgb(0x8C857A), 2);
  const Rect band{12, 46, 80, 30};
  if (filled) {
    fillRect(c, band, vertical(band, kWarm, kWarmDeep));
    c.text(clueWord(), inset(band, 4, 2), {.size = 24, .bold = true, .color = rgb(0xFFF6D8)});
  } else {
    fillRect(c, band, kBand);
  }
  ellipsePath(c, 52, 24, 40, 7);
  c.fillAndStroke(filled ? Paint(kTea) : Paint(rgb(0xE6E0D6)), rgb(0x8C857A), 2);
  if (filled) {
    for (double x : {36.0, 52.0, 68.0}) {
      c.moveTo(x, 16);
      c.curveTo(x - 6, 10, x + 6, 6, x, 0);
      c.stroke(withAlpha(rgb(0xFFFFFF), 0.7), 2.5);
    }
  }
}

const Look kLooks[] = {
    {"room16-main", main},
    {"room16-table", nearView<teaTable, 560>},
    {"room16-chest", nearView<chestNear<false>, 560>},
    {"room16-chest-open", nearView<chestNear<true>, 560>},
    {"room16-letter-lock", letterLock},
    {"room16-rack", rackView<false>},
    {"room16-rack-open", rackView<true>},
    {"room16-colour-lock", colourLock},
    {"room16-door", doorView},
    {"colours-set-16", coloursSet},
    {"word-set-16", wordSet},
    {"cup-empty", onCard<mug<false>, 120, 100, kCupCard>},
    {"cup-filled", onCard<mug<true>, 120, 100, kCupCard>},
    {"pot", standing<teapot, 110, 86>},
    {"cup", standing<mug<false>, 120, 100>},
    {"cup2", standing<mug<true>, 120, 100>},
};

}  // namespace

std::span<const Look> room16Looks() {
  return kLooks;
}

}  // namespace art
