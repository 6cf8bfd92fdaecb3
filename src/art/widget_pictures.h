// The puzzles' controls: wheels and their values, symbol pictures, colour and brightness cells,
// dials, sliders, size shapes, level bars, order, arrow, enter and reset buttons, the arrow
// console and the tile board. Each draws the value the puzzle keeps in the object (its text,
// state, tint, rectangle; the painter applies rotation and opacity), large enough to read on a
// phone.
#pragma once

#include <span>

#include "art/looks.h"

namespace art {

std::span<const Look> widgetLooks();

}  // namespace art
