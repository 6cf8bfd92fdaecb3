// Room 03: a pink attic room with its exit ahead, the door's slider lock on the wall beside it.
// A wooden crate stands at the front left, a carton at the front right, a ladder leans on the far
// wall left of the door, and a high shelf hangs at the far right with the lantern standing on it;
// behind the player, a bag lies under the window. The far wall is drawn by one function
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
#include "art/props/traced_path.h"
#include "art/props/turn_mark.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room03_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places03;

constexpr Color kNone = rgb(0, 0);  // a layer not filled
// The ladder's wood, 0xC8894A, lit and shaded.
constexpr Color kLadderEdge = rgb(0x50371E), kRungLit = rgb(0xD09B65), kRungShade = rgb(0x8C6034),
                kRailLit = rgb(0xD3A16E), kRailShade = rgb(0xA06E3B);
constexpr Color kLeather = rgb(0x7A3E2B);
constexpr Color kBalloonInk = rgb(0x1F2E4A);

// The door's sliders: each has four steps up from the bottom of its track, so five marks.
constexpr int kMarks = 5;

// --- the room's things ---

// A grey stone, a little flat, centred in a 120 x 90 design space: facets and pits make it read
// as stone, not as a potato.
constexpr Gradient kStone =
    out(44, 30, 80, {0, rgb(0xB9B4AC)}, {0.6, rgb(0x8A857D)}, {1, rgb(0x5C5852)});
constexpr Layer kRock[] = {
    {"M14 62 C8 40 26 18 52 14 C78 10 104 22 110 44 C116 64 100 80 72 80 C44 82 18 78 14 62 Z",
     kStone, rgb(0x3A3733), 2.5},
    {"M40 24 L58 46 L92 40 M58 46 L54 74", kNone, rgb(0x5C5852, 0.55), 2},
    {"M83 60 C83 61.7 81.7 63 80 63 C78.3 63 77 61.7 77 60 C77 58.3 78.3 57 80 57 C81.7 57 83 58.3 "
     "83 60 Z M37 56 C37 57.7 35.7 59 34 59 C32.3 59 31 57.7 31 56 C31 54.3 32.3 53 34 53 C35.7 53 "
     "37 54.3 37 56 Z M93 26 C93 27.7 91.7 29 90 29 C88.3 29 87 27.7 87 26 C87 24.3 88.3 23 90 23 "
     "C91.7 23 93 24.3 93 26 Z",
     rgb(0x4A4641, 0.6)},  // its pits
    {"M54 26 C54 29.3 48.6 32 42 32 C35.4 32 30 29.3 30 26 C30 22.7 35.4 20 42 20 C48.6 20 54 22.7 "
     "54 26 Z",
     rgb(0xFFFFFF, 0.3)},
};
void rockShape(Canvas& c) {
  floorShadow(c, 60, 80, 48, 7, 0.35);
  drawLayers(c, kRock);
}

// The ladder in a 96 x 340 design space: every rung shaded top to bottom, every rail side to side.
constexpr Gradient kRungs[] = {
    down(32.9, 41.5, kRungLit, kRungShade),   down(87.7, 96.4, kRungLit, kRungShade),
    down(142.6, 151.2, kRungLit, kRungShade), down(197.4, 206.1, kRungLit, kRungShade),
    down(252.3, 260.9, kRungLit, kRungShade), down(307.1, 315.7, kRungLit, kRungShade)};
constexpr Gradient kLeftRail = across(0, 15.4, kRailLit, kRailShade);
constexpr Gradient kRightRail = across(80.6, 96, kRailLit, kRailShade);
constexpr Layer kLadder[] = {
    {"M7.7 32.9 L88.3 32.9 L88.3 41.5 L7.7 41.5 Z", kRungs[0], kLadderEdge, 1.5},
    {"M7.7 87.7 L88.3 87.7 L88.3 96.4 L7.7 96.4 Z", kRungs[1], kLadderEdge, 1.5},
    {"M7.7 142.6 L88.3 142.6 L88.3 151.2 L7.7 151.2 Z", kRungs[2], kLadderEdge, 1.5},
    {"M7.7 197.4 L88.3 197.4 L88.3 206.1 L7.7 206.1 Z", kRungs[3], kLadderEdge, 1.5},
    {"M7.7 252.3 L88.3 252.3 L88.3 260.9 L7.7 260.9 Z", kRungs[4], kLadderEdge, 1.5},
    {"M7.7 307.1 L88.3 307.1 L88.3 315.7 L7.7 315.7 Z", kRungs[5], kLadderEdge, 1.5},
    {"M4.6 0 L10.8 0 C13.3 0 15.4 2.1 15.4 4.6 L15.4 335.4 C15.4 337.9 13.3 340 10.8 340 L4.6 340 "
     "C2.1 340 0 337.9 0 335.4 L0 4.6 C0 2.1 2.1 0 4.6 0 Z",
     kLeftRail, kLadderEdge, 2},
    {"M85.2 0 L91.4 0 C93.9 0 96 2.1 96 4.6 L96 335.4 C96 337.9 93.9 340 91.4 340 L85.2 340 C82.7 "
     "340 80.6 337.9 80.6 335.4 L80.6 4.6 C80.6 2.1 82.7 0 85.2 0 Z",
     kRightRail, kLadderEdge, 2},
};

// The ladder standing upright, filling r: drawn to its place's shape, so the same six rungs
// lean on the wall, stand under the shelf and lie in the bar.
void ladderShape(Canvas& c, const Rect& r) {
  c.save();
  c.translate(r.x, r.y);
  c.scale(r.w / 96, r.h / 340);
  drawLayers(c, kLadder);
  c.restore();
}

// A hurricane lantern in a 120 x 160 design space whose base ends at kLanternBase: tin base and
// cap, a wire guard round the glass, a candle inside. Broken, the glass is gone but for tall
// jagged teeth standing round the candle, bright along their cutting edges: a blade to hand.
constexpr double kLanternBase = 150;
constexpr Color kWire = rgb(0x2E3A33);
constexpr Layer kLanternTop[] = {
    {"M30 30 C30 13.4 43.4 0 60 0 C76.6 0 90 13.4 90 30", kNone, kWire, 4},  // the handle
    {"M40 22 L80 22 L92 44 L28 44 Z", rgb(0x5E7A6A)},                        // the cap
    {"M50 14 L70 14 L70 24 L50 24 Z", rgb(0x3F554A)},
};
constexpr Layer kLanternGlass[] = {
    {"M28 83 C28 60.9 42.3 43 60 43 C77.7 43 92 60.9 92 83 C92 105.1 77.7 123 60 123 C42.3 123 "
     "28 105.1 28 83 Z",
     rgb(0xF2F4E6, 0.92), rgb(0x7FA7B8), 2},
    {"M41 70 C41 61.2 43.7 54 47 54 C50.3 54 53 61.2 53 70 C53 78.8 50.3 86 47 86 C43.7 86 41 "
     "78.8 41 70 Z",
     rgb(0xFFFFFF, 0.7)},
    {"M54 92 L66 92 L66 122 L54 122 Z", rgb(0xF4EEDC)},  // the candle, its flame
    {"M56 86 C56 82.1 57.8 79 60 79 C62.2 79 64 82.1 64 86 C64 89.9 62.2 93 60 93 C57.8 93 56 "
     "89.9 56 86 Z",
     rgb(0xFFB030)},
    {"M34 44 L34 122 M60 44 L60 122 M86 44 L86 122", kNone, rgb(0x2E3A33, 0.7), 3},  // the guard
};
constexpr Layer kLanternShards[] = {
    {"M26 122 L30 62 L40 100 L48 50 L56 96 L66 58 L72 98 L82 46 L88 94 L96 70 L96 122 Z",
     rgb(0xCFE8F2, 0.9), rgb(0x3F6778), 2.5},
    // Their cutting edges catch the light, and a glint sits on each point.
    {"M30 62 L34 110 M48 50 L50 100 M82 46 L80 96", kNone, rgb(0xFFFFFF, 0.95), 2.5},
    {"M24 62 L36 62 M30 56 L30 68 M42 50 L54 50 M48 44 L48 56 M76 46 L88 46 M82 40 L82 52", kNone,
     rgb(0xFFFFFF), 2},
    {"M54 92 L66 92 L66 122 L54 122 Z", rgb(0xF4EEDC)},  // the candle
    {"M34 44 L34 122 M60 44 L60 122 M86 44 L86 122", kNone, rgb(0x2E3A33, 0.9), 3},
};
// The painted tin base.
constexpr Gradient kTin = down(120, kLanternBase, rgb(0x72887B), rgb(0x33453A));
constexpr Layer kLanternBaseLayer[] = {
    {"M30 120 L90 120 C93.3 120 96 122.7 96 126 L96 144 C96 147.3 93.3 150 90 150 L30 150 C26.7 "
     "150 24 147.3 24 144 L24 126 C24 122.7 26.7 120 30 120 Z",
     kTin, rgb(0x1E2A22), 2.5},
};
void lanternShape(Canvas& c, bool broken) {
  floorShadow(c, 60, kLanternBase, 44, 5, 0.35);
  drawLayers(c, kLanternTop);
  drawLayers(c, broken ? std::span<const Layer>(kLanternShards) : kLanternGlass);
  drawLayers(c, kLanternBaseLayer);
}

// A balloon blown up, in a 160 x 220 design space: round, with its knot and a ribbon.
constexpr Color kBalloonEdge = rgb(0x6F581E);
constexpr Gradient kBalloonSkin =
    out(110, 46, 130, {0, rgb(0xFADF98)}, {0.5, rgb(0xF6C443)}, {1, rgb(0xA07F2C)});
constexpr Layer kBalloon[] = {
    {"M80 172 C70 190 92 200 78 218", kNone, rgb(0x6A5A48), 2.5},  // the ribbon
    {"M80 166 C34 150 8 108 10 72 C12 30 44 6 80 6 C116 6 148 30 150 72 C152 108 126 150 80 166 Z",
     kBalloonSkin, kBalloonEdge, 3},
    {"M80 164 L90 176 L70 176 Z", rgb(0xC59D36)},  // the knot
    {"M128 22 C128 25.3 122.6 28 116 28 C109.4 28 104 25.3 104 22 C104 18.7 109.4 16 116 16 C122.6 "
     "16 128 18.7 128 22 Z",
     rgb(0xFFFFFF, 0.5)},
};
void balloonShape(Canvas& c) {
  drawLayers(c, kBalloon);
}

// The same balloon before it is blown up: a small limp skin, wrinkled and sagging, its neck
// and rolled rim at the bottom, in a 120 x 150 design space.
constexpr Gradient kLimpSkin = out(48, 48, 90, {0, rgb(0xF9D67B)}, {1, rgb(0xAC892F)});
constexpr Layer kFlatBalloon[] = {
    {"M54 116 C22 104 14 66 30 40 C42 20 58 30 64 22 C84 12 108 40 98 74 C92 96 80 108 66 116 Z",
     kLimpSkin, kBalloonEdge, 3},
    {"M36 60 L52 92 M62 40 L70 76 M88 52 L78 96", kNone, rgb(0xA07F2C), 2.5},  // its wrinkles
    {"M54 114 L66 114 L64 134 L56 134 Z", rgb(0xDDB03C)},                      // its neck, its rim
    {"M69 137 C69 139.8 65 142 60 142 C55 142 51 139.8 51 137 C51 134.2 55 132 60 132 C65 132 69 "
     "134.2 69 137 Z",
     rgb(0xC59D36), kBalloonEdge, 2},
};
void flatBalloonShape(Canvas& c) {
  floorShadow(c, 60, 144, 40, 5, 0.3);
  drawLayers(c, kFlatBalloon);
}

constexpr Color kCardInk = rgb(0x644D2F);
constexpr Gradient kCardBack = down(27, 60, rgb(0xAB8350), rgb(0x8D6C42));
constexpr Gradient kCardFace = down(90, 190, rgb(0xCEA46E), rgb(0xAB8350));
constexpr Layer kCarton[] = {
    {"M48.6 60 L191.4 60 L184.6 27 L55.4 27 Z", kCardBack},  // the back flap
    {"M35 90 L48.6 60 L14.6 75 L7.8 102 Z", rgb(0xB58B55)},
    {"M205 90 L191.4 60 L225.4 75 L232.2 102 Z", rgb(0x9D7849)},
    // The dark inside, and its back wall.
    {"M35 90 L48.6 60 L191.4 60 L205 90 Z", rgb(0x2E1C0C)},
    {"M48.6 60 L191.4 60 L191.4 70.5 L48.6 70.5 Z", kCardInk},
    {"M35 90 L205 90 L205 190 L35 190 Z", kCardFace, rgb(0x5A452A), 2.5},
    // Parcel tape down the middle and a printed "this way up" mark.
    {"M109.8 90 L130.2 90 L130.2 190 L109.8 190 Z", rgb(0xE6C88E, 0.7)},
    {"M69 139 L69 120 M83.4 139 L83.4 120", kNone, kCardInk, 3},
    {"M63.6 123.6 L69 116.4 L74.4 123.6 Z M78 123.6 L83.4 116.4 L88.8 123.6 Z", kCardInk},
};

// A cardboard carton, flaps folded out, seen from a little above: its front face is `front`;
// the opening and the flaps rise above it. Drawn in a design whose front is 170 x 100.
void carton(Canvas& c, const Rect& front) {
  const double s = front.w / 170;
  c.save();
  c.translate(front.x - 35 * s, front.y - 90 * s);
  c.scale(s, front.h / 100);
  floorShadow(c, 120, 190, 102, 7, 0.4);
  drawLayers(c, kCarton);
  c.restore();
}

// A shelf hung high on its two brackets.
void highShelf(Canvas& c, const Rect& board, const Palette& p) {
  // Both brackets are one triangle drawn to the board's size, filled once.
  for (double f : {0.15, 0.85}) {
    c.save();
    c.translate(board.x + board.w * f, board.y + board.h);
    c.scale(board.h, board.w * 0.16);
    tracePath(c, "M-0.35 0 L0.35 0 L0.35 1 Z");
    c.restore();
  }
  c.fill(darker(p.wood, 0.2));
  rectPath(c, board);
  c.fillAndStroke(vertical(board, lighter(p.wood, 0.25), p.woodDark), darker(p.woodDark, 0.4), 2);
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
  finishLitView(c, piece.palette);
}

// The crate opened: the rock (its hotspot's picture) lies in it. The door is to the right, and
// the rest of the room behind.
void woodOpen(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  woodWall(c, p);
  crate(c, kCrateNear, p, BoxForm::kOpen);
  turnMark(c, kToDoor, Turn::kRight);
  turnMark(c, kBehind, Turn::kRound);
  finishLitView(c, p);
}

void cartonView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 560, p);
  window(c, {120, 150, 180, 160}, p);
  carton(c, kCartonNear);
  finishLitView(c, p);
}

// The far wall near at the ladder's place, at the door, and from under the shelf.
void ladderPlace(Canvas& c, const Piece& piece) {
  farWall(c, kAtLadder, piece.palette);
  finishLitView(c, piece.palette);
}

void doorView(Canvas& c, const Piece& piece) {
  farWall(c, kAtDoor, piece.palette);
  finishLitView(c, piece.palette);
}

void upView(Canvas& c, const Piece& piece) {
  farWall(c, kUnderShelf, piece.palette);
  turnMark(c, kBehind, Turn::kRound);
  finishLitView(c, piece.palette);
}

// On top of the ladder, at the shelf: the lantern is its hotspot's picture, the ladder's top
// below.
void shelfView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  wallpaper(c, kViewArea, p);
  fillRect(c, {kViewArea.x, kViewArea.y, kViewArea.w, 14}, p.trim);
  highShelf(c, kShelfNear, p);
  ladderShape(c, {470, 600, 220, 780});  // its top only, below the view
  finishLitView(c, p);
}

// Behind the player: the window, and the floor where the bag (its hotspot's picture) lies.
void behindView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 600, p);
  window(c, {470, 150, 220, 190}, p);
  rug(c, 590, 620, 300, 50, p);
  plant(c, 170, 680, 220, p);
  wallPicture(c, {880, 200, 160, 120}, p, Scenery::kSea);
  finishLitView(c, p);
}

// The door's slider lock, large: three tracks with their marks, where the sliders' handles
// ride; the handles are the sliders.
void lockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 690, p);
  // The exit door's edge: the lock hangs on the wall to its right.
  door(c, {-260, 110, 440, 580}, p, DoorForm::kClosed);
  sliderPlate(c, {300, 130, 560, 270}, p);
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

// --- the close-ups and the items ---

// The designs the table below draws, each in its own design space.
void lanternWhole(Canvas& c) {
  lanternShape(c, false);
}
void lanternBroken(Canvas& c) {
  lanternShape(c, true);
}
// Up close, the glass that fell lies round it.
constexpr Layer kFallenGlass[] = {
    {"M4 150 L14 144 L10 154 Z M104 146 L114 140 L110 150 Z M112 156 L122 150 L118 160 Z",
     rgb(0xCFE8F2, 0.9)},
};
void lanternFallen(Canvas& c) {
  lanternShape(c, true);
  drawLayers(c, kFallenGlass);
}
void bagClasped(Canvas& c) {
  handbagShape(c, kLeather, BagForm::kClasped);
}
void bagOpen(Canvas& c) {
  handbagShape(c, kLeather, BagForm::kOpen);
}
// The ball cut open, the key in the gash.
void ballWithKey(Canvas& c) {
  rubberBall(c, 50, 48, 42, true);
  key(c, {16, 28, 70, 38}, kSteelKey);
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

// Standing where it leans or stands, the ladder is upright and reaches its place's full height
// (set up, up to the shelf); in a slot it lies diagonally.
void ladderLying(Canvas& c) {
  c.translate(100, 100);
  c.rotate(kPi / 4);
  ladderShape(c, {-34, -120, 68, 240});
}
void ladder(Canvas& c, const Piece& p) {
  if (p.at.h > p.at.w * 1.6) {
    ladderShape(c, inset(p.at, p.at.w * 0.08, 0));
  } else {
    flat<ladderLying, 200, 200>(c, p);
  }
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
    {"lamp-whole", onCard<lanternWhole, 120, 160, kCardMiddle>},
    {"lamp-broken", onCard<lanternFallen, 120, 160, kCardMiddle>},
    {"bag-locked", onCard<bagClasped, 160, 130, kCardMiddle>},
    {"bag-opened", onCard<bagOpen, 160, 130, kCardMiddle>},
    {"ballon-flat", onCard<flatBalloonShape, 120, 150, kCardMiddle>},
    {"ballon2-blown", ballonBlown},
    {"rock", flat<rockShape, 120, 90>},
    {"ladder", ladder},
    // The lantern stands on its base wherever it is, on the shelf as in a slot.
    {"lamp", standing<lanternWhole, 120, 150>},
    {"lamp2", standing<lanternBroken, 120, 150>},
    {"bag", standing<bagClasped, 160, 130>},
    {"ballon", flat<flatBalloonShape, 120, 150>},
    {"ballon2", flat<balloonShape, 160, 220>},
    {"ball2", flat<ballWithKey, 100, 100>},
};

}  // namespace

std::span<const Look> room03Looks() {
  return kLooks;
}

}  // namespace art
