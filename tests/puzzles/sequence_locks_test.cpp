/*
 * Plays three kinds of puzzle lock from the console: buttons tapped in order, arrow sequences and
 * colour cells. A helper for each kind builds a PuzzleRoom with its widgets, any set-up for a
 * showing of the scene, and the check behind the enter button. A PuzzleGame takes over that room,
 * so a case that needs a fresh start builds a new one. Taps go in through run, which returns the
 * sounds and scene changes they cause, and ask reads a counter, list or screen between taps. The
 * arrow and colour locks come from tables, so one test covers each row.
 */
#include "puzzles/sequence_locks.h"

#include <gtest/gtest.h>

#include "puzzles/puzzle_game.h"

namespace {

// --- order buttons: room 19's lock, the one in use ---

std::unique_ptr<PuzzleRoom> orderLock() {
  // Scene 363 shows the lock and 361 is where success leads. The check below is given 361 again,
  // and the two must agree.
  auto room = std::make_unique<PuzzleRoom>(
      PuzzleRoom::Lock{.room = "19", .scene = 363, .target = 361, .kind = "ord"});
  // Buttons count from 1, since the number in the widget's name is also its place in the order.
  for (int k = 1; k <= 6; ++k) {
    // Opacity 0 hides the button until it is tapped; a tap raises it to 1 and hides the one that
    // showed before.
    room->add({.name = room->widget("ord", k),
               .at = PuzzleRoom::place(k, 300),
               .opacity = 0,
               .tap = ordBtn_fnc1{.count = 6}});
  }
  // Runs at each showing of the scene, so ch_19 is back at 0 after leaving the lock and returning.
  room->setUp(SetNumber{.name = "ch_19"});
  room->check(checkOrd_fnc1{.required = 6, .sound = "Opendrwr", .scene = 361});
  return room;
}

// Writes one console line per button, so {2, 3} gives "tap s19_ord2" and "tap s19_ord3". The room
// is fixed in the name, so the script suits orderLock alone.
std::string tapOrder(const std::vector<int>& buttons) {
  std::string lines;
  for (int k : buttons)
    lines += "tap s19_ord" + std::to_string(k) + "\n";
  return lines;
}

TEST(OrderButtons, TheSixButtonsInOrderOpenTheLock) {
  PuzzleGame game(orderLock());
  game.expectRefuses();
  // The first tap runs by itself so that its output can be compared; what the other five print is
  // dropped.
  EXPECT_EQ(game.run("tap s19_ord1"), "sound sndBeep\n");
  game.run(tapOrder({2, 3, 4, 5, 6}));
  game.expectOpens("Opendrwr", 361);
}

// Button k counts only while the count stands at k - 1; any other tap sets it to 0. In the first
// case the count reaches 3, the second 1 drops it to 0 without counting, and the 2 to 6 that
// follow find no 1 before them. The second case taps 1 once more, which does count, and so climbs
// to 6. A further tap after a full count also loses it, as the third case shows.
TEST(OrderButtons, ATapOutOfOrderStartsTheCountAgainWithoutCountingItself) {
  struct Case {
    std::vector<int> buttons;
    int count;
  };
  const Case cases[] = {
      {{1, 2, 3, 1, 2, 3, 4, 5, 6}, 0},
      {{1, 2, 3, 1, 1, 2, 3, 4, 5, 6}, 6},
      {{1, 2, 3, 4, 5, 6, 1}, 0},
      {{2}, 0},
      {{1, 1}, 0},
      {{1, 2, 4}, 0},
  };
  for (const Case& c : cases) {
    PuzzleGame game(orderLock());
    game.run(tapOrder(c.buttons));
    EXPECT_EQ(game.ask("value ch_19"), "value ch_19 " + std::to_string(c.count));
    // Compares two truths: the lock must open when the count is 6 and must not when it is anything
    // else.
    EXPECT_EQ(game.run("tap s19_enter1") == "sound sndOpendrwr\nscene 361\n", c.count == 6);
  }
}

TEST(OrderButtons, OnlyTheButtonTappedLastShows) {
  PuzzleGame game(orderLock());
  // Neither tap is in order, so the count stays 0, yet button 5 shows: what is visible follows the
  // last tap and not the count.
  game.run(tapOrder({3, 5}));
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(game.widget("ord", k).opacity, k == 5 ? 1 : 0) << k;
}

TEST(OrderButtons, ARefusalKeepsTheCountAndAShowingStartsItAgain) {
  PuzzleGame game(orderLock());
  game.run(tapOrder({1, 2, 3}));
  game.expectRefuses();
  EXPECT_EQ(game.ask("value ch_19"), "value ch_19 3");
  // Going back and opening the box again shows the lock scene anew, which runs its set-up.
  game.run("tap s19_back2\ntap s19_1box");
  EXPECT_EQ(game.ask("value ch_19"), "value ch_19 0");
  EXPECT_EQ(game.widget("ord", 3).opacity, 0);
  // After a refusal at 3 the player may go on with 4, 5 and 6, because the check leaves the
  // counter alone.
  game.run(tapOrder({1, 2, 3}));
  game.expectRefuses();
  game.run(tapOrder({4, 5, 6}));
  game.expectOpens("Opendrwr", 361);
}

// --- arrow sequences ---

struct ArrowRow {
  std::string_view room;
  int scene;
  std::vector<std::string_view> keys;  // the looks of keys 1, 2, ...: the ways they point
  // Holds key numbers, not directions: 2 means right in room 13 but down in room 18.
  FixedList<int, 16> solution;
  std::string_view sound;
  std::string_view hide;
  int target;
};

// clang-format off
const std::vector<ArrowRow> kArrowRows{
    {"13", 225, {"arrow-up", "arrow-right", "arrow-down", "arrow-left"}, {1, 2, 4, 1, 1, 2, 4, 3}, "Opendrwr", "pyramid", 223},
    {"18", 333, {"arrow-up", "arrow-down"}, {1, 1, 2, 2}, "Opendrwr", "", 331},
};
// clang-format on

std::unique_ptr<PuzzleRoom> arrowLock(const ArrowRow& row) {
  auto room = std::make_unique<PuzzleRoom>(PuzzleRoom::Lock{
      .room = row.room, .scene = row.scene, .target = row.target, .kind = "arr", .hide = row.hide});
  room->add({.name = room->keep(names::arrowDisplay(row.room)),
             .kind = ObjectKind::kText,
             .at = {300, 150, 500, 68},
             .look = "arrow-screen"});
  // Keys count from 1 and the looks from 0, hence the k - 1 below.
  for (int k = 1; k <= static_cast<int>(row.keys.size()); ++k)
    room->add({.name = room->widget("arr", k),
               .at = PuzzleRoom::place(k, 300),
               .look = row.keys[k - 1],
               .tap = arrBtn_fnc1{}});
  // Empties the list at each showing, which is how a partial entry is lost on leaving.
  room->setUp(EmptyList{.name = room->keep(names::arrowList(row.room))});
  room->check(checkArr_fnc1{
      .solution = row.solution, .sound = row.sound, .hide = row.hide, .scene = row.target});
  return room;
}

// Takes the widget names from the game's own room, so it works for any row. The output is returned
// for callers that compare the sounds.
std::string tapArrows(PuzzleGame& game, const std::vector<int>& arrows) {
  std::string lines;
  for (int k : arrows)
    lines += "tap " + std::string(game.room().widget("arr", k)) + "\n";
  return game.run(lines);
}

// What the lock's screen shows, as the console answers it.
std::string screen(PuzzleGame& game) {
  return game.ask("value " + names::arrowDisplay(game.room().code()));
}

TEST(ArrowSequence, EverySequenceInUseOpensItsLock) {
  for (const ArrowRow& row : kArrowRows) {
    SCOPED_TRACE("room " + std::string(row.room));
    PuzzleGame game(arrowLock(row));
    // With nothing entered the list is empty, and that must be refused too.
    game.expectRefuses();
    // Leaving the scene loses a partial entry, and its screen shows none of it on the return.
    EXPECT_EQ(tapArrows(game, {1}), "sound sndLock\n");
    const std::string room(row.room);
    game.run("tap s" + room + "_back2\ntap s" + room + "_1box");
    // An empty list or screen answers with its name alone, with nothing after it.
    EXPECT_EQ(game.ask("value x_" + room), "value x_" + room);
    EXPECT_EQ(screen(game), "value arrtxt_" + room);
    tapArrows(game, {row.solution.begin(), row.solution.end()});
    game.expectOpens(row.sound, row.target);
  }
}

// The screen shows each arrow the way its key points, whatever the key's number: room 18's
// key 2 points down.
TEST(ArrowSequence, TheScreenShowsTheArrowsAsTheirKeysPoint) {
  const struct {
    const ArrowRow& row;
    std::vector<int> keys;
    std::string_view shows;
  } cases[] = {
      {kArrowRows[0], {4, 2, 3, 1, 1}, "←→↓↑↑"},
      {kArrowRows[1], {2, 1, 2, 2}, "↓↑↓↓"},
  };
  for (const auto& c : cases) {
    PuzzleGame game(arrowLock(c.row));
    tapArrows(game, c.keys);
    EXPECT_EQ(screen(game), "value arrtxt_" + std::string(c.row.room) + " " + std::string(c.shows));
  }
}

// The check compares the whole list, its length included, so neither a longer entry nor a
// beginning of the solution passes. Unlike the order buttons' count, the entry is dropped on a
// refusal.
TEST(ArrowSequence, ARefusedSequenceIsEmptiedAndTheSolutionThenOpens) {
  const std::vector<int> refused[] = {
      {1, 2, 4, 1, 1, 2, 4, 3, 1},  // begins with the solution
      {1, 2, 4, 1, 1, 2, 4},        // a beginning of it
      {1, 2, 4, 1, 1, 2, 4, 4},     // the last arrow wrong
      {},
  };
  for (const std::vector<int>& entry : refused) {
    PuzzleGame game(arrowLock(kArrowRows[0]));
    tapArrows(game, entry);
    game.expectRefuses();
    EXPECT_EQ(game.ask("value x_13"), "value x_13");
    EXPECT_EQ(screen(game), "value arrtxt_13");
    // If the refused arrows were still in the list, these would be added behind them and the lock
    // would stay shut.
    tapArrows(game, {kArrowRows[0].solution.begin(), kArrowRows[0].solution.end()});
    game.expectOpens("Opendrwr", 223);
  }
}

TEST(ArrowSequence, TheSequenceHasNoLengthLimitAndSurvivesTheSuccess) {
  PuzzleGame game(arrowLock(kArrowRows[1]));
  tapArrows(game, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  EXPECT_EQ(game.ask("value x_18"), "value x_18 2,2,2,2,2,2,2,2,2,2,2,2");
  EXPECT_EQ(screen(game), "value arrtxt_18 ↓↓↓↓↓↓↓↓↓↓↓↓");
  // Refuses the twelve arrows and empties the list, so the four tapped next stand alone. The
  // second enter opens the lock and leaves them in the list.
  game.run("tap s18_enter1");
  tapArrows(game, {1, 1, 2, 2});
  game.run("tap s18_enter1");
  EXPECT_EQ(game.ask("value x_18"), "value x_18 1,1,2,2");
}

// --- colour cells ---

struct ColourRow {
  std::string_view room;
  int scene;
  FixedList<std::uint32_t, 8> cycle;
  FixedList<std::uint32_t, 9> solution;
  // Tap n shows the nth colour of the cycle, so room 11's second cell, which needs the fifth
  // colour, takes 5 taps.
  std::vector<int> taps;  // from a fresh showing, per cell
  std::string_view sound;
  std::string_view hide;
  int target;
};

// clang-format off
const std::vector<ColourRow> kColourRows{
    {"11", 194, {colRed, colPink, colBlue, colYellow, colGreen}, {colRed, colGreen, colBlue}, {1, 5, 3}, "Openbox", "tank3", 192},
    {"12", 212, {colRed, colPink2, colBlue, colYellow, colGreen}, {colYellow, colBlue, colPink2}, {4, 3, 2}, "Openbox", "", 210},
    {"15", 274, {colRed, colWhite, colCyan, colYellow, colGreen}, {colYellow, colRed, colCyan}, {4, 1, 3}, "Openbox", "", 272},
    {"16", 300, {colRed, colWhite, colBlue, colYellow, colGreen}, {colBlue, colYellow, colRed}, {3, 4, 1}, "Opendrwr", "", 298},
    {"17", 310, {colRed, colPink, colCyan, colYellow, colGreen}, {colCyan, colRed, colYellow, colPink}, {3, 1, 4, 2}, "Opendrwr", "guitar", 308},
};
// clang-format on

std::unique_ptr<PuzzleRoom> colourLock(const ColourRow& row) {
  auto room = std::make_unique<PuzzleRoom>(PuzzleRoom::Lock{
      .room = row.room, .scene = row.scene, .target = row.target, .kind = "col", .hide = row.hide});
  // The solution's length sets the number of cells: room 17 has four and the others three. No tint
  // is given, so a cell has none until its first tap.
  for (int k = 1; k <= static_cast<int>(row.solution.size()); ++k) {
    room->add({.name = room->widget("col", k),
               .at = PuzzleRoom::place(k, 300),
               .tap = colBtn_fnc1{.cycle = row.cycle}});
  }
  room->check(checkCol_fnc1{
      .solution = row.solution, .sound = row.sound, .hide = row.hide, .scene = row.target});
  return room;
}

TEST(ColourCells, EveryColourLockInUseOpensWithItsSolution) {
  for (const ColourRow& row : kColourRows) {
    SCOPED_TRACE("room " + std::string(row.room));
    PuzzleGame game(colourLock(row));
    // Cells not yet tapped show their drawn colour, which belongs to no cycle.
    game.expectRefuses();
    for (int k = 1; k <= static_cast<int>(row.taps.size()); ++k)
      game.run(taps(game.room().widget("col", k), row.taps[k - 1]));
    game.expectOpens(row.sound, row.target);
  }
}

TEST(ColourCells, ACellStartsTheCycleAndComesBackEveryFiveTaps) {
  const ColourRow& row = kColourRows[0];
  PuzzleGame game(colourLock(row));
  // A reference to the live cell: it follows the taps, and a tint written through it is what the
  // next tap starts from.
  DisplayObject& cell = game.widget("col", 1);
  EXPECT_FALSE(cell.tint.has_value());
  EXPECT_EQ(game.run("tap s11_col1"), "sound sndLock\n");
  // One tap has been made already, so the cell is at the first colour when tap is 0, and again
  // when it is 5 and 10.
  for (int tap = 0; tap < 11; ++tap) {
    EXPECT_EQ(cell.tint, row.cycle[tap % 5]) << tap;
    game.run("tap s11_col1");
  }
  // A colour the cycle lacks starts it again.
  cell.tint = colWhite;
  game.run("tap s11_col1");
  EXPECT_EQ(cell.tint, colRed);
}

TEST(ColourCells, TheCheckComparesAllTwentyFourBits) {
  PuzzleGame game(colourLock(kColourRows[0]));
  game.run(taps("s11_col1", 1) + taps("s11_col2", 5) + taps("s11_col3", 3));
  // One off in the lowest bit is enough for a refusal. Putting the right value back opens the lock
  // without new taps, so a refusal leaves the cells as they are.
  game.widget("col", 2).tint = colGreen + 1;
  game.expectRefuses();
  game.widget("col", 2).tint = colGreen;
  game.expectOpens("Openbox", 192);
}

}  // namespace
