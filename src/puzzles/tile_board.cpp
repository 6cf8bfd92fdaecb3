/*
 * Builds the board's three states and runs its taps. The layout lives in the rotation of the tile
 * objects, which ScatterTiles sets, TileTurn changes and tests, and nextTile reads; just the
 * solved flag goes into the game state. Handlers find the tiles by prefix and number, so the names
 * made in the constructor must follow the same scheme.
 */
#include "puzzles/tile_board.h"

#include "content/handler.h"
#include "puzzles/geometry_locks.h"
#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

constexpr int kFolderState = 1, kTileState = 2, kSolvedState = 3;
constexpr int kColumns = 4;
constexpr double kTileSize = 150;
constexpr double kQuarterTurn = 90;

// Numbers run from 1, row by row: tile 7 is in column 2, row 1, counted from 0, at x 580, y 320.
Rect tileAt(int k) {
  const int column = (k - 1) % kColumns, row = (k - 1) / kColumns;
  return {TileBoard::kBoardAt.x + column * kTileSize, TileBoard::kBoardAt.y + row * kTileSize,
          kTileSize, kTileSize};
}

}  // namespace

TileBoard::TileBoard(const TileBoardRow& row) {
  closed_ = {.number = kFolderState,
             .look = "board-folder",
             .objects = {{.name = row.folder,
                          .at = TileBoard::kBoardAt,
                          .look = "folder",
                          .tap = TileFolder{.fnc = row.folderFnc, .solved = row.solved}}}};
  tiles_ = {
      .number = kTileState, .look = "board-tiles", .entry = {ScatterTiles{.tiles = row.tiles}}};
  for (int k = 1; k <= kTiles; ++k) {
    // Kept in the member array, whose elements never move, because the definition below refers to
    // the name.
    tileNames_[k - 1] = names::numbered(row.tiles, k);
    tiles_.objects.push_back(
        {.name = tileNames_[k - 1],
         .at = tileAt(k),
         .look = "tile",
         .tap = TileTurn{.fnc = row.tileFnc, .tiles = row.tiles, .solved = row.solved}});
  }
  solved_ = {.number = kSolvedState, .look = "board-solved"};
  clip_.states = {&closed_, &tiles_, &solved_};
}

void run(GameStage& stage, const Tapped& tapped, const TileFolder& h) {
  stage.play("Beep");
  const bool solved = stage.state().flag(std::string(h.solved));
  stage.enterClipState(tapped.scope, solved ? kSolvedState : kTileState);
}

void run(GameStage& stage, const Tapped& tapped, const TileTurn& h) {
  stage.play("Click");
  if (DisplayObject* tile = stage.object(tapped.name, tapped.scope)) {
    tile->rotation = turned(tile->rotation, kQuarterTurn);
  }
  // Only a turn solves the board: a layout drawn all upright waits for one.
  for (int k = 1; k <= TileBoard::kTiles; ++k) {
    const DisplayObject* tile = stage.object(names::numbered(h.tiles, k), tapped.scope);
    // Comparing exactly is sound here, as quarter turns are whole numbers and turned wraps them:
    // 180 goes to -90 and then to 0, never to 360.
    if (!tile || tile->rotation != 0) return;
  }
  stage.play("Beepreset");
  stage.state().setFlag(std::string(h.solved), true);
  stage.enterClipState(tapped.scope, kSolvedState);
}

void enter(GameStage& stage, DisplayObject& scope, const ScatterTiles& rule) {
  for (int k = 1; k <= TileBoard::kTiles; ++k) {
    if (DisplayObject* tile = stage.object(names::numbered(rule.tiles, k), scope)) {
      // Wrapped like a tap's turn, so 270 is stored as -90.
      tile->rotation = turned(0, stage.platform().random.below(4) * kQuarterTurn);
    }
  }
}

std::string nextTile(const DisplayObject& board, std::string_view folder) {
  const DisplayObject* first = nullptr;
  for (const DisplayObject& child : board.stateChildren) {
    // Tiles are recognised by their tap handler, not by name, which passes over the folder.
    if (!child.visible || !child.onTap || !std::holds_alternative<TileTurn>(child.onTap->call))
      continue;
    if (child.rotation != 0) return child.name;
    if (!first) first = &child;
  }
  return first ? first->name : std::string(folder);
}
