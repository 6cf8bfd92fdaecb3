// The puzzles' controls: wheels and their values, symbol pictures, colour and brightness cells,
// dials, sliders, size shapes, level bars, order, arrow, enter and reset buttons, the arrow
// console and the tile board. Each draws the value the puzzle keeps in the object (its text,
// state, tint, rectangle; the painter applies rotation and opacity), large enough to read on a
// phone.
#pragma once

#include <span>
#include <string_view>

#include "art/looks.h"

namespace art {

std::span<const Look> widgetLooks();

// The parts of the controls a room's clue draws too, so the clue and the lock look alike: a
// combination wheel's drum in r, the value in its window, and a dial's knob pointing up (turn
// the canvas to point it elsewhere).
void wheelDrum(Canvas& c, const Rect& r);
void wheelValue(Canvas& c, std::string_view text, const Rect& at);
void dialKnob(Canvas& c, const Rect& at);
// The arrow console's casing over the close-up `area`, its screen lit or dark, and where the
// screen lies: a room's solved picture shows its own message there.
void consoleCase(Canvas& c, const Rect& area, bool lit);
Rect consoleScreen(const Rect& area);

// A tile board's picture, drawn into the board's rectangle; a room may give its board its own.
using BoardPicture = void (*)(Canvas& c, const Rect& board);
// One tile: the part of `picture` under its rectangle, so turning the tile turns that part.
void boardTile(Canvas& c, const Rect& tile, BoardPicture picture);

}  // namespace art
