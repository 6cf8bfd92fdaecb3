/*
 * Puts a tile board into the close-up of a room with one item and plays it from folder to finished
 * picture. openTablet brings a game to the board, then the tests tap the folder and the tiles and
 * read back rotations, flags and the clip's state: 1 is the folder, 2 the loose tiles, 3 the
 * picture. TestGame serves where the layout may be arbitrary, ProbeGame where the draws must be
 * known. The rooms are static and shared, so what a test changes has to live in its own game.
 */
#include "puzzles/tile_board.h"

#include <gtest/gtest.h>

#include <set>

#include "puzzles/probe_game.h"
#include "rooms/data_check.h"
#include "shell/stage_tree.h"
#include "support/test_game.h"

namespace {

// A room whose one item, the tablet, holds a tile board in its close-up.
struct BoardRoom {
  std::string_view code;
  int entry;
  std::string_view label;
  int closeUp;
  TileBoardRow row;
};

// The tiles carry the prefix s01 although the board is in room 08; in the other row prefix and
// room agree. Running both rows covers both situations.
const BoardRoom kBoard08{
    "08", 135, "H", 51, {"s08_folder1", "s01_jig", "ijig_08", "f08_folder1", "f01_jig"}};
const BoardRoom kBoard19{
    "19", 346, "S", 115, {"s19_folder1", "s19_jig", "ijig_19", "f19_folder1", "f19_jig"}};

// clang-format off
const Room& roomWithBoard(const BoardRoom& board) {
  // The boards are made before the rooms and are static like them, because each room stores the
  // address of its board's clip.
  static const TileBoard board08(kBoard08.row), board19(kBoard19.row);
  static const auto build = [](const BoardRoom& at, const TileBoard& tiles) {
    // Object names and labels are chosen from literals, which last as long as the program, so no
    // composed string needs an owner.
    return Room{
        .code = at.code,
        .items = {{.name = "tab", .slot = 3, .closeUp = true}},
        .flags = {at.row.solved},
        .scenes = {{.number = at.entry, .label = at.label,
                    .objects = {{.name = at.code == "08" ? "s08_endlevel" : "s19_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}},
                    .entry = {RoomEntry{}}}},
        .closeUps = {{.number = at.closeUp, .label = at.code == "08" ? "tab_08" : "tab_19",
                      .objects = {{.name = at.code == "08" ? "s08_tabmc" : "s19_tabmc", .kind = ObjectKind::kClip, .at = layout::kCloseUp, .clip = &tiles.clip()}}}},
    };
  };
  static const Room room08 = build(kBoard08, board08), room19 = build(kBoard19, board19);
  // A code other than 08 gets room 19.
  return board.code == "08" ? room08 : room19;
}
// clang-format on

std::string tile(const BoardRoom& board, int k) {
  return names::numbered(board.row.tiles, k);
}

// A game standing in the tablet's close-up, the board at its folder.
template <class Game>
void openTablet(Game& game, const BoardRoom& board) {
  // The scene has no object that gives the tablet, so its button is made visible by hand before
  // the tap that opens the close-up.
  game.run("goto " + std::to_string(board.entry));
  game.stage().itemButton(names::itemButton(board.code, "tab"))->visible = true;
  game.run("tap " + names::itemButton(board.code, "tab"));
}

// Dereferences what findShown returns, so the tablet's close-up must be open. layoutOf depends on
// this as well.
DisplayObject& boardClip(GameStage& stage, const BoardRoom& board) {
  return *stage::findShown(stage.root(), board.code == "08" ? "s08_tabmc" : "s19_tabmc");
}

// Tile k ends up at index k - 1, and the lookup is confined to the board's clip.
std::vector<double> layoutOf(GameStage& stage, const BoardRoom& board) {
  std::vector<double> rotations;
  for (int k = 1; k <= TileBoard::kTiles; ++k)
    rotations.push_back(stage.object(tile(board, k), boardClip(stage, board))->rotation);
  return rotations;
}

TEST(TileBoard, BothBoardsHoldTogether) {
  for (const BoardRoom* board : {&kBoard08, &kBoard19}) {
    for (const std::string& problem : checkRoom(roomWithBoard(*board)))
      ADD_FAILURE() << problem;
  }
}

TEST(TileBoard, EveryOpeningOfTheFolderDrawsANewQuarterTurnLayout) {
  TestGame game(contentWith({&roomWithBoard(kBoard08)}), 7);
  openTablet(game, kBoard08);
  EXPECT_EQ(boardClip(game.stage(), kBoard08).state, 1);
  EXPECT_EQ(game.run("tap s08_folder1"), "sound sndBeep\n");
  EXPECT_EQ(boardClip(game.stage(), kBoard08).state, 2);
  const std::vector<double> first = layoutOf(game.stage(), kBoard08);
  // A three-quarter turn is read back as -90, not 270.
  for (double rotation : first)
    EXPECT_TRUE(rotation == 0 || rotation == 90 || rotation == 180 || rotation == -90) << rotation;
  // At least two different rotations must occur, so a draw that gives the whole board one angle
  // would fail.
  EXPECT_GT(std::set<double>(first.begin(), first.end()).size(), 1u);

  // Closing the close-up puts the board back at its folder; the next opening draws anew.
  game.run("tap close1_btn\ntap s08_tab\ntap s08_tab");
  EXPECT_EQ(boardClip(game.stage(), kBoard08).state, 1);
  game.run("tap s08_folder1");
  EXPECT_NE(layoutOf(game.stage(), kBoard08), first);
}

TEST(TileBoard, EachDrawIsAQuarterTurnAndEachTapTurnsATileAQuarterOn) {
  ProbeGame game(contentWith({&roomWithBoard(kBoard08)}));
  openTablet(game, kBoard08);
  // A draw is a number of quarter turns: 0, 1, 2, 3 become 0, 90, 180 and -90 for tiles 1 to 4.
  game.draws = {0, 1, 2, 3};  // the other eight tiles draw 0
  game.run("tap s08_folder1");
  const std::vector<double> drawn = layoutOf(game.stage(), kBoard08);
  EXPECT_EQ(std::vector<double>(drawn.begin(), drawn.begin() + 4),
            (std::vector<double>{0, 90, 180, -90}));
  game.log.clear();
  // One tap brings tile 4 from -90 to 0 and two bring tile 3 from 180 to 0. Tile 2 starts at 90
  // and two taps leave it at -90, so it alone keeps the board unsolved until the next tap.
  game.run("tap s01_jig4\ntap s01_jig3\ntap s01_jig3\ntap s01_jig2\ntap s01_jig2");
  EXPECT_EQ(layoutOf(game.stage(), kBoard08)[1], -90);
  EXPECT_FALSE(game.stage().state().flag("ijig_08"));
  game.log.clear();
  game.run("tap s01_jig2");
  // The tile's own name says room 01: the flag is the board's.
  EXPECT_EQ(game.log, (std::vector<std::string>{"sndClick", "sndBeepreset"}));
  EXPECT_TRUE(game.stage().state().flag("ijig_08"));
  EXPECT_FALSE(game.stage().state().flag("ijig_01"));
  EXPECT_EQ(boardClip(game.stage(), kBoard08).state, 3);
}

TEST(TileBoard, ALayoutDrawnUprightWaitsForATurnAndFourTurnsSolveIt) {
  for (const BoardRoom* board : {&kBoard08, &kBoard19}) {
    SCOPED_TRACE("room " + std::string(board->code));
    ProbeGame game(contentWith({&roomWithBoard(*board)}));
    openTablet(game, *board);
    game.run("tap " + std::string(board->row.folder));
    // No draws were set, so the tiles come up upright. The state must still be 2: the solution is
    // looked for after a tap, not after the draw.
    EXPECT_EQ(layoutOf(game.stage(), *board), std::vector<double>(TileBoard::kTiles, 0));
    EXPECT_EQ(boardClip(game.stage(), *board).state, 2);
    EXPECT_FALSE(game.stage().state().flag(std::string(board->row.solved)));
    // Three quarter turns leave tile 5 at -90. The fourth returns it to 0 and completes the board.
    game.run("tap " + tile(*board, 5) + "\ntap " + tile(*board, 5) + "\ntap " + tile(*board, 5));
    EXPECT_FALSE(game.stage().state().flag(std::string(board->row.solved)));
    game.run("tap " + tile(*board, 5));
    EXPECT_TRUE(game.stage().state().flag(std::string(board->row.solved)));
    EXPECT_EQ(boardClip(game.stage(), *board).state, 3);
  }
}

TEST(TileBoard, ASolvedBoardOpensOnItsPicture) {
  TestGame game(contentWith({&roomWithBoard(kBoard08)}));
  openTablet(game, kBoard08);
  // Set while the folder is already showing. The clip stays in state 1 until the folder is tapped,
  // and that tap then goes to the picture without a new draw.
  game.stage().state().setFlag("ijig_08", true);
  EXPECT_EQ(boardClip(game.stage(), kBoard08).state, 1);
  EXPECT_EQ(game.run("tap s08_folder1"), "sound sndBeep\n");
  EXPECT_EQ(boardClip(game.stage(), kBoard08).state, 3);
  EXPECT_EQ(game.run("tap s01_jig1"), "error: s01_jig1 is not shown\n");
}

}  // namespace
