// Room 09: a cloakroom with a navy hall stand. Down the room, the long wall carries the
// wardrobe, the hall stand with its round mirror and its lettered drawer, the exit door and the
// little screen beside it; a shelf of hats runs above them. The rack with the twin-faced clock
// stands at the front left, the shoe bench at the front right. Every view of the long wall draws
// it through the zooms of room09_places.h. The shoe bench's labels give the wardrobe's symbols,
// the screen shows the clock with its hands set, the shirt's patch hides the drawer's numerals:
// each in its lock's own terms, read from the room's clue records.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_plate.h"
#include "art/props/shade.h"
#include "art/props/turn_mark.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/near_view.h"
#include "art/rooms/room09_things.h"
#include "art/rooms/room_art.h"
#include "art/rooms/zoomed.h"
#include "art/symbol_pictures.h"
#include "art/theme.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "rooms/room09_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places09;

using namespace room09;

// A hand's angle as the clock's record writes it; 0 where it writes none.
double degrees(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The wardrobe's plate: three symbol windows, each at its star until the lock is solved.
void symbolPlate(Canvas& c, const Rect& r, const Palette& p, std::string_view symbols) {
  lockPlate(c, r, p);
  const double w = r.w / 3;
  for (int k = 0; k < 3; ++k) {
    const Rect window{r.x + k * w + w * 0.1, r.y + r.h * 0.14, w * 0.8, r.h * 0.72};
    fillRoundRect(c, window, window.w * 0.15, kDialWhite);
    drawSymbol(c, symbols.empty() ? 0 : symbols[k] - '0', inset(window, window.w * 0.1), p);
  }
}

// The drawer's plate: three numeral wheels, blank until the lock is solved.
void numeralPlate(Canvas& c, const Rect& r, const Palette& p, std::string_view numerals) {
  lockPlate(c, r, p);
  const double w = r.w / 3;
  for (int k = 0; k < 3; ++k) {
    const Rect wheel{r.x + k * w + w * 0.08, r.y + r.h * 0.1, w * 0.84, r.h * 0.8};
    wheelDrum(c, wheel);
    if (!numerals.empty())
      wheelValue(c, place(numerals, k), inset(wheel, wheel.w * 0.1, wheel.h * 0.22));
  }
}

void symbolsSet(Canvas& c, const Piece& piece) {
  symbolPlate(c, piece.at, piece.palette, clueReading(::room09(), "s09_enter1"));
}
void numeralsSet(Canvas& c, const Piece& piece) {
  numeralPlate(c, piece.at, piece.palette, clueReading(::room09(), "s09_enter2"));
}

// A key's bow standing out of its keyhole in r once the key has turned: it stays in the lock.
void keyBow(Canvas& c, const Rect& r, const Color& metal) {
  const double cx = r.centreX();
  fillRect(c, {cx - r.w * 0.08, r.y + r.h * 0.45, r.w * 0.16, r.h * 0.45}, darker(metal, 0.45));
  circlePath(c, cx, r.y + r.h * 0.32, r.w * 0.34);
  c.fillAndStroke(
      radial(cx - 6, r.y + r.h * 0.25, r.w * 0.4, {{0, lighter(metal, 0.5)}, {1, metal}}),
      darker(metal, 0.5), 2.5);
  circlePath(c, cx, r.y + r.h * 0.32, r.w * 0.13);
  c.fill(darker(metal, 0.7));
}
void keyInDoor(Canvas& c, const Piece& piece) {
  keyBow(c, piece.at, kBrassKey);
}
void keyInDrawer(Canvas& c, const Piece& piece) {
  keyBow(c, piece.at, kSteelKey);
}

struct WallState {
  bool wardrobeOpen = false;
  bool drawerOpen = false;
  bool doorOpen = false;
};

// Empty hangers on the open wardrobe's rail: one is where the shirt hangs.
void hangers(Canvas& c) {
  for (const double cx : {kShirtHanging.centreX(), kShirtHanging.centreX() + 190}) {
    const double y = kShirtHanging.y + 10;
    c.moveTo(cx, y - 6);
    c.curveTo(cx + 10, y - 12, cx + 4, y - 22, cx - 4, y - 16);
    c.stroke(rgb(0x999999), 3);
    polygonPath(c, {{cx, y}, {cx + 60, y + 30}, {cx - 60, y + 30}});
    c.stroke(rgb(0x8A6A44), 5);
  }
}

// The hall stand: two navy posts with a crest, a back board with a round mirror, a scarf and a
// hat on its hooks, a seat and, under it, the drawer with its numeral lock.
void hallStand(Canvas& c, const Palette& p, bool open) {
  const Rect& t = kTree;
  floorShadow(c, t.centreX(), t.y + t.h, t.w * 0.55, 12, 0.35);
  const Rect back{t.x + 20, t.y + 30, t.w - 40, 260};
  fillRect(c, back, shadedDown(back, kNavy, 0.15, 0.25));
  for (const double x : {t.x, t.x + t.w - 24})
    fillRect(c, {x, t.y, 24, t.h}, shadedAcross({x, 0, 24, 1}, lighter(kNavy, 0.1), 0.2, 0.35));
  const Rect crest{t.x - 12, t.y, t.w + 24, 30};
  roundRectPath(c, crest, 10);
  c.fillAndStroke(shadedDown(crest, kNavy, 0.3, 0.2), darker(kNavy, 0.5), 2);
  // The mirror, catching the room's light.
  const double mx = t.centreX(), my = back.y + 120;
  circlePath(c, mx, my, 86);
  c.fill(kBrass);
  circlePath(c, mx, my, 76);
  c.fill(linear(mx - 76, my - 76, mx + 76, my + 76,
                {{0, rgb(0xE6F1F5)}, {0.5, rgb(0xA9C3CF)}, {1, rgb(0x7F9CAA)}}));
  line(c, {mx - 40, my - 30}, {mx - 10, my - 60}, withAlpha(rgb(0xFFFFFF), 0.7), 6);
  // Hooks, a striped scarf on the left one and a hat on the right one.
  for (const double x : {t.x + 50, t.x + t.w - 50}) {
    circlePath(c, x, back.y + 20, 7);
    c.fill(kBrass);
    line(c, {x, back.y + 20}, {x, back.y + 46}, kBrassDark, 5);
  }
  const double sx = t.x + 50;
  fillPolygon(c,
              {{sx - 16, back.y + 40},
               {sx + 16, back.y + 40},
               {sx + 12, back.y + 230},
               {sx - 20, back.y + 220}},
              p.accent);
  for (double y = back.y + 70; y < back.y + 220; y += 40)
    fillRect(c, {sx - 18, y, 34, 12}, withAlpha(kDialWhite, 0.8));
  const double hx = t.x + t.w - 50, hy = back.y + 56;
  ellipsePath(c, hx, hy + 26, 52, 12);
  c.fill(rgb(0x5A3A22));
  roundRectPath(c, {hx - 32, hy - 20, 64, 46}, 14);
  c.fill(rgb(0x6E4A2C));
  fillRect(c, {hx - 32, hy + 12, 64, 10}, p.accent);
  // The seat, and the drawer's case under it.
  const Rect seat{t.x - 10, kTreeDrawer.y - 44, t.w + 20, 30};
  roundRectPath(c, seat, 6);
  c.fillAndStroke(shadedDown(seat, p.wood, 0.25, 0.25), darker(p.woodDark, 0.4), 2);
  const Rect box{t.x + 10, kTreeDrawer.y - 14, t.w - 20, kTreeDrawer.h + 30};
  fillRect(c, box, shadedDown(box, darker(kNavy, 0.1), 0.1, 0.3));
  drawer(c, kTreeDrawer, p, open);
  const Rect front = drawerFront(kTreeDrawer, open);
  const Rect plate{kRomPlate.x + front.x - kTreeDrawer.x, kRomPlate.y + front.y - kTreeDrawer.y,
                   kRomPlate.w, kRomPlate.h};
  // Opened, the lock was solved: its numerals ride on the drawer's front.
  numeralPlate(c, plate, p, open ? clueReading(::room09(), "s09_enter2") : "");
}

// The little screen on the wall: a dark bezel, on it the clock with its hands where they go.
void wallScreen(Canvas& c, const Rect& r, const Palette& p) {
  dropShadow(c, r, 12, 6, 0.4);
  roundRectPath(c, r, r.h * 0.08);
  c.fill(vertical(r, rgb(0x2C3036), rgb(0x15181C)));
  const Rect glass = inset(r, r.h * 0.08);
  fillRect(c, glass, vertical(glass, rgb(0x3B6F9E), rgb(0x163A5A)));
  const std::string_view reading = clueReading(::room09(), "s09_enter3");
  const double hands[] = {degrees(place(reading, 0)), degrees(place(reading, 1))};
  // The same clock as on the rack, drawn to the glass: the close-up's units scaled down.
  const Rect& b = kClockBody;
  const double s = std::min(glass.w / (b.w + 80), glass.h / (b.h + 60));
  c.save();
  c.translate(glass.centreX() - (b.centreX()) * s, glass.centreY() - (b.centreY() + 10) * s);
  c.scale(s, s);
  clockCase(c, p, Foot::kReady, hands);
  c.restore();
}

void longWall(Canvas& c, const Palette& p, const WallState& s) {
  if (s.wardrobeOpen) {
    emptyWardrobe(c, kWardrobe, p);
    hangers(c);
  } else {
    wardrobe(c, kWardrobe, p, false);
    symbolPlate(c, kSymPlate, p, "");
  }
  hallStand(c, p, s.drawerOpen);
  door(c, kDoor, p, s.doorOpen ? DoorForm::kOpen : DoorForm::kLocked);
  exitSign(c, {kDoor.centreX() - 80, kDoor.y - 40, 160, 34}, 22);
  doorMat(c, {kDoor.x - 20, kWallFloor - 6, kDoor.w + 40, 30}, p);
  wallScreen(c, kScreen, p);
}

void rack(Canvas& c, const Palette& p, bool open) {
  const Rect& r = kRack;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, 12, 0.35);
  const Rect body{r.x + 10, r.y + 16, r.w - 20, r.h - 60};
  fillRect(c, body, shadedAcross(body, p.wood, 0.15, 0.3));
  // An open shelf under the drawer, a folded navy towel on it: nothing to open there.
  const Rect shelf{body.x + 20, kRackDrawer.y + kRackDrawer.h + 30, body.w - 40, body.h - 150};
  fillRect(c, shelf, rgb(0x2A1A10, 0.55));
  for (int i = 0; i < 3; ++i) {
    const Rect towel{shelf.x + 90, shelf.y + shelf.h - 26 - i * 24, 180, 26};
    roundRectPath(c, towel, 8);
    c.fillAndStroke(i == 1 ? kDialWhite : p.accent, darker(p.accent, 0.4), 1.5);
  }
  const Rect top{r.x - 10, r.y, r.w + 20, 20};
  roundRectPath(c, top, 4);
  c.fillAndStroke(shadedDown(top, p.wood, 0.3, 0.2), darker(p.woodDark, 0.4), 2);
  for (const double x : {r.x + 16, r.x + r.w - 40})
    fillRect(c, {x, r.y + r.h - 44, 24, 44}, p.woodDark);
  drawer(c, kRackDrawer, p, open);
  if (open) return;
  // The small key's keyhole, beside the pull.
  const double kx = kRackKeyhole.centreX(), ky = kRackKeyhole.centreY();
  circlePath(c, kx, ky, 16);
  c.fillAndStroke(kBrass, kBrassDark, 2);
  circlePath(c, kx, ky - 3, 5);
  c.fill(theme::kInk);
  fillPolygon(c, {{kx - 3, ky}, {kx + 3, ky}, {kx + 5, ky + 10}, {kx - 5, ky + 10}}, theme::kInk);
}

void shoe(Canvas& c, const Rect& r, const Color& leather, bool boot) {
  const double sole = r.y + r.h;
  c.moveTo(r.x, sole - r.h * 0.12);
  c.lineTo(r.x, sole - r.h * (boot ? 1.0 : 0.62));
  c.lineTo(r.x + r.w * 0.36, sole - r.h * (boot ? 1.0 : 0.62));
  c.curveTo(r.x + r.w * 0.4, sole - r.h * 0.3, r.x + r.w * 0.8, sole - r.h * 0.5, r.x + r.w,
            sole - r.h * 0.2);
  c.lineTo(r.x + r.w, sole - r.h * 0.08);
  c.closePath();
  c.fillAndStroke(vertical(r, lighter(leather, 0.2), darker(leather, 0.2)), darker(leather, 0.55),
                  2);
  fillRect(c, {r.x - 2, sole - r.h * 0.12, r.w + 4, r.h * 0.12}, rgb(0x2A1C14));
}

void shoeBench(Canvas& c, const Palette& p) {
  const Rect& b = kShoeBench;
  floorShadow(c, b.centreX(), b.y + b.h, b.w * 0.55, 14, 0.35);
  for (const double x : {b.x + 10, b.x + b.w - 40})
    fillRect(c, {x, b.y, 30, b.h}, shadedAcross({x, 0, 30, 1}, p.wood, 0.2, 0.3));
  const Rect top{b.x - 10, b.y, b.w + 20, 30};
  roundRectPath(c, top, 5);
  c.fillAndStroke(shadedDown(top, p.wood, 0.3, 0.25), darker(p.woodDark, 0.4), 2);
  fillRect(c, {b.x + 10, b.y + b.h - 60, b.w - 20, 16}, p.woodDark);
  const Color leathers[] = {rgb(0x3B2418), p.accent, rgb(0xA0522D)};
  for (int k = 1; k <= 3; ++k) {
    const Rect pair = shoePair(k);
    const Rect right{pair.x + pair.w * 0.32, pair.y + 10, pair.w * 0.68, pair.h - 10};
    shoe(c, right, darker(leathers[k - 1], 0.15), k == 3);
    shoe(c, {pair.x, pair.y, pair.w * 0.68, pair.h}, leathers[k - 1], k == 3);
  }
  // The labels, brass plates on the bench's front rail, one under each pair.
  const std::string_view symbols = clueReading(::room09(), "s09_enter1");
  for (int k = 1; k <= 3; ++k) {
    const Rect label = shoeLabel(k);
    roundRectPath(c, label, 14);
    c.fillAndStroke(vertical(label, rgb(0xF0D89A), kBrass), kBrassDark, 3);
    const Rect card = inset(label, 10);
    fillRoundRect(c, card, 10, kDialWhite);
    if (k <= static_cast<int>(symbols.size()))
      drawSymbol(c, symbols[k - 1] - '0', inset(card, 8), p);
  }
}

// The main view: the long wall small, as the far wall; a shelf of hats above it; the rack at the
// front left, the shoe bench at the front right.
void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  // The hat shelf, the room's own: a row of hats on pegs over the whole wall.
  const Rect shelf{kFarWall.x + 30, 232, kFarWall.w - 60, 14};
  fillRect(c, shelf, shadedDown(shelf, p.wood, 0.3, 0.2));
  const Color hats[] = {kNavy, rgb(0x7A3B2E), rgb(0x3E5A3A), p.accent, rgb(0x4A3426)};
  for (int i = 0; i < 5; ++i) {
    const double x = shelf.x + 50 + i * (shelf.w - 100) / 4;
    ellipsePath(c, x, shelf.y - 2, 44, 9);
    c.fill(darker(hats[i], 0.2));
    roundRectPath(c, {x - 26, shelf.y - 44, 52, 42}, 12);
    c.fill(hats[i]);
    fillRect(c, {x - 26, shelf.y - 14, 52, 8}, withAlpha(kDialWhite, 0.7));
  }
  zoomed(c, kWallInMain, [&] { longWall(c, p, {}); });
  rug(c, 590, 655, 250, 38, p);
  zoomed(c, kRackInMain, [&] { rack(c, p, false); });
  zoomed(c, kShoesInMain, [&] { shoeBench(c, p); });
  litByLamp(c, {.x = 580, .drop = 20, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

// A stretch of the long wall near, through `z`, with the way on marked where it shows at the
// view's edge.
struct WallStretch {
  const Zoom& zoom;
  const Rect& way;  // the thing the way on leads to, on the long wall
  Turn turn;
};
constexpr WallStretch kAtWardrobe{kWardrobeView, kTree, Turn::kRight};
constexpr WallStretch kAtTree{kTreeView, kDoor, Turn::kRight};
constexpr WallStretch kAtDoor{kDoorView, kTree, Turn::kLeft};

// Nearer, only the lamp's light falls on the floor.
constexpr Lamp kLampNear{.x = 580, .floorY = 680, .rx = 420, .ry = 70};

template <const WallStretch& At, WallState S>
void wallView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  const Zoom& z = At.zoom;
  straightWall(c, kViewArea, z(kLongWall).y + z(kLongWall).h, p);
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  zoomed(c, z, [&] { longWall(c, p, S); });
  c.restore();
  turnMark(c, wayIn(z, At.way), At.turn);
  finishLitView(c, p, kLampNear);
}

template <bool open>
void rackNear(Canvas& c, const Palette& p) {
  rack(c, p, open);
}
constexpr int kRackFloor = static_cast<int>(kRack.y + kRack.h);

void shoesView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, kShoeBench.y + kShoeBench.h, piece.palette);
  shoeBench(c, piece.palette);
  finishView(c);
}

// The screen up close: the same picture as on the wall, as large as the view allows.
void screenView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 700, piece.palette);
  wallScreen(c, kScreenNear, piece.palette);
  finishView(c);
}

// A lock's own screen: the furniture's wood filling the view, the plate behind the wheels.
void lockView(Canvas& c, const Palette& p, const Color& wood, const Rect& first) {
  fillRect(c, kViewArea, shadedAcross(kViewArea, wood, 0.12, 0.25));
  for (double x = 40; x < kViewArea.w; x += 70)
    line(c, {x, kViewArea.y}, {x + 14, kViewArea.y + kViewArea.h}, withAlpha(p.woodDark, 0.35), 3);
  const double left = first.x - 40, right = kLockEnter.x + kLockEnter.w + 40;
  lockPlate(c, {left, first.y - 30, right - left, first.h + 60}, p);
  finishView(c);
}
void symbolLock(Canvas& c, const Piece& piece) {
  lockView(c, piece.palette, piece.palette.wood, symWheel(1));
}
void numeralLock(Canvas& c, const Piece& piece) {
  lockView(c, piece.palette, kNavy, romWheel(1));
}

const Look kLooks[] = {
    {"room09-main", main},
    {"room09-shoes", shoesView},
    {"room09-rack", nearView<rackNear<false>, kRackFloor, kLampNear>},
    {"room09-rack-open", nearView<rackNear<true>, kRackFloor, kLampNear>},
    {"room09-wardrobe", wallView<kAtWardrobe, WallState{}>},
    {"room09-wardrobe-open", wallView<kAtWardrobe, WallState{.wardrobeOpen = true}>},
    {"room09-sym-lock", symbolLock},
    {"room09-tree", wallView<kAtTree, WallState{}>},
    {"room09-tree-open", wallView<kAtTree, WallState{.drawerOpen = true}>},
    {"room09-rom-lock", numeralLock},
    {"room09-screen", screenView},
    {"room09-door", wallView<kAtDoor, WallState{}>},
    {"room09-door-open", wallView<kAtDoor, WallState{.doorOpen = true}>},
    {"sym-plate-set", symbolsSet},
    {"rom-plate-set", numeralsSet},
    {"key1-in-drawer", keyInDrawer},
    {"key2-in-door", keyInDoor},
};

}  // namespace

std::span<const Look> room09Looks() {
  // The views' pictures and the things', searched as one table.
  static const std::vector<Look> looks = [] {
    std::vector<Look> all(std::begin(kLooks), std::end(kLooks));
    const std::span<const Look> things = room09::thingLooks();
    all.insert(all.end(), things.begin(), things.end());
    return all;
  }();
  return looks;
}

}  // namespace art
