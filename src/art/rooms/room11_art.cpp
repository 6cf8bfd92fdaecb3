// Room 11: a farm kitchen in cream and olive, with a round-shouldered mint fridge. Down the
// room, the far wall holds a little table under a red checked cloth, the exit door, and a red
// painted trunk with a lock of three colour windows; at the front the fridge stands at the left,
// a crate on the floor and the kitchen table at the right. The far wall is drawn by one function
// through each view's WallView (see room11_places.h). The glass tank's frosted foot hides three
// floats: filled, they rise to the water's top in the colours of the trunk's windows.
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/fridge.h"
#include "art/props/lock_panel.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/near_view.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room11_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places11;

constexpr Color kSteel = rgb(0xB9C1C6), kSteelDark = rgb(0x58616A);
constexpr Color kGrip = rgb(0xC0392B);
constexpr Color kEnamel = rgb(0xC8402E), kEnamelDark = rgb(0x7A2216);
constexpr Color kGlassLine = rgb(0x5F8592);
constexpr Color kWater = rgb(0x7CC4E4);
constexpr Color kCap = rgb(0x2A62B8);
constexpr Color kTrunkPaint = rgb(0x9C3B2E), kTrunkDark = rgb(0x5E2119);
constexpr Color kIron = rgb(0x3A3634);
constexpr Color kCloth = rgb(0xD23A32), kClothWhite = rgb(0xFBF3E6);
constexpr Color kBlank = rgb(0x9A9A9A);

// The colours the trunk's windows want, as the room's clue record writes them.
std::vector<Color> clueColours() {
  return art::clueColours(room11(), "s11_enter1");
}

// --- the room's things, each in a design of its own ---

// A hand-held can opener, in a 120 x 50 design: the steel head with its cutting wheel and
// butterfly key at the left, the two red grips reaching right.
void canOpener(Canvas& c) {
  floorShadow(c, 62, 46, 56, 4, 0.3);
  for (const auto& [y0, y1] : {std::pair{20.0, 12.0}, std::pair{30.0, 38.0}}) {
    line(c, {30, y0}, {70, (y0 + y1) / 2}, kSteelDark, 7);
    line(c, {68, (y0 + y1) / 2}, {114, y1}, kGrip, 10);
    line(c, {72, (y0 + y1) / 2 - 2}, {110, y1 - 2}, lighter(kGrip, 0.35), 2.5);
  }
  circlePath(c, 28, 25, 15);
  c.fillAndStroke(radial(24, 21, 18, {{0, rgb(0xEEF2F4)}, {1, kSteel}}), kSteelDark, 2);
  circlePath(c, 28, 25, 6);
  c.fillAndStroke(kSteelDark, rgb(0x2A2E32), 1.5);
  // The toothed wheel that grips the rim, and the butterfly key that turns it.
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5;
    line(c, {28 + std::cos(a) * 5, 40 + std::sin(a) * 5},
         {28 + std::cos(a) * 8, 40 + std::sin(a) * 8}, kSteelDark, 2);
  }
  circlePath(c, 28, 40, 5.5);
  c.fillAndStroke(kSteel, kSteelDark, 1.5);
  line(c, {13, 25}, {4, 25}, kSteelDark, 4);
  for (double dy : {-1.0, 1.0}) {
    ellipsePath(c, 5, 25 + dy * 9, 5, 9);
    c.fillAndStroke(kSteel, kSteelDark, 1.5);
  }
}

// A red enamel funnel, in a 60 x 66 design: its wide mouth up, its spout down.
void funnelShape(Canvas& c) {
  c.moveTo(3, 10);
  c.lineTo(25, 42);
  c.lineTo(25, 64);
  c.lineTo(35, 64);
  c.lineTo(35, 42);
  c.lineTo(57, 10);
  c.closePath();
  c.fillAndStroke(horizontal({3, 0, 54, 1}, lighter(kEnamel, 0.2), kEnamelDark), kEnamelDark, 2);
  ellipsePath(c, 30, 10, 27, 6);
  c.fillAndStroke(rgb(0x3A1208), kEnamelDark, 2.5);
  line(c, {14, 18}, {27, 38}, withAlpha(rgb(0xFFFFFF), 0.5), 2.5);
  // The ring it hangs by.
  circlePath(c, 55, 20, 4);
  c.stroke(kEnamelDark, 2);
}

// Three bottles of water standing together, in a 110 x 80 design: clear, blue-capped, full.
void waterBottles(Canvas& c) {
  floorShadow(c, 55, 78, 52, 3, 0.3);
  for (double x : {4.0, 40.0, 76.0}) {
    const Rect body{x, 26, 30, 52};
    c.moveTo(x, 78);
    c.lineTo(x, 34);
    c.curveTo(x, 26, x + 10, 24, x + 11, 14);
    c.lineTo(x + 19, 14);
    c.curveTo(x + 20, 24, x + 30, 26, x + 30, 34);
    c.lineTo(x + 30, 78);
    c.closePath();
    c.fillAndStroke(vertical(body, withAlpha(kWater, 0.55), withAlpha(darker(kWater, 0.25), 0.8)),
                    kGlassLine, 1.8);
    fillRect(c, {x + 1, 48, 28, 12}, rgb(0xF2F6F8));
    fillRect(c, {x + 1, 51, 28, 5}, kCap);
    fillRoundRect(c, {x + 9, 6, 12, 9}, 2, kCap);
    line(c, {x + 5, 36}, {x + 5, 72}, withAlpha(rgb(0xFFFFFF), 0.6), 2);
  }
}

// --- the glass tank, in a 100 x 130 design: a square jar with a narrow neck, its foot frosted
// so what lies at its bottom cannot be seen. The funnel fits its neck; poured full, the three
// floats hidden at its foot rise to the water's top, left to right in the trunk's colours ---

enum class Tank { kEmpty, kFunnel, kFilled };

void tankBodyPath(Canvas& c) {
  c.moveTo(40, 48);
  c.curveTo(40, 56, 8, 54, 8, 66);
  c.lineTo(8, 118);
  c.curveTo(8, 126, 12, 128, 20, 128);
  c.lineTo(80, 128);
  c.curveTo(88, 128, 92, 126, 92, 118);
  c.lineTo(92, 66);
  c.curveTo(92, 54, 60, 56, 60, 48);
  c.closePath();
}

void float3(Canvas& c, double x, double y, const Color& colour) {
  circlePath(c, x, y, 9);
  c.fillAndStroke(radial(x - 3, y - 3, 11, {{0, lighter(colour, 0.45)}, {1, colour}}),
                  darker(colour, 0.5), 1.5);
  circlePath(c, x - 3, y - 3, 2.5);
  c.fill(withAlpha(rgb(0xFFFFFF), 0.7));
}

void tankShape(Canvas& c, Tank form) {
  floorShadow(c, 50, 128, 46, 3, 0.3);
  const std::vector<Color> colours = clueColours();
  // What the glass holds, clipped to it: water and its risen floats, or the floats lying at
  // the bottom as blurs behind the frost.
  c.save();
  tankBodyPath(c);
  c.clip();
  fillRect(c, {0, 0, 100, 130}, withAlpha(rgb(0xDDEFF2), 0.25));
  if (form == Tank::kFilled) {
    fillRect(
        c, {0, 70, 100, 60},
        vertical({0, 70, 1, 60}, withAlpha(kWater, 0.55), withAlpha(darker(kWater, 0.3), 0.75)));
    line(c, {0, 70}, {100, 70}, withAlpha(rgb(0xFFFFFF), 0.8), 2);
  } else {
    for (double x : {30.0, 50.0, 70.0}) {
      circlePath(c, x, 118, 9);
      c.fill(withAlpha(rgb(0x4A4A4A), 0.75));
    }
  }
  // Frosted glass: milky and stippled, with a raised rib along its top, so the empty tank's
  // foot reads as glass and not as water already standing in it; over the water it thins, so
  // the filled tank reads as one body of water behind its foot.
  fillRect(c, {0, 96, 100, 34}, withAlpha(rgb(0xF4F6F2), form == Tank::kFilled ? 0.45 : 0.72));
  for (double y = 100; y < 130; y += 5)
    for (double x = 4 + std::fmod(y, 10) / 2; x < 100; x += 5) {
      circlePath(c, x, y, 0.9);
      c.fill(withAlpha(rgb(0xFFFFFF), 0.9));
    }
  c.restore();
  line(c, {8, 96}, {92, 96}, kGlassLine, 2);
  line(c, {9, 98.5}, {91, 98.5}, withAlpha(rgb(0xFFFFFF), 0.85), 1.5);
  if (form == Tank::kFilled) {
    for (std::size_t k = 0; k < colours.size(); ++k)
      float3(c, 28 + 22.0 * k, 69, colours[k]);
  }
  tankBodyPath(c);
  c.stroke(kGlassLine, 2.5);
  line(c, {16, 68}, {16, 92}, withAlpha(rgb(0xFFFFFF), 0.8), 3);
  rectPath(c, {40, 30, 20, 18});
  c.fillAndStroke(withAlpha(rgb(0xDDEFF2), 0.4), kGlassLine, 2);
  roundRectPath(c, {36, 24, 28, 8}, 3);
  c.fillAndStroke(withAlpha(rgb(0xE8F4F6), 0.7), kGlassLine, 2);
  if (form != Tank::kEmpty) {
    c.save();
    c.translate(30, -4);
    c.scale(40 / 60.0, 40 / 66.0);
    funnelShape(c);
    c.restore();
  }
}

template <Tank form>
void tankDesign(Canvas& c) {
  tankShape(c, form);
}

// --- a tin can, in an 80 x 100 design: its label round its middle; opened, its lid is cut
// round and bent back, and the key's bow shows in its mouth ---

enum class Can { kShut, kOpen, kOpenEmpty };

void canShape(Canvas& c, Can form) {
  floorShadow(c, 40, 96, 36, 4, 0.3);
  const Rect body{8, 16, 64, 78};
  rectPath(c, body);
  c.fillAndStroke(horizontal(body, kSteel, kSteelDark), kSteelDark, 1.5);
  ellipsePath(c, 40, 94, 32, 5);
  c.fill(kSteelDark);
  fillRect(c, body, horizontal(body, kSteel, kSteelDark));
  const Rect label{8, 32, 64, 48};
  fillRect(c, label, horizontal(label, rgb(0x7A9F3E), rgb(0x3E5A1C)));
  fillRect(c, {8, 36, 64, 5}, rgb(0xF3E2A6));
  fillRect(c, {8, 71, 64, 5}, rgb(0xF3E2A6));
  // The peas the label promises.
  for (double x : {30.0, 40.0, 50.0}) {
    circlePath(c, x, 56, 5);
    c.fillAndStroke(rgb(0x9CCB54), rgb(0x3E5A1C), 1.2);
  }
  for (double y : {22.0, 27.0, 86.0})
    line(c, {9, y}, {71, y}, withAlpha(kSteelDark, 0.6), 1.2);
  if (form == Can::kShut) {
    ellipsePath(c, 40, 16, 32, 7);
    c.fillAndStroke(vertical({0, 9, 1, 14}, rgb(0xEEF2F4), kSteel), kSteelDark, 1.8);
    ellipsePath(c, 40, 16, 25, 5);
    c.stroke(withAlpha(kSteelDark, 0.7), 1.2);
    return;
  }
  ellipsePath(c, 40, 16, 32, 7);
  c.fillAndStroke(rgb(0x1E1A14), kSteelDark, 1.8);
  // The lid, cut round and bent up at the back, kept inside the design so the bar's slot
  // holds it whole.
  c.save();
  c.translate(40, 12);
  c.scale(1, 0.4);
  circlePath(c, 0, -6, 26);
  c.restore();
  c.fillAndStroke(vertical({0, 0, 1, 20}, rgb(0xEEF2F4), kSteel), kSteelDark, 1.8);
  // The key leans out of the mouth in front of the lid, so the opened can's picture in the bar
  // shows that the key is still in it.
  if (form == Can::kOpen) {
    c.save();
    c.translate(12, 22);
    c.rotate(-0.35);
    key(c, {0, -12, 56, 24}, kBrassKey);
    c.restore();
  }
}

template <Can form>
void canDesign(Canvas& c) {
  canShape(c, form);
}

// --- the trunk ---

// The trunk's lock plate: an iron plate with three windows, blank grey until solved, then in
// the colours the lock was set to.
void lockPlate(Canvas& c, const Rect& r, const std::vector<Color>& colours) {
  roundRectPath(c, r, r.h * 0.18);
  c.fillAndStroke(vertical(r, rgb(0x6A6460), kIron), rgb(0x1C1A18), std::max(1.0, r.h * 0.05));
  for (int k = 0; k < 3; ++k) {
    const Rect w = part(r, 0.08 + k * 0.3, 0.2, 0.24, 0.6);
    roundRectPath(c, w, w.h * 0.15);
    c.fillAndStroke(k < static_cast<int>(colours.size()) ? colours[k] : kBlank, rgb(0x1C1A18),
                    std::max(0.8, r.h * 0.04));
  }
}

// The painted trunk in r, shut, its lid domed over its body; its lock plate at `lock`.
void trunkShut(Canvas& c, const Rect& r, const Rect& lock) {
  const double lidH = r.h * 0.3, s = r.h / 100;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.06, 0.45);
  const Rect body{r.x, r.y + lidH, r.w, r.h - lidH};
  rectPath(c, body);
  c.fillAndStroke(vertical(body, kTrunkPaint, kTrunkDark), rgb(0x2E0F0A), 2);
  const auto dome = [&] {
    c.moveTo(r.x, r.y + lidH);
    c.curveTo(r.x, r.y, r.x + r.w, r.y, r.x + r.w, r.y + lidH);
    c.closePath();
  };
  dome();
  c.fillAndStroke(vertical({0, r.y, 1, lidH}, lighter(kTrunkPaint, 0.2), kTrunkPaint),
                  rgb(0x2E0F0A), 2);
  // The iron bands run over the dome and down the front.
  c.save();
  dome();
  rectPath(c, body);
  c.clip();
  for (double f : {0.12, 0.88})
    fillRect(c, {r.x + r.w * f - 4 * s, r.y, 8 * s, r.h}, kIron);
  c.restore();
  fillRect(c, {r.x, r.y + lidH - 2 * s, r.w, 4 * s}, kIron);
  lockPlate(c, lock, {});
}

// The trunk open: its lid stands up behind, showing its lining, and the dark inside is seen
// over the body's front, its lock plate at `lock`.
void trunkOpen(Canvas& c, const Rect& r, const Rect& lid, const Rect& lock) {
  const double lidH = r.h * 0.3;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.06, 0.45);
  const auto arch = [&] {
    c.moveTo(lid.x, lid.y + lid.h);
    c.lineTo(lid.x, lid.y + lid.h * 0.35);
    c.curveTo(lid.x, lid.y, lid.x + lid.w, lid.y, lid.x + lid.w, lid.y + lid.h * 0.35);
    c.lineTo(lid.x + lid.w, lid.y + lid.h);
    c.closePath();
  };
  arch();
  c.fillAndStroke(vertical(lid, rgb(0xE8D6A8), rgb(0xB89A64)), kTrunkPaint, 12);
  arch();
  c.stroke(kTrunkDark, 2);
  const Rect mouth{r.x, r.y + r.h * 0.02, r.w, lidH + r.h * 0.02};
  fillRect(c, mouth, vertical(mouth, rgb(0x1A0C08), rgb(0x3E1E14)));
  const Rect body{r.x, r.y + lidH, r.w, r.h - lidH};
  rectPath(c, body);
  c.fillAndStroke(vertical(body, kTrunkPaint, kTrunkDark), rgb(0x2E0F0A), 2);
  for (double f : {0.12, 0.88})
    fillRect(c, {r.x + r.w * f - 4, body.y, 8, body.h}, kIron);
  fillRect(c, {r.x, body.y - 3, r.w, 6}, kIron);
  lockPlate(c, lock, clueColours());  // it opens only once solved
}

// --- the little table under its checked cloth ---

void checkedCloth(Canvas& c, const Rect& table) {
  const double drop = table.h * 0.3, top = table.y - 2;
  const Rect cloth{table.x - table.w * 0.05, top, table.w * 1.1, drop};
  c.save();
  rectPath(c, cloth);
  c.clip();
  fillRect(c, cloth, kClothWhite);
  const double check = std::max(4.0, cloth.w / 12);
  for (double x = cloth.x; x < cloth.x + cloth.w; x += 2 * check)
    fillRect(c, {x, cloth.y, check, cloth.h}, withAlpha(kCloth, 0.75));
  for (double y = cloth.y; y < cloth.y + cloth.h; y += 2 * check)
    fillRect(c, {cloth.x, y, cloth.w, check}, withAlpha(kCloth, 0.6));
  c.restore();
  rectPath(c, cloth);
  c.stroke(darker(kCloth, 0.4), 1.5);
}

void littleTable(Canvas& c, const Rect& r, const Palette& p) {
  table(c, r, p);
  checkedCloth(c, r);
}

// --- the far wall ---

enum class Utensil { kLadle, kTurner, kWhisk };

// A kitchen tool hanging from its hook in r (its handle from r's top, its working end at the
// bottom); s scales its lines with the view.
void utensil(Canvas& c, const Rect& r, Utensil tool, double s) {
  const double x = r.centreX(), end = r.y + r.h * 0.62;
  line(c, {x, r.y}, {x, end + 2 * s}, kSteelDark, 3 * s);
  switch (tool) {
    case Utensil::kLadle:
      // A deep round bowl, its dark inside showing over the rim.
      c.moveTo(r.x, end + 4 * s);
      c.curveTo(r.x, r.y + r.h * 1.02, r.x + r.w, r.y + r.h * 1.02, r.x + r.w, end + 4 * s);
      c.closePath();
      c.fillAndStroke(vertical(r, kSteel, kSteelDark), kSteelDark, 1.5 * s);
      ellipsePath(c, x, end + 4 * s, r.w / 2, 3 * s);
      c.fillAndStroke(rgb(0x3A4046), kSteelDark, 1.2 * s);
      break;
    case Utensil::kTurner: {
      // A flat slotted blade, square at its foot.
      const Rect blade{r.x + r.w * 0.1, end, r.w * 0.8, r.y + r.h - end};
      roundRectPath(c, blade, 2 * s);
      c.fillAndStroke(kSteel, kSteelDark, 1.5 * s);
      for (double f : {0.3, 0.5, 0.7})
        line(c, {blade.x + blade.w * f, blade.y + 4 * s},
             {blade.x + blade.w * f, blade.y + blade.h - 4 * s}, kSteelDark, 1.4 * s);
      break;
    }
    case Utensil::kWhisk:
      // Wire loops bunched at the handle and bellying out below.
      for (double f : {0.2, 0.5, 0.8}) {
        const double w = r.w * (0.5 - std::abs(f - 0.5));
        ellipsePath(c, x, (end + r.y + r.h) / 2, w, (r.y + r.h - end) / 2 + 2 * s);
        c.stroke(kSteelDark, 1.2 * s);
      }
      break;
  }
}

// The far wall as view v shows it: the little table under its cloth, the exit door with its
// sign, the trunk shut with its blank lock. The funnel, the solved lock and the door standing
// open are the table's masks over it.
void farWall(Canvas& c, WallView v, const Palette& p) {
  if (v.s != 1) straightWall(c, kViewArea, v.y + kFloor * v.s, p);
  wallPicture(c, v({310, 290, 70, 56}), p, Scenery::kHills);
  littleTable(c, v(kTable1), p);
  door(c, v(kDoor), p, DoorForm::kLocked);
  exitSign(c, v({550, 198, 70, 24}), 13 * v.s);
  // A rail of kitchen tools over the trunk, each of its own shape: three alike would read as
  // three tokens to count beside the trunk's three windows.
  fillRect(c, v({740, 326, 130, 6}), p.woodDark);
  const Utensil tools[] = {Utensil::kLadle, Utensil::kTurner, Utensil::kWhisk};
  for (int k = 0; k < 3; ++k)
    utensil(c, v({751 + k * 45.0, 332, 18, 72}), tools[k], v.s);
  trunkShut(c, v(kTrunk), v(kTrunkLock));
}

// --- the views ---

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  farWall(c, kMainView, p);
  rug(c, 560, 672, 250, 40, p);
  crate(c, kCrateFar, p, BoxForm::kClosed);
  table(c, kTable2Far, p);
  fridge(c, kFridgeFar, p, false);
  litByLamp(c, {.x = 580, .drop = 30, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

// The things seen near, each against a plain wall.
void kitchenTable(Canvas& c, const Palette& p) {
  table(c, kTable2Near, p);
}
void clothTable(Canvas& c, const Palette& p) {
  wallPicture(c, {500, 120, 160, 100}, p, Scenery::kHills);
  littleTable(c, kTable1Near, p);
}
template <BoxForm form>
void crateNear(Canvas& c, const Palette& p) {
  crate(c, kCrate, p, form);
}
void trunkNear(Canvas& c, const Palette&) {
  trunkShut(c, kTrunkNear, kTrunkLockNear);
}
void trunkNearOpen(Canvas& c, const Palette&) {
  trunkOpen(c, kTrunkNear, kTrunkLidOpen, kTrunkLockNear);
}
template <bool open>
void fridgeNear(Canvas& c, const Palette& p) {
  fridge(c, kFridge, p, open);
}

void doorView(Canvas& c, const Piece& piece) {
  farWall(c, kAtDoor, piece.palette);
  finishLitView(c, piece.palette);
}

// The trunk's lock near: its iron plate on the red paint, three windows for the cells.
void lockView(Canvas& c, const Piece&) {
  fillRect(c, kViewArea, vertical(kViewArea, kTrunkPaint, kTrunkDark));
  for (double x : {150.0, 1010.0})
    fillRect(c, {x, kViewArea.y, 24, kViewArea.h}, kIron);
  lockPanel(c, kLockPlate, rgb(0x6A6460), kIron, rgb(0x1C1A18));
  cellWells(c, colourCell, 3, 24, rgb(0x1C1A18), rgb(0x8A8480));
  finishView(c);
}

// The solved lock, as the views of the trunk show it.
void coloursSet(Canvas& c, const Piece& piece) {
  lockPlate(c, piece.at, clueColours());
}

// --- the close-ups ---

const Look kLooks[] = {
    {"room11-main", main},
    {"room11-table2", nearView<kitchenTable, 560>},
    {"room11-table1", nearView<clothTable, 560>},
    {"room11-crate", nearView<crateNear<BoxForm::kClosed>, 420>},
    {"room11-crate-open", nearView<crateNear<BoxForm::kOpen>, 420>},
    {"room11-trunk", nearView<trunkNear, 560>},
    {"room11-trunk-open", nearView<trunkNearOpen, 560>},
    {"room11-lock", lockView},
    {"room11-fridge", nearView<fridgeNear<false>, 640>},
    {"room11-fridge-open", nearView<fridgeNear<true>, 640>},
    {"room11-door", doorView},
    {"colours-set", coloursSet},
    {"can-shut", onCard<canDesign<Can::kShut>, 80, 100, kCanCard>},
    {"can-opened", onCard<canDesign<Can::kOpenEmpty>, 80, 100, kCanCard>},
    {"tank-empty", onCard<tankDesign<Tank::kEmpty>, 100, 130, kTankCard>},
    {"tank-funnel", onCard<tankDesign<Tank::kFunnel>, 100, 130, kTankCard>},
    {"tank-filled", onCard<tankDesign<Tank::kFilled>, 100, 130, kTankCard>},
    {"opener", standing<canOpener, 120, 50>},
    {"funnel", standing<funnelShape, 60, 66>},
    {"bottles", standing<waterBottles, 110, 80>},
    {"tank", standing<tankDesign<Tank::kEmpty>, 100, 130>},
    {"tank2", standing<tankDesign<Tank::kFunnel>, 100, 130>},
    {"tank3", standing<tankDesign<Tank::kFilled>, 100, 130>},
    {"can", standing<canDesign<Can::kShut>, 80, 100>},
    {"can2", standing<canDesign<Can::kOpen>, 80, 100>},
};

}  // namespace

std::span<const Look> room11Looks() {
  return kLooks;
}

}  // namespace art
