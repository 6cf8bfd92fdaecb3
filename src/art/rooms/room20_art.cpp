// Room 20: a concrete garage in slate blue under yellow strip lights, the last of the play
// order, remembered by its red car standing in the middle. The tunnel's mouth opens in the far
// wall at the left, the exit door stands at the right; box 1 and box 2, steel boxes with black
// and yellow hazard bands, stand at the front. Box 1's four bars are read off the car's number
// plate; box 2's three digits are painted at the tunnel's end, dark until its lights are on.
#include <algorithm>
#include <array>
#include <cmath>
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
#include "art/rooms/zoomed.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "rooms/room20_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places20;

constexpr Color kConcrete = rgb(0x8C919C), kConcreteDark = rgb(0x5E6470);
constexpr Color kCarRed = rgb(0xC8281E), kCarRedDark = rgb(0x7A140E);
constexpr Color kSteel = rgb(0x9AA3AD), kSteelDark = rgb(0x56606B);
constexpr Color kHazard = rgb(0xF2C21B), kInk = rgb(0x1C1C1C);
constexpr Color kTyre = rgb(0x202226);
constexpr Color kGlass = rgb(0xBFE3F2);
constexpr Color kWireOrange = rgb(0xE04A1A);

std::string_view barsClue() {
  return clueReading(room20(), "s20_enter1");
}
std::string_view codeClue() {
  return clueReading(room20(), "s20_enter2");
}

// --- the garage's shell: concrete wall, floor, the strip lights ---

void garage(Canvas& c, double floorY) {
  fillRect(c, {kViewArea.x, kViewArea.y, kViewArea.w, floorY - kViewArea.y},
           vertical(kViewArea, lighter(kConcrete, 0.1), kConcreteDark));
  for (double y = kViewArea.y + 60; y < floorY; y += 90)
    line(c, {kViewArea.x, y}, {kViewArea.x + kViewArea.w, y}, withAlpha(kConcreteDark, 0.5), 2);
  const Rect floor{kViewArea.x, floorY, kViewArea.w, kViewArea.y + kViewArea.h - floorY};
  fillRect(c, floor, vertical(floor, rgb(0x4A4E57), rgb(0x2E3138)));
  for (double x = 150; x < 1160; x += 330) {
    fillRect(c, {x, kViewArea.y + 6, 220, 14}, rgb(0xFFF3B0));
    fillRect(c, {x - 6, kViewArea.y, 232, 8}, kSteelDark);
  }
}

void hazardBand(Canvas& c, const Rect& r) {
  fillRect(c, r, kHazard);
  c.save();
  rectPath(c, r);
  c.clip();
  for (double x = r.x - r.h; x < r.x + r.w; x += r.h * 1.4)
    fillPolygon(
        c, {{x, r.y + r.h}, {x + r.h * 0.7, r.y + r.h}, {x + r.h * 1.4, r.y}, {x + r.h * 0.7, r.y}},
        kInk);
  c.restore();
}

// --- the steel boxes: box 1 with a gauge of four tubes, box 2 with three digit wheels ---

// `taps` holds each bar's taps of the four it takes to fill; empty, every bar stands at its foot.
void gauge(Canvas& c, const Rect& r, std::string_view taps = "") {
  fillRoundRect(c, r, r.h * 0.12, kInk);
  for (int k = 0; k < 4; ++k) {
    const Rect tube = part(r, 0.08 + k * 0.23, 0.14, 0.15, 0.72);
    fillRect(c, tube, kGlass);
    const double h = k < static_cast<int>(taps.size()) ? tube.h * (taps[k] - '0') / 4 : 3;
    fillRect(c, {tube.x, tube.y + tube.h - h, tube.w, h}, rgb(0x3F8FD0));
  }
}

void wheelsReading(Canvas& c, const Rect& r, const Palette& p, std::string_view code) {
  lockPlate(c, r, p);
  for (int k = 0; k < 3; ++k)
    digitWheel(c, part(r, 0.08 + k * 0.3, 0.15, 0.24, 0.7), p, std::string(1, code[k]), kInk);
}

void wheels(Canvas& c, const Rect& r, const Palette& p) {
  wheelsReading(c, r, p, "000");
}

// A solved lock stays as the player left it, on the box near and in the main view alike.
void gaugeSolved(Canvas& c, const Piece& piece) {
  gauge(c, piece.at, barsClue());
}
void wheelsSolved(Canvas& c, const Piece& piece) {
  wheelsReading(c, piece.at, piece.palette, codeClue());
}

using Front = void (*)(Canvas&, const Rect&, const Palette&);

void gaugeFront(Canvas& c, const Rect& r, const Palette&) {
  gauge(c, r);
}

void steelBox(Canvas& c, const Rect& r, bool open) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.06, 0.5);
  const double lidH = r.h * 0.22;
  const Rect body{r.x, r.y + lidH, r.w, r.h - lidH};
  if (open) {
    const Rect lid{r.x, r.y + lidH - r.h * 0.7, r.w, r.h * 0.7};
    rectPath(c, lid);
    c.fillAndStroke(vertical(lid, kSteelDark, kSteel), kInk, 3);
    fillRect(c, {r.x, r.y, r.w, lidH}, vertical(r, rgb(0x15171B), rgb(0x2A2E35)));
  } else {
    rectPath(c, {r.x - r.w * 0.02, r.y, r.w * 1.04, lidH});
    c.fillAndStroke(vertical(r, lighter(kSteel, 0.2), kSteel), kInk, 3);
  }
  rectPath(c, body);
  c.fillAndStroke(vertical(body, kSteel, kSteelDark), kInk, 3);
  hazardBand(c, {body.x, body.y + body.h * 0.82, body.w, body.h * 0.12});
}

template <Front front, bool open>
void boxView(Canvas& c, const Piece& piece) {
  garage(c, 600);
  steelBox(c, kBox, open);
  if (!open) front(c, kBoxLock, piece.palette);
  finishView(c);
}

// --- the red car: from the side with its number plate, and from inside at its wheel ---

void wheelAt(Canvas& c, const Rect& r, bool nutOff) {
  const double cx = r.centreX(), cy = r.centreY(), rr = std::min(r.w, r.h) / 2;
  circlePath(c, cx, cy, rr);
  c.fill(kTyre);
  circlePath(c, cx, cy, rr * 0.55);
  c.fillAndStroke(kSteel, kSteelDark, 3);
  if (!nutOff) {
    circlePath(c, cx, cy, rr * 0.2);
    c.fillAndStroke(rgb(0xD0A040), kInk, 2);
  }
}

// The oil the car has dripped under its engine: a ragged, glossy patch that reads as a stain on
// the floor, not as a hatch or a pit to tap.
void oilStain(Canvas& c, const Rect& car) {
  const double x = car.x + car.w * 0.3, y = car.y + car.h + car.h * 0.03, s = car.h / 230;
  for (auto [dx, dy, rx, ry] : {std::array{0.0, 0.0, 70.0, 12.0}, std::array{-50.0, 6.0, 34.0, 8.0},
                                std::array{46.0, -4.0, 40.0, 9.0}}) {
    ellipsePath(c, x + dx * s, y + dy * s, rx * s, ry * s);
    c.fill(withAlpha(rgb(0x0C0D10), 0.55));
  }
  ellipsePath(c, x - 10 * s, y - 3 * s, 30 * s, 3 * s);
  c.fill(withAlpha(rgb(0x8A7FB0), 0.35));
}

// The number plate: four little bars, each filled to its mark, under the lock's own tubes, with
// the lock's marks at every quarter so a bar reads as so many taps.
void plate(Canvas& c, const Rect& r) {
  fillRoundRect(c, r, 6, rgb(0xF4F1E6));
  rectPath(c, inset(r, 3));
  c.stroke(kInk, 2);
  const std::string_view taps = barsClue();
  for (int k = 0; k < static_cast<int>(taps.size()); ++k) {
    const Rect tube = part(r, 0.1 + k * 0.21, 0.14, 0.14, 0.72);
    fillRect(c, tube, rgb(0xD8DCE0));
    const double full = (taps[k] - '0') / 4.0;
    fillRect(c, {tube.x, tube.y + tube.h * (1 - full), tube.w, tube.h * full}, rgb(0x3F8FD0));
    rectPath(c, tube);
    c.stroke(kInk, 1.5);
    for (int d = 1; d < 4; ++d)
      line(c, {tube.x, tube.y + tube.h * d / 4}, {tube.x + tube.w * 0.4, tube.y + tube.h * d / 4},
           kInk, 1.5);
  }
}

void carSide(Canvas& c, bool nutOff) {
  const Rect r = kCarNear;
  oilStain(c, r);
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.5, r.h * 0.06, 0.6);
  const Rect body{r.x, r.y + r.h * 0.35, r.w, r.h * 0.45};
  roundRectPath(c, body, r.h * 0.1);
  c.fillAndStroke(vertical(body, kCarRed, kCarRedDark), kInk, 3);
  fillPolygon(c,
              {{r.x + r.w * 0.22, body.y},
               {r.x + r.w * 0.34, r.y},
               {r.x + r.w * 0.7, r.y},
               {r.x + r.w * 0.82, body.y}},
              kCarRedDark);
  fillPolygon(c,
              {{r.x + r.w * 0.26, body.y - 4},
               {r.x + r.w * 0.36, r.y + 10},
               {r.x + r.w * 0.68, r.y + 10},
               {r.x + r.w * 0.78, body.y - 4}},
              kGlass);
  for (double f : {kFrontWheel, 0.8})
    wheelAt(c, carWheel(r, f), f == kFrontWheel && nutOff);
  // The door is the whole of its hotspot: its window between two pillars, its seams below.
  for (double x : {kCarDoor.x, kCarDoor.x + kCarDoor.w}) {
    line(c, {x, r.y + 10}, {x, body.y}, kCarRedDark, 12);
    line(c, {x, body.y}, {x, body.y + body.h * 0.85}, kInk, 3);
  }
  fillRoundRect(c, {kCarDoor.x + kCarDoor.w - 70, kCarDoor.y + 140, 50, 14}, 5, kSteel);
  plate(c, kPlate);
}

template <bool nutOff>
void carView(Canvas& c, const Piece&) {
  garage(c, 600);
  carSide(c, nutOff);
  finishView(c);
}

void steering(Canvas& c, const Rect& r, double turn) {
  const double cx = r.centreX(), cy = r.centreY(), rr = std::min(r.w, r.h) / 2 - 10;
  circlePath(c, cx, cy, rr);
  c.stroke(kInk, 26);
  c.save();
  c.translate(cx, cy);
  c.rotate(turn);
  for (double a : {0.0, 2.1, 4.2})
    line(c, {0, 0}, {rr * std::cos(a), rr * std::sin(a)}, kInk, 18);
  c.restore();
  circlePath(c, cx, cy, rr * 0.25);
  c.fillAndStroke(kCarRed, kInk, 3);
}

template <bool turned>
void carInside(Canvas& c, const Piece&) {
  fillRect(c, kViewArea, vertical(kViewArea, rgb(0x3A3F4A), rgb(0x15171B)));
  fillRect(c, {kViewArea.x, 120, kViewArea.w, 200}, withAlpha(kGlass, 0.35));
  const Rect dash{kViewArea.x, 420, kViewArea.w, 300};
  fillRect(c, dash, vertical(dash, kCarRedDark, rgb(0x3A0A06)));
  steering(c, kSteering, turned ? 1.2 : 0);
  if (turned) {  // the cover beside the wheel has dropped open on its hinge: a hollow behind it
    fillRoundRect(c, kWireNook, 12, vertical(kWireNook, rgb(0x0E0F12), rgb(0x26282E)));
    const double foot = kWireNook.y + kWireNook.h;
    fillPolygon(c,
                {{kWireNook.x, foot},
                 {kWireNook.x + kWireNook.w, foot},
                 {kWireNook.x + kWireNook.w + 16, foot + 50},
                 {kWireNook.x - 16, foot + 50}},
                vertical({0, foot, 1, 50}, kCarRed, kCarRedDark));
  }
  finishView(c);
}

// --- the tunnel: a dark bore with the elec panel on its wall; lit, its end shows the code ---

// The panel and what lies behind it are drawn in the panel near's units; the tunnel sees them
// through its zoom, so its screws and its safe are the ones the player handles up close.
void behindPanel(Canvas& c, const Palette& p, bool safeOpen) {
  fillRect(c, kPanel, rgb(0x2A2E35));
  safe(c, kSafe, p, safeOpen);
}

void elecPanel(Canvas& c) {
  const Rect r = kPanel;
  dropShadow(c, r, 6, 6, 0.4);
  fillRoundRect(c, r, 8, vertical(r, rgb(0xB8BEC6), kSteelDark));
  hazardBand(c, part(r, 0, 0.06, 1, 0.1));
  const double bolt = r.w * 0.06;
  for (double fx : {0.1, 0.9})
    for (double fy : {0.3, 0.9}) {
      circlePath(c, r.x + r.w * fx, r.y + r.h * fy, bolt);
      c.fillAndStroke(rgb(0xD0D4DA), kInk, 2);
      line(c, {r.x + r.w * fx - bolt, r.y + r.h * fy}, {r.x + r.w * fx + bolt, r.y + r.h * fy},
           kInk, 3);
    }
  // A lightning sign says what lies behind.
  fillPolygon(c,
              {{r.centreX() + 10, r.y + r.h * 0.35},
               {r.centreX() - 20, r.y + r.h * 0.6},
               {r.centreX(), r.y + r.h * 0.6},
               {r.centreX() - 10, r.y + r.h * 0.8},
               {r.centreX() + 20, r.y + r.h * 0.52},
               {r.centreX(), r.y + r.h * 0.52}},
              kHazard);
  // The one screw the cover hangs on has a slot a finger wide.
  circlePath(c, kPanelScrew.centreX(), kPanelScrew.centreY(), 36);
  c.fillAndStroke(rgb(0xD0D4DA), kInk, 3);
  line(c, {kPanelScrew.centreX() - 26, kPanelScrew.centreY()},
       {kPanelScrew.centreX() + 26, kPanelScrew.centreY()}, kInk, 7);
}

// The wire from the safe, from its rectangle's top left to its bottom right, sagging between.
void cableRun(Canvas& c, const Rect& r) {
  c.moveTo(r.x, r.y);
  c.curveTo(r.x + r.w * 0.3, r.y + r.h * 1.3, r.x + r.w, r.y + r.h * 1.4, r.x + r.w, r.y + r.h);
  c.stroke(kWireOrange, std::max(4.0, r.h * 0.06));
}

void cable(Canvas& c, const Piece& piece) {
  cableRun(c, piece.at);
}

// The switch's handle stands down until it is thrown, then up.
void switchLever(Canvas& c, const Rect& r, bool on) {
  fillRoundRect(c, r, 10, vertical(r, rgb(0xE0E4EA), kSteelDark));
  const Rect slot = part(r, 0.4, 0.15, 0.2, 0.7);
  fillRect(c, slot, kInk);
  fillRoundRect(c, part(r, 0.2, on ? 0.2 : 0.62, 0.6, 0.18), 6, kCarRed);
}

void switchDown(Canvas& c, const Piece& piece) {
  switchLever(c, piece.at, false);
}

template <bool lit>
void tunnel(Canvas& c, const Piece&) {
  fillRect(c, kViewArea, lit ? rgb(0x6B6250) : rgb(0x1E2127));
  const Rect end = kTunnelEnd;
  fillPolygon(c, {{0, 80}, {end.x, end.y}, {end.x, end.y + end.h}, {0, 720}},
              lit ? rgb(0x847962) : rgb(0x2A2D34));
  fillPolygon(c, {{1160, 80}, {end.x + end.w, end.y}, {end.x + end.w, end.y + end.h}, {1160, 720}},
              lit ? rgb(0x756B55) : rgb(0x24272D));
  fillPolygon(c, {{0, 720}, {end.x, end.y + end.h}, {end.x + end.w, end.y + end.h}, {1160, 720}},
              lit ? rgb(0x5A5244) : rgb(0x17191D));
  fillRect(c, end, lit ? rgb(0xE8DDB5) : rgb(0x101114));
  if (lit) {
    for (double x = 700; x < 1000; x += 120)
      fillRect(c, {x, 90, 60, 10}, rgb(0xFFF3B0));
    c.text(std::string(codeClue()), inset(end, 40, 50),
           {.size = 180, .bold = true, .color = kCarRed});
  }
  zoomed(c, kPanelInTunnel, [&] { elecPanel(c); });
  if (lit) switchLever(c, kSwitch, true);  // the dark tunnel's switch is its own hotspot
  finishView(c);
}

void panelOpen(Canvas& c, const Piece& piece) {
  zoomed(c, kPanelInTunnel, [&] { behindPanel(c, piece.palette, false); });
}

// --- the elec panel near, the safe behind its cover ---

void panelView(Canvas& c, const Piece&) {
  fillRect(c, kViewArea, vertical(kViewArea, rgb(0x3A3E46), rgb(0x24272D)));
  elecPanel(c);
  finishView(c);
}

void socket(Canvas& c, bool wired) {
  fillRoundRect(c, kSafeSocket, 10, vertical(kSafeSocket, rgb(0xE0E4EA), kSteel));
  for (double f : {0.35, 0.65}) {
    circlePath(c, kSafeSocket.x + kSafeSocket.w * f, kSafeSocket.centreY(), 16);
    c.fill(kInk);
  }
  if (!wired) return;
  // Out over the safe's open front and away to the right, where the closed safe lets it out.
  c.moveTo(kSafeSocket.centreX(), kSafeSocket.centreY());
  c.curveTo(kSafeSocket.centreX() + 80, kSafeSocket.y + 220, kSafeCable.x, kSafeCable.y + 40,
            kSafeCable.x + kSafeCable.w, kSafeCable.y + kSafeCable.h);
  c.stroke(kWireOrange, 14);
  fillRoundRect(c, part(kSafeSocket, 0.25, 0.3, 0.5, 0.4), 6, kWireOrange);
}

template <int form>
void safeView(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, rgb(0x3A3E46), rgb(0x24272D)));
  behindPanel(c, piece.palette, form > 0);
  if (form > 0) socket(c, form == 2);
  finishView(c);
}

// --- the locks up close ---

void levelLock(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, kSteel, kSteelDark));
  lockPlate(c, kLevelPlate, piece.palette);
  for (int k = 1; k <= 4; ++k) {
    const Rect t = levelTube(k);
    fillRoundRect(c, t, 14, kGlass);
    // The marks of the heights a bar takes, from its start at the foot to full.
    for (int d = 0; d <= 4; ++d) {
      const double y = kBarBottom - kBarStart - d * (kBarFull - kBarStart) / 4;
      line(c, {t.x, y}, {t.x + 22, y}, kInk, 3);
    }
  }
  finishView(c);
}

void digitLock(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, kSteel, kSteelDark));
  lockPlate(c, kDigitPlate, piece.palette);
  finishView(c);
}

// --- the main view and the door ---

void tunnelMouth(Canvas& c, const Rect& r, bool lit) {
  roundRectPath(c, {r.x - 14, r.y - 14, r.w + 28, r.h + 14}, r.w * 0.45);
  c.fill(kConcreteDark);
  roundRectPath(c, r, r.w * 0.4);
  c.fill(lit ? vertical(r, rgb(0xE8DDB5), rgb(0x6B6250))
             : vertical(r, rgb(0x0A0B0D), rgb(0x202227)));
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  garage(c, kFloor);
  tunnelMouth(c, kTunnelFar, false);
  door(c, kDoorFar, p, DoorForm::kLocked);
  exitSign(c, {kDoorFar.x + 55, kDoorFar.y - 34, 70, 24}, 13);
  zoomed(c, kCarInMain, [&] { carSide(c, false); });
  steelBox(c, kBox1Far, false);
  gauge(c, kBox1LockFar);
  steelBox(c, kBox2Far, false);
  wheels(c, kBox2LockFar, p);
  finishView(c);
}

void tunnelLit(Canvas& c, const Piece& piece) {
  tunnelMouth(c, piece.at, true);
}

// The door itself is the view's hotspot, drawn locked or open by its look.
void doorView(Canvas& c, const Piece&) {
  garage(c, kDoor.y + kDoor.h);
  finishView(c);
}

// --- the items the room's art draws ---

void screwdriver(Canvas& c) {
  roundRectPath(c, {4, 30, 44, 40}, 14);
  c.fillAndStroke(kHazard, kInk, 3);
  fillRect(c, {48, 44, 56, 12}, kSteel);
  fillPolygon(c, {{104, 44}, {118, 48}, {118, 52}, {104, 56}}, kSteelDark);
}

// The car's key fob: a black fob on its ring, one red button and one grey.
void remote(Canvas& c) {
  circlePath(c, 24, 30, 14);
  c.stroke(kSteel, 5);
  roundRectPath(c, {34, 30, 76, 52}, 18);
  c.fillAndStroke(vertical({34, 30, 76, 52}, rgb(0x3A3D44), kInk), kInk, 2);
  circlePath(c, 60, 56, 10);
  c.fill(kCarRed);
  circlePath(c, 88, 56, 10);
  c.fill(kSteel);
}

// The wire from the car: an orange cable in a coil, its plug's two pins made for the safe's two
// holes, and orange as it hangs from the socket once it is in.
void wire(Canvas& c) {
  for (double k : {0.0, 8.0, 16.0}) {
    ellipsePath(c, 48 + k, 54, 34, 26);
    c.stroke(darker(kWireOrange, 0.25), 9);
    ellipsePath(c, 48 + k, 54, 34, 26);
    c.stroke(kWireOrange, 6);
  }
  line(c, {82, 60}, {96, 40}, kWireOrange, 6);
  roundRectPath(c, {90, 16, 24, 28}, 5);
  c.fillAndStroke(kWireOrange, kInk, 2);
  for (double x : {96.0, 108.0})
    line(c, {x, 16}, {x, 4}, kSteel, 4);
}

// A front wheel with its nut off, laid over the main view's car once the wrench has done it.
void bareWheel(Canvas& c, const Piece& piece) {
  wheelAt(c, piece.at, true);
}

const Look kLooks[] = {
    {"room20-main", main},
    {"room20-box1", boxView<gaugeFront, false>},
    {"room20-box1-open", boxView<gaugeFront, true>},
    {"room20-box2", boxView<wheels, false>},
    {"room20-box2-open", boxView<wheels, true>},
    {"room20-level-lock", levelLock},
    {"room20-digit-lock", digitLock},
    {"room20-car", carView<false>},
    {"room20-car-nut-off", carView<true>},
    {"room20-car-inside", carInside<false>},
    {"room20-car-turned", carInside<true>},
    {"room20-tunnel", tunnel<false>},
    {"room20-tunnel-lit", tunnel<true>},
    {"room20-panel", panelView},
    {"room20-safe", safeView<0>},
    {"room20-safe-open", safeView<1>},
    {"room20-safe-wired", safeView<2>},
    {"room20-door", doorView},
    {"switch-20", switchDown},
    {"panel-open-20", panelOpen},
    {"tunnel-lit-20", tunnelLit},
    {"sd", standing<screwdriver, 120, 100>},
    {"rem", standing<remote, 120, 100>},
    {"wire", standing<wire, 120, 100>},
    {"cable-20", cable},
    {"wheel-bare-20", bareWheel},
    {"gauge-solved-20", gaugeSolved},
    {"wheels-solved-20", wheelsSolved},
};

}  // namespace

std::span<const Look> room20Looks() {
  return kLooks;
}

}  // namespace art
