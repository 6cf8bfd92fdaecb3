// Room 18: a toy workshop in sage and raspberry, remembered by the red toy plane hanging from
// its ceiling. The far wall holds the rack with its arrow-locked drawer, the exit door and the
// dresser whose lower drawer carries four little dials; the safe stands at the front left. The
// far wall is drawn by one function through each view's WallView (see room18_places.h). The
// clues are the room's own things: the card pinned beside the rack shows the drawer's arrows in
// order, and the copter's four two-bladed rotors stand as the dresser's dials must.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_plate.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/near_view.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "rooms/room18_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places18;

constexpr Color kWood = rgb(0x8A5A36), kWoodDark = rgb(0x5A3A22);
constexpr Color kRaspberry = rgb(0xB8466A), kRaspberryDark = rgb(0x7A2444);
constexpr Color kInk = rgb(0x22262A);
constexpr Color kCardPaper = rgb(0xFBF6E6);
constexpr Color kGlass = rgb(0x5E9C6A), kGlassDark = rgb(0x2F5E3A);
constexpr Color kWater = rgb(0x6CB6E0), kWaterDark = rgb(0x2E78A8);
constexpr Color kTin = rgb(0xB7C0C6), kTinDark = rgb(0x6C767D);
constexpr Color kBeam = rgb(0xFF2A2A);

// The angles the copter's rotors stand at, as the dresser's lock wants its dials.
std::vector<int> rotorAngles() {
  std::vector<int> angles;
  const std::string_view reads = clueReading(room18(), "s18_enter2");
  for (std::size_t at = 0; at <= reads.size();) {
    const std::size_t comma = std::min(reads.find(',', at), reads.size());
    angles.push_back(std::stoi(std::string(reads.substr(at, comma - at))));
    at = comma + 1;
  }
  return angles;
}

// The arrows of the card beside the rack, 1 up and 2 down as the drawer's keys show them.
std::string_view cardArrows() {
  return clueReading(room18(), "s18_enter1");
}

// An arrow pointing up (or down), centred at (x, y), `s` tall.
void arrowMark(Canvas& c, double x, double y, double s, bool up, const Color& ink) {
  const double d = up ? -1 : 1;
  fillPolygon(c,
              {{x, y + d * s / 2},
               {x + s * 0.42, y},
               {x + s * 0.16, y},
               {x + s * 0.16, y - d * s / 2},
               {x - s * 0.16, y - d * s / 2},
               {x - s * 0.16, y},
               {x - s * 0.42, y}},
              ink);
}

// --- the things, each in its own design space ---

void bottle(Canvas& c) {  // 60 x 110
  floorShadow(c, 30, 108, 24, 3, 0.3);
  c.moveTo(22, 4);
  c.lineTo(38, 4);
  c.lineTo(38, 30);
  c.curveTo(54, 38, 56, 46, 56, 56);
  c.lineTo(56, 104);
  c.lineTo(4, 104);
  c.lineTo(4, 56);
  c.curveTo(4, 46, 6, 38, 22, 30);
  c.closePath();
  c.fillAndStroke(horizontal({4, 0, 52, 1}, lighter(kGlass, 0.3), kGlassDark), kGlassDark, 2);
  fillRect(c, {4, 60, 52, 30}, kCardPaper);
  c.text("H2O", {6, 62, 48, 26}, {.size = 16, .bold = true, .color = kWaterDark});
  fillRect(c, {20, 0, 20, 8}, kRaspberry);
}

// A glass beaker, empty, filled, or with key1 risen to its brim.
enum class Beaker { kEmpty, kFilled, kKey };
template <Beaker state>
void beaker(Canvas& c) {  // 120 x 100
  floorShadow(c, 56, 98, 46, 4, 0.3);
  const Rect glass{14, 20, 84, 76};
  if (state != Beaker::kEmpty) {
    const Rect water{16, 40, 80, 54};
    fillRect(c, water, vertical(water, kWater, kWaterDark));
    for (double x : {30.0, 52.0, 74.0})
      circlePath(c, x, 60 + std::fmod(x, 20), 4);
    c.fill(withAlpha(rgb(0xFFFFFF), 0.7));
  }
  if (state == Beaker::kFilled) {
    // Key1 bobbing at the surface, half under water, so the cup plainly holds something to fish
    // out before it is tapped.
    key(c, {22, 26, 72, 24}, kSteelKey);
    fillRect(c, {16, 40, 80, 8}, withAlpha(kWater, 0.55));
  }
  roundRectPath(c, glass, 6);
  c.fillAndStroke(withAlpha(rgb(0xE8F4F8), 0.35), rgb(0x5A7480), 3);
  line(c, {10, 20}, {102, 20}, rgb(0x5A7480), 4);
  for (int k = 0; k < 3; ++k)
    line(c, {80, 40.0 + k * 16}, {96, 40.0 + k * 16}, rgb(0x5A7480), 2);
  if (state == Beaker::kKey) key(c, {20, 0, 80, 34}, kSteelKey);
}

// The toy copter seen from above: a red body with its glass nose at the left and its tail at the
// right, carrying four two-bladed rotors in a row, numbered as the dresser's dials are. Nose and
// tail make it a toy a player recognises, not a strip of discs; its blades stand as the clue says,
// so the copter is the clue in the bar too.
void copter(Canvas& c) {  // 200 x 100
  const std::vector<int> angles = rotorAngles();
  const double y = 51;
  fillRect(c, {160, y - 3, 26, 6}, kRaspberryDark);  // the tail boom
  ellipsePath(c, 189, y, 6, 13);
  c.fillAndStroke(kRaspberry, kRaspberryDark, 1.5);
  line(c, {189, y - 12}, {189, y + 12}, kInk, 2);  // the tail rotor
  roundRectPath(c, {24, y - 10, 142, 20}, 10);
  c.fillAndStroke(horizontal({24, 0, 142, 1}, kRaspberry, kRaspberryDark), kRaspberryDark, 2);
  ellipsePath(c, 24, y, 17, 13);
  c.fillAndStroke(vertical({0, y - 13, 1, 26}, rgb(0xBFE6F5), rgb(0x6FB3D2)), kRaspberryDark, 2);
  for (int k = 0; k < 4; ++k) {
    const double x = 58 + k * 33;
    circlePath(c, x, y, 16);
    c.fillAndStroke(withAlpha(rgb(0xFFFFFF), 0.55), kInk, 1.5);
    const double a = (k < static_cast<int>(angles.size()) ? angles[k] : 0) * kPi / 180;
    const double dx = std::sin(a) * 14.5, dy = -std::cos(a) * 14.5;
    line(c, {x - dx, y - dy}, {x + dx, y + dy}, kInk, 5);
    circlePath(c, x, y, 3.5);
    c.fill(rgb(0xE3B23C));
    c.text(std::to_string(k + 1), {x - 10, 72, 20, 22}, {.size = 18, .bold = true, .color = kInk});
  }
}

template <bool on>
void laser(Canvas& c) {  // 160 x 60
  if (on) line(c, {128, 30}, {156, 30}, kBeam, 5);
  roundRectPath(c, {8, 20, 124, 20}, 8);
  c.fillAndStroke(horizontal({8, 0, 124, 1}, kInk, rgb(0x4A5158)), rgb(0x0E1012), 2);
  fillRect(c, {116, 18, 16, 24}, kTinDark);
  roundRectPath(c, {44, 14, 22, 8}, 3);
  c.fill(on ? kBeam : rgb(0x7A1E1E));  // the switch
  circlePath(c, 132, 30, 5);
  c.fill(on ? kBeam : rgb(0x551111));
  if (on) {
    circlePath(c, 134, 30, 12);
    c.fill(withAlpha(kBeam, 0.3));
  }
}

template <bool broken>
void robot(Canvas& c) {  // 100 x 130
  floorShadow(c, 50, 128, 38, 4, 0.3);
  for (double x : {26.0, 58.0})
    fillRect(c, {x, 100, 16, 26}, kTinDark);
  const Rect body{16, 52, 68, 52};
  roundRectPath(c, body, 6);
  c.fillAndStroke(vertical(body, kTin, kTinDark), kInk, 2);
  if (broken) {
    // The chest burst open, the door key inside.
    roundRectPath(c, {28, 62, 44, 32}, 4);
    c.fillAndStroke(rgb(0x1A1C1E), kInk, 2);
    key(c, {30, 68, 40, 20}, kBrassKey);
    line(c, {20, 56}, {34, 70}, kInk, 2);
    line(c, {80, 100}, {68, 86}, kInk, 2);
  } else {
    // The chest hatch the laser bursts, screwed shut, so the robot is seen to hold something.
    roundRectPath(c, {28, 62, 44, 32}, 4);
    c.stroke(kInk, 1.5);
    for (double sx : {31.5, 68.5})
      for (double sy : {65.5, 90.5}) {
        circlePath(c, sx, sy, 1.6);
        c.fill(kInk);
      }
    for (int k = 0; k < 3; ++k) {
      circlePath(c, 34 + k * 16, 78, 5);
      c.fill(k == 1 ? kRaspberry : rgb(0xE3B23C));
    }
  }
  c.save();
  if (broken) {  // the head knocked askew
    c.translate(50, 50);
    c.rotate(0.35);
    c.translate(-50, -50);
  }
  const Rect head{26, 14, 48, 36};
  roundRectPath(c, head, 6);
  c.fillAndStroke(vertical(head, lighter(kTin, 0.2), kTin), kInk, 2);
  for (double x : {40.0, 60.0}) {
    circlePath(c, x, 30, 5);
    c.fill(broken ? kInk : rgb(0x39C5E8));
  }
  line(c, {50, 14}, {50, 4}, kInk, 2);
  circlePath(c, 50, 4, 4);
  c.fill(kRaspberry);
  c.restore();
  for (double x : {6.0, 84.0})
    fillRect(c, {x, 56, 10, 36}, kTinDark);
}

// --- the furniture ---

// The arrow card pinned beside the rack: the drawer's keys in the order they are pressed.
void arrowCard(Canvas& c, const Rect& r) {
  dropShadow(c, r, 6, 4, 0.3);
  fillRect(c, r, kCardPaper);
  rectPath(c, r);
  c.stroke(kWoodDark, std::max(1.0, r.w * 0.01));
  circlePath(c, r.centreX(), r.y + r.h * 0.08, std::max(2.0, r.w * 0.025));
  c.fill(kRaspberry);
  const std::string_view arrows = cardArrows();
  const int n = static_cast<int>((arrows.size() + 1) / 2);
  for (int k = 0; k < n; ++k) {
    const double x = r.x + r.w * (k + 0.5) / n;
    arrowMark(c, x, r.y + r.h * 0.55, std::min(r.h * 0.55, r.w / n * 0.6), arrows[2 * k] == '1',
              kInk);
  }
}

// The rack: two posts, two shelves and a drawer at its foot with two little arrow keys.
void rack(Canvas& c, const Rect& r, const Rect& drawerAt, double shelfY, const Palette& p,
          bool open) {
  const double post = r.w * 0.07, board = std::max(4.0, r.h * 0.025);
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.03, 0.45);
  fillRect(c, {r.x + post, r.y, r.w - 2 * post, drawerAt.y - r.y},
           vertical(r, darker(p.wall, 0.2), darker(p.wall, 0.35)));
  for (double x : {r.x, r.x + r.w - post})
    fillRect(c, {x, r.y, post, r.h}, horizontal({x, 0, post, 1}, kWood, kWoodDark));
  fillRect(c, {r.x - post * 0.3, r.y, r.w + post * 0.6, board * 1.4}, kWood);
  const double lower = (shelfY + drawerAt.y) / 2;
  for (double y : {shelfY, lower})
    fillRect(c, {r.x, y, r.w, board}, vertical({0, y, 1, board}, kWood, kWoodDark));
  // Toy blocks on the lower shelf, side by side in its middle as every view of the rack shows
  // them: nothing to take there.
  const double b = (lower - shelfY) * 0.35;
  for (int k = 0; k < 3; ++k) {
    const Color colours[] = {kRaspberry, rgb(0xE3B23C), rgb(0x3F7CC4)};
    rectPath(c, {r.centreX() + (k - 1.5) * b * 1.1 + b * 0.05, lower - b, b, b});
    c.fillAndStroke(colours[k], kInk, std::max(1.0, b * 0.05));
  }
  fillRect(c, {r.x, drawerAt.y - board, r.w, drawerAt.h + 2 * board}, kWoodDark);
  drawer(c, drawerAt, p, open);
  if (!open) {
    const Rect f = drawerFront(drawerAt, false);
    const double s = f.h * 0.4;
    for (int k = 0; k < 2; ++k) {
      const double x = f.x + f.w * (k == 0 ? 0.3 : 0.7), y = f.y + f.h * 0.5;
      roundRectPath(c, {x - s * 0.7, y - s * 0.7, s * 1.4, s * 1.4}, s * 0.2);
      c.fillAndStroke(kCardPaper, kInk, std::max(1.0, s * 0.06));
      arrowMark(c, x, y, s, k == 0, kInk);
    }
  }
}

// Drawer 3's four little dials, their pointers at `angles` (all up while locked).
void dialStrip(Canvas& c, const Rect& r, const std::vector<int>& angles) {
  roundRectPath(c, r, r.h * 0.2);
  c.fillAndStroke(rgb(0x3A3F44), kInk, std::max(1.0, r.h * 0.04));
  for (int k = 0; k < 4; ++k) {
    const double x = r.x + r.w * (k + 0.5) / 4, y = r.centreY(), rad = r.h * 0.36;
    circlePath(c, x, y, rad);
    c.fillAndStroke(kTin, kInk, std::max(1.0, rad * 0.1));
    const double a = (k < static_cast<int>(angles.size()) ? angles[k] : 0) * kPi / 180;
    line(c, {x, y}, {x + std::sin(a) * rad * 0.9, y - std::cos(a) * rad * 0.9}, kRaspberry,
         std::max(1.5, rad * 0.2));
  }
}

// The dresser: a lamp on its top, drawer 2 with a keyhole above drawer 3 with its dials.
// `pulled` is the open drawer, 0 for none; `strip` where drawer 3's dials sit when shut.
void dresser(Canvas& c, const Rect& r, const Rect& d2, const Rect& d3, const Rect& strip,
             const Palette& p, int pulled) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.04, 0.45);
  const double top = r.h * 0.05;
  fillRect(c, {r.x, r.y + top, r.w, r.h - top * 1.5}, vertical(r, kWood, kWoodDark));
  fillRect(c, {r.x - r.w * 0.03, r.y, r.w * 1.06, top}, kWoodDark);
  for (double fx : {0.04, 0.88})
    fillRect(c, {r.x + r.w * fx, r.y + r.h - top * 0.5, r.w * 0.08, top * 0.5}, kInk);
  // The lamp on its top.
  const double lh = r.h * 0.32;
  fillRect(c, {r.centreX() - r.w * 0.015, r.y - lh * 0.6, r.w * 0.03, lh * 0.6}, kInk);
  fillPolygon(c,
              {{r.centreX() - r.w * 0.12, r.y - lh * 0.55},
               {r.centreX() + r.w * 0.12, r.y - lh * 0.55},
               {r.centreX() + r.w * 0.07, r.y - lh},
               {r.centreX() - r.w * 0.07, r.y - lh}},
              kRaspberry);
  // Drawer 3 first: drawer 2 pulled out hangs over it.
  drawer(c, d3, p, pulled == 3);
  const Rect f3 = drawerFront(d3, pulled == 3);
  if (pulled != 3) dialStrip(c, strip, {});
  drawer(c, d2, p, pulled == 2);
  const Rect f2 = drawerFront(d2, pulled == 2);
  const double kx = f2.x + f2.w * 0.82, ky = f2.y + f2.h * 0.5, kr = f2.h * 0.08;
  circlePath(c, kx, ky - kr * 0.5, kr);
  c.fill(kInk);
  fillPolygon(c,
              {{kx - kr * 0.5, ky},
               {kx + kr * 0.5, ky},
               {kx + kr * 0.8, ky + kr * 2.2},
               {kx - kr * 0.8, ky + kr * 2.2}},
              kInk);
  if (pulled == 3) dialStrip(c, part(f3, 0.2, 0.3, 0.6, 0.4), rotorAngles());
}

// The toy plane that hangs from the workshop's ceiling: the thing a player remembers it by.
void toyPlane(Canvas& c, double x, double y, double s) {
  line(c, {x, 80}, {x, y - s * 0.2}, kInk, 1.5);
  fillPolygon(c,
              {{x - s * 1.2, y},
               {x + s * 1.2, y},
               {x + s * 0.9, y + s * 0.25},
               {x - s * 0.9, y + s * 0.25}},
              kRaspberryDark);
  ellipsePath(c, x, y + s * 0.1, s * 0.9, s * 0.22);
  c.fillAndStroke(horizontal({x - s, 0, 2 * s, 1}, kRaspberry, kRaspberryDark), kInk, 1.5);
  circlePath(c, x + s * 0.95, y + s * 0.1, s * 0.1);
  c.fill(rgb(0xE3B23C));
  fillPolygon(
      c, {{x - s * 0.85, y + s * 0.05}, {x - s * 0.95, y - s * 0.35}, {x - s * 0.7, y - s * 0.05}},
      kRaspberry);
}

// --- the far wall ---

void farWall(Canvas& c, WallView v, const Palette& p) {
  if (v.s != 1) straightWall(c, kViewArea, v.y + kFloor * v.s, p);
  door(c, v(kDoor), p, DoorForm::kLocked);
  exitSign(c, v({545, 198, 70, 24}), 13 * v.s);
  rack(c, v(kRack), v(kRackDrawer), v({0, 330, 0, 0}).y, p, false);
  arrowCard(c, v(kArrowCardFar));
  const Rect d = v(kDresser);
  dresser(c, d, part(d, 0.08, 0.1, 0.84, 0.36), part(d, 0.08, 0.52, 0.84, 0.36), v(kDialStripFar),
          p, 0);
}

// --- the views ---

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  farWall(c, kMainView, p);
  rug(c, 600, 668, 240, 40, p);
  safe(c, kSafeFar, p, false);
  toyPlane(c, 760, 150, 70);
  litByLamp(c, {.x = 580, .drop = 30, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

template <bool open>
void rackNear(Canvas& c, const Palette& p) {
  rack(c, kRackNear, kRackDrawerNear, kTopShelf, p, open);
  arrowCard(c, kArrowCard);
}
template <bool open>
void safeNear(Canvas& c, const Palette& p) {
  safe(c, kSafe, p, open);
}
template <int pulled>
void dresserNear(Canvas& c, const Palette& p) {
  dresser(c, kDresserNear, dresserDrawer(2), dresserDrawer(3), kDialStrip, p, pulled);
}

void doorView(Canvas& c, const Piece& piece) {
  farWall(c, kAtDoor, piece.palette);
  finishLitView(c, piece.palette);
}

// The rack drawer's lock near: its plate on the drawer's wood.
void arrowLock(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, kWood, kWoodDark));
  lockPlate(c, kArrowPlate, piece.palette);
  finishView(c);
}

// Drawer 3's lock near: four dials on a dark plate, the eight stops of each marked.
void dialLock(Canvas& c, const Piece& piece) {
  fillRect(c, kViewArea, vertical(kViewArea, kWood, kWoodDark));
  lockPlate(c, kDialPlate, piece.palette);
  for (int k = 1; k <= 4; ++k) {
    const Rect d = dial(k);
    const double cx = d.centreX(), cy = d.centreY(), rad = d.w / 2;
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      line(c, {cx + std::sin(a) * rad * 1.06, cy - std::cos(a) * rad * 1.06},
           {cx + std::sin(a) * rad * 1.18, cy - std::cos(a) * rad * 1.18}, kInk, 4);
    }
    c.text(std::to_string(k), {cx - 20, d.y - 52, 40, 36},
           {.size = 30, .bold = true, .color = kInk});
  }
  finishView(c);
}

void dialsSet(Canvas& c, const Piece& piece) {
  dialStrip(c, piece.at, rotorAngles());
}

const Look kLooks[] = {
    {"room18-main", main},
    {"room18-rack", nearView<rackNear<false>, 700>},
    {"room18-rack-open", nearView<rackNear<true>, 700>},
    {"room18-arrows", arrowLock},
    {"room18-safe", nearView<safeNear<false>, 600>},
    {"room18-safe-open", nearView<safeNear<true>, 600>},
    {"room18-dresser", nearView<dresserNear<0>, 680>},
    {"room18-dresser-open2", nearView<dresserNear<2>, 680>},
    {"room18-dresser-open3", nearView<dresserNear<3>, 680>},
    {"room18-dials", dialLock},
    {"room18-door", doorView},
    {"dials-set-18", dialsSet},
    {"cup-empty-18", onCard<beaker<Beaker::kEmpty>, 120, 100, kCard>},
    {"cup-filled-18", onCard<beaker<Beaker::kFilled>, 120, 100, kCard>},
    {"cup-key-18", onCard<beaker<Beaker::kKey>, 120, 100, kCard>},
    {"laser-off-18", onCard<laser<false>, 160, 60, kWideCard>},
    {"laser-on-18", onCard<laser<true>, 160, 60, kWideCard>},
    {"robot-whole-18", onCard<robot<false>, 100, 130, kCard>},
    {"robot-broken-18", onCard<robot<true>, 100, 130, kCard>},
    {"copter-rotors-18", onCard<copter, 200, 100, kWideCard>},
    {"bottle", standing<bottle, 60, 110>},
    {"cup", standing<beaker<Beaker::kEmpty>, 120, 100>},
    {"cup2", standing<beaker<Beaker::kFilled>, 120, 100>},
    {"copter", flat<copter, 200, 100>},
    {"laser", flat<laser<false>, 160, 60>},
    {"laser2", flat<laser<true>, 160, 60>},
    {"robot", standing<robot<false>, 100, 130>},
    {"robot2", standing<robot<true>, 100, 130>},
};

}  // namespace

std::span<const Look> room18Looks() {
  return kLooks;
}

}  // namespace art
