// The rotating tile board: a clip of three states hosted in a close-up state. The closed folder
// (state 1) opens on the tiles (state 2), which take a new random quarter-turn layout on every
// showing, or on the solved picture (state 3) once the board's flag is set. A tap turns a tile a
// quarter turn; when all twelve stand upright the board is solved.
//
// The overlay rebuilds the board whenever it enters the board's state, so the board always
// starts at its folder.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/clip_handlers.h"
#include "shell/scene_def.h"
#include "shell/tapped.h"

class GameStage;

// A board as its row of the table names it.
struct TileBoardRow {
  std::string_view folder;     // the folder button: s08_folder1
  std::string_view tiles;      // the tiles <tiles>1 to <tiles>12: s01_jig
  std::string_view solved;     // ijig_08
  std::string_view folderFnc;  // f08_folder1
  std::string_view tileFnc;    // f01_jig
};

// The clip of one board, built from its row. Its definitions refer to each other and to the
// names it holds, so it stays where it was made: a static of the room module that hosts it.
class TileBoard {
 public:
  static constexpr int kTiles = 12;
  // The 4 x 3 grid of tiles in the middle of the close-up; the folder covers the same place, and
  // each tile shows the part of the board's picture drawn here.
  static constexpr Rect kBoardAt{280, 170, 600, 450};

  explicit TileBoard(const TileBoardRow& row);
  TileBoard(const TileBoard&) = delete;
  TileBoard& operator=(const TileBoard&) = delete;

  // Constant, so a room's table can point at its board and still be written as data.
  constexpr const ClipDef& clip() const { return clip_; }

 private:
  std::array<std::string, kTiles> tileNames_;
  StateDef closed_, tiles_, solved_;
  ClipDef clip_;
};

void run(GameStage& stage, const Tapped& tapped, const TileFolder& h);
void run(GameStage& stage, const Tapped& tapped, const TileTurn& h);
void enter(GameStage& stage, DisplayObject& scope, const ScatterTiles& rule);

// For the hints: the tile of `board` (the clip showing it) a player turns next on the way to
// the solved picture, the first that does not stand upright (the first of all where a layout
// drawn upright waits for a turn); `folder` while the board shows no tiles.
std::string nextTile(const DisplayObject& board, std::string_view folder);
