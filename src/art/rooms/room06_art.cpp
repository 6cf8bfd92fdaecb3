// Room 06: a lilac smoking parlour. Down the room, the far wall holds a tall closet with a brass
// ring lock on its door and a little smoking stand beside it, a table with a brass-horned
// gramophone, and the exit door; a tea table stands in the middle of the room and an armchair in
// the right-hand corner. The far wall is drawn by one function through each view's WallView (see
// room06_places.h); what changes on it is the masks of the room's table. The lit cigar smokes
// three rings, each the size the closet's ring above it must be grown to.
#include <cmath>
#include <string_view>
#include <utility>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/armchair.h"
#include "art/props/handbag.h"
#include "art/props/lock_panel.h"
#include "art/props/turn_mark.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room06_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places06;

constexpr Color kBrassLit = rgb(0xF2CF6B), kBrass = rgb(0xC99A2E), kBrassDark = rgb(0x7A5A14);
constexpr Color kCaseWood = rgb(0x7B4526), kCaseLine = rgb(0x3A1E0E);
constexpr Color kSteel = rgb(0x8E979D), kSteelDark = rgb(0x4A5257);
constexpr Color kSmoke = rgb(0x9A94A4);
constexpr Color kLeather = rgb(0x2F6B4F);
constexpr Color kVelvet = rgb(0x2E1A38);

// Lays a design w x h over r, stretched to fill it, until the caller's restore().
void into(Canvas& c, const Rect& r, double w, double h) {
  c.save();
  c.translate(r.x, r.y);
  c.scale(r.w / w, r.h / h);
}

// --- the gramophone, in a 140 x 150 design: a wooden case with its turntable, a brass horn
// flaring up to the left, a crank socket at the case's right side and a drawer in its front ---

enum class Crank { kNone, kDown, kUp };

void horn(Canvas& c) {
  // The neck rises from the case's back right; the bell opens up and to the left.
  c.moveTo(88, 96);
  c.lineTo(88, 74);
  c.stroke(kBrassDark, 7);
  c.moveTo(84, 76);
  c.curveTo(60, 66, 30, 70, 15, 58);
  c.lineTo(66, 4);
  c.curveTo(74, 24, 80, 56, 92, 70);
  c.closePath();
  c.fillAndStroke(linear(20, 60, 70, 10, {{0, kBrassDark}, {0.45, kBrassLit}, {1, kBrass}}),
                  kBrassDark, 2);
  c.save();
  c.translate(40.5, 31);
  c.rotate(-0.83);
  ellipsePath(c, 0, 0, 37, 13);
  c.fillAndStroke(radial(6, 0, 34, {{0, rgb(0x2A1A06)}, {1, rgb(0x8A6420)}}), kBrassLit, 3);
  c.restore();
}

void gramophone(Canvas& c, Crank crank, bool drawerOpen) {
  c.save();
  c.translate(0, 6);  // its plinth on the design's floor
  floorShadow(c, 62, 142, 62, 5, 0.35);
  const Rect box{10, 96, 100, 42};
  roundRectPath(c, box, 3);
  c.fillAndStroke(vertical(box, lighter(kCaseWood, 0.2), darker(kCaseWood, 0.3)), kCaseLine, 2);
  fillRect(c, {6, 136, 108, 6}, darker(kCaseWood, 0.4));
  // The turntable with its record, and the tone arm across it.
  ellipsePath(c, 60, 96, 44, 7);
  c.fillAndStroke(rgb(0x1C1A1E), kCaseLine, 1.5);
  ellipsePath(c, 60, 96, 10, 2.5);
  c.fill(rgb(0xB8322A));
  line(c, {88, 92}, {68, 95}, kSteel, 3);
  horn(c);
  // The drawer: shut, a thin line and a knob; sprung, pulled out towards the viewer, dark
  // behind.
  if (drawerOpen) {
    fillRect(c, {30, 112, 60, 16}, rgb(0x140A04));
    const Rect out{26, 120, 68, 22};
    rectPath(c, out);
    c.fillAndStroke(vertical(out, rgb(0xA8714A), darker(kCaseWood, 0.1)), kCaseLine, 2);
  } else {
    rectPath(c, {30, 112, 60, 16});
    c.stroke(darker(kCaseWood, 0.45), 1.5);
    circlePath(c, 60, 120, 2.5);
    c.fill(kBrass);
  }
  // The crank socket, and the handle in it: out from the side, its arm down or turned up.
  circlePath(c, 110, 118, 6.5);
  c.fillAndStroke(kBrass, kCaseLine, 1.5);
  fillRect(c, {107.5, 115.5, 5, 5}, rgb(0x1A0E06));
  if (crank != Crank::kNone) {
    const double end = crank == Crank::kDown ? 138 : 98;
    line(c, {110, 118}, {126, 118}, kSteelDark, 5);
    line(c, {126, 118}, {126, end}, kSteel, 5);
    roundRectPath(c, {120, end - 6, 16, 12}, 4);
    c.fillAndStroke(rgb(0x8A4E24), kCaseLine, 1.5);
  }
  c.restore();
}

template <Crank crank, bool drawerOpen>
void gramoDesign(Canvas& c) {
  gramophone(c, crank, drawerOpen);
}

// --- the room's small things ---

// The crank handle lying down, in a 120 x 44 design: a square shaft, the bent arm, the grip.
void crankHandle(Canvas& c) {
  floorShadow(c, 60, 40, 54, 4, 0.3);
  line(c, {8, 32}, {78, 32}, kSteelDark, 10);
  line(c, {10, 29}, {76, 29}, kSteel, 3);
  line(c, {78, 32}, {96, 12}, kSteelDark, 9);
  roundRectPath(c, {90, 2, 28, 18}, 7);
  c.fillAndStroke(vertical({0, 2, 1, 18}, rgb(0xB06A34), rgb(0x6E3A18)), kCaseLine, 1.5);
  fillRect(c, {1, 26, 9, 12}, rgb(0x2E3438));
}

// A brass petrol lighter, its lid thrown back, in a 44 x 50 design: the chimney with its holes
// and the striking wheel above the case.
void petrolLighter(Canvas& c) {
  floorShadow(c, 20, 49, 18, 2.5, 0.3);
  const Rect body{4, 22, 28, 27};
  roundRectPath(c, body, 3);
  c.fillAndStroke(horizontal(body, kBrassLit, kBrassDark), kBrassDark, 1.5);
  line(c, {9, 26}, {9, 45}, withAlpha(rgb(0xFFFFFF), 0.5), 2);
  rectPath(c, {7, 8, 20, 14});
  c.fillAndStroke(horizontal({7, 0, 20, 1}, rgb(0xDDE3E6), kSteel), kSteelDark, 1.2);
  for (double x : {11.0, 17.0, 23.0})
    for (double y : {12.0, 17.0}) {
      circlePath(c, x, y, 1.4);
      c.fill(kSteelDark);
    }
  // The lid, thrown back on its hinge: as wide as a lid, so it reads as one, not as a stick.
  c.save();
  c.translate(30, 22.5);
  c.rotate(0.18);
  const Rect lid{0, -17, 9, 17};
  roundRectPath(c, lid, 2);
  c.fillAndStroke(horizontal(lid, kBrassLit, kBrass), kBrassDark, 1.2);
  c.restore();
  // The striking wheel, ridged.
  circlePath(c, 28, 11, 4);
  c.fillAndStroke(kSteel, kSteelDark, 1.2);
  for (double y : {8.5, 11.0, 13.5})
    line(c, {25, y}, {31, y}, kSteelDark, 0.8);
}

// A little jar of grey-black powder, corked, in a 50 x 56 design.
void powderJar(Canvas& c) {
  floorShadow(c, 25, 54, 22, 3, 0.3);
  const Rect glass{6, 14, 38, 40};
  fillRoundRect(c, {8, 24, 34, 28}, 6, vertical({0, 24, 1, 28}, rgb(0x4A474E), rgb(0x1E1C20)));
  for (double x = 12; x < 40; x += 5) {
    circlePath(c, x, 30 + std::fmod(x * 3, 16), 1.1);
    c.fill(rgb(0x9A96A0));
  }
  roundRectPath(c, glass, 8);
  c.fillAndStroke(rgb(0xD8ECF2, 0.15), rgb(0x6F8E99), 2);
  line(c, {12, 20}, {12, 46}, rgb(0xFFFFFF, 0.7), 2.5);
  fillRoundRect(c, {13, 4, 24, 12}, 3, vertical({0, 4, 1, 12}, rgb(0xD9A86A), rgb(0x9A6A34)));
}

// A cigar across a 100 x 40 design, its band near the head at the left, its foot at the right:
// plain, dusted with the powder, or lit and smoking.
enum class Cigar { kPlain, kPowdered, kLit };
void cigarShape(Canvas& c, Cigar form) {
  const Rect body{4, 22, 88, 13};
  roundRectPath(c, body, 6.5);
  c.fillAndStroke(vertical(body, rgb(0xA8693A), rgb(0x5C3418)), rgb(0x3A1E0C), 1.5);
  line(c, {12, 25}, {84, 25}, rgb(0xD09060, 0.6), 1.5);
  fillRect(c, {20, 22, 10, 13}, rgb(0xB8322A));
  fillRect(c, {23, 22, 4, 13}, kBrassLit);
  if (form == Cigar::kPowdered) {
    // A grey coat over its foot, grains scattered round it.
    fillRoundRect(c, {72, 22, 20, 13}, 6, rgb(0x6E6A74, 0.9));
    for (double x = 66; x < 96; x += 3.5) {
      circlePath(c, x, 21 + std::fmod(x * 7, 15), 0.9);
      c.fill(rgb(0x3C3A3E));
    }
  } else if (form == Cigar::kLit) {
    fillRect(c, {84, 22, 6, 13}, rgb(0x9A9496));  // the ash
    roundRectPath(c, {89, 22, 7, 13}, 3);
    c.fill(radial(92, 28, 8, {{0, rgb(0xFFE27A)}, {0.5, rgb(0xFF6A1A)}, {1, rgb(0xA8200A)}}));
    c.moveTo(93, 20);
    c.curveTo(86, 12, 98, 8, 90, 0);
    c.stroke(withAlpha(kSmoke, 0.8), 3);
  }
}
template <Cigar form>
void cigarDesign(Canvas& c) {
  cigarShape(c, form);
}

void bagClasped(Canvas& c) {
  handbagShape(c, kLeather, BagForm::kClasped);
}
void bagOpen(Canvas& c) {
  handbagShape(c, kLeather, BagForm::kOpen);
}

// --- the closet's lock: rings that grow in round wells ---

// One ring `d` across, centred at (cx, cy): a soft smoke-grey band, darker at its edges.
void smokeRing(Canvas& c, double cx, double cy, double d, double width) {
  const double r = std::max(width / 2, d / 2 - width / 2);
  circlePath(c, cx, cy, r);
  c.stroke(rgb(0x3A3440), width + 3);
  circlePath(c, cx, cy, r);
  c.stroke(kSmoke, width);
  circlePath(c, cx, cy, r);
  c.stroke(rgb(0xE6E0EC, 0.9), width * 0.35);
}

// The size a digit of the solution gives a ring: its taps from the start.
double ringSize(char digit) {
  return kSizeStart + (digit - '0') * double(kSizeEnd - kSizeStart) / kSizeSteps;
}

// The lock's brass plate on the closet door, small as the views of the wall see it, its three
// rings at the sizes `reads` gives (one digit a ring, as the clue reads).
void sizePlate(Canvas& c, const Rect& r, std::string_view reads) {
  roundRectPath(c, r, r.h * 0.2);
  c.fillAndStroke(vertical(r, kBrassLit, kBrass), kBrassDark, std::max(1.0, r.h * 0.05));
  const double well = r.h * 0.8;
  for (std::size_t k = 0; k < reads.size(); ++k) {
    const double cx = r.x + r.w * (k + 0.5) / reads.size(), cy = r.centreY();
    circlePath(c, cx, cy, well / 2);
    c.fill(kVelvet);
    smokeRing(c, cx, cy, ringSize(reads[k]) / kSizeEnd * well, std::max(1.0, well * 0.1));
  }
}

// A ring of the lock, centred in its well whatever its size.
void sizeRing(Canvas& c, const Piece& piece) {
  const Rect& at = piece.at;
  smokeRing(c, at.x + kSizeEnd / 2.0, at.y + kSizeEnd / 2.0, at.h, 12);
}

// The button under a well: brass, marked with a ring growing.
void ringButton(Canvas& c, const Piece& piece) {
  const Rect& r = piece.at;
  const double cx = r.centreX(), cy = r.centreY(), rad = std::min(r.w, r.h) / 2 - 4;
  circlePath(c, cx, cy, rad);
  c.fillAndStroke(radial(cx - rad * 0.3, cy - rad * 0.3, rad * 1.3, {{0, kBrassLit}, {1, kBrass}}),
                  kBrassDark, 3);
  for (double f : {0.22, 0.5}) {
    circlePath(c, cx, cy, rad * f);
    c.stroke(kBrassDark, 4);
  }
}

// The solved lock, as the views of the closet show it.
void ringsSet(Canvas& c, const Piece& piece) {
  sizePlate(c, piece.at, clueReading(room06(), "s06_enter1"));
}

// --- the far wall ---

// The two-board smoking stand beside the closet; an ashtray lies on its lower board, where the
// cigar rests.
void smokingStand(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.6, r.h * 0.04, 0.35);
  for (double f : {0.08, 0.84})
    fillRect(c, {r.x + r.w * f, r.y, r.w * 0.08, r.h}, p.woodDark);
  const double lower = r.y + r.h * 0.578;
  for (const Rect& board :
       {Rect{r.x - r.w * 0.06, r.y, r.w * 1.12, r.h * 0.06}, Rect{r.x, lower, r.w, r.h * 0.05}}) {
    rectPath(c, board);
    c.fillAndStroke(vertical(board, lighter(p.wood, 0.2), p.woodDark), darker(p.woodDark, 0.4),
                    1.5);
  }
  ellipsePath(c, r.centreX(), lower - r.h * 0.005, r.w * 0.46, r.h * 0.03);
  c.fillAndStroke(rgb(0x9FB4BE), rgb(0x51646E), 1.5);
}

// The far wall as view v shows it: the closet (shut with its ring lock, or open on its shelves),
// the smoking stand, the gramophone's table, the exit door with its sign and a picture. The door
// shows its keyhole from every view, so the lock the door key is for is seen from afar. The
// gramophone, the lighter, the cigar, the solved lock and the door standing open are the table's
// masks over it.
void farWall(Canvas& c, WallView v, const Palette& p, bool closetOpen) {
  if (v.s != 1) straightWall(c, kViewArea, v.y + kFloor * v.s, p);
  closet(c, v(kCloset), p, closetOpen);
  if (!closetOpen) sizePlate(c, v(kSizePlate), "000");
  smokingStand(c, v(kStand), p);
  table(c, v(kGramoTable), p);
  door(c, v(kDoor), p, DoorForm::kLocked);
  exitSign(c, v({700, 198, 70, 24}), 13 * v.s);
  wallPicture(c, v({842, 260, 56, 72}), p, Scenery::kSea);
}

// --- the views ---

// The window of the right-hand corner's view, on the main view's right wall above the armchair:
// (u, v) across and down the window map onto the wall as it runs from the far wall's edge
// towards the player, heights growing with nearness as every line meets at the room's
// vanishing point.
void windowOnRightWall(Canvas& c, const Palette& p) {
  const double vx = kFarWall.centreX(), vy = kFarWall.centreY(), edge = kFarWall.x + kFarWall.w;
  const double x0 = 938, x1 = 1006, top = 196, bottom = 330;  // heights as at the far wall's edge
  auto at = [&](double u, double v) -> Point {
    const double x = x0 + (x1 - x0) * u, k = (x - vx) / (edge - vx);
    return {x, vy + (top + (bottom - top) * v - vy) * k};
  };
  auto quad = [&](double u0, double v0, double u1, double v1, const Paint& paint) {
    fillPolygon(c, {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}, paint);
  };
  quad(0, 0, 1, 1, p.trim);
  quad(0.12, 0.08, 0.88, 0.92, vertical({0, 140, 1, 190}, rgb(0x7CC2EA), rgb(0xD6EEF8)));
  quad(0.46, 0.08, 0.54, 0.92, lighter(p.trim, 0.3));
  quad(0.12, 0.47, 0.88, 0.53, lighter(p.trim, 0.3));
  quad(-0.08, 0.96, 1.08, 1.04, lighter(p.trim, 0.2));
  // Curtains gathered at both sides, and their rail.
  for (const auto& [u0, u1] : {std::pair{-0.22, 0.1}, std::pair{0.9, 1.22}})
    quad(u0, -0.04, u1, 1.05, darker(p.accent, 0.12));
  quad(-0.3, -0.1, 1.3, -0.05, darker(p.trim, 0.2));
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  windowOnRightWall(c, p);
  farWall(c, kMainView, p, false);
  rug(c, 560, 668, 260, 42, p);
  table(c, kTeaTable, p);
  fillRect(c, {kTeaTable.x + 30, kTeaTable.y + 2, kTeaTable.w - 60, 10}, rgb(0xF6EEF8, 0.85));
  plant(c, 860, 706, 110, p);  // beside the armchair, as the corner's view has it
  armchair(c, kArmchair, p);
  litByLamp(c, {.x = 580, .drop = 30, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

// At the table: the tea table in the middle of the room is behind the player.
void tableView(Canvas& c, const Piece& piece) {
  farWall(c, kAtTable, piece.palette, false);
  turnMark(c, kGoMid, Turn::kRound);
  finishLitView(c, piece.palette);
}

// The right-hand corner: the armchair near, a window beside it and a plant.
void rightView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 640, p);
  window(c, {900, 170, 200, 190}, p);
  plant(c, 150, 690, 240, p);
  armchair(c, kChairNear, p);
  finishLitView(c, p);
}

// The tea table in the middle of the room, seen near, its lace cloth across it.
void midView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 520, p);
  rug(c, 580, 680, 420, 50, p);
  table(c, kTeaTableNear, p);
  const Rect& t = kTeaTableNear;
  fillRect(c, {t.x + 90, t.y + 3, t.w - 180, 22}, rgb(0xF6EEF8, 0.9));
  finishLitView(c, p);
}

template <bool open>
void closetView(Canvas& c, const Piece& piece) {
  farWall(c, kAtCloset, piece.palette, open);
  finishLitView(c, piece.palette);
}

void doorView(Canvas& c, const Piece& piece) {
  farWall(c, kAtDoor, piece.palette, false);
  finishLitView(c, piece.palette);
}

// The closet's lock near: its brass plate on the closet's door, three velvet wells marked with
// the sizes a ring takes, the buttons below them.
void lockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  fillRect(c, kViewArea, vertical(kViewArea, p.wood, p.woodDark));
  for (double x : {120.0, 1040.0})
    fillRect(c, {x, kViewArea.y, 6, kViewArea.h}, darker(p.woodDark, 0.3));
  lockPanel(c, kLockPanel, kBrassLit, kBrass, kBrassDark);
  for (int k = 1; k <= 3; ++k) {
    const Rect w = sizeWell(k);
    circlePath(c, w.centreX(), w.centreY(), w.w / 2 + 8);
    c.fillAndStroke(kVelvet, kBrassDark, 4);
    // The sizes a ring takes, marked faintly in its well.
    for (char d : {'0', '1'}) {
      circlePath(c, w.centreX(), w.centreY(), ringSize(d) / 2);
      c.stroke(withAlpha(kBrassLit, 0.35), 1.5);
    }
  }
  finishView(c);
}

// --- the close-ups ---

// The gramophone large on the card, over kGramoArea (the close-up's hotspots expect it there).
template <Shape shape>
void gramoCard(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  into(c, kGramoArea, 140, 150);
  shape(c);
  c.restore();
}

// The cigar across the card. Lit, its smoke rises into three rings, left to right, each as large
// as the closet's ring in that place must grow.
template <Cigar form>
void cigarCard(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  into(c, kCigarArea, 100, 40);
  cigarShape(c, form);
  c.restore();
  if (form != Cigar::kLit) return;
  c.moveTo(800, 410);
  c.curveTo(760, 360, 860, 330, 800, 290);
  c.stroke(withAlpha(kSmoke, 0.7), 8);
  const std::string_view reads = clueReading(room06(), "s06_enter1");
  for (std::size_t k = 0; k < reads.size(); ++k)
    smokeRing(c, 330 + 235.0 * k, 230, ringSize(reads[k]), 14);
}

const Look kLooks[] = {
    {"room06-main", main},
    {"room06-table", tableView},
    {"room06-right", rightView},
    {"room06-mid", midView},
    {"room06-closet", closetView<false>},
    {"room06-closet-open", closetView<true>},
    {"room06-lock", lockView},
    {"room06-door", doorView},
    {"size-ring", sizeRing},
    {"ring-button", ringButton, true},
    {"rings-set", ringsSet},
    {"gramo-bare", gramoCard<gramoDesign<Crank::kNone, false>>},
    {"gramo-crank", gramoCard<gramoDesign<Crank::kDown, false>>},
    {"gramo-wound", gramoCard<gramoDesign<Crank::kUp, false>>},
    {"gramo-drawer", gramoCard<gramoDesign<Crank::kDown, true>>},
    {"bag-locked", onCard<bagClasped, 160, 130, kCardMiddle>},
    {"bag-opened", onCard<bagOpen, 160, 130, kCardMiddle>},
    {"cigar-plain", cigarCard<Cigar::kPlain>},
    {"cigar-powdered", cigarCard<Cigar::kPowdered>},
    {"cigar-smoking", cigarCard<Cigar::kLit>},
    {"gramo", standing<gramoDesign<Crank::kNone, false>, 140, 150>},
    {"gramo2", standing<gramoDesign<Crank::kDown, false>, 140, 150>},
    {"handle", flat<crankHandle, 120, 44>},
    {"lighter", standing<petrolLighter, 44, 50>},
    {"powder", standing<powderJar, 50, 56>},
    {"cigar", flat<cigarDesign<Cigar::kPlain>, 100, 40>},
    {"cigar2", flat<cigarDesign<Cigar::kPowdered>, 100, 40>},
    {"cigar3", flat<cigarDesign<Cigar::kLit>, 100, 40>},
    {"bag", standing<bagClasped, 160, 130>},
};

}  // namespace

std::span<const Look> room06Looks() {
  return kLooks;
}

}  // namespace art
