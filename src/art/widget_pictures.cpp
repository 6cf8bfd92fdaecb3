#include "art/widget_pictures.h"

#include <algorithm>
#include <cmath>

#include "art/shapes.h"
#include "art/symbol_pictures.h"
#include "art/theme.h"
#include "art/ui_pictures.h"
#include "puzzles/arrow_entry.h"
#include "puzzles/tile_board.h"

namespace art {

namespace {

constexpr Color kBrass = rgb(0xD8B25A);
constexpr Color kBrassDark = rgb(0x7A5A1E);
constexpr Color kSteel = rgb(0x59626B);
constexpr Color kScreen = rgb(0x10231A);
constexpr Color kLed = rgb(0x7CF29A);

double shortSide(const Rect& r) {
  return std::min(r.w, r.h);
}

// A brass-rimmed plate: the face of every puzzle control, so they read as one machine.
void plate(Canvas& c, const Rect& r, Color top, Color bottom) {
  const double radius = std::min(14.0, shortSide(r) * 0.2);
  fillRoundRect(c, {r.x + 1, r.y + 4, r.w, r.h}, radius, rgb(0x1A0E06, 0.45));
  roundRectPath(c, r, radius);
  c.fillAndStroke(vertical(r, top, bottom), kBrassDark, 3);
  roundRectPath(c, inset(r, 4), radius - 3);
  c.stroke(withAlpha(kBrass, 0.8), 1.5);
}

void chevron(Canvas& c, double cx, double cy, double s, bool up, Color colour) {
  const double d = up ? -s * 0.5 : s * 0.5;
  c.moveTo(cx - s, cy - d);
  c.lineTo(cx, cy + d);
  c.lineTo(cx + s, cy - d);
  c.stroke(colour, s * 0.35);
}

}  // namespace

// A wheel of a combination lock: a drum turning in a brass frame, its ridges above and below
// the window where the value field sits, and chevrons that say a tap turns it. A tap only ever
// turns it on, so both chevrons point the one way the drum rolls.
void wheelDrum(Canvas& c, const Rect& r) {
  plate(c, r, rgb(0x4B5259), rgb(0x24282D));
  const Rect drum = inset(r, r.w * 0.12, 6);
  roundRectPath(c, drum, 8);
  c.fill(vertical(drum, rgb(0x2A2F35), rgb(0x2A2F35)));
  c.save();
  roundRectPath(c, drum, 8);
  c.clip();
  fillRect(
      c, drum,
      linear(
          drum.x, drum.y, drum.x, drum.y + drum.h,
          {{0, rgb(0x15181B)}, {0.35, rgb(0xECE3CF)}, {0.65, rgb(0xECE3CF)}, {1, rgb(0x15181B)}}));
  c.restore();
  const double s = std::min(r.w * 0.16, 14.0);
  chevron(c, r.centreX(), r.y + s * 0.9, s, false, withAlpha(kBrass, 0.9));
  chevron(c, r.centreX(), r.y + r.h - s * 0.9, s, false, withAlpha(kBrass, 0.9));
}

// A wheel's value: dark engraved lettering, as large as the window allows.
void wheelValue(Canvas& c, std::string_view text, const Rect& at) {
  c.text(text, at, {.size = std::min(at.h * 0.7, at.w * 0.6), .bold = true, .color = theme::kInk});
}

namespace {

void wheel(Canvas& c, const Piece& p) {
  wheelDrum(c, p.at);
}

void wheelText(Canvas& c, const Piece& p) {
  wheelValue(c, p.object.text, p.at);
}

// The picture a symbol wheel shows: state 1 to 6 is symbol 0 to 5, on an ivory tile.
void symbol(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  roundRectPath(c, r, shortSide(r) * 0.18);
  c.fillAndStroke(vertical(r, rgb(0xFBF4E4), rgb(0xE2D3B3)), kBrassDark, 3);
  drawSymbol(c, p.object.state - 1, inset(r, shortSide(r) * 0.1), p.palette);
}

// A cell painted in its tint; an untinted cell is blank grey.
void colourCell(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  const Color fill = p.object.tint ? rgb(*p.object.tint) : rgb(0x9A9A9A);
  plate(c, r, lighter(fill, 0.25), darker(fill, 0.15));
  roundRectPath(c, {r.x + 8, r.y + 7, r.w - 16, r.h * 0.3}, 8);
  c.fill(vertical(r, withAlpha(theme::kCream, 0.45), withAlpha(theme::kCream, 0)));
}

}  // namespace

// A round knob whose pointer stands up at rotation 0; the painter turns it by its rotation.
void dialKnob(Canvas& c, const Rect& at) {
  const double cx = at.centreX(), cy = at.centreY(), r = shortSide(at) / 2 - 3;
  circlePath(c, cx + 1, cy + 4, r);
  c.fill(rgb(0x1A0E06, 0.45));
  circlePath(c, cx, cy, r);
  c.fillAndStroke(radial(cx - r * 0.3, cy - r * 0.3, r * 1.4,
                         {{0, rgb(0xF0D89A)}, {0.6, kBrass}, {1, kBrassDark}}),
                  theme::kInk, 3);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    line(c, {cx + std::sin(a) * r * 0.8, cy - std::cos(a) * r * 0.8},
         {cx + std::sin(a) * r * 0.92, cy - std::cos(a) * r * 0.92}, withAlpha(theme::kInk, 0.6),
         2);
  }
  fillPolygon(c, {{cx, cy - r * 0.78}, {cx + r * 0.18, cy}, {cx - r * 0.18, cy}}, rgb(0xB3261E));
  circlePath(c, cx, cy, r * 0.2);
  c.fillAndStroke(kSteel, theme::kInk, 2);
}

namespace {

void dial(Canvas& c, const Piece& p) {
  dialKnob(c, p.at);
}

// A slider's handle: a grip that rides up and down its track.
void slider(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  plate(c, r, rgb(0xC9CED3), rgb(0x6E767E));
  for (int i = -1; i <= 1; ++i) {
    const double y = r.centreY() + i * std::min(r.h * 0.18, 8.0);
    line(c, {r.x + r.w * 0.25, y}, {r.x + r.w * 0.75, y}, withAlpha(theme::kInk, 0.55), 2.5);
  }
}

// A block that grows: its rectangle is its size, in its tint or the room's accent.
void sizeShape(Canvas& c, const Piece& p) {
  const Color fill = p.object.tint ? rgb(*p.object.tint) : p.palette.accent;
  roundRectPath(c, p.at, std::min(8.0, shortSide(p.at) * 0.2));
  c.fillAndStroke(vertical(p.at, lighter(fill, 0.2), darker(fill, 0.2)), theme::kInk, 2.5);
}

// A level bar: a column of liquid whose height is the level, with a bright top surface.
void levelBar(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  const Color fill = p.object.tint ? rgb(*p.object.tint) : rgb(0x3F8FD0);
  fillRect(c, r, horizontal(r, darker(fill, 0.2), lighter(fill, 0.2)));
  fillRect(c, {r.x, r.y, r.w, std::min(6.0, r.h)}, lighter(fill, 0.55));
  rectPath(c, r);
  c.stroke(withAlpha(theme::kInk, 0.7), 2);
}

// A lamp cell: the painter fades it by its opacity, so how bright it glows is its value.
void brightCell(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  roundRectPath(c, r, 10);
  c.fillAndStroke(radial(r.centreX(), r.centreY(), std::max(r.w, r.h) * 0.7,
                         {{0, rgb(0xFFFBE0)}, {0.5, rgb(0xFFD95A)}, {1, rgb(0xD08A1A)}}),
                  kBrassDark, 3);
}

// A round push button, numbered or lettered by its text.
void orderButton(Canvas& c, const Piece& p) {
  const double cx = p.at.centreX(), cy = p.at.centreY(), r = shortSide(p.at) / 2 - 3;
  circlePath(c, cx + 1, cy + 4, r);
  c.fill(rgb(0x1A0E06, 0.45));
  circlePath(c, cx, cy, r);
  c.fillAndStroke(vertical(p.at, rgb(0xF6E2A8), kBrass), kBrassDark, 3);
  circlePath(c, cx, cy, r * 0.72);
  c.fillAndStroke(vertical(p.at, rgb(0xE05A45), rgb(0x8E2218)), withAlpha(theme::kInk, 0.6), 2);
  c.text(p.object.text, {cx - r, cy - r, 2 * r, 2 * r},
         {.size = r * 0.8, .bold = true, .color = theme::kCream});
}

// An arrow of half-length `s` around (cx, cy), pointing `turns` quarter turns clockwise from up.
void arrow(Canvas& c, double cx, double cy, double s, int turns, Color colour) {
  c.save();
  c.translate(cx, cy);
  c.rotate(turns * kPi / 2);
  fillPolygon(c,
              {{0, -s},
               {s * 0.9, 0},
               {s * 0.35, 0},
               {s * 0.35, s},
               {-s * 0.35, s},
               {-s * 0.35, 0},
               {-s * 0.9, 0}},
              colour);
  c.restore();
}

// A key with an arrow pointing `turns` quarter turns clockwise from up.
void arrowKey(Canvas& c, const Rect& r, int turns) {
  plate(c, r, rgb(0x4B5259), rgb(0x24282D));
  arrow(c, r.centreX(), r.centreY(), shortSide(r) * 0.3, turns, kLed);
}

void arrowUp(Canvas& c, const Piece& p) {
  arrowKey(c, p.at, 0);
}
void arrowRight(Canvas& c, const Piece& p) {
  arrowKey(c, p.at, 1);
}
void arrowDown(Canvas& c, const Piece& p) {
  arrowKey(c, p.at, 2);
}
void arrowLeft(Canvas& c, const Piece& p) {
  arrowKey(c, p.at, 3);
}

// Enter: a green key with a tick, the one control that tries the combination.
void enter(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  plate(c, r, rgb(0x6FCF6A), rgb(0x2E7D32));
  const double cx = r.centreX(), cy = r.centreY(), s = shortSide(r) * 0.28;
  c.moveTo(cx - s, cy);
  c.lineTo(cx - s * 0.3, cy + s * 0.7);
  c.lineTo(cx + s, cy - s * 0.7);
  c.stroke(theme::kCream, s * 0.35);
}

// Reset: a red key with a turning-back arrow.
void reset(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  plate(c, r, rgb(0xE07A66), rgb(0x9E2B1F));
  const double cx = r.centreX(), cy = r.centreY(), s = shortSide(r) * 0.26;
  c.moveTo(cx + s * std::cos(-0.6), cy + s * std::sin(-0.6));
  c.arc(cx, cy, s, -0.6, 2 * kPi - 1.6);
  c.stroke(theme::kCream, s * 0.3);
  const double a = -1.6, tx = cx + s * std::cos(a), ty = cy + s * std::sin(a);
  fillPolygon(c, {{tx + s * 0.55, ty}, {tx - s * 0.1, ty - s * 0.5}, {tx - s * 0.1, ty + s * 0.5}},
              theme::kCream);
}

// Play: a round green button with a triangle, what switches the console on.
void play(Canvas& c, const Piece& p) {
  const double cx = p.at.centreX(), cy = p.at.centreY(), r = shortSide(p.at) / 2 - 4;
  circlePath(c, cx + 1, cy + 5, r);
  c.fill(rgb(0x1A0E06, 0.45));
  circlePath(c, cx, cy, r);
  c.fillAndStroke(vertical(p.at, rgb(0x7FDB7A), rgb(0x2E7D32)), kSteel, 6);
  fillPolygon(c, {{cx - r * 0.3, cy - r * 0.45}, {cx + r * 0.5, cy}, {cx - r * 0.3, cy + r * 0.45}},
              theme::kCream);
}

}  // namespace

// --- the arrow console ---

// The console's steel casing over the close-up, with its screen lit or dark.
void consoleCase(Canvas& c, const Rect& area, bool lit) {
  const Rect body = inset(area, area.w * 0.14, area.h * 0.07);
  dropShadow(c, body, 28, 10, 0.6);
  roundRectPath(c, body, 28);
  c.fillAndStroke(vertical(body, rgb(0x7C858E), rgb(0x3A4047)), rgb(0x1C2024), 4);
  for (const Point at : {Point{body.x + 24, body.y + 24}, Point{body.x + body.w - 24, body.y + 24},
                         Point{body.x + 24, body.y + body.h - 24},
                         Point{body.x + body.w - 24, body.y + body.h - 24}}) {
    circlePath(c, at.x, at.y, 7);
    c.fillAndStroke(rgb(0xB9C0C6), rgb(0x1C2024), 1.5);
  }
  const Rect screen = consoleScreen(area);
  roundRectPath(c, screen, 12);
  c.fillAndStroke(lit ? kScreen : rgb(0x0B0E10), rgb(0x1C2024), 5);
  if (lit) {
    roundRectPath(c, inset(screen, 4), 9);
    c.fill(radial(screen.centreX(), screen.centreY(), screen.w * 0.6,
                  {{0, withAlpha(kLed, 0.18)}, {1, withAlpha(kLed, 0)}}));
  }
}

Rect consoleScreen(const Rect& area) {
  return {area.x + 320, area.y + 160, 520, 90};
}

namespace {

void consoleOff(Canvas& c, const Piece& p) {
  consoleCase(c, p.at, false);
}
void consoleOn(Canvas& c, const Piece& p) {
  consoleCase(c, p.at, true);
}
// Solved, the screen shows a big tick where the arrows were.
void consoleSolved(Canvas& c, const Piece& p) {
  consoleCase(c, p.at, true);
  const double cx = p.at.x + 580, cy = p.at.y + 205;
  c.moveTo(cx - 34, cy);
  c.lineTo(cx - 10, cy + 24);
  c.lineTo(cx + 34, cy - 24);
  c.stroke(kLed, 12);
}

// The arrows entered so far, glowing on the console's screen.
void consoleText(Canvas& c, const Piece& p) {
  c.text(p.object.text, inset(p.at, 16, 4), {.size = p.at.h * 0.7, .bold = true, .color = kLed});
}

// A lock's own small screen, set in its plate, with the arrows entered so far drawn as its keys
// draw theirs, in square cells from the left. Once the entry outgrows the screen the latest
// arrows show, and dots in the first cell say that earlier ones went before them.
void arrowScreen(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  roundRectPath(c, inset(r, -5), 12);
  c.fill(vertical(r, kBrassDark, rgb(0x3A2A0C)));
  roundRectPath(c, r, 8);
  c.fillAndStroke(kScreen, rgb(0x05100A), 3);
  roundRectPath(c, inset(r, 3), 6);
  c.fill(radial(r.centreX(), r.centreY(), r.w * 0.6,
                {{0, withAlpha(kLed, 0.12)}, {1, withAlpha(kLed, 0)}}));
  const std::vector<const ArrowWay*> shown = arrowsShown(p.object.text);
  const double cell = r.h - 16, left = r.x + 12;
  const auto fits = static_cast<std::size_t>(std::max(1.0, std::floor((r.w - 24) / cell)));
  const bool scrolled = shown.size() > fits;
  const std::size_t first = scrolled ? shown.size() - fits + 1 : 0;
  for (int dot = 0; scrolled && dot < 3; ++dot) {
    circlePath(c, left + cell * (0.25 + dot * 0.25), r.centreY(), cell * 0.06);
    c.fill(withAlpha(kLed, 0.5));
  }
  for (std::size_t i = first; i < shown.size(); ++i) {
    const double cx = left + cell * (static_cast<double>(i - first + (scrolled ? 1 : 0)) + 0.5);
    const auto turns = static_cast<int>(shown[i] - kArrowWays.data());
    arrow(c, cx, r.centreY(), cell * 0.38, turns, kLed);
  }
}

// --- the tile board ---

// The board's picture: a house on a hill under the sun, with a tree beside it. Sky above, grass
// below, a roof that points up and a trunk that stands on the ground: turned any way but
// upright, a tile is plainly wrong.
void boardPicture(Canvas& c, const Rect& r) {
  fillRect(c, r, vertical(r, rgb(0x6EC3F0), rgb(0xD5EEFB)));
  const Rect ground = part(r, 0, 0.66, 1, 0.34);
  c.moveTo(r.x, ground.y + 20);
  c.curveTo(r.x + r.w * 0.3, ground.y - 30, r.x + r.w * 0.7, ground.y - 10, r.x + r.w,
            ground.y + 10);
  c.lineTo(r.x + r.w, r.y + r.h);
  c.lineTo(r.x, r.y + r.h);
  c.closePath();
  c.fill(vertical(ground, rgb(0x6DBE4B), rgb(0x3C7F2A)));
  // The sun, top left, with its rays.
  const double sx = r.x + r.w * 0.14, sy = r.y + r.h * 0.17, sr = r.h * 0.09;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    line(c, {sx + std::cos(a) * sr * 1.3, sy + std::sin(a) * sr * 1.3},
         {sx + std::cos(a) * sr * 1.8, sy + std::sin(a) * sr * 1.8}, rgb(0xF7B500), 6);
  }
  circlePath(c, sx, sy, sr);
  c.fill(rgb(0xFFD23F));
  // A cloud, top right.
  for (const Point at : {Point{0.68, 0.16}, Point{0.75, 0.12}, Point{0.82, 0.16}}) {
    circlePath(c, r.x + r.w * at.x, r.y + r.h * at.y, r.h * 0.06);
    c.fill(rgb(0xFFFFFF, 0.95));
  }
  // The house: walls, a red roof, a door and two windows.
  const Rect walls = part(r, 0.36, 0.42, 0.3, 0.34);
  fillRect(c, walls, rgb(0xF2E2B6));
  rectPath(c, walls);
  c.stroke(theme::kInk, 3);
  fillPolygon(c,
              {{walls.x - 24, walls.y},
               {walls.centreX(), walls.y - walls.h * 0.7},
               {walls.x + walls.w + 24, walls.y}},
              rgb(0xC8412F));
  const Rect houseDoor = part(walls, 0.4, 0.45, 0.22, 0.55);
  fillRect(c, houseDoor, rgb(0x7A4A26));
  for (const double fx : {0.1, 0.72}) {
    const Rect pane = part(walls, fx, 0.22, 0.18, 0.26);
    fillRect(c, pane, rgb(0x8FD3F5));
    rectPath(c, pane);
    c.stroke(theme::kInk, 2);
  }
  // The tree, right of the house: a trunk on the grass, a round crown on top.
  const double tx = r.x + r.w * 0.83;
  fillRect(c, {tx - 10, r.y + r.h * 0.52, 20, r.h * 0.24}, rgb(0x7A4A26));
  circlePath(c, tx, r.y + r.h * 0.45, r.h * 0.12);
  c.fill(rgb(0x2F8F3A));
}

// The frame the tiles lie in.
void boardFrame(Canvas& c, const Rect& area) {
  closeUpCard(c, area);
  const Rect frame = inset(TileBoard::kBoardAt, -14);
  roundRectPath(c, frame, 10);
  c.fillAndStroke(vertical(frame, rgb(0x8A5A32), rgb(0x5A3820)), theme::kInk, 3);
}

void boardFolder(Canvas& c, const Piece& p) {
  closeUpCard(c, p.at);
}

// A closed cardboard folder with its tab, the board's pieces inside.
void folder(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  const Rect body = inset(r, r.w * 0.08, r.h * 0.1);
  fillPolygon(c,
              {{body.x, body.y},
               {body.x + body.w * 0.3, body.y},
               {body.x + body.w * 0.36, body.y + 24},
               {body.x, body.y + 24}},
              rgb(0xC79A52));
  dropShadow(c, {body.x, body.y + 20, body.w, body.h - 20}, 10, 8, 0.5);
  roundRectPath(c, {body.x, body.y + 20, body.w, body.h - 20}, 10);
  c.fillAndStroke(vertical(body, rgb(0xF0CF8A), rgb(0xD9AE62)), theme::kInk, 3);
  // A small print of the picture on the cover says what is inside.
  const Rect print = fitted(inset(body, body.w * 0.3, body.h * 0.25), 4, 3);
  boardPicture(c, print);
  rectPath(c, print);
  c.stroke(theme::kInk, 3);
}

void boardTiles(Canvas& c, const Piece& p) {
  boardFrame(c, p.at);
}

void tile(Canvas& c, const Piece& p) {
  boardTile(c, p.at, boardPicture);
}

void boardSolved(Canvas& c, const Piece& p) {
  boardFrame(c, p.at);
  boardPicture(c, TileBoard::kBoardAt);
}

const Look kLooks[] = {
    {"wheel", wheel},
    {"wheel-text", wheelText},
    {"symbol", symbol},
    {"colour-cell", colourCell},
    {"dial", dial},
    {"slider", slider},
    {"size-shape", sizeShape},
    {"level-bar", levelBar},
    {"bright-cell", brightCell},
    {"order-button", orderButton},
    {"arrow-up", arrowUp},
    {"arrow-right", arrowRight},
    {"arrow-down", arrowDown},
    {"arrow-left", arrowLeft},
    {"enter", enter},
    {"reset", reset},
    {"play", play},
    {"console-off", consoleOff},
    {"console-on", consoleOn},
    {"console-solved", consoleSolved},
    {"console-text", consoleText},
    {"arrow-screen", arrowScreen},
    {"board-folder", boardFolder},
    {"folder", folder},
    {"board-tiles", boardTiles},
    {"tile", tile},
    {"board-solved", boardSolved},
};

}  // namespace

void boardTile(Canvas& c, const Rect& tile, BoardPicture picture) {
  c.save();
  rectPath(c, tile);
  c.clip();
  picture(c, TileBoard::kBoardAt);
  c.restore();
  rectPath(c, inset(tile, 1));
  c.stroke(rgb(0x2B1A0F, 0.6), 2);
}

std::span<const Look> widgetLooks() {
  return kLooks;
}

}  // namespace art
