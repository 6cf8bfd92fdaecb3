// Room 04: a cool blue study. Down the room, the exit door stands between a picture on the left
// and the small switch place on the right; the rack with its vase and safe is at the left, the
// basket on the floor at the right, and a ball lies on the rug. The views up close keep the
// same places: the door view shows the rack's edge, the switch place and the basket around it.
// The hint paper's front shows the bag's padlock and says to turn it over; its back gives the
// four digits in the padlock's own wheels.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/digit_wheel.h"
#include "art/props/handbag.h"
#include "art/props/padlock.h"
#include "art/props/shade.h"
#include "art/props/sheet.h"
#include "art/props/traced_path.h"
#include "art/props/vase.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room04_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

constexpr Color kInk = rgb(0x1F2A36);
constexpr Color kPaper = rgb(0xF7F1DE);
constexpr Color kLeather = rgb(0xE0782A);

// --- the room's things ---

// Lays a design w x h over r, stretched to fill it, until the caller's restore(): the room's
// things are drawn to scale in their own units, so each view only says where they stand.
void into(Canvas& c, const Rect& r, double w, double h) {
  c.save();
  c.translate(r.x, r.y);
  c.scale(r.w / w, r.h / h);
}

constexpr Color kNone = rgb(0, 0);

// A screwdriver along the x axis from its handle's end at the origin, 100 long.
constexpr Gradient kSdHandle = down(-7, 7, rgb(0xFFD34D), rgb(0xC98A0B));
constexpr Gradient kSdFerrule = down(-3.85, 3.85, rgb(0xE8ECEF), rgb(0x78838C));
constexpr Gradient kSdShaft = down(-1.54, 1.54, rgb(0xF2F5F7), rgb(0x6B7780));
constexpr Layer kScrewdriver[] = {
    {"M7 -7 L35 -7 C38.87 -7 42 -3.87 42 0 C42 3.87 38.87 7 35 7 L7 7 C3.13 7 0 3.87 0 0 C0 "
     "-3.87 3.13 -7 7 -7 Z",
     kSdHandle, rgb(0x5A3C00), 1.2},
    {"M8.4 -4.9 L8.4 4.9 M16.8 -4.9 L16.8 4.9 M25.2 -4.9 L25.2 4.9 M33.6 -4.9 L33.6 4.9", kNone,
     rgb(0x8A5C00, 0.6), 1},
    {"M40.5 -3.85 L45.5 -3.85 L45.5 3.85 L40.5 3.85 Z", kSdFerrule},
    {"M45 -1.54 L91 -1.54 L91 1.54 L45 1.54 Z", kSdShaft},
    {"M91 -1.54 L100 -2.38 L100 2.38 L91 1.54 Z", rgb(0x9AA5AD)},  // the flat blade
};

// A lever switch on its plate, in a 100 x 96 design, down or thrown up.
constexpr Gradient kLeverMetal = down(28.8, 81.6, rgb(0x5B6770), rgb(0x2E363C));
constexpr Layer kLeverPlate[] = {
    {"M26 28.8 L74 28.8 C77.31 28.8 80 31.49 80 34.8 L80 75.6 C80 78.91 77.31 81.6 74 81.6 L26 "
     "81.6 C22.69 81.6 20 78.91 20 75.6 L20 34.8 C20 31.49 22.69 28.8 26 28.8 Z",
     kLeverMetal, rgb(0x15191C), 3},
};
// The knob is lit from its upper left, wherever the lever stands.
constexpr Gradient kKnobDown = out(46, 90, 16, {0, rgb(0xFF8A70)}, {1, rgb(0xB0261A)});
constexpr Gradient kKnobUp = out(46, 0.8, 16, {0, rgb(0xFF8A70)}, {1, rgb(0xB0261A)});
constexpr Color kKnobLine = rgb(0x4A0E08);
constexpr Color kShaft = rgb(0xC9D1D6), kPivot = rgb(0x15191C);
constexpr std::string_view kPivotPath =
    "M58 57.8 C58 62.22 54.42 65.8 50 65.8 C45.58 65.8 42 62.22 42 57.8 C42 53.38 45.58 49.8 50 "
    "49.8 C54.42 49.8 58 53.38 58 57.8 Z";
constexpr Layer kLeverDown[] = {
    {"M50 57.8 L50 94", kNone, kShaft, 9},
    {"M63 94 C63 101.18 57.18 107 50 107 C42.82 107 37 101.18 37 94 C37 86.82 42.82 81 50 81 "
     "C57.18 "
     "81 63 86.82 63 94 Z",
     kKnobDown, kKnobLine, 2},
    {kPivotPath, kPivot},
};
constexpr Layer kLeverUp[] = {
    {"M50 57.8 L50 4.8", kNone, kShaft, 9},
    {"M63 4.8 C63 11.98 57.18 17.8 50 17.8 C42.82 17.8 37 11.98 37 4.8 C37 -2.38 42.82 -8.2 50 "
     "-8.2 C57.18 -8.2 63 -2.38 63 4.8 Z",
     kKnobUp, kKnobLine, 2},
    {kPivotPath, kPivot},
};
// `pen` is the design units a stage pixel spans: the outlines stay fine however near it is seen.
void leverSwitch(Canvas& c, bool up, double pen) {
  drawLayers(c, kLeverPlate, pen);
  drawLayers(c, up ? std::span(kLeverUp) : std::span(kLeverDown), pen);
}

constexpr Gradient kBlueBook = down(23, 52, rgb(0x5B849F), rgb(0x2E526A));
constexpr Gradient kYellowBook = down(26, 52, rgb(0xDFBF65), rgb(0xA38738));
constexpr Gradient kGreenBook = down(23, 52, rgb(0x698E67), rgb(0x3B5C39));
constexpr Layer kRackBooks[] = {
    {"M78.86 23 L83.36 23 L83.36 52 L78.86 52 Z", kBlueBook},
    {"M83.72 26 L88.22 26 L88.22 52 L83.72 52 Z", kYellowBook},
    {"M88.58 23 L93.08 23 L93.08 52 L88.58 52 Z", kGreenBook},
};

// The rack: a wooden shelving unit, the vase on its upper shelf, the safe on its lower one.
// r is the unit's outside; its shelves are at 52% and 92% of its height. Its things stand where
// the rack seen near has them, so every view of it agrees with the near one's hotspots.
void rack(Canvas& c, const Rect& r, const Palette& p, bool vaseOpen, bool safeOpen) {
  using namespace places04;
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.03, 0.35);
  into(c, r, 100, 100);
  fillRect(c, {0, 0, 100, 100}, rgb(0x1A120C, 0.55));
  // Each post and board is lit on its own: one gradient, moved along to each.
  const Paint post = horizontal({0, 0, 4, 1}, lighter(p.wood, 0.15), p.woodDark);
  const Paint board = vertical({0, 0, 1, 3.5}, lighter(p.wood, 0.2), p.woodDark);
  for (double x : {0, 96}) {
    c.translate(x, 0);
    fillRect(c, {0, 0, 4, 100}, post);
    c.translate(-x, 0);
  }
  for (double y : {0.0, 52.0, 92.0}) {
    c.translate(0, y);
    fillRect(c, {0, 0, 100, 3.5}, board);
    c.translate(0, -y);
  }
  // A few books at the upper shelf's right end, so it reads as a shelf and not a box; the first
  // is bound in the room's own colour.
  const Rect first{74, 26, 4.5, 26};
  fillRect(c, first, shadedDown(first, p.accent, 0.15, 0.25));
  drawLayers(c, kRackBooks);
  c.restore();
  const auto at = [&](const Rect& near) {
    const double sx = r.w / kRackNear.w, sy = r.h / kRackNear.h;
    return Rect{r.x + (near.x - kRackNear.x) * sx, r.y + (near.y - kRackNear.y) * sy, near.w * sx,
                near.h * sy};
  };
  vase(c, at(kVase), p, vaseOpen ? VaseForm::kLidOff : VaseForm::kLidded);
  safe(c, at(kSafe), p, safeOpen);
}

// A woven basket, in a 100 x 100 design stretched over its body; the rim stands on top.
constexpr std::string_view kBasketSides = "M0 0 L100 0 L90 100 L10 100 Z";
constexpr Gradient kStraw = down(0, 100, rgb(0xCEA466), rgb(0x826437));
constexpr Gradient kStrawRim = down(-6, 6, rgb(0xD8B888), rgb(0xA07B44));
constexpr Layer kBasketBody[] = {
    {kBasketSides, kStraw, rgb(0x5A4526), 2.5},
};
constexpr Layer kBasketWeft[] = {
    {"M0 12 L100 12 M0 26 L100 26 M0 40 L100 40 M0 54 L100 54 M0 68 L100 68 M0 82 L100 82 M0 96 "
     "L100 96",
     kNone, rgb(0x826437), 2},
};
constexpr Layer kBasketWarp[] = {
    {"M6 0 L14.8 100 M14 0 L21.2 100 M22 0 L27.6 100 M30 0 L34 100 M38 0 L40.4 100 M46 0 L46.8 100 "
     "M54 0 L53.2 100 M62 0 L59.6 100 M70 0 L66 100 M78 0 L72.4 100 M86 0 L78.8 100 M94 0 L85.2 "
     "100",
     kNone, rgb(0x967440), 1.5},
};
constexpr Layer kBasketRim[] = {
    {"M3 -6 L97 -6 C100.31 -6 103 -3.31 103 0 C103 3.31 100.31 6 97 6 L3 6 C-0.31 6 -3 3.31 -3 0 "
     "C-3 -3.31 -0.31 -6 3 -6 Z",
     kStrawRim, rgb(0x5A4526), 2},
};
// Stretched, the design's pens would widen along the stretch: the weft keeps its stage width
// across, the warp along.
void basket(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.08, 0.4);
  const double penX = 100 / r.w, penY = 100 / r.h;
  into(c, r, 100, 100);
  drawLayers(c, kBasketBody, penY);
  c.save();
  tracePath(c, kBasketSides);
  c.clip();
  drawLayers(c, kBasketWeft, penY);
  drawLayers(c, kBasketWarp, penX);
  c.restore();
  drawLayers(c, kBasketRim, penY);
  // A red cloth lies in it, under whatever is kept there.
  ellipsePath(c, 50, -2, 36, 6);
  c.fill(darker(p.accent, 0.1));
  c.restore();
}

enum class Place { kScrewed, kClosed, kEmpty, kFitted, kThrown };

// The switch place on the wall, in a 100 x 120 design: screwed shut, a plate with four screws;
// behind it a grey box with a door, which opens on the lever's socket and the lamp that lights
// when the switch is thrown.
constexpr Gradient kPlateSteel = {0, 0, 100, 120, 0, {{0, rgb(0xCDD3D8)}, {1, rgb(0x929A9F)}}};
constexpr Gradient kScrewHead = out(-2, -2, 9, {0, rgb(0xF4F6F7)}, {1, rgb(0x76828A)});
constexpr Layer kPlate[] = {
    {"M5 0 L95 0 C97.76 0 100 2.24 100 5 L100 115 C100 117.76 97.76 120 95 120 L5 120 C2.24 120 0 "
     "117.76 0 115 L0 5 C0 2.24 2.24 0 5 0 Z",
     kPlateSteel, rgb(0x4A545B), 3},
    // A lightning sign says what is behind.
    {"M56 36 L38 64.8 L50 64.8 L44 86.4 L62 55.2 L50 55.2 Z", rgb(0xE8B320)},
};
constexpr Layer kScrew[] = {
    {"M7 0 C7 3.87 3.87 7 0 7 C-3.87 7 -7 3.87 -7 0 C-7 -3.87 -3.87 -7 0 -7 C3.87 -7 7 -3.87 7 0 Z",
     kScrewHead, rgb(0x3A4248), 1.5},
    {"M-5.7 4.3 L4.3 -5.7 L5.7 -4.3 L-4.3 5.7 Z", rgb(0x3A4248)},
};
constexpr std::string_view kBoxFrame =
    "M4 0 L96 0 C98.21 0 100 1.79 100 4 L100 116 C100 118.21 98.21 120 96 120 L4 120 C1.79 120 0 "
    "118.21 0 116 L0 4 C0 1.79 1.79 0 4 0 Z";
constexpr std::string_view kBoxInside =
    "M9.5 7 L90.5 7 C91.88 7 93 8.12 93 9.5 L93 110.5 C93 111.88 91.88 113 90.5 113 L9.5 113 C8.12 "
    "113 7 111.88 7 110.5 L7 9.5 C7 8.12 8.12 7 9.5 7 Z";
constexpr Gradient kBoxDoor = down(7, 113, rgb(0xC2C9CF), rgb(0x9CA3A9));
constexpr Gradient kBoxDark = down(7, 113, rgb(0x1A1F23), rgb(0x2C3338));
constexpr Gradient kBoxDoorOpen = across(-40.3, 7, rgb(0xAEB6BD), rgb(0x777D81));
constexpr Layer kBoxShut[] = {
    {kBoxFrame, rgb(0x3C454C)},
    {kBoxInside, kBoxDoor, rgb(0x2A3136), 2},
    {"M79 49.4 L82 49.4 C82.83 49.4 83.5 50.07 83.5 50.9 L83.5 69.1 C83.5 69.93 82.83 70.6 82 70.6 "
     "L79 70.6 C78.17 70.6 77.5 69.93 77.5 69.1 L77.5 50.9 C77.5 50.07 78.17 49.4 79 49.4 Z",
     rgb(0x2A3136)},
};
constexpr Layer kBoxOpen[] = {
    {kBoxFrame, rgb(0x3C454C)},
    {kBoxInside, kBoxDark},
    {"M7 7 L-40.3 2.2 L-40.3 117.8 L7 113 Z", kBoxDoorOpen},  // its door
    {"M26.9 30.3 L73.1 30.3 C74.59 30.3 75.8 31.51 75.8 33 L75.8 87 C75.8 88.49 74.59 89.7 73.1 "
     "89.7 L26.9 89.7 C25.41 89.7 24.2 88.49 24.2 87 L24.2 33 C24.2 31.51 25.41 30.3 26.9 30.3 Z",
     rgb(0x11151A), rgb(0x6B7780), 3},
    {"M53.1 51.1 C53.1 52.81 51.71 54.2 50 54.2 C48.29 54.2 46.9 52.81 46.9 51.1 C46.9 49.39 48.29 "
     "48 50 48 C51.71 48 53.1 49.39 53.1 51.1 Z M53.1 68.9 C53.1 70.61 51.71 72 50 72 C48.29 72 "
     "46.9 70.61 46.9 68.9 C46.9 67.19 48.29 65.8 50 65.8 C51.71 65.8 53.1 67.19 53.1 68.9 Z",
     rgb(0xC9A24A)},
};
constexpr std::string_view kLampPath =
    "M54.3 17.6 C54.3 19.97 52.37 21.9 50 21.9 C47.63 21.9 45.7 19.97 45.7 17.6 C45.7 15.23 47.63 "
    "13.3 50 13.3 C52.37 13.3 54.3 15.23 54.3 17.6 Z";
constexpr Layer kLampOff[] = {{kLampPath, rgb(0x2F4A32), rgb(0x11151A), 2}};
// Lit, it glows.
constexpr Gradient kGlow = out(50, 17.6, 10.3, {0, rgb(0x9DFF9D, 0.9)}, {1, rgb(0x2ECC40, 0)});
constexpr Layer kLampOn[] = {
    {"M60.3 17.6 C60.3 23.29 55.69 27.9 50 27.9 C44.31 27.9 39.7 23.29 39.7 17.6 C39.7 11.91 44.31 "
     "7.3 50 7.3 C55.69 7.3 60.3 11.91 60.3 17.6 Z",
     kGlow},
    {kLampPath, rgb(0x4CFF5C), rgb(0x11151A), 2},
};

// r is the plate or the box; its outlines keep their stage widths, its parts their places.
void switchPlace(Canvas& c, const Rect& r, Place place) {
  const double pen = 100 / r.w;
  dropShadow(c, r, place == Place::kScrewed ? r.w * 0.05 : 6);
  into(c, r, 100, 120);
  if (place == Place::kScrewed) {
    drawLayers(c, kPlate, pen);
    for (double x : {12, 88})
      for (double y : {10.8, 109.2}) {
        c.save();
        c.translate(x, y);
        drawLayers(c, kScrew, pen);
        c.restore();
      }
  } else if (place == Place::kClosed) {
    drawLayers(c, kBoxShut, pen);
  } else {
    drawLayers(c, kBoxOpen, pen);
    const bool lit = place == Place::kThrown;
    drawLayers(c, lit ? std::span<const Layer>(kLampOn) : kLampOff, pen);
    if (place != Place::kEmpty) {
      // The lever fills the socket and a little to either side.
      c.translate(19, 30.3);
      c.scale(0.62, 0.62);
      leverSwitch(c, lit, pen / 0.62);
    }
  }
  c.restore();
}

// Where the padlock hangs on the bag, in the bag's design space; the close-up of the lock shows
// it at places04::kLockFace.
constexpr Rect kBagLock{52, 66, 56, 21};

// The bag's padlock at `at`: the lock's close-up face shrunk, with its four wheels blank, so
// the close-up of the lock is the bag's own padlock seen near.
void bagPadlock(Canvas& c, const Rect& at, const Palette& p) {
  using places04::kLockFace;
  c.save();
  c.translate(at.x, at.y);
  c.scale(at.w / kLockFace.w, at.h / kLockFace.h);
  // The shackle rises from inside the body: short, it stays on the card seen near.
  padlock(c, {0, 0, kLockFace.w, kLockFace.h}, p, -60);
  for (int k = 1; k <= 4; ++k) {
    const Rect w = places04::wheel(k);
    digitWheel(c, inset({w.x - kLockFace.x, w.y - kLockFace.y, w.w, w.h}, 0, 14), p, "", kInk);
  }
  c.restore();
}

// The bag with its padlock over the flap's middle. `pen` scales the seams and outlines only.
void lockedBag(Canvas& c, const Palette& p, double pen = 1) {
  handbagShape(c, kLeather, BagForm::kShut, pen);
  bagPadlock(c, kBagLock, p);
}

// --- the views ---

// The back wall's picture and exit door, as seen through `zoom`, above the floor at floorY.
// The switch place beside them changes with the game, so each view draws it from its own look.
void backWall(Canvas& c, const Palette& p, const Zoom& zoom, double floorY, bool door,
              bool pictureHung = true) {
  using namespace places04;
  c.save();
  rectPath(c, {kViewArea.x, kViewArea.y, kViewArea.w, floorY - kViewArea.y});
  c.clip();
  if (pictureHung) wallPicture(c, zoom(kWallPicture), p, Scenery::kSea);
  if (door) art::door(c, zoom(kDoor), p, DoorForm::kClosed);
  c.restore();
}

void lamp(Canvas& c, const Palette& p) {
  litByLamp(c, {.x = 580, .drop = 24, .floorY = 620, .rx = 420, .ry = 110}, p);
  finishView(c);
}

void main(Canvas& c, const Piece& piece) {
  using namespace places04;
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  backWall(c, p, {}, kFarWall.y + kFarWall.h, true);
  rug(c, 560, 660, 300, 44, p);
  rack(c, kRack, p, false, false);
  basket(c, kBasket, p);
  litByLamp(c, {.x = 580, .drop = 40, .floorY = 640, .rx = 360, .ry = 90}, p);
  finishView(c);
}

void rackView(Canvas& c, const Palette& p, bool vaseOpen, bool safeOpen) {
  straightWall(c, kViewArea, 690, p);
  rack(c, places04::kRackNear, p, vaseOpen, safeOpen);
  lamp(c, p);
}

void rackClosed(Canvas& c, const Piece& piece) {
  rackView(c, piece.palette, false, false);
}
void rackVase(Canvas& c, const Piece& piece) {
  rackView(c, piece.palette, true, false);
}
void rackSafe(Canvas& c, const Piece& piece) {
  rackView(c, piece.palette, false, true);
}

void basketView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 560, piece.palette);
  basket(c, places04::kBasketBody, piece.palette);
  lamp(c, piece.palette);
}

// The picture hangs in front of the closet; moved, it leans against the wall below.
void pictureView(Canvas& c, const Piece& piece, bool moved, bool closetOpen) {
  using namespace places04;
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 640, p);
  backWall(c, p, kPictureView, 640, true, !moved);
  if (moved) {
    closet(c, kCloset, p, closetOpen);
    c.save();
    c.translate(140, 650);
    c.rotate(-0.12);
    wallPicture(c, {0, -230, 260, 200}, p, Scenery::kSea);
    c.restore();
  }
  lamp(c, p);
}

void pictureHung(Canvas& c, const Piece& piece) {
  pictureView(c, piece, false, false);
}
void closetShut(Canvas& c, const Piece& piece) {
  pictureView(c, piece, true, false);
}
void closetOpen(Canvas& c, const Piece& piece) {
  pictureView(c, piece, true, true);
}

void switchView(Canvas& c, const Piece& piece, Place place) {
  using namespace places04;
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 660, p);
  backWall(c, p, kSwitchView, 660, true);
  switchPlace(c, kBox, place);
  if (place != Place::kScrewed) {
    // The plate that covered it, leaning against the wall.
    c.save();
    c.translate(820, 668);
    c.rotate(0.1);
    switchPlace(c, {0, -250, 200, 240}, Place::kScrewed);
    c.restore();
  }
  lamp(c, p);
}

void switchScrewed(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kScrewed);
}
void switchBox(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kClosed);
}
void switchEmpty(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kEmpty);
}
void switchFitted(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kFitted);
}
void switchThrown(Canvas& c, const Piece& piece) {
  switchView(c, piece, Place::kThrown);
}

// The switch place as the far views show it, screwed shut or opened to its closed box.
void platePicture(Canvas& c, const Piece& piece) {
  switchPlace(c, piece.at, Place::kScrewed);
}
void boxPicture(Canvas& c, const Piece& piece) {
  switchPlace(c, piece.at, Place::kClosed);
}

// The exit door up close, the door itself being its hotspot's picture; the rack's edge and the
// basket stand where they are in the main view.
void doorView(Canvas& c, const Piece& piece) {
  using namespace places04;
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 670, p);
  backWall(c, p, kDoorView, 670, false);
  c.save();
  rectPath(c, kRackEdge);
  c.clip();
  rack(c, {kRackEdge.x - 220, kRackEdge.y, 430, kRackEdge.h}, p, false, false);
  c.restore();
  basket(c, kBasketNear, p);
  fillRoundRect(c, {440, 672, 280, 36}, 10, darker(p.accent, 0.15));
  ceilingLamp(c, 580, kViewArea.y, 20, p);
  finishView(c);
}

// --- the close-ups and the items ---

void bagOpen(Canvas& c, const Palette&) {
  handbagShape(c, kLeather, BagForm::kOpen);
}
void bagShut(Canvas& c, const Palette& p) {
  lockedBag(c, p);
}

// The bag seen so near that its padlock fills the card: the wheels are the text fields laid
// over the padlock's windows. Its seams are drawn finer than the zoom would make them.
void bagLock(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  using places04::kLockFace;
  const double zoom = kLockFace.w / kBagLock.w;
  c.save();
  closeUpFacePath(c, piece.at);
  c.clip();
  c.translate(kLockFace.x - kBagLock.x * zoom, kLockFace.y - kBagLock.y * zoom);
  c.scale(zoom, zoom);
  lockedBag(c, piece.palette, 3 / zoom);
  c.restore();
  // Each wheel rolls on when tapped: a small mark above each says so.
  tracePath(c,
            "M373 262 L397 262 L385 248 Z M503 262 L527 262 L515 248 Z M633 262 L657 262 L645 "
            "248 Z M763 262 L787 262 L775 248 Z");
  c.fill(rgb(0x5A3C00));
}

void bagWheel(Canvas& c, const Piece& piece) {
  digitWheel(c, inset(piece.at, 0, 14), piece.palette, piece.object.text, kInk);
}

// The hint paper's front: the bag's padlock with its wheels blank, and the sign to turn over.
void hintFront(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  sheet(c, places04::kHintPaper, kPaper);
  const Rect lock{400, 250, 360, 130};
  padlock(c, lock, piece.palette, 70);
  for (int k = 0; k < 4; ++k)
    digitWheel(c, {lock.x + 24 + k * 84.0, lock.y + 22, 62, 86}, piece.palette, "?", rgb(0x8A96A0));
  // A curved arrow: turn it over.
  c.arc(580, 500, 50, -kPi * 0.9, kPi * 0.4);
  c.stroke(kInk, 8);
  tracePath(c, "M578 545 L608 532.5 L600.5 565 Z");
  c.fill(kInk);
  c.text("turn over", {430, 560, 300, 40}, {.size = 30, .bold = true, .color = kInk});
}

// Its back: the four digits of the clue, in wheels like the padlock's, in the order they stand
// on it.
void hintBack(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect& paper = places04::kHintPaper;
  sheet(c, paper, rgb(0xE8E3D1));
  c.save();
  // From the paper's middle, turned a little as if dropped.
  c.transform(0.9992, -0.04, 0.04, 0.9992, paper.centreX(), paper.centreY());
  const std::string_view digits = clueReading(room04(), "s04_enter2");
  for (std::size_t k = 0; k < digits.size(); ++k)
    digitWheel(c, {-210 + k * 108.0, -90, 92, 150}, piece.palette, {&digits[k], 1}, rgb(0xB0261A));
  c.restore();
  tracePath(c, "M370 510 L790 510");
  c.stroke(withAlpha(kInk, 0.3), 2);
}

// The ball cut open, the screwdriver in the gash.
void ballWithSd(Canvas& c, const Palette&) {
  rubberBall(c, 50, 48, 42, true);
  c.transform(0.7688, -0.2211, 0.2211, 0.7688, 14, 48);
  drawLayers(c, kScrewdriver);
}
void sdLevel(Canvas& c, const Palette&) {
  c.transform(2.28, 0, 0, 2.28, 6, 40);
  drawLayers(c, kScrewdriver);
}
void sdStanding(Canvas& c, const Palette&) {
  c.transform(1.421, -1.463, 1.463, 1.421, 28, 172);
  drawLayers(c, kScrewdriver);
}
// Lying in a wide place, the screwdriver is level; in a slot it stands diagonally.
void sd(Canvas& c, const Piece& p) {
  if (p.at.w > p.at.h * 1.4) {
    flat<sdLevel, 240, 80>(c, p);
  } else {
    flat<sdStanding, 200, 200>(c, p);
  }
}

// The switch as it is carried: the lever on its plate, down.
void switchDown(Canvas& c, const Palette&) {
  c.translate(0, -21.6);
  c.scale(1.2, 1.2);
  leverSwitch(c, false, 1 / 1.2);
}

// The bag once unlocked, as its close-up shows it with the switch still inside: the card's
// drawing of the bag and the switch's hotspot, in the card's own units, fitted into the slot as
// large as the locked bag was.
void bagWithSwitch(Canvas& c, const Piece& piece) {
  cardArea(c, piece.at, designArea(kCardMiddle, 160, 130), [&] {
    inDesign(c, kCardMiddle, 160, 130, [&] { bagOpen(c, piece.palette); });
    inDesign(c, places04::kSwitchInBag, 120, 120, [&] { switchDown(c, piece.palette); });
  });
}

const Look kLooks[] = {
    {"room04-main", main},
    {"room04-rack", rackClosed},
    {"room04-rack-vase-key", rackVase},
    {"room04-rack-vase", rackVase},
    {"room04-rack-safe-bag", rackSafe},
    {"room04-rack-safe", rackSafe},
    {"room04-basket-hint", basketView},
    {"room04-basket", basketView},
    {"room04-picture", pictureHung},
    {"room04-closet", closetShut},
    {"room04-closet-knife", closetOpen},
    {"room04-closet-open", closetOpen},
    {"room04-switch-screwed", switchScrewed},
    {"room04-switch-box", switchBox},
    {"room04-switch-empty", switchEmpty},
    {"room04-switch-fitted", switchFitted},
    {"room04-switch-thrown", switchThrown},
    {"room04-door", doorView},
    {"switch-plate", platePicture},
    {"switch-box", boxPicture},
    {"bag-closed", onCard<bagShut, 160, 130, kCardMiddle>},
    {"bag-open", onCard<bagOpen, 160, 130, kCardMiddle>},
    {"bag-lock", bagLock},
    {"bag-wheel", bagWheel},
    {"hint-front", hintFront},
    {"hint-back", hintBack},
    {"ball2", flat<ballWithSd, 100, 100>},
    {"sd", sd},
    {"switch", flat<switchDown, 120, 120>},
    {"bag", flat<bagShut, 160, 130>},
    {"bag-open-item", bagWithSwitch},
};

}  // namespace

std::span<const Look> room04Looks() {
  return kLooks;
}

}  // namespace art
