// Room 12: a rose-papered lounge with an old television in a walnut cabinet. Down the room, the
// far wall holds the closet with its slider lock and a white dovecote beside it, the television
// with a framed chart above it that stays dark until the screen lights it, and the exit door; a
// rose-painted trunk with a colour lock stands in the left-hand corner, a low table in the right.
// The far wall is drawn by one function through each view's WallView (see room12_places.h); what
// changes on it is the masks of the room's table. The lit screen shows the trunk's three colours
// as bars, and the chart it lights shows the closet's three sliders where they must stand.
#include <cstdlib>
#include <string>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_panel.h"
#include "art/props/slider_track.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room12_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places12;

constexpr Color kWalnut = rgb(0x5A3620), kWalnutLit = rgb(0x8A5A36), kWalnutLine = rgb(0x2A160A);
constexpr Color kGlassOff = rgb(0x2E3A36), kGlow = rgb(0xCFE6F2);
constexpr Color kBrassLit = rgb(0xF4D37A), kBrass = rgb(0xC99A2E), kBrassDark = rgb(0x7A5A14);
constexpr Color kClay = rgb(0xB8643A), kClayDark = rgb(0x7A3A1C), kWax = rgb(0x9E2A2A);
constexpr Color kCoteWhite = rgb(0xF2EEE6), kCoteLine = rgb(0x6E6458);
constexpr Color kTrunkRose = rgb(0xB84A62), kTrunkBand = rgb(0x5C2A1A);
constexpr Color kChartPaper = rgb(0xF3EBDD), kChartInk = rgb(0x2A2A36);
constexpr int kMarks = kSliderSteps + 1;  // the marks on a slider's track: start, steps, end

// The view a mask's rectangle was placed by: `at` is `layout` as that view sees it.
WallView viewOf(const Rect& at, const Rect& layout) {
  const double s = at.w / layout.w;
  return {at.x - layout.x * s, at.y - layout.y * s, s};
}

// A colour of the clue's text, "#RRGGBB".
Color hexColour(std::string_view text) {
  const std::string hex(text.substr(text.find('#') + 1, 6));
  return rgb(static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16)));
}

// The three colours the clue of the trunk's lock reads, left to right.
template <class F>
void forEachClueColour(F&& draw) {
  std::string_view reads = clueReading(room12(), "s12_enter1");
  for (int k = 0; !reads.empty(); ++k) {
    const auto comma = reads.find(',');
    draw(k, hexColour(reads.substr(0, comma)));
    reads = comma == std::string_view::npos ? std::string_view{} : reads.substr(comma + 1);
  }
}

// --- the television, the test picture on its screen and the chart above it ---

// The screen's test picture: three bars, the trunk's colours in the order of its cells.
void testBars(Canvas& c, const Rect& screen) {
  c.save();
  roundRectPath(c, screen, screen.h * 0.12);
  c.clip();
  fillRect(c, screen, rgb(0xF4F4F0));
  const Rect bars = inset(screen, screen.w * 0.07, screen.h * 0.1);
  forEachClueColour([&](int k, const Color& colour) {
    fillRect(c, {bars.x + bars.w * k / 3.0 + 1, bars.y, bars.w / 3.0 - 2, bars.h}, colour);
  });
  fillRect(c, screen,
           radial(screen.centreX(), screen.centreY(), screen.w * 0.7,
                  {{0, rgb(0xFFFFFF, 0.12)}, {1, rgb(0x000000, 0.25)}}));
  c.restore();
}

// The cabinet on its short legs, the screen dark or lit, the speaker cloth and the knobs.
void tele(Canvas& c, WallView v, bool on) {
  const Rect r = v(kTele);
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.04, 0.4);
  for (double f : {0.08, 0.86})
    fillRect(c, {r.x + r.w * f, r.y + r.h * 0.9, r.w * 0.06, r.h * 0.1}, kWalnutLine);
  const Rect box{r.x, r.y, r.w, r.h * 0.9};
  roundRectPath(c, box, r.w * 0.05);
  c.fillAndStroke(vertical(box, kWalnutLit, kWalnut), kWalnutLine, std::max(1.5, 2 * v.s));
  const Rect screen = v(kScreen);
  roundRectPath(c, inset(screen, -screen.w * 0.05), screen.h * 0.16);
  c.fill(rgb(0x1A120C));
  if (on) {
    testBars(c, screen);
  } else {
    roundRectPath(c, screen, screen.h * 0.12);
    c.fill(radial(screen.x + screen.w * 0.35, screen.y + screen.h * 0.3, screen.w * 0.8,
                  {{0, lighter(kGlassOff, 0.25)}, {1, darker(kGlassOff, 0.4)}}));
  }
  // The speaker cloth under the screen, and the knobs to its right, the power knob on top.
  const Rect cloth{screen.x, screen.y + screen.h * 1.1, screen.w,
                   r.y + box.h * 0.92 - (screen.y + screen.h * 1.1)};
  fillRoundRect(c, cloth, 3 * v.s, rgb(0xC9B48E));
  for (double x = cloth.x + 4 * v.s; x < cloth.x + cloth.w; x += 6 * v.s)
    line(c, {x, cloth.y + 2 * v.s}, {x, cloth.y + cloth.h - 2 * v.s}, rgb(0x8C7650, 0.6),
         std::max(0.8, v.s));
  const Rect knob = v(kKnob);
  circlePath(c, knob.centreX(), knob.centreY(), knob.w / 2);
  c.fillAndStroke(radial(knob.x + knob.w * 0.35, knob.y + knob.h * 0.35, knob.w * 0.7,
                         {{0, rgb(0xEDE6D8)}, {1, rgb(0x8E8676)}}),
                  kWalnutLine, std::max(1.0, 1.5 * v.s));
  line(c, {knob.centreX(), knob.y + knob.h * 0.15}, {knob.centreX(), knob.centreY()}, kWalnutLine,
       std::max(1.0, 2 * v.s));
  circlePath(c, knob.centreX(), knob.y + knob.h * 2.2, knob.w * 0.35);
  c.fillAndStroke(rgb(0xB8AE9A), kWalnutLine, std::max(1.0, v.s));
  // The pilot lamp: red while the set is on.
  circlePath(c, knob.centreX(), knob.y + knob.h * 3.3, knob.w * 0.14);
  c.fill(on ? rgb(0xFF4A2A) : rgb(0x4A2A22));
}

// The chart in its frame above the set: three slider tracks printed on it, each handle on the
// mark the closet's slider in that place must be lifted to. Dark glass shows nothing.
void chart(Canvas& c, WallView v, bool lit) {
  const Rect r = v(kChart);
  rectPath(c, r);
  c.fillAndStroke(rgb(0x3A2616), kWalnutLine, std::max(1.0, 1.5 * v.s));
  const Rect face = inset(r, r.w * 0.07);
  if (!lit) {
    fillRect(c, face, vertical(face, rgb(0x3E3A40), rgb(0x24222A)));
    line(c, {face.x + face.w * 0.15, face.y + face.h * 0.1},
         {face.x + face.w * 0.4, face.y + face.h * 0.5}, rgb(0xFFFFFF, 0.12), 3 * v.s);
    return;
  }
  fillRect(c, face, kChartPaper);
  const std::string_view reads = clueReading(room12(), "s12_enter2");
  const double pitch = face.w / static_cast<double>(std::max<std::size_t>(reads.size(), 1));
  for (std::size_t k = 0; k < reads.size(); ++k)
    sliderTrack(
        c, {face.x + pitch * k + pitch * 0.12, face.y + face.h * 0.08, pitch * 0.76, face.h * 0.84},
        kMarks, reads[k] - '0', kChartInk, face.h * 0.16);
}

// The set switched on: its screen lit, and the cold light it throws up the wall, by which the
// chart can be read. The view is worked out from where the mask stands.
void teleLit(Canvas& c, const Piece& piece) {
  const WallView v = viewOf(piece.at, kTeleLit);
  const Rect screen = v(kScreen);
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  fillRect(c, piece.at,
           radial(screen.centreX(), screen.y, piece.at.h * 0.75,
                  {{0, withAlpha(kGlow, 0.5)}, {1, withAlpha(kGlow, 0)}}));
  chart(c, v, true);
  tele(c, v, true);
  c.restore();
}

// --- the dovecote ---

// A little white house on the wall, its peaked roof, its round door and its board below.
void dovecote(Canvas& c, WallView v) {
  const Rect r = v(kCote);
  const double pen = std::max(1.0, 1.5 * v.s);
  const Rect body{r.x + r.w * 0.08, r.y + r.h * 0.34, r.w * 0.84, r.h * 0.6};
  rectPath(c, body);
  c.fillAndStroke(vertical(body, kCoteWhite, darker(kCoteWhite, 0.12)), kCoteLine, pen);
  fillPolygon(c, {{r.x, r.y + r.h * 0.38}, {r.centreX(), r.y}, {r.x + r.w, r.y + r.h * 0.38}},
              rgb(0x8E3A3A));
  polygonPath(c, {{r.x, r.y + r.h * 0.38}, {r.centreX(), r.y}, {r.x + r.w, r.y + r.h * 0.38}});
  c.stroke(rgb(0x4E1A1A), pen);
  circlePath(c, r.centreX(), body.y + body.h * 0.48, r.w * 0.2);
  c.fillAndStroke(rgb(0x1E1812), kCoteLine, pen);
  const Rect board = v(kCoteBoard);
  roundRectPath(c, board, board.h * 0.3);
  c.fillAndStroke(vertical(board, lighter(kWalnutLit, 0.2), kWalnut), kWalnutLine, pen);
}

// The dove on the board's right end, white with a grey wing. It faces the board's left end, so the
// key that appears there when it is tapped lies at its beak: the dove left it, the horn did not
// turn into it.
void doveShape(Canvas& c) {
  c.save();
  c.translate(66, 0);
  c.scale(-1, 1);
  floorShadow(c, 30, 58, 20, 2.5, 0.3);
  c.moveTo(6, 30);
  c.curveTo(10, 18, 30, 20, 40, 26);
  c.curveTo(46, 14, 58, 16, 58, 24);
  c.curveTo(58, 30, 52, 32, 50, 36);
  c.curveTo(50, 50, 34, 56, 22, 54);
  c.curveTo(14, 52, 8, 44, 6, 30);
  c.closePath();
  c.fillAndStroke(vertical({0, 14, 1, 44}, rgb(0xFFFFFF), rgb(0xD8D8DE)), rgb(0x5A5A66), 1.5);
  c.moveTo(12, 32);
  c.curveTo(20, 26, 36, 30, 40, 40);
  c.curveTo(30, 46, 18, 44, 12, 32);
  c.fillAndStroke(rgb(0xB8BCC8), rgb(0x5A5A66), 1.2);
  fillPolygon(c, {{58, 22}, {64, 25}, {58, 27}}, rgb(0xE0A040));
  circlePath(c, 52, 21, 1.8);
  c.fill(rgb(0x1A1A1A));
  for (double x : {26.0, 34.0})
    line(c, {x, 54}, {x, 59}, rgb(0xD0605A), 2);
  c.restore();
}

// --- the trunk in the corner: rose-painted, banded, its colour lock on the front ---

// The trunk fills r: its domed lid over the top part, shut, or thrown up behind it, open.
void trunk(Canvas& c, const Rect& r, bool open) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.05, 0.4);
  const double pen = std::max(1.5, r.w * 0.008), lidH = r.h * 0.28;
  const Rect body{r.x, r.y + lidH, r.w, r.h - lidH};
  if (open) {
    // The lid stands up behind, its lining showing; the dark inside opens under it.
    const Rect lid{r.x + r.w * 0.02, r.y - lidH * 1.2, r.w * 0.96, lidH * 1.5};
    roundRectPath(c, lid, lid.h * 0.3);
    c.fillAndStroke(vertical(lid, darker(kTrunkRose, 0.25), kTrunkRose), kTrunkBand, pen);
    fillRoundRect(c, inset(lid, lid.w * 0.05, lid.h * 0.15), lid.h * 0.2, rgb(0xE8D6C8));
    fillRect(c, {r.x + r.w * 0.03, r.y + lidH * 0.3, r.w * 0.94, lidH * 0.8}, rgb(0x2A1612));
  }
  rectPath(c, body);
  c.fillAndStroke(vertical(body, kTrunkRose, darker(kTrunkRose, 0.3)), kTrunkBand, pen);
  if (!open) {
    c.moveTo(r.x, r.y + lidH);
    c.curveTo(r.x, r.y - lidH * 0.1, r.x + r.w, r.y - lidH * 0.1, r.x + r.w, r.y + lidH);
    c.closePath();
    c.fillAndStroke(vertical({0, r.y, 1, lidH}, lighter(kTrunkRose, 0.2), kTrunkRose), kTrunkBand,
                    pen);
  }
  // Two bands round it, their rivets, and brass corners.
  for (double f : {0.14, 0.86}) {
    const Rect band{r.x + r.w * f - r.w * 0.03, open ? body.y : r.y + lidH * 0.05, r.w * 0.06,
                    open ? body.h : r.h - lidH * 0.05};
    fillRect(c, band, kTrunkBand);
    for (double y = band.y + band.w; y < band.y + band.h; y += band.h / 4) {
      circlePath(c, band.centreX(), y, band.w * 0.14);
      c.fill(kBrass);
    }
  }
  line(c, {body.x, body.y}, {body.x + body.w, body.y}, kBrassDark, pen * 2);
}

// The lock plate on the trunk's front, its three cells grey, or in the colours set once solved.
void colourPlate(Canvas& c, const Rect& r, bool set) {
  roundRectPath(c, r, r.h * 0.2);
  c.fillAndStroke(vertical(r, kBrassLit, kBrass), kBrassDark, std::max(1.0, r.h * 0.04));
  const double w = r.w / 3.0;
  for (int k = 0; k < 3; ++k) {
    roundRectPath(c, {r.x + w * k + w * 0.14, r.y + r.h * 0.16, w * 0.72, r.h * 0.68}, r.h * 0.1);
    c.fillAndStroke(rgb(0x9A9A9A), kBrassDark, std::max(1.0, r.h * 0.03));
  }
  if (!set) return;
  forEachClueColour([&](int k, const Color& colour) {
    roundRectPath(c, {r.x + w * k + w * 0.14, r.y + r.h * 0.16, w * 0.72, r.h * 0.68}, r.h * 0.1);
    c.fillAndStroke(colour, kBrassDark, std::max(1.0, r.h * 0.03));
  });
}

void coloursSet(Canvas& c, const Piece& piece) {
  colourPlate(c, piece.at, true);
}

// The closet's slider lock, solved: its handles where the chart put them.
void slidersSet(Canvas& c, const Piece& piece) {
  sliderPanel(c, piece.at, piece.palette, kMarks, clueReading(room12(), "s12_enter2"));
}

// --- the items ---

// An axe lying down in a 140 x 60 design, its handle to the left, its broad head to the right,
// its edge facing down.
void axeShape(Canvas& c) {
  floorShadow(c, 70, 57, 66, 3, 0.3);
  roundRectPath(c, {4, 24, 118, 11}, 5.5);
  c.fillAndStroke(vertical({0, 24, 1, 11}, rgb(0xC89058), rgb(0x7A4E26)), rgb(0x4A2C12), 1.5);
  c.moveTo(100, 16);
  c.lineTo(128, 16);
  c.lineTo(130, 34);
  c.curveTo(138, 40, 140, 50, 138, 58);
  c.curveTo(124, 58, 104, 56, 92, 52);
  c.curveTo(100, 46, 102, 40, 100, 34);
  c.closePath();
  c.fillAndStroke(vertical({0, 16, 1, 42}, rgb(0x6E7880), rgb(0xD8E0E4)), rgb(0x2E3438), 1.5);
  c.moveTo(94, 53);
  c.curveTo(106, 56, 124, 58, 137, 57);
  c.stroke(rgb(0xF4F8FA), 2);
}

// A terracotta jar in a 100 x 110 design: whole, its lid sealed with red wax, or broken open, its
// upper half in shards round it and the horn's bell inside.
void jar(Canvas& c, bool broken) {
  floorShadow(c, 50, 106, 40, 4, 0.35);
  const Paint clay = horizontal({10, 0, 80, 1}, lighter(kClay, 0.2), kClayDark);
  if (broken) {
    c.moveTo(14, 62);
    c.lineTo(24, 54);
    c.lineTo(32, 64);
    c.lineTo(44, 50);
    c.lineTo(56, 62);
    c.lineTo(68, 52);
    c.lineTo(78, 64);
    c.lineTo(86, 56);
    c.curveTo(92, 80, 80, 104, 50, 104);
    c.curveTo(20, 104, 8, 80, 14, 62);
    c.closePath();
    c.fillAndStroke(clay, kClayDark, 2);
    for (const auto& [x, y, rot] : {std::array{6.0, 96.0, 0.5}, {80.0, 98.0, -0.4}}) {
      c.save();
      c.translate(x, y);
      c.rotate(rot);
      fillPolygon(c, {{0, 0}, {14, -6}, {18, 4}, {6, 8}}, kClay);
      c.restore();
    }
    return;
  }
  c.moveTo(30, 20);
  c.curveTo(30, 30, 8, 40, 8, 66);
  c.curveTo(8, 92, 24, 104, 50, 104);
  c.curveTo(76, 104, 92, 92, 92, 66);
  c.curveTo(92, 40, 70, 30, 70, 20);
  c.closePath();
  c.fillAndStroke(clay, kClayDark, 2);
  for (double y : {58.0, 76.0})
    line(c, {12, y}, {88, y}, withAlpha(kClayDark, 0.6), 2);
  roundRectPath(c, {26, 8, 48, 14}, 5);
  c.fillAndStroke(lighter(kClay, 0.1), kClayDark, 2);
  // The wax that seals the lid on: no opening it by hand.
  for (double x : {28.0, 50.0, 72.0}) {
    c.moveTo(x - 5, 14);
    c.curveTo(x - 6, 24, x + 6, 26, x + 5, 14);
    c.fill(kWax);
  }
}

// The horn's parts and the horn whole, brass: the bell flaring from a short bend of tube; the
// mouthpiece on its long tube; and the two fitted, the tube wound once round between them.
void bellShape(Canvas& c) {  // 120 x 80
  floorShadow(c, 60, 76, 52, 3, 0.3);
  c.moveTo(4, 34);
  c.lineTo(60, 30);
  c.curveTo(84, 28, 100, 12, 108, 4);
  c.curveTo(118, 24, 118, 56, 108, 76);
  c.curveTo(100, 66, 84, 50, 60, 48);
  c.lineTo(4, 44);
  c.closePath();
  c.fillAndStroke(linear(0, 20, 0, 60, {{0, kBrassLit}, {0.5, kBrass}, {1, kBrassDark}}),
                  kBrassDark, 2);
  ellipsePath(c, 110, 40, 7, 34);
  c.fillAndStroke(radial(110, 40, 30, {{0, rgb(0x2A1A06)}, {1, rgb(0x8A6420)}}), kBrassLit, 2);
  // The open end where the mouthpiece's tube goes in.
  ellipsePath(c, 5, 39, 3, 6);
  c.fill(rgb(0x2A1A06));
}

void mouthpieceShape(Canvas& c) {  // 120 x 50
  floorShadow(c, 60, 46, 54, 3, 0.3);
  roundRectPath(c, {16, 20, 100, 10}, 5);
  c.fillAndStroke(vertical({0, 20, 1, 10}, kBrassLit, kBrassDark), kBrassDark, 1.5);
  c.moveTo(2, 12);
  c.curveTo(8, 12, 14, 20, 20, 22);
  c.lineTo(20, 28);
  c.curveTo(14, 30, 8, 38, 2, 38);
  c.closePath();
  c.fillAndStroke(horizontal({2, 0, 18, 1}, kBrassLit, kBrass), kBrassDark, 1.5);
  for (double x : {50.0, 84.0}) {
    rectPath(c, {x, 18, 5, 14});
    c.fillAndStroke(kBrassLit, kBrassDark, 1);
  }
}

void hornShape(Canvas& c) {  // 140 x 80
  floorShadow(c, 70, 76, 62, 3, 0.3);
  circlePath(c, 52, 40, 26);
  c.stroke(kBrassDark, 10);
  circlePath(c, 52, 40, 26);
  c.stroke(kBrass, 6);
  circlePath(c, 52, 40, 26);
  c.stroke(rgb(0xF8E6A8, 0.7), 1.5);
  c.save();
  c.translate(48, 4);
  c.scale(0.78, 0.9);
  bellShape(c);
  c.restore();
  c.save();
  c.translate(0, 46);
  c.scale(0.5, 0.6);
  mouthpieceShape(c);
  c.restore();
}

// --- the far wall ---

// The far wall as view v shows it: the closet (shut with its slider lock, or open on its
// shelves), the dovecote beside it, the set switched off with the dark chart above it, the exit
// door with its sign. The lit set, the set lock, the key on the board and the door standing
// open are the table's masks over it.
void farWall(Canvas& c, WallView v, const Palette& p, bool closetOpen) {
  if (v.s != 1) straightWall(c, kViewArea, v.y + kFloor * v.s, p);
  closet(c, v(kCloset), p, closetOpen);
  if (!closetOpen) sliderPanel(c, v(kClosetLock), p, kMarks, "000");
  dovecote(c, v);
  chart(c, v, false);
  tele(c, v, false);
  door(c, v(kDoor), p, DoorForm::kLocked);
  exitSign(c, v({765, 196, 70, 24}), 13 * v.s);
}

// --- the views ---

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  farWall(c, kMainView, p, false);
  rug(c, 580, 670, 250, 40, p);
  trunk(c, kBox, false);
  colourPlate(c, kBoxLock, false);
  table(c, kLowTable, p);
  litByLamp(c, {.x = 580, .drop = 30, .floorY = 640, .rx = 420, .ry = 90}, p);
  finishView(c);
}

void teleView(Canvas& c, const Piece& piece) {
  farWall(c, kAtTele, piece.palette, false);
  finishLitView(c, piece.palette);
}

// The screen near: the set's dark bezel round it, the test picture filling the middle.
void screenView(Canvas& c, const Piece&) {
  fillRect(c, kViewArea, vertical(kViewArea, kWalnutLit, kWalnut));
  roundRectPath(c, inset(kScreenClose, -30), 60);
  c.fill(rgb(0x1A120C));
  testBars(c, kScreenClose);
  finishView(c);
}

void tableView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 470, p);
  table(c, kTableNear, p);
  finishLitView(c, p);
}

template <bool open>
void boxView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 400, p);
  trunk(c, kBoxNear, open);
  colourPlate(c, kBoxLockNear, false);
  finishLitView(c, p);
}

// The trunk's lock near: its brass plate, three wells behind the cells.
void colourLockView(Canvas& c, const Piece&) {
  fillRect(c, kViewArea, vertical(kViewArea, kTrunkRose, darker(kTrunkRose, 0.35)));
  lockPanel(c, kColourPanel, kBrassLit, kBrass, kBrassDark);
  cellWells(c, colourCell, 3, 22, darker(kBrass, 0.4), kBrassDark);
  finishView(c);
}

template <bool open>
void closetView(Canvas& c, const Piece& piece) {
  farWall(c, kAtCloset, piece.palette, open);
  finishLitView(c, piece.palette);
}

// The closet's lock near: three tracks with their marks, where the sliders' handles ride.
void sliderLockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  fillRect(c, kViewArea, vertical(kViewArea, p.wood, p.woodDark));
  sliderPlate(c, kSliderPanel, p);
  for (int k = 1; k <= 3; ++k) {
    const Rect s = slider(k);
    sliderTrack(c, {s.x, kSliderEnd, s.w, kSliderStart - kSliderEnd + s.h}, kMarks, -1,
                rgb(0x2A2A30), s.h);
  }
  finishView(c);
}

void doorView(Canvas& c, const Piece& piece) {
  farWall(c, kAtDoor, piece.palette, false);
  finishLitView(c, piece.palette);
}

// --- the close-ups and the item pictures ---

void jarWhole(Canvas& c) {
  jar(c, false);
}
// The broken jar, bare as its close-up shows it round the bell, or in the bar with the bell
// still lying in its shards.
void jarBroken(Canvas& c) {
  jar(c, true);
}
void jarWithBell(Canvas& c) {
  jar(c, true);
  c.save();
  c.translate(18, 30);
  c.scale(0.62, 0.62);
  bellShape(c);
  c.restore();
}

const Look kLooks[] = {
    {"room12-main", main},
    {"room12-tele", teleView},
    {"room12-screen", screenView},
    {"room12-table", tableView},
    {"room12-box", boxView<false>},
    {"room12-box-open", boxView<true>},
    {"room12-colour-lock", colourLockView},
    {"room12-closet", closetView<false>},
    {"room12-closet-open", closetView<true>},
    {"room12-slider-lock", sliderLockView},
    {"room12-door", doorView},
    {"tele-lit", teleLit},
    {"colours-set", coloursSet},
    {"sliders-set", slidersSet},
    {"dove", standing<doveShape, 66, 60>},
    {"bok1-bell", onCard<bellShape, 120, 80, kBellCard>},
    {"bok1-horn", onCard<hornShape, 140, 80, kBellCard>},
    {"pot-sealed", onCard<jarWhole, 100, 110, kPotCard>},
    {"pot-broken", onCard<jarBroken, 100, 110, kPotCard>},
    {"axe", standing<axeShape, 140, 60>},
    {"pot", standing<jarWhole, 100, 110>},
    {"pot2", standing<jarWithBell, 100, 110>},
    {"bok1", flat<bellShape, 120, 80>},
    {"bok2", standing<mouthpieceShape, 120, 50>},
    {"horn", flat<hornShape, 140, 80>},
};

}  // namespace

std::span<const Look> room12Looks() {
  return kLooks;
}

}  // namespace art
