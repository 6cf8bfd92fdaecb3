// The arguments of the handlers of the puzzle clips that a close-up state hosts: the rotating
// tile boards of rooms 08 and 19 and room 15's arrow console. Their handlers find every name in
// the clip's own scope, and move the clip, not the overlay, between its states.
#pragma once

#include <string_view>

#include "shell/fixed_list.h"

// --- the rotating tile board: 1 the closed folder, 2 the tiles, 3 the solved picture ---

// The folder button (f08_folder1, f19_folder1).
struct TileFolder {
  std::string_view fnc;
  std::string_view solved;  // the board's flag, ijig_<LL>: opens on the solved picture
};
// A tile (f01_jig, f19_jig): a quarter turn, and the board solved once all stand upright.
// Boards name their tiles in their own way, so the row says which.
struct TileTurn {
  std::string_view fnc;
  std::string_view tiles;  // the tiles are <tiles>1 to <tiles>12
  std::string_view solved;
};
// Entry rule of the tile state: every tile in a random quarter-turn orientation.
struct ScatterTiles {
  std::string_view tiles;
};

// --- room 15's arrow console s15_psmc: 1 the play button, 2 the arrows, 3 solved ---

// The console's names follow its room: the entry x_<LL>, its display arrtxt_<LL> and the solved
// flag iarr_<LL>.
struct f15_play {};
struct arrBtn_fnc15 {};  // s<LL>_arr<k> appends arrow k to the entry and its symbol to the display
struct checkArr_fnc15 {
  FixedList<int, 16> solution;  // the arrows in order, 1 up, 2 right, 3 down, 4 left
};
struct rstArr_fnc15 {};
struct f15_exit {};

// Entry rule of a clip state that gives way to another while a flag is set.
struct EnterStateIf {
  std::string_view flag;
  int state = 1;
};
