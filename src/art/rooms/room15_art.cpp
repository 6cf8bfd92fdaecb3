// Room 15: a blue-grey den with a green sofa and a red one, a sunny window, a closet and the
// exit door, watched by a camera high in the corner with its red eye lit. The window's sunbeam
// split by the prism throws the box's three colours on the wall beside it; the paper under the
// camera shows the handheld's arrows; the handheld, solved, shows the door's three letters. All
// three are read from the room's clue records, so a picture gives away only what its lock wants.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/lock_panel.h"
#include "art/props/sofa.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/rooms/zoomed.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "rooms/room15_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places15;

constexpr double kFloor = 590;
constexpr Color kGreenCloth = rgb(0x4E8A5A), kRedCloth = rgb(0xB0413E);
constexpr Color kCamWhite = rgb(0xE8ECEF), kCamLine = rgb(0x39424C), kEye = rgb(0xFF3B2A);
constexpr Color kCableBlack = rgb(0x22262B), kSun = rgb(0xFFE08A);
constexpr Color kBoxBlue = rgb(0x3E5C8A), kBoxLine = rgb(0x1E2E48);
constexpr Color kPaper = rgb(0xF6F0DC), kInk = rgb(0x2A2A36), kLed = rgb(0x7CF29A);
constexpr Color kGripRed = rgb(0xD0352B), kSteel = rgb(0xA8B2BA), kSteelDark = rgb(0x4E5861);

// The clue's items, split at its commas.
std::vector<std::string_view> clueParts(std::string_view lock) {
  std::vector<std::string_view> parts;
  std::string_view reads = clueReading(room15(), lock);
  while (!reads.empty()) {
    const auto comma = reads.find(',');
    parts.push_back(reads.substr(0, comma));
    reads = comma == std::string_view::npos ? std::string_view{} : reads.substr(comma + 1);
  }
  return parts;
}

Color hexColour(std::string_view text) {
  const std::string hex(text.substr(text.find('#') + 1, 6));
  return rgb(static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16)));
}

// --- the camera ---

// The camera on its wall bracket, its lens turned down towards the door, its cable looping down
// to a socket box; cut, the cable hangs in two ends and the red eye is out.
void camera(Canvas& c, const Rect& r, bool cut) {
  const double u = r.w / 130, pen = std::max(1.0, 1.6 * u);
  auto at = [&](double x, double y) { return Point{r.x + x * u, r.y + y * r.h / 96}; };
  fillRect(c, {at(4, 10).x, at(4, 10).y, 12 * u, 30 * r.h / 96}, kCamLine);
  line(c, at(14, 24), at(34, 30), kCamLine, 5 * u);
  c.save();
  c.translate(at(70, 30).x, at(70, 30).y);
  c.rotate(0.22);
  roundRectPath(c, {-40 * u, -15 * u, 80 * u, 30 * u}, 7 * u);
  c.fillAndStroke(vertical({0, -15 * u, 1, 30 * u}, kCamWhite, darker(kCamWhite, 0.25)), kCamLine,
                  pen);
  fillRect(c, {-40 * u, -19 * u, 86 * u, 6 * u}, darker(kCamWhite, 0.15));
  circlePath(c, 40 * u, 0, 11 * u);
  c.fillAndStroke(rgb(0x1A1E22), kCamLine, pen);
  circlePath(c, 40 * u, 0, 5 * u);
  c.fill(radial(38 * u, -2 * u, 6 * u, {{0, rgb(0x6A8AB0)}, {1, rgb(0x0E1418)}}));
  circlePath(c, -26 * u, -4 * u, 4.5 * u);
  c.fill(cut ? rgb(0x4A2A26) : kEye);
  if (!cut) {
    circlePath(c, -26 * u, -4 * u, 9 * u);
    c.fill(radial(-26 * u, -4 * u, 9 * u, {{0, withAlpha(kEye, 0.5)}, {1, withAlpha(kEye, 0)}}));
  }
  c.restore();
  // The socket box low on the wall and the cable from the camera's back to it.
  const Rect socket{at(96, 74).x, at(96, 74).y, 26 * u, 20 * r.h / 96};
  fillRoundRect(c, socket, 3 * u, rgb(0xD8DCE0));
  rectPath(c, socket);
  c.stroke(kCamLine, pen);
  if (!cut) {
    c.moveTo(at(36, 36).x, at(36, 36).y);
    c.curveTo(at(40, 80).x, at(40, 80).y, at(90, 90).x, at(90, 90).y, socket.x + 4 * u,
              socket.centreY());
    c.stroke(kCableBlack, 3.5 * u);
    return;
  }
  c.moveTo(at(36, 36).x, at(36, 36).y);
  c.curveTo(at(38, 60).x, at(38, 60).y, at(44, 70).x, at(44, 70).y, at(48, 78).x, at(48, 78).y);
  c.stroke(kCableBlack, 3.5 * u);
  c.moveTo(socket.x + 4 * u, socket.centreY());
  c.curveTo(at(86, 92).x, at(86, 92).y, at(70, 92).x, at(70, 92).y, at(64, 86).x, at(64, 86).y);
  c.stroke(kCableBlack, 3.5 * u);
  for (const Point end : {at(48, 78), at(64, 86)}) {
    circlePath(c, end.x, end.y, 2.4 * u);
    c.fill(rgb(0xD88A3A));
  }
}

void camPicture(Canvas& c, const Piece& piece) {
  camera(c, piece.at, false);
}
void camCutPicture(Canvas& c, const Piece& piece) {
  camera(c, piece.at, true);
}

// --- the door's letter panel ---

// A small black panel beside the handle: three letter windows, dark until the camera is cut,
// then lit green and waiting for letters.
void letterPanel(Canvas& c, const Rect& r, bool lit) {
  roundRectPath(c, r, r.w * 0.15);
  c.fillAndStroke(rgb(0x1A1E22), rgb(0x0A0C0E), std::max(1.0, r.w * 0.04));
  for (int k = 0; k < 3; ++k) {
    const Rect cell{r.x + r.w * 0.2, r.y + r.h * (0.12 + k * 0.26), r.w * 0.6, r.h * 0.2};
    fillRect(c, cell, lit ? kLed : rgb(0x2E343A));
  }
}
void letterPanelLit(Canvas& c, const Piece& piece) {
  letterPanel(c, piece.at, true);
}

// --- the box on the green sofa ---

// A blue tin box with its colour lock on the front: three grey cells. Open, its lid stands up
// behind it and the dark inside shows.
void tinBox(Canvas& c, const Rect& body, const Rect* lid) {
  const double pen = std::max(1.5, body.w * 0.01);
  floorShadow(c, body.centreX(), body.y + body.h, body.w * 0.52, body.h * 0.06, 0.4);
  if (lid) {
    roundRectPath(c, *lid, lid->h * 0.12);
    c.fillAndStroke(vertical(*lid, darker(kBoxBlue, 0.3), kBoxBlue), kBoxLine, pen);
    fillRoundRect(c, inset(*lid, lid->w * 0.05, lid->h * 0.12), lid->h * 0.1, rgb(0xC9D2DE));
  }
  roundRectPath(c, body, body.h * 0.08);
  c.fillAndStroke(vertical(body, lighter(kBoxBlue, 0.15), darker(kBoxBlue, 0.3)), kBoxLine, pen);
  if (lid) {
    fillRect(c, {body.x + body.w * 0.04, body.y + body.h * 0.02, body.w * 0.92, body.h * 0.16},
             rgb(0x141C2A));
  } else {
    line(c, {body.x, body.y + body.h * 0.2}, {body.x + body.w, body.y + body.h * 0.2}, kBoxLine,
         pen);
  }
  const Rect plate = part(body, 0.33, 0.52, 0.34, 0.26);
  roundRectPath(c, plate, plate.h * 0.2);
  c.fillAndStroke(rgb(0xC9CED4), kBoxLine, pen);
  for (int k = 0; k < 3; ++k)
    fillRoundRect(c, part(plate, 0.06 + k * 0.31, 0.18, 0.26, 0.64), plate.h * 0.1, rgb(0x8A9096));
}

// --- the window and its sunbeam ---

// The sun high in the window's corner and its beam slanting down into the room.
void sunlit(Canvas& c, const Rect& window, double beamTo) {
  const Rect glass = inset(window, window.w * 0.08);
  const double sx = glass.x + glass.w * 0.22, sy = glass.y + glass.h * 0.2;
  circlePath(c, sx, sy, glass.w * 0.11);
  c.fill(radial(sx, sy, glass.w * 0.11, {{0, rgb(0xFFFFFF)}, {0.6, kSun}, {1, rgb(0xFFC040)}}));
  c.moveTo(glass.x, glass.y + glass.h);
  c.lineTo(glass.x + glass.w, glass.y + glass.h);
  c.lineTo(glass.x + glass.w * 1.7, beamTo);
  c.lineTo(glass.x + glass.w * 0.4, beamTo);
  c.closePath();
  c.fill(linear(0, glass.y + glass.h, 0, beamTo,
                {{0, withAlpha(kSun, 0.35)}, {1, withAlpha(kSun, 0.05)}}));
}

// The three bands the prism throws on the wall, the box's colours left to right.
void bands(Canvas& c, const Rect& r) {
  const std::vector<std::string_view> colours = clueParts("s15_enter1");
  const double w = r.w / std::max<std::size_t>(colours.size(), 1);
  for (std::size_t k = 0; k < colours.size(); ++k) {
    const Rect band{r.x + w * k, r.y, w, r.h};
    fillRect(c, band, withAlpha(hexColour(colours[k]), 0.9));
  }
  rectPath(c, r);
  c.stroke(rgb(0xFFFFFF, 0.5), 2);
}

// --- the items ---

// A triangular glass prism standing on its end, in a 60 x 70 design.
void prismShape(Canvas& c) {
  floorShadow(c, 30, 67, 26, 3, 0.3);
  fillPolygon(c, {{30, 2}, {58, 66}, {2, 66}}, rgb(0xCFEAF6, 0.85));
  fillPolygon(c, {{30, 2}, {58, 66}, {34, 66}}, rgb(0x9CCBE2, 0.8));
  polygonPath(c, {{30, 2}, {58, 66}, {2, 66}});
  c.stroke(rgb(0x4A7A94), 2);
  line(c, {30, 2}, {34, 66}, rgb(0x4A7A94, 0.7), 1.5);
  line(c, {22, 20}, {12, 50}, rgb(0xFFFFFF, 0.9), 2.5);
}

// The prism on the sill in the sun, its light fanned up towards the wall in the window view's
// colours: a player who placed it sees from the room that something came of it, and where.
void prismLit(Canvas& c, const Piece& piece) {
  const Rect& r = piece.at;
  const std::vector<std::string_view> colours = clueParts("s15_enter1");
  const Point from{r.centreX(), r.y + r.h * 0.6};
  const double x = r.x + r.w * 2.4, top = r.y - r.h * 4, bottom = r.y + r.h * 0.4;
  const double step = (bottom - top) / std::max<std::size_t>(colours.size(), 1);
  for (std::size_t k = 0; k < colours.size(); ++k)
    fillPolygon(c, {from, {x, top + step * k}, {x, top + step * (k + 1)}},
                withAlpha(hexColour(colours[k]), 0.45));
  standingDesign(c, r, 60, 70, [&] { prismShape(c); });
}

// The pliers' grip: two red handles joined at a steel pivot, with no jaws yet, in 140 x 60.
void gripShape(Canvas& c) {
  floorShadow(c, 70, 56, 62, 3, 0.3);
  for (const double dy : {-1.0, 1.0}) {
    c.moveTo(112, 30 + dy * 3);
    c.curveTo(80, 30 + dy * 10, 40, 30 + dy * 20, 6, 30 + dy * 22);
    c.lineTo(6, 30 + dy * 12);
    c.curveTo(40, 30 + dy * 10, 80, 30 + dy * 4, 112, 30);
    c.closePath();
    c.fillAndStroke(kGripRed, darker(kGripRed, 0.5), 1.5);
  }
  circlePath(c, 118, 30, 10);
  c.fillAndStroke(kSteel, kSteelDark, 2);
  circlePath(c, 118, 30, 3.5);
  c.fill(kSteelDark);
}

// The pliers' head: two steel jaws shut on each other, toothed where they bite, tapering to a
// snub nose, with the hole of the pivot at their root, 90 x 50. Drawn as one flat blade they were
// taken for a ruler.
void jawsShape(Canvas& c) {
  floorShadow(c, 45, 48, 40, 3, 0.3);
  const Color edge = rgb(0x2A3036);
  for (const double dy : {-1.0, 1.0}) {
    c.moveTo(14, 36 + dy * 12);
    c.curveTo(40, 36 + dy * 12, 66, 36 + dy * 7, 88, 36 + dy * 2);
    c.lineTo(88, 36);
    c.lineTo(14, 36);
    c.closePath();
    c.fillAndStroke(vertical({0, 36 + std::min(0.0, dy * 12), 1, 12}, kSteel, kSteelDark), edge,
                    1.5);
  }
  circlePath(c, 14, 36, 12);
  c.fillAndStroke(kSteel, edge, 1.5);
  // The teeth along the bite.
  for (double x = 44; x < 84; x += 6) {
    c.moveTo(x, 36);
    c.lineTo(x + 3, 33);
    c.lineTo(x + 6, 36);
    c.lineTo(x + 3, 39);
    c.closePath();
    c.stroke(edge, 1.1);
  }
  circlePath(c, 14, 36, 5);
  c.fillAndStroke(rgb(0x1A1E22), edge, 1.5);
}

// The pliers whole: the jaws fitted on the grip's pivot, 190 x 60.
void pliersShape(Canvas& c) {
  gripShape(c);
  c.save();
  c.translate(104, -6);
  jawsShape(c);
  c.restore();
}

// The paper from under the camera: five arrows in a row, the handheld's order.
void hintPaper(Canvas& c, const Rect& r) {
  dropShadow(c, r, 4, 5, 0.3);
  fillRect(c, r, kPaper);
  fillRect(c, {r.centreX() - r.w * 0.15, r.y - r.h * 0.04, r.w * 0.3, r.h * 0.1},
           rgb(0xE8E0A8, 0.8));
  static constexpr std::string_view kSymbols[] = {"↑", "→", "↓", "←"};
  const std::vector<std::string_view> arrows = clueParts("s15_enter3");
  const double w = r.w * 0.9 / std::max<std::size_t>(arrows.size(), 1);
  for (std::size_t k = 0; k < arrows.size(); ++k) {
    const int arrow = arrows[k].empty() ? 0 : arrows[k][0] - '0';
    if (arrow < 1 || arrow > 4) continue;
    c.text(kSymbols[arrow - 1], {r.x + r.w * 0.05 + w * k, r.y + r.h * 0.25, w, r.h * 0.5},
           {.size = std::min(w * 1.1, r.h * 0.5), .bold = true, .color = kInk});
  }
}
void hintShape(Canvas& c) {  // 100 x 80
  hintPaper(c, {6, 8, 88, 66});
}

// The handheld game: a grey body, its green screen dark, the cross of arrows and two buttons.
void psShape(Canvas& c) {  // 120 x 80
  floorShadow(c, 60, 77, 54, 3, 0.3);
  roundRectPath(c, {4, 6, 112, 68}, 14);
  c.fillAndStroke(vertical({0, 6, 1, 68}, rgb(0x8A939C), rgb(0x4A5058)), rgb(0x1C2024), 2);
  roundRectPath(c, {34, 14, 52, 30}, 4);
  c.fillAndStroke(rgb(0x10231A), rgb(0x1C2024), 2);
  fillRect(c, {12, 48, 18, 6}, rgb(0x1C2024));
  fillRect(c, {18, 42, 6, 18}, rgb(0x1C2024));
  for (const double x : {92.0, 104.0}) {
    circlePath(c, x, 51 - (x - 92) * 0.4, 4.5);
    c.fill(kGripRed);
  }
}

// --- the views ---

// Nearer, only the lamp's light falls on the floor.
constexpr Lamp kLampNear{.x = 520, .floorY = 650, .rx = 460, .ry = 80};

// The exit door as the main view lays it out, its panel dark: it has no keyhole, for the key in
// this room is the closet's and only the panel's letters open the door.
void exitDoor(Canvas& c, const Palette& p) {
  door(c, kDoor, p, DoorForm::kClosed);
  letterPanel(c, kDoorPanel, false);
  exitSign(c, kExitSign, 15);
}

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, kFloor, p);
  window(c, kWindow, p);
  sunlit(c, kWindow, kFloor + 60);
  lockedCloset(c, kCloset, p);
  exitDoor(c, p);
  rug(c, 600, 650, 220, 36, p);
  sofa(c, kSofa2, p, kRedCloth);
  sofa(c, kSofa1, p, kGreenCloth);
  tinBox(c, kBoxOnSofa, nullptr);
  finishLitView(c, p, kLampNear);
}

template <bool open>
void sofa1View(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 560, p);
  sofa(c, kSofaNear, p, kGreenCloth);
  if (open) {
    tinBox(c, kBox, &kBoxLid);
  } else {
    tinBox(c, kBox, nullptr);
  }
  finishLitView(c, p, kLampNear);
}

// The box's lock near: a steel plate with three wells behind the cells.
void colourLockView(Canvas& c, const Piece&) {
  fillRect(c, kViewArea, vertical(kViewArea, kBoxBlue, darker(kBoxBlue, 0.4)));
  lockPanel(c, kColourPanel, rgb(0xDDE2E7), rgb(0xA9B0B8), kBoxLine);
  cellWells(c, colourCell, 3, 22, rgb(0x5E666E), kBoxLine);
  finishView(c);
}

void sofa2View(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 560, p);
  sofa(c, kSofaNear, p, kRedCloth);
  finishLitView(c, p, kLampNear);
}

template <bool prism>
void sunView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 640, p);
  window(c, kWindowNear, p);
  sunlit(c, kWindowNear, 720);
  fillRect(c, kSill, vertical(kSill, lighter(p.trim, 0.3), p.trim));
  lockedCloset(c, {kClosetEdge.x, kClosetEdge.y, kClosetEdge.w * 1.6, kClosetEdge.h}, p);
  if (prism) {
    // The beam through the glass fans out to the wall beside the window.
    c.moveTo(kPrismSpot.centreX(), kPrismSpot.y + kPrismSpot.h * 0.5);
    c.lineTo(kBands.x, kBands.y);
    c.lineTo(kBands.x, kBands.y + kBands.h);
    c.closePath();
    c.fill(rgb(0xFFF4C8, 0.35));
    bands(c, kBands);
    standingDesign(c, kPrismSpot, 60, 70, [&] { prismShape(c); });
  } else {
    // A bright patch on the sill where the beam lands: the place to stand something in it.
    const double sx = kPrismSpot.centreX(), sy = kSill.y;
    c.save();
    c.translate(sx, sy);
    c.scale(1, 0.22);
    circlePath(c, 0, 0, kPrismSpot.w * 0.5);
    c.restore();
    c.fill(
        radial(sx, sy, kPrismSpot.w * 0.5, {{0, withAlpha(kSun, 0.95)}, {1, withAlpha(kSun, 0)}}));
  }
  finishLitView(c, p, kLampNear);
}

template <bool open>
void closetView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 700, p);
  if (open) {
    closet(c, kClosetNear, p, true);
  } else {
    lockedCloset(c, kClosetNear, p);
  }
  finishLitView(c, p, kLampNear);
}

template <bool cut>
void camView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  zoomed(c, kCamSeen, [&] {
    straightWall(c, kViewArea, kFloor, p);
    exitDoor(c, p);
    camera(c, kCam, cut);
  });
  finishLitView(c, p, kLampNear);
}

template <DoorForm form, bool lit>
void doorView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 700, p);
  door(c, kDoorNear, p, form);
  if (form != DoorForm::kOpen) letterPanel(c, kPanelNear, lit);
  exitSign(c, {kDoorNear.x + kDoorNear.w * 0.25, kViewArea.y + 2, kDoorNear.w * 0.5, 22}, 14);
  finishLitView(c, p, kLampNear);
}

// The door's panel near: three wheel wells in a dark steel plate.
void letterLockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  fillRect(c, kViewArea, vertical(kViewArea, p.wood, p.woodDark));
  dropShadow(c, kLetterPanel, 24, 8, 0.45);
  roundRectPath(c, kLetterPanel, 24);
  c.fillAndStroke(vertical(kLetterPanel, rgb(0x3A4048), rgb(0x1A1E22)), rgb(0x0A0C0E), 4);
  for (int k = 1; k <= 3; ++k) {
    roundRectPath(c, inset(letterWheel(k), -8), 14);
    c.fill(withAlpha(kLed, 0.25));
  }
  finishView(c);
}

// --- the close-ups ---

void hintCard(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
  hintPaper(c, inset(kHintCard, 0, 120));
}

// The handheld's card: the console's own states draw the handheld over it.
void psCard(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
}

// Solved, the handheld's screen spells the door's letters.
void consoleSolved(Canvas& c, const Piece& p) {
  consoleCase(c, p.at, true);
  const Rect screen = consoleScreen(p.at);
  c.text(clueReading(room15(), "s15_enter2"), inset(screen, 16, 4),
         {.size = screen.h * 0.8, .bold = true, .color = kLed});
}

const Look kLooks[] = {
    {"room15-main", main},
    {"room15-sofa1", sofa1View<false>},
    {"room15-sofa1-open", sofa1View<true>},
    {"room15-colour-lock", colourLockView},
    {"room15-sofa2", sofa2View},
    {"room15-sun", sunView<false>},
    {"room15-sun-prism", sunView<true>},
    {"room15-closet", closetView<false>},
    {"room15-closet-open", closetView<true>},
    {"room15-cam", camView<false>},
    {"room15-cam-cut", camView<true>},
    {"room15-door", doorView<DoorForm::kClosed, false>},
    {"room15-door-awake", doorView<DoorForm::kClosed, true>},
    {"room15-door-open", doorView<DoorForm::kOpen, false>},
    {"room15-letter-lock", letterLockView},
    {"cam", camPicture},
    {"cam-cut", camCutPicture},
    {"letter-panel-lit", letterPanelLit},
    {"prism-lit", prismLit},
    {"hand-15", onCard<gripShape, 140, 60, kHandCard>},
    {"pliers-15", onCard<pliersShape, 190, 60, kHandCard>},
    {"hint-15", hintCard},
    {"ps-15", psCard},
    {"console-solved-15", consoleSolved},
    {"prism", standing<prismShape, 60, 70>},
    {"hand", standing<gripShape, 140, 60>},
    {"head", standing<jawsShape, 90, 50>},
    {"pliers", flat<pliersShape, 190, 60>},
    {"hint", flat<hintShape, 100, 80>},
    {"ps", standing<psShape, 120, 80>},
};

}  // namespace

std::span<const Look> room15Looks() {
  return kLooks;
}

}  // namespace art
