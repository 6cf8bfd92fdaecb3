// Room 03: a pink attic room with its exit ahead, the door's slider lock on the wall beside it.
// A wooden crate stands at the front left, a carton at the front right, a ladder leans on the far
// wall left of the door, and a high shelf hangs at the far right with the lantern standing on it;
// behind the player, a bag lies under the roof window. The far wall is drawn by one function
// through each view's WallView (see room03_places.h); what changes on it is the masks of the
// room's table. The blown-up balloon carries the door's three slider settings, drawn as the
// sliders themselves.
#include <cmath>
#include <string_view>
#include <utility>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/handbag.h"
#include "art/props/slider_track.h"
#include "art/props/turn_mark.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room03_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places03;

constexpr Color kCard = rgb(0xC99A5E);  // cardboard
constexpr Color kLadderWood = rgb(0xC8894A);
constexpr Color kLeather = rgb(0x7A3E2B);
constexpr Color kBalloon = rgb(0xF6C443);
constexpr Color kBalloonInk = rgb(0x1F2E4A);
constexpr Color kTin = rgb(0x4F6A5A);  // the lantern's painted tin
constexpr Color kGlass = rgb(0xCFE8F2);

// The door's sliders: each has four steps up from the bottom of its track, so five marks.
constexpr int kMarks = 5;

// --- the room's things ---

// A grey stone, a little flat, centred in a 120 x 90 design space.
void rockShape(Canvas& c) {
  floorShadow(c, 60, 80, 48, 7, 0.35);
  c.moveTo(14, 62);
  c.curveTo(8, 40, 26, 18, 52, 14);
  c.curveTo(78, 10, 104, 22, 110, 44);
  c.curveTo(116, 64, 100, 80, 72, 80);
  c.curveTo(44, 82, 18, 78, 14, 62);
  c.closePath();
  c.fillAndStroke(
      radial(44, 30, 80, {{0, rgb(0xB9B4AC)}, {0.6, rgb(0x8A857D)}, {1, rgb(0x5C5852)}}),
      rgb(0x3A3733), 2.5);
  // Facets and pits: it reads as stone, not as a potato.
  line(c, {40, 24}, {58, 46}, rgb(0x5C5852, 0.6), 2);
  line(c, {58, 46}, {92, 40}, rgb(0x5C5852, 0.6), 2);
  line(c, {58, 46}, {54, 74}, rgb(0x5C5852, 0.45), 2);
  for (const auto& [x, y] : {std::pair{80.0, 60.0}, {34.0, 56.0}, {90.0, 26.0}}) {
    circlePath(c, x, y, 3);
    c.fill(rgb(0x4A4641, 0.6));
  }
  ellipsePath(c, 42, 26, 12, 6);
  c.fill(rgb(0xFFFFFF, 0.3));
}

// A wooden ladder standing upright in r: two rails and its rungs.
void ladderShape(Canvas& c, const Rect& r) {
  const double rail = r.w * 0.16;
  const int rungs = std::max(3, static_cast<int>(r.h / (r.w * 0.55)));
  for (int i = 0; i < rungs; ++i) {
    const double y = r.y + r.h * (i + 0.6) / (rungs + 0.2);
    const Rect rung{r.x + rail * 0.5, y, r.w - rail, std::max(4.0, r.w * 0.09)};
    rectPath(c, rung);
    c.fillAndStroke(vertical(rung, lighter(kLadderWood, 0.15), darker(kLadderWood, 0.3)),
                    darker(kLadderWood, 0.6), 1.5);
  }
  for (double x : {r.x, r.x + r.w - rail}) {
    const Rect side{x, r.y, rail, r.h};
    roundRectPath(c, side, rail * 0.3);
    c.fillAndStroke(horizontal(side, lighter(kLadderWood, 0.2), darker(kLadderWood, 0.2)),
                    darker(kLadderWood, 0.6), 2);
  }
}

// A hurricane lantern in a 120 x 160 design space whose base ends at kLanternBase: tin base and
// cap, a wire guard round the glass, a candle inside. Broken, the glass is gone but for tall
// jagged teeth standing round the candle, bright along their cutting edges: a blade to hand.
constexpr double kLanternBase = 150;
void lanternShape(Canvas& c, bool broken) {
  floorShadow(c, 60, kLanternBase, 44, 5, 0.35);
  // The wire handle over the top.
  c.arc(60, 30, 30, kPi, 2 * kPi);
  c.stroke(rgb(0x2E3A33), 4);
  const Rect cap{30, 26, 60, 18};
  fillPolygon(c, {{40, 22}, {80, 22}, {92, 44}, {28, 44}},
              vertical(cap, lighter(kTin, 0.25), darker(kTin, 0.3)));
  fillRect(c, {50, 14, 20, 10}, darker(kTin, 0.2));
  if (!broken) {
    ellipsePath(c, 60, 83, 32, 40);
    c.fillAndStroke(radial(50, 70, 44, {{0, rgb(0xFFF6D8, 0.95)}, {1, withAlpha(kGlass, 0.85)}}),
                    rgb(0x7FA7B8), 2);
    ellipsePath(c, 47, 70, 6, 16);
    c.fill(rgb(0xFFFFFF, 0.7));
  } else {
    polygonPath(c, {{26, 122},
                    {30, 62},
                    {40, 100},
                    {48, 50},
                    {56, 96},
                    {66, 58},
                    {72, 98},
                    {82, 46},
                    {88, 94},
                    {96, 70},
                    {96, 122}});
    c.fillAndStroke(withAlpha(kGlass, 0.9), rgb(0x3F6778), 2.5);
    for (const auto& [tip, foot] : {std::pair{Point{30, 62}, Point{34, 110}},
                                    {Point{48, 50}, Point{50, 100}},
                                    {Point{82, 46}, Point{80, 96}}}) {
      line(c, tip, foot, rgb(0xFFFFFF, 0.95), 2.5);
      // A glint on the point.
      line(c, {tip.x - 6, tip.y}, {tip.x + 6, tip.y}, rgb(0xFFFFFF), 2);
      line(c, {tip.x, tip.y - 6}, {tip.x, tip.y + 6}, rgb(0xFFFFFF), 2);
    }
  }
  // The candle, and the guard's wires.
  fillRect(c, {54, 92, 12, 30}, rgb(0xF4EEDC));
  if (!broken) {
    ellipsePath(c, 60, 86, 4, 7);
    c.fill(rgb(0xFFB030));
  }
  for (double x : {34.0, 60.0, 86.0})
    line(c, {x, 44}, {x, 122}, rgb(0x2E3A33, broken ? 0.9 : 0.7), 3);
  const Rect base{24, 120, 72, kLanternBase - 120};
  roundRectPath(c, base, 6);
  c.fillAndStroke(vertical(base, lighter(kTin, 0.2), darker(kTin, 0.35)), rgb(0x1E2A22), 2.5);
}

// A balloon blown up, in a 160 x 220 design space: round, with its knot and a ribbon.
void balloonShape(Canvas& c) {
  c.moveTo(80, 172);
  c.curveTo(70, 190, 92, 200, 78, 218);
  c.stroke(rgb(0x6A5A48), 2.5);
  c.moveTo(80, 166);
  c.curveTo(34, 150, 8, 108, 10, 72);
  c.curveTo(12, 30, 44, 6, 80, 6);
  c.curveTo(116, 6, 148, 30, 150, 72);
  c.curveTo(152, 108, 126, 150, 80, 166);
  c.closePath();
  c.fillAndStroke(
      radial(110, 46, 130,
             {{0, lighter(kBalloon, 0.45)}, {0.5, kBalloon}, {1, darker(kBalloon, 0.35)}}),
      darker(kBalloon, 0.55), 3);
  fillPolygon(c, {{80, 164}, {90, 176}, {70, 176}}, darker(kBalloon, 0.2));
  ellipsePath(c, 116, 22, 12, 6);
  c.fill(rgb(0xFFFFFF, 0.5));
}

// The same balloon before it is blown up: a small limp skin, wrinkled and sagging, its neck
// and rolled rim at the bottom, in a 120 x 150 design space.
void flatBalloonShape(Canvas& c) {
  floorShadow(c, 60, 144, 40, 5, 0.3);
  c.moveTo(54, 116);
  c.curveTo(22, 104, 14, 66, 30, 40);
  c.curveTo(42, 20, 58, 30, 64, 22);
  c.curveTo(84, 12, 108, 40, 98, 74);
  c.curveTo(92, 96, 80, 108, 66, 116);
  c.closePath();
  c.fillAndStroke(radial(48, 48, 90, {{0, lighter(kBalloon, 0.3)}, {1, darker(kBalloon, 0.3)}}),
                  darker(kBalloon, 0.55), 3);
  for (const auto& [a, b] : {std::pair{Point{36, 60}, Point{52, 92}},
                             {Point{62, 40}, Point{70, 76}},
                             {Point{88, 52}, Point{78, 96}}}) {
    line(c, a, b, darker(kBalloon, 0.35), 2.5);
  }
  fillPolygon(c, {{54, 114}, {66, 114}, {64, 134}, {56, 134}}, darker(kBalloon, 0.1));
  ellipsePath(c, 60, 137, 9, 5);
  c.fillAndStroke(darker(kBalloon, 0.2), darker(kBalloon, 0.55), 2);
}

// A cardboard carton, flaps folded out, seen from a little above: its front face is `front`;
// the opening and the flaps rise above it.
void carton(Canvas& c, const Rect& front) {
  floorShadow(c, front.centreX(), front.y + front.h, front.w * 0.6, front.h * 0.07, 0.4);
  const double depth = front.h * 0.3;
  const Point bl{front.x + front.w * 0.08, front.y - depth},
      br{front.x + front.w * 0.92, front.y - depth};
  // The back flap stands up, the side flaps fall outwards.
  fillPolygon(c,
              {bl,
               br,
               {br.x - front.w * 0.04, bl.y - depth * 1.1},
               {bl.x + front.w * 0.04, bl.y - depth * 1.1}},
              vertical({0, bl.y - depth, 1, depth}, darker(kCard, 0.15), darker(kCard, 0.3)));
  fillPolygon(c,
              {{front.x, front.y},
               bl,
               {bl.x - front.w * 0.2, bl.y + depth * 0.5},
               {front.x - front.w * 0.16, front.y + depth * 0.4}},
              darker(kCard, 0.1));
  fillPolygon(c,
              {{front.x + front.w, front.y},
               br,
               {br.x + front.w * 0.2, br.y + depth * 0.5},
               {front.x + front.w * 1.16, front.y + depth * 0.4}},
              darker(kCard, 0.22));
  // The dark inside.
  fillPolygon(c, {{front.x, front.y}, bl, br, {front.x + front.w, front.y}}, rgb(0x2E1C0C));
  fillPolygon(c, {bl, br, {br.x, br.y + depth * 0.35}, {bl.x, bl.y + depth * 0.35}},
              darker(kCard, 0.5));
  rectPath(c, front);
  c.fillAndStroke(vertical(front, lighter(kCard, 0.1), darker(kCard, 0.15)), darker(kCard, 0.55),
                  2.5);
  // Parcel tape down the middle and a printed "this way up" mark.
  fillRect(c, {front.centreX() - front.w * 0.06, front.y, front.w * 0.12, front.h},
           rgb(0xE6C88E, 0.7));
  const double ax = front.x + front.w * 0.2, ay = front.y + front.h * 0.3, s = front.h * 0.12;
  for (double dx : {0.0, s * 1.2}) {
    line(c, {ax + dx, ay + s * 1.6}, {ax + dx, ay}, darker(kCard, 0.5), s * 0.25);
    fillPolygon(c,
                {{ax + dx - s * 0.45, ay + s * 0.3},
                 {ax + dx, ay - s * 0.3},
                 {ax + dx + s * 0.45, ay + s * 0.3}},
                darker(kCard, 0.5));
  }
}

// A shelf hung high on its two brackets.
void highShelf(Canvas& c, const Rect& board, const Palette& p) {
  for (double f : {0.15, 0.85}) {
    const double x = board.x + board.w * f, y = board.y + board.h;
    fillPolygon(c,
                {{x - board.h * 0.35, y},
                 {x + board.h * 0.35, y},
                 {x + board.h * 0.35, y + board.w * 0.16}},
                darker(p.wood, 0.2));
  }
  rectPath(c, board);
  c.fillAndStroke(vertical(board, lighter(p.wood, 0.25), p.woodDark), darker(p.woodDark, 0.4), 2);
}

// An attic window in the sloping roof: sky, clouds and its cross bars.
void roofWindow(Canvas& c, const Rect& r, const Palette& p) {
  dropShadow(c, r, 6);
  fillRect(c, r, vertical(r, rgb(0x8FC3E8), rgb(0xD8ECF7)));
  for (const auto& [fx, fy] : {std::pair{0.3, 0.35}, {0.68, 0.6}}) {
    ellipsePath(c, r.x + r.w * fx, r.y + r.h * fy, r.w * 0.16, r.h * 0.07);
    c.fill(rgb(0xFFFFFF, 0.85));
  }
  rectPath(c, r);
  c.stroke(p.trim, 10);
  line(c, {r.centreX(), r.y}, {r.centreX(), r.y + r.h}, p.trim, 7);
  line(c, {r.x, r.centreY()}, {r.x + r.w, r.centreY()}, p.trim, 7);
}

// The far wall as view v shows it: the little picture, the exit door with its sign and its
// slider lock (handles down), the high shelf and the nail the ladder hangs from. The ladder, the
// lantern, the open door and the set sliders are the table's masks over it.
void farWall(Canvas& c, WallView v, const Palette& p) {
  if (v.s != 1) straightWall(c, kViewArea, v.y + kFloor * v.s, p);
  wallPicture(c, v(kPicture), p, Scenery::kHills);
  door(c, v(kDoor), p, DoorForm::kClosed);
  exitSign(c, v(kExitSign), 14 * v.s);
  sliderPanel(c, v(kSliders), p, kMarks, "000");
  highShelf(c, v(kShelf), p);
  const Rect nail = v({kLadderLeaning.centreX() - 3, kLadderLeaning.y - 8, 6, 6});
  circlePath(c, nail.centreX(), nail.centreY(), nail.w / 2);
  c.fill(rgb(0x4A4641));
}

// The lamp's light on the floor, the shaded edges and the frame: how every view ends.
void finish(Canvas& c, const Palette& p) {
  lightPool(c, 580, 640, 420, 90, p.glow);
  finishView(c);
}

// --- the views ---

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  farWall(c, kMainView, p);
  rug(c, 580, 660, 250, 40, p);
  crate(c, kCrateCorner, p, BoxForm::kClosed);
  const Rect& k = kCartonCorner;
  carton(c, {k.x + 30, k.y + 40, k.w - 60, k.h - 50});
  turnMark(c, kBehind, Turn::kRound);
  litByLamp(c, {.x = 580, .drop = 30, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

// The wall behind the crate (the closed crate is its hotspot's picture).
void woodWall(Canvas& c, const Palette& p) {
  straightWall(c, kViewArea, 620, p);
  wallPicture(c, {860, 190, 170, 120}, p, Scenery::kHills);
  plant(c, 180, 690, 200, p);
}

void woodClosed(Canvas& c, const Piece& piece) {
  woodWall(c, piece.palette);
  finish(c, piece.palette);
}

// The crate opened: the rock (its hotspot's picture) lies in it. The door is to the right, and
// the rest of the room behind.
void woodOpen(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  woodWall(c, p);
  crate(c, kCrateNear, p, BoxForm::kOpen);
  turnMark(c, kToDoor, Turn::kRight);
  turnMark(c, kBehind, Turn::kRound);
  finish(c, p);
}

void cartonView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 560, p);
  roofWindow(c, {120, 150, 180, 160}, p);
  carton(c, kCartonNear);
  finish(c, p);
}

// The far wall near at the ladder's place, at the door, and from under the shelf.
void ladderPlace(Canvas& c, const Piece& piece) {
  farWall(c, kAtLadder, piece.palette);
  finish(c, piece.palette);
}

void doorView(Canvas& c, const Piece& piece) {
  farWall(c, kAtDoor, piece.palette);
  finish(c, piece.palette);
}

void upView(Canvas& c, const Piece& piece) {
  farWall(c, kUnderShelf, piece.palette);
  turnMark(c, kBehind, Turn::kRound);
  finish(c, piece.palette);
}

// On top of the ladder, at the shelf: the lantern is its hotspot's picture. A cobweb in the
// corner says how long nobody has been up here.
void shelfView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  const Rect& v = kViewArea;
  wallpaper(c, v, p);
  fillRect(c, {v.x, v.y, v.w, 14}, p.trim);
  highShelf(c, kShelfNear, p);
  for (int i = 0; i < 5; ++i) {
    const double a = kPi * 0.5 * i / 4;
    line(c, {v.x + 14, v.y + 14}, {v.x + 14 + std::cos(a) * 150, v.y + 14 + std::sin(a) * 150},
         rgb(0xFFFFFF, 0.55), 1.5);
  }
  for (double rad : {50.0, 95.0, 140.0}) {
    c.arc(v.x + 14, v.y + 14, rad, 0, kPi / 2);
    c.stroke(rgb(0xFFFFFF, 0.45), 1.5);
  }
  ladderShape(c, {470, 600, 220, 260});
  finish(c, p);
}

// Behind the player: the roof window, and the floor where the bag (its hotspot's picture) lies.
void behindView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 600, p);
  roofWindow(c, {470, 150, 220, 190}, p);
  rug(c, 590, 620, 300, 50, p);
  plant(c, 170, 680, 220, p);
  wallPicture(c, {880, 200, 160, 120}, p, Scenery::kSea);
  finish(c, p);
}

// The door's slider lock, large: three tracks with their marks, where the sliders' handles
// ride; the handles are the sliders.
void lockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 690, p);
  // The exit door's edge: the lock hangs on the wall to its right.
  door(c, {-260, 110, 440, 580}, p, DoorForm::kClosed);
  const Rect box{300, 130, 560, 270};
  dropShadow(c, box, 18, 8);
  roundRectPath(c, box, 18);
  c.fillAndStroke(vertical(box, lighter(p.metal, 0.35), darker(p.metal, 0.25)),
                  darker(p.metal, 0.55), 5);
  for (int k = 0; k < 3; ++k) {
    const Rect s = slider(k);
    sliderTrack(c, {s.x, kSliderEnd, s.w, kSliderStart - kSliderEnd + s.h}, kMarks, -1,
                rgb(0x2A1A10), s.h);
  }
  finishView(c);
}

// The lock once solved, as the views of the far wall show it: its handles where they were set.
void slidersSet(Canvas& c, const Piece& piece) {
  sliderPanel(c, piece.at, piece.palette, kMarks, clueReading(room03(), "s03_enter1"));
}

// --- the close-ups ---

template <class Shape>
void onCard(Canvas& c, const Piece& piece, double w, double h, Shape shape) {
  closeUpCard(c, piece.at);
  inDesign(c, closeUpSubject(piece.at), w, h, shape);
}

void lampWhole(Canvas& c, const Piece& piece) {
  onCard(c, piece, 120, 160, [&] { lanternShape(c, false); });
}

void lampBroken(Canvas& c, const Piece& piece) {
  onCard(c, piece, 120, 160, [&] {
    lanternShape(c, true);
    // The glass that fell.
    for (const auto& [x, y] : {std::pair{4.0, 150.0}, {104.0, 146.0}, {112.0, 156.0}}) {
      fillPolygon(c, {{x, y}, {x + 10, y - 6}, {x + 6, y + 4}}, withAlpha(kGlass, 0.9));
    }
  });
}

void bagLocked(Canvas& c, const Piece& piece) {
  onCard(c, piece, 160, 130, [&] { handbagShape(c, kLeather, BagForm::kClasped); });
}

void bagOpened(Canvas& c, const Piece& piece) {
  onCard(c, piece, 160, 130, [&] { handbagShape(c, kLeather, BagForm::kOpen); });
}

void ballonFlat(Canvas& c, const Piece& piece) {
  onCard(c, piece, 120, 150, [&] { flatBalloonShape(c); });
}

// The clue: the balloon blown up shows three slider tracks printed on it, each handle on the
// mark the door's slider must be lifted to, left to right as the sliders stand. The clue reads
// one digit a slider: the taps that lift it from the bottom.
void ballonBlown(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  // Larger than the card's usual subject: the marks must read on a phone.
  inDesign(c, {piece.at.x + 380, piece.at.y + 40, 400, 570}, 160, 220, [&] {
    balloonShape(c);
    const std::string_view reads = clueReading(room03(), "s03_enter1");
    for (std::size_t k = 0; k < reads.size(); ++k) {
      sliderTrack(c, {24 + k * 40.0, 38, 32, 96}, kMarks, reads[k] - '0', kBalloonInk, 14);
    }
  });
}

// --- the room's items ---

void rock(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 120, 90, [&] { rockShape(c); });
}

// Standing where it leans or stands, the ladder is upright; in a slot it lies diagonally.
void ladder(Canvas& c, const Piece& p) {
  if (p.at.h > p.at.w * 1.6) {
    standingDesign(c, p.at, 100, 300, [&] { ladderShape(c, {4, 0, 92, 300}); });
    return;
  }
  inDesign(c, p.at, 200, 200, [&] {
    c.save();
    c.translate(100, 100);
    c.rotate(kPi / 4);
    ladderShape(c, {-34, -120, 68, 240});
    c.restore();
  });
}

// The lantern stands on its base wherever it is, on the shelf as in a slot.
void lamp(Canvas& c, const Piece& p) {
  standingDesign(c, p.at, 120, kLanternBase, [&] { lanternShape(c, false); });
}

void lamp2(Canvas& c, const Piece& p) {
  standingDesign(c, p.at, 120, kLanternBase, [&] { lanternShape(c, true); });
}

void bag(Canvas& c, const Piece& p) {
  handbag(c, p.at, kLeather, BagForm::kClasped);
}

void ballon(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 120, 150, [&] { flatBalloonShape(c); });
}

void ballon2(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 160, 220, [&] { balloonShape(c); });
}

// The ball cut open, the key in the gash.
void ballWithKey(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 100, 100, [&] {
    rubberBall(c, 50, 48, 42, true);
    key(c, {16, 28, 70, 38}, kSteelKey);
  });
}

const Look kLooks[] = {
    {"room03-main", main},
    {"room03-wood", woodClosed},
    {"room03-wood-open", woodOpen},
    {"room03-carton", cartonView},
    {"room03-ladder-place", ladderPlace},
    {"room03-up", upView},
    {"room03-shelf", shelfView},
    {"room03-behind", behindView},
    {"room03-lock", lockView},
    {"room03-door", doorView},
    {"sliders-set", slidersSet},
    {"lamp-whole", lampWhole},
    {"lamp-broken", lampBroken},
    {"bag-locked", bagLocked},
    {"bag-opened", bagOpened},
    {"ballon-flat", ballonFlat},
    {"ballon2-blown", ballonBlown},
    {"rock", rock},
    {"ladder", ladder},
    {"lamp", lamp},
    {"lamp2", lamp2},
    {"bag", bag},
    {"ballon", ballon},
    {"ballon2", ballon2},
    {"ball2", ballWithKey},
};

}  // namespace

std::span<const Look> room03Looks() {
  return kLooks;
}

}  // namespace art
