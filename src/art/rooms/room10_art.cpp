// Room 10: a cool blue washroom, its lower walls white-tiled all round, a coral towel on the
// rail and an oval coral-framed mirror. Across the room stand a low chest with two drawers side
// by side (the left one with a keyhole) under the mirror, a wall closet whose door carries three
// little lamps, the towel rack with its shelf, and the exit door with a plate of four digit
// windows. Each part is drawn once, in its own near view's units, and the main view sees it through
// a zoom (see room10_places.h). The perfumed towel shows three lamps lit as the closet's must be;
// the woken mobile shows the door's digits.
#include <string>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/digit_wheel.h"
#include "art/props/lock_plate.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/theme.h"
#include "art/ui_pictures.h"
#include "rooms/room10_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places10;

constexpr Color kTile = rgb(0xF4F7FA), kGrout = rgb(0xB9C3CF);
constexpr Color kCoral = rgb(0xE07B54), kCoralDark = rgb(0x9E4A2C);
constexpr Color kSoapGreen = rgb(0xBFE3C8), kSoapDark = rgb(0x6E9E7C);
constexpr Color kFur = rgb(0xB07A48), kFurDark = rgb(0x6A4424), kFurLight = rgb(0xE2B884);
constexpr Color kPhone = rgb(0x24282E), kScreenOff = rgb(0x101418);
constexpr Color kLampDark = rgb(0x3A3226), kLampLit = rgb(0xFFD95A);
constexpr Color kGlass = rgb(0xF3C6D8);
constexpr Color kPlastic = rgb(0x2F8FD0);

// The floor line of the straight views: the main view and the rack's, chest's and door's.
constexpr double kMainFloor = 600, kNearFloor = 700, kRackFloor = 660;

// White tiles over the lower wall, up to `top`, where the wallpaper's wainscot would be.
void tiles(Canvas& c, double top, double floorY, double size) {
  const Rect r{kViewArea.x, top, kViewArea.w, floorY - top};
  fillRect(c, r, kTile);
  for (double y = floorY; y > top; y -= size)
    line(c, {r.x, y}, {r.x + r.w, y}, kGrout, 1.5);
  for (double x = r.x; x < r.x + r.w; x += size)
    line(c, {x, top}, {x, floorY}, kGrout, 1.5);
  fillRect(c, {r.x, top - 6, r.w, 8}, kGrout);
}

// A washroom wall seen straight on: the room's wall and floor, tiled up to a dado.
void washroomWall(Canvas& c, double floorY, double tile, const Palette& p) {
  straightWall(c, kViewArea, floorY, p);
  tiles(c, floorY - std::min(220.0, (floorY - kViewArea.y) * 0.42), floorY, tile);
}

// A closet lock's three lamps on their little plate: each lit as bright as `reads` has it, one
// digit a lamp (dark for none).
void lampRow(Canvas& c, const Rect& r, std::string_view reads) {
  roundRectPath(c, r, r.h * 0.2);
  c.fillAndStroke(vertical(r, rgb(0x8E979D), rgb(0x4A5257)), rgb(0x2A2F33),
                  std::max(1.0, r.h * 0.04));
  for (int k = 0; k < 3; ++k) {
    const double cx = r.x + r.w * (k + 0.5) / 3, cy = r.centreY(), rad = r.h * 0.32;
    circlePath(c, cx, cy, rad);
    c.fill(kLampDark);
    const int level = k < int(reads.size()) ? reads[k] - '0' : 0;
    if (level <= 0) continue;
    circlePath(c, cx, cy, rad);
    c.fill(withAlpha(kLampLit, 0.33 * level));
  }
}

// The oval mirror over the chest in its coral frame, the thing the room is remembered by; it
// hangs flat on the wall and hides nothing.
constexpr Rect kMirror{410, 90, 340, 225};
void mirror(Canvas& c) {
  const double cx = kMirror.centreX(), cy = kMirror.centreY();
  ellipsePath(c, cx + 4, cy + 8, kMirror.w / 2, kMirror.h / 2);
  c.fill(rgb(0x1A0E06, 0.2));
  ellipsePath(c, cx, cy, kMirror.w / 2, kMirror.h / 2);
  c.fill(vertical(kMirror, lighter(kCoral, 0.15), kCoralDark));
  const Rect glass = inset(kMirror, 18);
  ellipsePath(c, cx, cy, glass.w / 2, glass.h / 2);
  c.fillAndStroke(linear(glass.x, glass.y, glass.x + glass.w, glass.y + glass.h,
                         {{0, rgb(0xE8F4FA)}, {0.5, rgb(0xA9C4D6)}, {1, rgb(0xD4E6F0)}}),
                  kCoralDark, 3);
  line(c, {glass.x + glass.w * 0.25, glass.y + glass.h * 0.3},
       {glass.x + glass.w * 0.4, glass.y + glass.h * 0.12}, rgb(0xFFFFFF, 0.8), 6);
  line(c, {glass.x + glass.w * 0.3, glass.y + glass.h * 0.48},
       {glass.x + glass.w * 0.52, glass.y + glass.h * 0.18}, rgb(0xFFFFFF, 0.6), 4);
}

// The chest under its mirror: top board, body, feet, its two drawers; the left one has a
// keyhole. `open` is the drawer pulled out (0: none).
void chestOf(Canvas& c, const Palette& p, int open) {
  mirror(c);
  const Rect& r = kChest;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, 16);
  for (double fx : {0.04, 0.9})
    fillRect(c, {r.x + r.w * fx, r.y + r.h - 40, r.w * 0.06, 40}, p.woodDark);
  const Rect body{r.x, r.y + 30, r.w, r.h - 70};
  roundRectPath(c, body, 4);
  c.fillAndStroke(vertical(body, lighter(p.wood, 0.08), darker(p.wood, 0.12)),
                  darker(p.woodDark, 0.3), 2);
  const Rect top{r.x - 20, r.y, r.w + 40, 34};
  roundRectPath(c, top, 4);
  c.fillAndStroke(vertical(top, lighter(p.wood, 0.2), p.woodDark), darker(p.woodDark, 0.3), 2);
  drawer(c, kDrawer1, p, open == 1);
  drawer(c, kDrawer2, p, open == 2);
  // The keyhole sits on the first drawer's front, pulled out or not.
  const Rect f = drawerFront(kDrawer1, open == 1);
  const double kx = f.centreX(), ky = f.y + f.h * 0.78;
  circlePath(c, kx, ky - 6, 8);
  c.fill(rgb(0x1A1208));
  fillPolygon(c, {{kx - 5, ky - 4}, {kx + 5, ky - 4}, {kx + 7, ky + 14}, {kx - 7, ky + 14}},
              rgb(0x1A1208));
}

// The rack's wall: the closet shut (its lamps dark) or open, the rail and the shelf.
void rackParts(Canvas& c, const Palette& p, bool open) {
  closet(c, kCloset, p, open);
  if (!open) lampRow(c, kClosetLamps, "");
  for (double x : {kRail.x + 10, kRail.x + kRail.w - 26})
    fillRect(c, {x, kRail.y - 14, 16, 34}, darker(p.metal, 0.2));
  roundRectPath(c, kRail, kRail.h / 2);
  c.fillAndStroke(vertical(kRail, lighter(p.metal, 0.5), darker(p.metal, 0.3)),
                  darker(p.metal, 0.5), 2);
  dropShadow(c, kShelf, 4, 6, 0.3);
  roundRectPath(c, kShelf, 4);
  c.fillAndStroke(vertical(kShelf, rgb(0xFFFFFF), rgb(0xC8D2DC)), rgb(0x7E8A96), 2);
}

// The door with its plate of four digit windows below the handle.
void doorParts(Canvas& c, const Palette& p) {
  door(c, kDoor, p, DoorForm::kClosed);
  lockPlate(c, kDoorLock, p);
  for (int k = 0; k < 4; ++k) {
    const Rect w{kDoorLock.x + 8 + k * 21.0, kDoorLock.y + 12, 17, 32};
    digitWheel(c, w, p, "", theme::kInk);
  }
  exitSign(c, {kDoor.x + 90, kDoor.y - 60, 140, 44}, 26);
}

// Each part as the main view sees it, across the room.
template <class F>
void seen(Canvas& c, const Zoom& z, F&& draw) {
  c.save();
  c.translate(z.dx, z.dy);
  c.scale(z.scale, z.scale);
  draw();
  c.restore();
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  washroomWall(c, kMainFloor, 40, p);
  doorMat(c, {kDoorFar(kDoor).x - 10, kMainFloor + 4, kDoorFar(kDoor).w + 20, 26}, p);
  rug(c, 600, 660, 200, 34, p);
  seen(c, kChestFar, [&] { chestOf(c, p, 0); });
  seen(c, kRackFar, [&] { rackParts(c, p, false); });
  seen(c, kDoorFar, [&] { doorParts(c, p); });
  litByLamp(c, {.x = 600, .drop = 40, .floorY = 640, .rx = 420, .ry = 80}, p);
  finishView(c);
}

template <bool open>
void rackView(Canvas& c, const Piece& piece) {
  washroomWall(c, kRackFloor, 90, piece.palette);
  rackParts(c, piece.palette, open);
  finishView(c);
}

template <int open>
void chestView(Canvas& c, const Piece& piece) {
  washroomWall(c, kNearFloor, 100, piece.palette);
  chestOf(c, piece.palette, open);
  finishView(c);
}

void doorView(Canvas& c, const Piece& piece) {
  washroomWall(c, kNearFloor, 100, piece.palette);
  doorMat(c, {kDoor.x - 20, kNearFloor - 2, kDoor.w + 40, 18}, piece.palette);
  doorParts(c, piece.palette);
  finishView(c);
}

// The closet's door near: its plate with three dark sockets, where the lamps light.
void lampsView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  fillRect(c, kViewArea, vertical(kViewArea, p.wood, p.woodDark));
  lockPlate(c, kLampPlate, p);
  for (int k = 1; k <= 3; ++k) {
    const Rect l = lamp(k);
    roundRectPath(c, inset(l, -8), 14);
    c.fillAndStroke(kLampDark, rgb(0x1A1610), 3);
  }
  finishView(c);
}

// The door near: its panel round the lock's plate; the wheels are the text fields laid over it.
void wheelsView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  fillRect(c, kViewArea, vertical(kViewArea, lighter(p.wood, 0.1), p.woodDark));
  lockPlate(c, kWheelPlate, p);
  finishView(c);
}

void doorWheel(Canvas& c, const Piece& piece) {
  digitWheel(c, piece.at, piece.palette, piece.object.text, theme::kInk);
}

void lampsSet(Canvas& c, const Piece& piece) {
  lampRow(c, piece.at, clueReading(room10(), "s10_enter1"));
}

// The exit standing open once its digits are set. Cut to the view, as every door leaf is.
void doorAjar(Canvas& c, const Piece& piece) {
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  door(c, piece.at, piece.palette, DoorForm::kOpen);
  c.restore();
}

// --- the items, each in its own design ---

// The coral towel hanging folded, in a 100 x 130 design; perfumed, a print of three lamps
// shows through it, lit as `reads` says, with a pip under each for every step of light.
void towelShape(Canvas& c, std::string_view reads, bool printed) {
  fillRoundRect(c, {8, 4, 84, 122}, 6, vertical({0, 4, 1, 122}, kCoral, darker(kCoral, 0.12)));
  fillRect(c, {8, 4, 84, 14}, darker(kCoral, 0.25));  // the fold over the rail
  for (double y : {100.0, 108.0})
    fillRect(c, {8, y, 84, 4}, rgb(0xFFFFFF, 0.8));
  roundRectPath(c, {8, 4, 84, 122}, 6);
  c.stroke(kCoralDark, 2);
  if (!printed) return;
  for (int k = 0; k < 3; ++k) {
    const double cx = 24 + k * 26, cy = 52;
    circlePath(c, cx, cy, 10);
    c.fillAndStroke(kLampDark, rgb(0x1A1610), 1.5);
    const int level = k < int(reads.size()) ? reads[k] - '0' : 0;
    circlePath(c, cx, cy, 10);
    c.fill(withAlpha(kLampLit, 0.33 * level));
    for (int d = 0; d < level; ++d) {
      circlePath(c, cx - (level - 1) * 3.5 + d * 7, cy + 18, 2.4);
      c.fill(rgb(0x2A1A10));
    }
  }
}

void towel(Canvas& c) {
  towelShape(c, "", false);
}
void towel2(Canvas& c) {
  towelShape(c, clueReading(room10(), "s10_enter1"), true);
}

// A bar of soap in a 120 x 60 design: whole, scrubbed to a groove, softened and running, or
// melted down to a puddle.
enum class Soap { kWhole, kScrubbed, kMelting, kMelted };
void soapShape(Canvas& c, Soap form) {
  floorShadow(c, 60, 56, 52, 4, 0.3);
  if (form == Soap::kMelted) {
    ellipsePath(c, 60, 44, 56, 14);
    c.fillAndStroke(withAlpha(kSoapGreen, 0.9), kSoapDark, 2);
    return;
  }
  const double sag = form == Soap::kMelting ? 10 : 0;
  c.moveTo(14, 16 + sag);
  c.curveTo(30, 8 + sag, 90, 8 + sag, 106, 16 + sag);
  c.curveTo(116, 30, 116, 48, 106, 54);
  c.lineTo(14, 54);
  c.curveTo(4, 48, 4, 30, 14, 16 + sag);
  c.closePath();
  c.fillAndStroke(vertical({0, 8, 1, 46}, lighter(kSoapGreen, 0.4), kSoapGreen), kSoapDark, 2);
  if (form == Soap::kWhole) {
    ellipsePath(c, 60, 32, 30, 9);
    c.stroke(withAlpha(kSoapDark, 0.6), 2);
    return;
  }
  // Scrubbed, a groove runs along it and a key shows in it, bow and teeth, so the player sees
  // what is worth melting the soap for.
  const Rect groove{24, 22 + sag, 72, 16};
  fillRoundRect(c, groove, 8, darker(kSoapGreen, 0.2));
  c.save();
  roundRectPath(c, groove, 8);
  c.clip();
  key(c, {26, 17 + sag, 68, 26}, kSteelKey);
  c.restore();
  // The lather the brush left on it.
  for (const Point& b :
       {Point{18, 14}, Point{26, 8}, Point{96, 12}, Point{104, 20}, Point{88, 6}}) {
    circlePath(c, b.x, b.y + sag, 5);
    c.fillAndStroke(rgb(0xFFFFFF, 0.9), rgb(0xA8C8D8), 1);
  }
  if (form == Soap::kMelting) {
    for (double x : {20.0, 52.0, 94.0}) {
      c.moveTo(x, 50);
      c.curveTo(x - 2, 56, x + 4, 58, x + 2, 60);
      c.stroke(kSoapGreen, 5);
    }
  }
}
template <Soap form>
void soapDesign(Canvas& c) {
  soapShape(c, form);
}
// In the bar, the melted soap shows the key it held; up close the key is its own hotspot.
void soapWithKey(Canvas& c) {
  soapShape(c, Soap::kMelted);
  key(c, {28, 30, 64, 26}, kSteelKey);
}

// The mobile in a 64 x 120 design: its screen dark, showing an empty battery, or the digits of
// `reads` once woken in the bear.
enum class Screen { kOff, kFlat, kDigits };
void mobileShape(Canvas& c, Screen screen) {
  fillRoundRect(c, {6, 4, 52, 112}, 9, kPhone);
  roundRectPath(c, {6, 4, 52, 112}, 9);
  c.stroke(rgb(0x6A727C), 2);
  const Rect glass{11, 16, 42, 84};
  fillRect(c, glass, screen == Screen::kDigits ? rgb(0xDDF4FF) : kScreenOff);
  circlePath(c, 32, 108, 4);
  c.stroke(rgb(0x6A727C), 1.5);
  if (screen == Screen::kFlat) {
    roundRectPath(c, {20, 48, 22, 13}, 2);
    c.stroke(rgb(0xE04A3A), 2);
    fillRect(c, {42, 52, 3, 5}, rgb(0xE04A3A));
    fillRect(c, {22, 50, 4, 9}, rgb(0xE04A3A));
  } else if (screen == Screen::kDigits) {
    const std::string_view reads = clueReading(room10(), "s10_enter2");
    for (std::size_t k = 0; k < reads.size(); ++k)
      c.text(std::string(1, reads[k]), {glass.x, glass.y + 4 + k * 20.0, glass.w, 20},
             {.size = 18, .bold = true, .color = theme::kInk});
  } else {
    line(c, {16, 22}, {26, 34}, rgb(0xFFFFFF, 0.18), 3);
  }
}
template <Screen screen>
void mobileDesign(Canvas& c) {
  mobileShape(c, screen);
}

// The teddy bear sitting, in a 120 x 140 design; opened, a zip on its tummy gapes on a nest
// with a charging plug, and the mobile may lie in it, its screen lit.
enum class Bear { kShut, kOpen, kWithMobile };
void bearShape(Canvas& c, Bear form) {
  floorShadow(c, 60, 136, 46, 4, 0.3);
  for (double x : {30.0, 90.0}) {  // the ears
    circlePath(c, x, 18, 14);
    c.fillAndStroke(kFur, kFurDark, 2);
    circlePath(c, x, 18, 7);
    c.fill(kFurLight);
  }
  for (double x : {22.0, 98.0}) {  // arms and feet
    ellipsePath(c, x, 86, 12, 22);
    c.fillAndStroke(kFur, kFurDark, 2);
    ellipsePath(c, x + (x < 60 ? 8 : -8), 126, 18, 11);
    c.fillAndStroke(kFur, kFurDark, 2);
  }
  ellipsePath(c, 60, 96, 36, 38);
  c.fillAndStroke(kFur, kFurDark, 2);
  circlePath(c, 60, 40, 30);
  c.fillAndStroke(kFur, kFurDark, 2);
  ellipsePath(c, 60, 50, 12, 9);
  c.fill(kFurLight);
  circlePath(c, 60, 46, 4);
  c.fill(rgb(0x2A1A10));
  for (double x : {48.0, 72.0}) {
    circlePath(c, x, 34, 3.5);
    c.fill(rgb(0x1A1008));
  }
  if (form == Bear::kShut) {
    // The zip, shut, with its teeth and a pull at one end, so it reads as something to open.
    line(c, {46, 86}, {72, 86}, rgb(0x9AA3A8), 3);
    for (double x = 48; x < 72; x += 4)
      line(c, {x, 83.5}, {x, 88.5}, rgb(0x7A8388), 1.2);
    fillRoundRect(c, {71, 84, 5, 10}, 2, rgb(0xC8CED2));
    roundRectPath(c, {71, 84, 5, 10}, 2);
    c.stroke(rgb(0x5A6266), 1);
    return;
  }
  ellipsePath(c, 60, 98, 24, 26);
  c.fillAndStroke(rgb(0x3A2414), rgb(0x9AA3A8), 3);
  if (form == Bear::kOpen) {
    // A lead, a plug with its prong up and a charge bolt over it: somewhere to charge a
    // mobile, and legible as that at phone size.
    c.moveTo(60, 124);
    c.curveTo(60, 118, 66, 118, 60, 112);
    c.stroke(rgb(0x9A9A9A), 3);
    fillRoundRect(c, {53, 98, 14, 15}, 2, rgb(0xEEEEEE));
    roundRectPath(c, {53, 98, 14, 15}, 2);
    c.stroke(rgb(0x8A8A8A), 1);
    fillRect(c, {57, 92, 6, 6}, rgb(0xB8C0C6));
    fillPolygon(c, {{63, 74}, {53, 86}, {59, 86}, {56, 95}, {67, 82}, {61, 82}}, kLampLit);
    return;
  }
  c.save();
  c.translate(47, 74);
  c.scale(0.42, 0.42);
  mobileShape(c, Screen::kOff);
  c.restore();
  fillRect(c, {52, 82, 16, 30}, rgb(0x7CE08A, 0.8));  // its screen waking
}
template <Bear form>
void bearDesign(Canvas& c) {
  bearShape(c, form);
}

// A glass perfume bottle with a pink scent and a gold cap, in a 60 x 90 design.
void perfume(Canvas& c) {
  floorShadow(c, 30, 88, 24, 3, 0.3);
  fillRoundRect(c, {8, 30, 44, 58}, 10, vertical({0, 30, 1, 58}, lighter(kGlass, 0.3), kGlass));
  roundRectPath(c, {8, 30, 44, 58}, 10);
  c.stroke(rgb(0xA8607E), 2);
  line(c, {15, 38}, {15, 78}, rgb(0xFFFFFF, 0.7), 3);
  fillRect(c, {22, 18, 16, 12}, rgb(0xD9B45A));
  fillRoundRect(c, {16, 4, 28, 16}, 4, rgb(0xE4C04A));
}

// A scrubbing brush in a 120 x 48 design: a wooden back with bristles below.
void brush(Canvas& c) {
  floorShadow(c, 60, 46, 52, 3, 0.3);
  for (double x = 16; x < 108; x += 7)
    line(c, {x, 26}, {x, 44}, rgb(0xE8D8A0), 4);
  fillRoundRect(c, {8, 10, 104, 18}, 9, vertical({0, 10, 1, 18}, rgb(0xC08A52), rgb(0x7A4E26)));
  roundRectPath(c, {8, 10, 104, 18}, 9);
  c.stroke(rgb(0x4A2E14), 2);
}

// A plastic throwaway lighter in a 40 x 80 design: its blue body, the steel hood, the wheel.
void gasLighter(Canvas& c) {
  floorShadow(c, 20, 78, 16, 3, 0.3);
  fillRoundRect(c, {6, 22, 28, 56}, 5, horizontal({6, 0, 28, 1}, lighter(kPlastic, 0.3), kPlastic));
  roundRectPath(c, {6, 22, 28, 56}, 5);
  c.stroke(darker(kPlastic, 0.4), 1.5);
  fillRect(c, {8, 6, 24, 17}, horizontal({8, 0, 24, 1}, rgb(0xDDE3E6), rgb(0x8E979D)));
  circlePath(c, 14, 10, 5);
  c.fillAndStroke(rgb(0x8E979D), rgb(0x4A5257), 1.2);
  fillRect(c, {22, 24, 8, 5}, rgb(0x333333));  // the gas lever
}

const Look kLooks[] = {
    {"room10-main", main},
    {"room10-rack", rackView<false>},
    {"room10-rack-open", rackView<true>},
    {"room10-chest", chestView<0>},
    {"room10-chest-drawer1", chestView<1>},
    {"room10-chest-drawer2", chestView<2>},
    {"room10-lamps", lampsView},
    {"room10-wheels", wheelsView},
    {"room10-door", doorView},
    {"door-wheel", doorWheel, true},
    {"lamps-set", lampsSet},
    {"door-ajar", doorAjar},
    {"towel-plain", onCard<towel, 100, 130, kCard>},
    {"towel-lamps", onCard<towel2, 100, 130, kCard>},
    {"bear-closed", onCard<bearDesign<Bear::kShut>, 120, 140, kCard>},
    {"bear-open", onCard<bearDesign<Bear::kOpen>, 120, 140, kCard>},
    {"bear-mobile", onCard<bearDesign<Bear::kWithMobile>, 120, 140, kCard>},
    {"soap-plain", onCard<soapDesign<Soap::kWhole>, 120, 60, kCard>},
    {"soap-scrubbed", onCard<soapDesign<Soap::kScrubbed>, 120, 60, kCard>},
    {"soap-melting", onCard<soapDesign<Soap::kMelting>, 120, 60, kCard>},
    {"soap-key", onCard<soapDesign<Soap::kMelted>, 120, 60, kCard>},
    {"mobile-off", onCard<mobileDesign<Screen::kOff>, 64, 120, kCard>},
    {"mobile-on", onCard<mobileDesign<Screen::kFlat>, 64, 120, kCard>},
    {"mobile-digits", onCard<mobileDesign<Screen::kDigits>, 64, 120, kCard>},
    {"towel", flat<towel, 100, 130>},
    {"towel2", flat<towel2, 100, 130>},
    {"soap", standing<soapDesign<Soap::kWhole>, 120, 60>},
    {"soap2", flat<soapWithKey, 120, 60>},
    {"mobile", standing<mobileDesign<Screen::kOff>, 64, 120>},
    {"mobile2", flat<mobileDesign<Screen::kFlat>, 64, 120>},
    {"mobile-lit-item", flat<mobileDesign<Screen::kDigits>, 64, 120>},
    {"bear", standing<bearDesign<Bear::kShut>, 120, 140>},
    {"perfume", standing<perfume, 60, 90>},
    {"brush", standing<brush, 120, 48>},
    {"lighter", standing<gasLighter, 40, 80>},
};

}  // namespace

std::span<const Look> room10Looks() {
  return kLooks;
}

}  // namespace art
