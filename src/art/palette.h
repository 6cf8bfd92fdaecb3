// Palettes: the colours a room's walls, floor and furniture are drawn in. Every room has its
// own, so the same door or drawer looks at home in each; the screens around the rooms use the
// first room's, the one a player meets first.
#pragma once

#include <string_view>

#include "art/canvas.h"

namespace art {

struct Palette {
  Color wall;         // the wallpaper's ground
  Color wallPattern;  // its stripes
  Color panel;        // the wainscot under the dado rail
  Color trim;         // skirting, rails, door and picture frames
  Color floor;        // floorboards
  Color floorGrain;   // the gaps between boards
  Color wood;         // furniture
  Color woodDark;     // its shaded sides and panels
  Color metal;        // handles, hinges, keyholes
  Color accent;       // the room's own colour: a rug, a book, a cushion
  Color glow;         // the lamp's light
};

// The palette of room `code` ("01" to "20"); the first room's for any other code.
const Palette& roomPalette(std::string_view code);

}  // namespace art
