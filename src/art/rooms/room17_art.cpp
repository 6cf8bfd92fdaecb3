// Room 17: a rehearsal bedroom in lavender and orange, remembered by the big amplifier poster
// over the bed and the orange guitar stickers. Down the room the far wall holds the low rack and
// the com at the left, the exit door in the middle and the wardrobe at the right; the bed lies
// across the front at the right. The rack and the com are drawn once, in their near views'
// places, and the main view shows them through the same scaling as the table's masks.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_panel.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "rooms/room17_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places17;

constexpr Color kInk = rgb(0x1E1A2A);
constexpr Color kBlank = rgb(0x9A9A9A);
constexpr Color kGuitarBody = rgb(0xD46A3F), kGuitarDark = rgb(0x7A3418);
constexpr Color kCola = rgb(0x3A1A0E), kIce = rgb(0xE8F6FF);
constexpr Color kSteel = rgb(0x8C949C), kSteelDark = rgb(0x4A5058);
constexpr Color kPaper = rgb(0xF4EEDC), kSprayed = rgb(0x3E8E5A);
constexpr Color kLinen = rgb(0xF2EEF6), kBlanket = rgb(0x6A5A9A);

// The colours drawer 2 wants and the clock's hands, as the room's clue records write them.
std::vector<Color> stickerColours() {
  return clueColours(room17(), "s17_enter1");
}
std::string_view cubeSizes() {
  return clueReading(room17(), "s17_enter2");
}
// A size digit of "120" read as the lock's own sizes: 0 the smallest, 2 the largest.
double cubeSize(int k) {
  return kSizeStart + (cubeSizes()[k] - '0') * (kSizeEnd - kSizeStart) / 2.0;
}

constexpr double kRackScale = kRackFar.w / kRackNear.w;
constexpr double kComScale = kComFar.w / kComNear.w;

// An ice cube as the cup shows it; the size lock's squares are drawn alike, so the cubes read
// in the lock's own terms.
void iceCube(Canvas& c, const Rect& r) {
  roundRectPath(c, r, std::min(6.0, r.w * 0.12));
  c.fillAndStroke(withAlpha(kIce, 0.9), rgb(0x8AB4CC), std::max(1.0, r.w * 0.04));
}

// --- drawer 2's lock: four windows in a steel plate, grey until solved ---

void colourPlate(Canvas& c, const Rect& r, const std::vector<Color>& colours) {
  roundRectPath(c, r, r.h * 0.2);
  c.fillAndStroke(vertical(r, lighter(kSteel, 0.3), kSteelDark), kInk, std::max(1.0, r.h * 0.04));
  for (int k = 0; k < 4; ++k) {
    const Rect w = part(r, 0.06 + k * 0.235, 0.2, 0.18, 0.6);
    roundRectPath(c, w, w.h * 0.25);
    c.fillAndStroke(k < static_cast<int>(colours.size()) ? colours[k] : kBlank, kInk,
                    std::max(0.8, r.h * 0.04));
  }
}

// --- drawer 3's lock: three little squares in a steel plate, all small until solved ---

void sizePlate(Canvas& c, const Rect& r, bool solved) {
  roundRectPath(c, r, r.h * 0.2);
  c.fillAndStroke(vertical(r, lighter(kSteel, 0.3), kSteelDark), kInk, std::max(1.0, r.h * 0.04));
  for (int k = 0; k < 3; ++k) {
    const double well = r.h * 0.8, side = well * (solved ? cubeSize(k) : kSizeStart) / kSizeEnd;
    const double x = r.x + r.w * (0.12 + k * 0.3), y = r.y + r.h * 0.1;
    rectPath(c, {x, y, well, well});
    c.fillAndStroke(rgb(0x2A2E36), kInk, 1);
    iceCube(c, {x, y, side, side});
  }
}

// --- the rack and the com, in their near views' places ---

void drawerPair(Canvas& c, const Rect& body, const Rect& upper, const Rect& lower, int open,
                const Palette& p) {
  floorShadow(c, body.centreX(), body.y + body.h, body.w * 0.55, body.h * 0.04, 0.45);
  rectPath(c, body);
  c.fillAndStroke(vertical(body, p.wood, p.woodDark), darker(p.woodDark, 0.4), 3);
  for (const Rect& d : {upper, lower})
    fillRect(c, inset(d, -8), darker(p.woodDark, 0.35));
  // The lower drawer first: the upper one, pulled out, hangs over it.
  drawer(c, lower, p, open == 2);
  drawer(c, upper, p, open == 1);
}

void rackAt(Canvas& c, const Palette& p, int open) {
  drawerPair(c, kRackNear, kDrawer1, kDrawer2, open, p);
  // The bare shelf between the drawers: nothing on it to take.
  fillRect(c, {kRackNear.x + 20, 470, kRackNear.w - 40, 10}, darker(p.woodDark, 0.3));
  const Rect front = drawerFront(kDrawer2, open == 2);
  colourPlate(c,
              {kColourLockOn.x + front.x - kDrawer2.x, kColourLockOn.y + front.y - kDrawer2.y,
               kColourLockOn.w, kColourLockOn.h},
              open == 2 ? stickerColours() : std::vector<Color>{});
}

void comAt(Canvas& c, const Palette& p, int open, bool sprayed) {
  drawerPair(c, kComNear, kDrawer3, kDrawer4, open == 3 ? 1 : open == 4 ? 2 : 0, p);
  const Rect front = drawerFront(kDrawer3, open == 3);
  sizePlate(c,
            {kSizeLockOn.x + front.x - kDrawer3.x, kSizeLockOn.y + front.y - kDrawer3.y,
             kSizeLockOn.w, kSizeLockOn.h},
            open == 3);
  if (sprayed) {
    // The spray's green mist lies over the drawer's bottom, round the note it brought out.
    ellipsePath(c, kDrawer3Inside.centreX(), kDrawer3Inside.centreY() + 20, 200, 50);
    c.fill(withAlpha(kSprayed, 0.35));
  } else if (open == 3) {
    // The empty drawer is not quite empty: a faint glint of writing on its bottom, where
    // something hidden waits for the spray.
    for (int k = 0; k < 3; ++k) {
      const double x = kHintInDrawer.x - 30 + k * 70, y = kDrawer3.y + 10 + (k % 2) * 8;
      line(c, {x, y + 6}, {x + 20, y}, withAlpha(kIce, 0.55), 3);
      line(c, {x + 20, y}, {x + 40, y + 8}, withAlpha(kIce, 0.55), 3);
      line(c, {x + 40, y + 8}, {x + 56, y + 2}, withAlpha(kIce, 0.55), 3);
    }
  }
}

template <class F>
void scaledTo(Canvas& c, double x, double y, double s, F&& draw) {
  c.save();
  c.translate(x, y);
  c.scale(s, s);
  draw();
  c.restore();
}

// --- the wardrobe: two doors, each opening on its own, a keyhole on the right one ---

void wardrobeAt(Canvas& c, const Rect& body, const Palette& p, int open) {
  const double s = body.w / kWardrobeNear.w;
  auto at = [&](const Rect& r) {
    return Rect{body.x + (r.x - kWardrobeNear.x) * s, body.y + (r.y - kWardrobeNear.y) * s, r.w * s,
                r.h * s};
  };
  floorShadow(c, body.centreX(), body.y + body.h, body.w * 0.55, body.h * 0.03, 0.45);
  rectPath(c, body);
  c.fillAndStroke(vertical(body, p.wood, p.woodDark), darker(p.woodDark, 0.4), 3 * s);
  const Rect doors[] = {at(kWdDoor1), at(kWdDoor2)};
  const Rect leaves[] = {at(kWdLeaf1), at(kWdLeaf2)};
  for (int k = 0; k < 2; ++k) {
    const Rect& d = doors[k];
    if (open == k + 1) {
      fillRect(c, d, vertical(d, rgb(0x231C2E), rgb(0x3A3048)));
      fillRect(c, {d.x, body.y + (kWdShelfY - kWardrobeNear.y) * s, d.w, 8 * s}, p.woodDark);
      rectPath(c, leaves[k]);
      c.fillAndStroke(horizontal(leaves[k], lighter(p.wood, 0.15), p.woodDark),
                      darker(p.woodDark, 0.4), 2 * s);
      continue;
    }
    rectPath(c, inset(d, 6 * s));
    c.fillAndStroke(vertical(d, lighter(p.wood, 0.1), p.wood), darker(p.woodDark, 0.3), 2 * s);
    const double knobX = k == 0 ? d.x + d.w - 24 * s : d.x + 24 * s;
    circlePath(c, knobX, d.centreY(), 9 * s);
    c.fillAndStroke(p.metal, darker(p.metal, 0.4), 1.5 * s);
    if (k == 1) {
      // The keyhole under the right door's knob, in a brass plate the left door lacks: the
      // lock is on this door only.
      const Rect plate{knobX - 11 * s, d.centreY() + 22 * s, 22 * s, 36 * s};
      roundRectPath(c, plate, 6 * s);
      c.fillAndStroke(p.metal, darker(p.metal, 0.4), 1.5 * s);
      circlePath(c, knobX, d.centreY() + 36 * s, 5 * s);
      c.fill(kInk);
      fillRect(c, {knobX - 2 * s, d.centreY() + 36 * s, 4 * s, 12 * s}, kInk);
    }
  }
}

// --- the bed, the poster over it and the pillow ---

void pillow(Canvas& c, const Rect& r) {
  roundRectPath(c, r, std::min(r.w, r.h) * 0.35);
  c.fillAndStroke(vertical(r, rgb(0xFFFFFF), rgb(0xD6D0E0)), rgb(0x9A92AA), 2);
}

void bed(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.5, r.h * 0.06, 0.45);
  const Rect head{r.x, r.y - r.h * 0.45, r.w * 0.05, r.h * 1.35};
  fillRect(c, head, vertical(head, p.wood, p.woodDark));
  const Rect mattress{r.x + head.w, r.y, r.w - head.w, r.h * 0.45};
  fillRect(c, mattress, vertical(mattress, kLinen, rgb(0xCFC8DC)));
  const Rect blanket{r.x + r.w * 0.4, r.y - 4, r.w * 0.6, r.h * 0.6};
  roundRectPath(c, blanket, 10);
  c.fillAndStroke(vertical(blanket, lighter(kBlanket, 0.15), darker(kBlanket, 0.2)),
                  darker(kBlanket, 0.4), 2);
  fillRect(c, {r.x + head.w, r.y + r.h * 0.45, r.w - head.w, r.h * 0.3}, p.woodDark);
}

// The amplifier poster: the room's one loud thing, orange on black.
void poster(Canvas& c, const Rect& r) {
  fillRect(c, r, kInk);
  c.text("LOUD", part(r, 0.05, 0.08, 0.9, 0.3),
         {.size = r.h * 0.22, .bold = true, .color = kGuitarBody});
  const Rect amp = part(r, 0.2, 0.45, 0.6, 0.45);
  roundRectPath(c, amp, 4);
  c.fillAndStroke(rgb(0x3A3448), kGuitarBody, 2);
  circlePath(c, amp.centreX(), amp.centreY(), amp.h * 0.35);
  c.stroke(kGuitarBody, 2);
}

// --- the far wall ---

void farWall(Canvas& c, const Palette& p, DoorForm exit) {
  door(c, kDoor, p, exit);
  exitSign(c, {620, 198, 90, 24}, 13);
  scaledTo(c, kRackFar.x - kRackNear.x * kRackScale, kRackFar.y - kRackNear.y * kRackScale,
           kRackScale, [&] { rackAt(c, p, 0); });
  scaledTo(c, kComFar.x - kComNear.x * kComScale, kComFar.y - kComNear.y * kComScale, kComScale,
           [&] { comAt(c, p, 0, false); });
  wardrobeAt(c, {kWardrobeFar.x, kWardrobeFar.y, kWardrobeFar.w, kWardrobeFar.h}, p, 0);
}

// --- the views ---

// The room down to the far wall, as the main view sees it; the door's view sees it nearer.
void roomShell(Canvas& c, const Palette& p, DoorForm exit) {
  perspectiveRoom(c, kViewArea, {250, 130, 660, 460}, p);
  poster(c, {980, 110, 130, 60});
  farWall(c, p, exit);
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  roomShell(c, p, DoorForm::kLocked);
  rug(c, 560, 660, 220, 36, p);
  bed(c, kBedFar, p);
  pillow(c, {kBedFar.x + 30, kBedFar.y - 20, 120, 40});
  finishLitView(c, p);
}

template <int open>
void rackView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 700, piece.palette);
  rackAt(c, piece.palette, open);
  finishLitView(c, piece.palette);
}

template <int open, bool sprayed>
void comView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 700, piece.palette);
  comAt(c, piece.palette, open, sprayed);
  finishLitView(c, piece.palette);
}

template <int open>
void wardrobeView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 700, piece.palette);
  wardrobeAt(c, kWardrobeNear, piece.palette, open);
  finishLitView(c, piece.palette);
}

template <bool lifted>
void bedView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 560, piece.palette);
  poster(c, {640, 110, 260, 160});
  bed(c, kBedNear, piece.palette);
  pillow(c, lifted ? kPillowUp : kPillow);
  finishLitView(c, piece.palette);
}

// The lock shot away: a ragged dark hole where it was.
void shotHole(Canvas& c, const Rect& r) {
  ellipsePath(c, r.centreX(), r.centreY(), r.w * 0.6, r.h * 0.45);
  c.fillAndStroke(rgb(0x120E0A), rgb(0x5A4A3A), std::max(1.0, r.w * 0.06));
}

// The door near, shut, shot (its lock a hole, the view only reached after the shot) or open.
enum class Exit { kLocked, kShot, kOpen };
// Walking up to it keeps the com and the wardrobe beside it and the sign over it, as the main
// view has them.
template <Exit form>
void doorView(Canvas& c, const Piece& piece) {
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  scaledTo(c, kAtDoor.x, kAtDoor.y, kAtDoor.s, [&] {
    roomShell(c, piece.palette, form == Exit::kOpen ? DoorForm::kOpen : DoorForm::kLocked);
  });
  c.restore();
  if (form == Exit::kShot) shotHole(c, kAtDoor(kDoorLock));
  finishLitView(c, piece.palette);
}

// A drawer's lock near: its steel plate on the drawer's wood.
void lockPlateOnWood(Canvas& c, const Piece& piece, const Rect& plate) {
  fillRect(c, kViewArea, vertical(kViewArea, piece.palette.wood, piece.palette.woodDark));
  lockPanel(c, plate, lighter(kSteel, 0.3), kSteelDark, kInk);
}

void colourLock(Canvas& c, const Piece& piece) {
  lockPlateOnWood(c, piece, kColourPlate);
  cellWells(c, colourCell, 4, 24, rgb(0x22262C), rgb(0xDDE2E8));
  finishView(c);
}

void sizeLock(Canvas& c, const Piece& piece) {
  lockPlateOnWood(c, piece, kSizePanel);
  for (int k = 1; k <= 3; ++k) {
    rectPath(c, sizeWell(k));
    c.fillAndStroke(rgb(0x22262C), rgb(0xDDE2E8), 2);
  }
  finishView(c);
}

void iceShape(Canvas& c, const Piece& piece) {
  iceCube(c, piece.at);
}
void coloursSet(Canvas& c, const Piece& piece) {
  colourPlate(c, piece.at, stickerColours());
}
void sizesSet(Canvas& c, const Piece& piece) {
  sizePlate(c, piece.at, true);
}
void lockShot(Canvas& c, const Piece& piece) {
  shotHole(c, piece.at);
}

// --- the close-ups ---

// The orange guitar in a 320 x 440 design, its body wearing the four round stickers in a row,
// left to right: the same guitar in the wardrobe, in the bar and large in its close-up, so the
// stickers are seen wherever it is. Large, each sticker is numbered under it.
constexpr double kGuitarW = 320, kGuitarH = 440;
double stickerX(int k) {
  return 55 + 70.0 * k;
}
template <bool numbered>
void guitar(Canvas& c) {
  const double cx = kGuitarW / 2;
  fillRect(c, {cx - 14, 16, 28, 230}, rgb(0x4A2E1A));  // the neck
  fillRect(c, {cx - 22, 0, 44, 40}, rgb(0x2A1A10));    // the head
  ellipsePath(c, cx, 306, 150, 120);
  c.fillAndStroke(vertical({cx - 150, 186, 300, 240}, kGuitarBody, kGuitarDark), kGuitarDark, 4);
  ellipsePath(c, cx, 226, 100, 70);
  c.fillAndStroke(vertical({cx - 100, 156, 200, 140}, kGuitarBody, kGuitarDark), kGuitarDark, 4);
  circlePath(c, cx, 236, 30);
  c.fill(rgb(0x1A0E08));
  const std::vector<Color> colours = stickerColours();
  for (int k = 0; k < static_cast<int>(colours.size()); ++k) {
    circlePath(c, stickerX(k), 330, 30);
    c.fillAndStroke(colours[k], rgb(0xFFFFFF), 4);
    if (numbered)
      c.text(std::to_string(k + 1), {stickerX(k) - 26, 366, 52, 34},
             {.size = 26, .bold = true, .color = rgb(0xFFFFFF)});
  }
}

void guitarCard(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  inDesign(c, {380, 130, 400, 520}, kGuitarW, kGuitarH, [&] { guitar<true>(c); });
}

// The clock face drawn small on the note, or large as the close-up's.
void clockDial(Canvas& c, const Rect& r) {
  const double cx = r.centreX(), cy = r.centreY(), rad = r.w / 2;
  circlePath(c, cx, cy, rad);
  c.fillAndStroke(rgb(0xFFFDF6), kInk, std::max(2.0, rad * 0.05));
  for (int h = 0; h < 12; ++h) {
    const double a = h * kPi / 6;
    line(c, {cx + std::sin(a) * rad * 0.82, cy - std::cos(a) * rad * 0.82},
         {cx + std::sin(a) * rad * 0.94, cy - std::cos(a) * rad * 0.94}, kInk,
         std::max(1.5, rad * 0.04));
  }
  const TextStyle numeral{.size = rad * 0.22, .bold = true, .color = kInk};
  c.text("12", {cx - rad * 0.3, cy - rad * 0.76, rad * 0.6, rad * 0.26}, numeral);
  c.text("3", {cx + rad * 0.5, cy - rad * 0.13, rad * 0.26, rad * 0.26}, numeral);
  c.text("6", {cx - rad * 0.3, cy + rad * 0.5, rad * 0.6, rad * 0.26}, numeral);
  c.text("9", {cx - rad * 0.76, cy - rad * 0.13, rad * 0.26, rad * 0.26}, numeral);
}

// A hand pointing up from the face's middle: the hour hand short and broad, the minute hand long
// and thin, the two told apart on the note and on the clock alike.
void hand(Canvas& c, const Rect& r, bool hour) {
  const double cx = r.centreX(), cy = r.centreY(), rad = r.w / 2;
  const double reach = hour ? 0.5 : 0.8, half = hour ? 0.08 : 0.04;
  fillPolygon(c,
              {{cx, cy - rad * reach},
               {cx + rad * half, cy - rad * (reach - 0.12)},
               {cx + rad * half * 0.6, cy + rad * 0.1},
               {cx - rad * half * 0.6, cy + rad * 0.1},
               {cx - rad * half, cy - rad * (reach - 0.12)}},
              hour ? kGuitarDark : kInk);
  circlePath(c, cx, cy, rad * 0.07);
  c.fillAndStroke(kGuitarBody, kInk, 2);
}
void turned(Canvas& c, const Rect& r, bool hour, double degrees) {
  c.save();
  c.translate(r.centreX(), r.centreY());
  c.rotate(degrees * kPi / 180);
  c.translate(-r.centreX(), -r.centreY());
  hand(c, r, hour);
  c.restore();
}

// The twin-face clock: the hours on the left face, the minutes on the right, named under each.
void twinClock(Canvas& c, const double* hands) {
  roundRectPath(c, kClockBody, 40);
  c.fillAndStroke(vertical(kClockBody, rgb(0x4A4068), rgb(0x2A2440)), kInk, 4);
  const char* names[] = {"HOURS", "MINUTES"};
  for (int k = 1; k <= 2; ++k) {
    clockDial(c, clockFace(k));
    c.text(names[k - 1], {clockFace(k).x, 468, 260, 50},
           {.size = 30, .bold = true, .color = rgb(0xFFFFFF)});
    if (hands) turned(c, clockFace(k), k == 1, hands[k - 1]);
  }
}

void clockCard(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  twinClock(c, nullptr);
}
void hourHand(Canvas& c, const Piece& piece) {
  hand(c, piece.at, true);
}
void minuteHand(Canvas& c, const Piece& piece) {
  hand(c, piece.at, false);
}
// The hands as the note reads them, in the clue record's degrees.
std::vector<double> noteHands() {
  const std::string_view reading = clueReading(room17(), "s17_enter3");
  const auto comma = reading.find(',');
  return {std::stod(std::string(reading.substr(0, comma))),
          std::stod(std::string(reading.substr(comma + 1)))};
}
void clockSetCard(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const std::vector<double> hands = noteHands();
  twinClock(c, hands.data());
  // The tray the set clock lets down under its faces.
  const Rect tray{kKey1InClock.x - 30, kKey1InClock.y - 10, kKey1InClock.w + 60,
                  kKey1InClock.h + 20};
  roundRectPath(c, tray, 10);
  c.fillAndStroke(rgb(0x1A1628), kInk, 3);
}

// The note: one clock, its short hour hand and long minute hand drawn as they must be set.
void hintCard(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect sheet = inset(kCard, 20);
  rectPath(c, sheet);
  c.fillAndStroke(kPaper, rgb(0xB8AE92), 3);
  const Rect face{430, 170, 300, 300};
  clockDial(c, face);
  const std::vector<double> hands = noteHands();
  turned(c, face, true, hands[0]);
  turned(c, face, false, hands[1]);
  c.text("short hand: hours   long hand: minutes", {sheet.x + 10, 500, sheet.w - 20, 40},
         {.size = 24, .bold = true, .color = kSprayed});
}

// The cup large: empty, then filled with coke and three ice cubes floating, left to right, in
// the size lock's sizes.
template <bool filled>
void cupCard(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect body{400, 220, 360, 360};
  ellipsePath(c, 800, 400, 50, 80);
  c.stroke(rgb(0xC9C2B6), 20);
  rectPath(c, body);
  c.fillAndStroke(horizontal(body, rgb(0xF7F3EC), rgb(0xC9C2B6)), rgb(0x8C857A), 3);
  ellipsePath(c, 580, 220, 180, 40);
  c.fillAndStroke(filled ? kCola : rgb(0xE6E0D6), rgb(0x8C857A), 3);
  if (!filled) return;
  for (int k = 0; k < 3; ++k) {
    const double side = cubeSize(k) * 0.9;
    const Rect cube{460 + k * 110.0 + (90 - side) / 2, 220 - side / 2, side, side};
    iceCube(c, cube);
  }
}

// --- the room's own items, in the bar and where they lie ---

// A white mug in a 120 x 100 design, empty or dark with coke.
template <bool filled>
void mug(Canvas& c) {
  floorShadow(c, 52, 96, 42, 4, 0.3);
  ellipsePath(c, 100, 58, 13, 18);
  c.stroke(rgb(0xC9C2B6), 7);
  const Rect body{12, 24, 80, 72};
  roundRectPath(c, body, 10);
  c.fillAndStroke(horizontal(body, rgb(0xF7F3EC), rgb(0xC9C2B6)), rgb(0x8C857A), 2);
  ellipsePath(c, 52, 24, 40, 8);
  c.fillAndStroke(filled ? kCola : rgb(0xE6E0D6), rgb(0x8C857A), 2);
}

// A spray can in a 60 x 120 design: a green can, a white cap and its nozzle puffing a little
// mist, so it is not taken for a bottle.
void sprayCan(Canvas& c) {
  floorShadow(c, 30, 118, 24, 3, 0.3);
  const Rect can{8, 34, 44, 84};
  roundRectPath(c, can, 8);
  c.fillAndStroke(horizontal(can, lighter(kSprayed, 0.3), darker(kSprayed, 0.3)), kInk, 2);
  fillRect(c, {8, 60, 44, 20}, withAlpha(rgb(0xFFFFFF), 0.6));
  roundRectPath(c, {14, 14, 32, 22}, 5);
  c.fillAndStroke(rgb(0xF2F2F2), kInk, 2);
  fillRect(c, {22, 4, 12, 12}, kInk);
  for (const Point& d : {Point{42, 6}, Point{50, 2}, Point{52, 11}, Point{57, 6}}) {
    circlePath(c, d.x, d.y, 2.6);
    c.fill(withAlpha(lighter(kSprayed, 0.4), 0.9));
  }
}

// The twin-face clock small, in a 160 x 100 design: its hands at twelve, or set as the note says.
template <bool set>
void smallClock(Canvas& c) {
  floorShadow(c, 80, 98, 66, 4, 0.3);
  const Rect body{6, 14, 148, 84};
  roundRectPath(c, body, 14);
  c.fillAndStroke(vertical(body, rgb(0x4A4068), rgb(0x2A2440)), kInk, 2);
  const std::vector<double> hands = set ? noteHands() : std::vector<double>{0, 0};
  for (int k = 0; k < 2; ++k) {
    const Rect face{16 + k * 68.0, 22, 60, 60};
    clockDial(c, face);
    turned(c, face, k == 0, hands[k]);
  }
}

// A bottle of coke in a 60 x 140 design: dark glass, a red label round its middle, a red cap.
void cokeBottle(Canvas& c) {
  floorShadow(c, 30, 138, 24, 3, 0.3);
  fillPolygon(c, {{22, 12}, {38, 12}, {40, 40}, {54, 66}, {54, 136}, {6, 136}, {6, 66}, {20, 40}},
              horizontal({6, 12, 48, 124}, lighter(kCola, 0.25), kCola));
  fillRect(c, {6, 82, 48, 28}, rgb(0xD8262B));
  line(c, {12, 98}, {48, 92}, rgb(0xFFFFFF), 3);
  roundRectPath(c, {19, 2, 22, 12}, 3);
  c.fillAndStroke(rgb(0xD8262B), kInk, 2);
}

// A dark pistol in a 160 x 100 design, lying on its side, muzzle to the right.
void pistol(Canvas& c) {
  floorShadow(c, 80, 98, 70, 3, 0.3);
  const Color steel = rgb(0x6E747E);
  roundRectPath(c, {30, 20, 124, 30}, 6);  // the barrel and slide
  c.fillAndStroke(vertical({30, 20, 124, 30}, lighter(steel, 0.3), steel), kInk, 2);
  fillPolygon(c, {{34, 46}, {76, 46}, {66, 98}, {22, 98}},
              vertical({22, 46, 54, 52}, steel, darker(steel, 0.4)));
  circlePath(c, 88, 60, 12);  // the trigger guard
  c.stroke(kInk, 4);
  fillRect(c, {146, 28, 8, 14}, kInk);  // the muzzle
}

const Look kLooks[] = {
    {"room17-main", main},
    {"room17-rack", rackView<0>},
    {"room17-rack-open1", rackView<1>},
    {"room17-rack-open2", rackView<2>},
    {"room17-colour-lock", colourLock},
    {"room17-wardrobe", wardrobeView<0>},
    {"room17-wardrobe-open1", wardrobeView<1>},
    {"room17-wardrobe-open2", wardrobeView<2>},
    {"room17-com", comView<0, false>},
    {"room17-com-open3", comView<3, false>},
    {"room17-com-sprayed", comView<3, true>},
    {"room17-com-open4", comView<4, false>},
    {"room17-size-lock", sizeLock},
    {"room17-bed", bedView<false>},
    {"room17-bed-lifted", bedView<true>},
    {"room17-door", doorView<Exit::kLocked>},
    {"room17-door-shot", doorView<Exit::kShot>},
    {"room17-door-open", doorView<Exit::kOpen>},
    {"colours-set-17", coloursSet},
    {"sizes-set-17", sizesSet},
    {"lock-shot-17", lockShot},
    {"guitar-stickers-17", guitarCard},
    {"hint-clock-17", hintCard},
    {"cup-empty-17", cupCard<false>},
    {"cup-ice-17", cupCard<true>},
    {"clock-face-17", clockCard},
    {"hour-hand-17", hourHand},
    {"minute-hand-17", minuteHand},
    {"clock-set-17", clockSetCard},
    {"cup", standing<mug<false>, 120, 100>},
    {"cup2", standing<mug<true>, 120, 100>},
    {"spray", standing<sprayCan, 60, 120>},
    {"clock", standing<smallClock<false>, 160, 100>},
    {"clock2", standing<smallClock<true>, 160, 100>},
    {"guitar", standing<guitar<false>, 320, 440>},
    {"coke", standing<cokeBottle, 60, 140>},
    {"gun", standing<pistol, 160, 100>},
    {"size-shape", iceShape},
};

}  // namespace

std::span<const Look> room17Looks() {
  return kLooks;
}

}  // namespace art
