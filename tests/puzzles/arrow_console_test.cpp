/*
 * Tests an arrow console on a small room made for the purpose. The clip has three states: a play
 * button, the arrows with their display, and the solved picture. Arrow taps append numbers to the
 * list x_15, enter compares that list with the solution, and success sets the flag iarr_15. The
 * list is emptied on entering the arrows, while the flag lasts, and this difference decides what
 * remains when the close-up is closed and opened again.
 */
#include "puzzles/arrow_console.h"

#include <gtest/gtest.h>

#include "content/handler.h"
#include "rooms/data_check.h"
#include "shell/stage_tree.h"
#include "support/test_game.h"

namespace {

// Room 15's console as its room lays it out: the arrows form a cross over the display, with
// enter and reset below it.
// clang-format off
const StateDef kPlay{
    .number = 1, .look = "console-off",
    .objects = {{.name = "s15_play", .at = {480, 300, 200, 200}, .look = "play", .tap = f15_play{}}},
    .entry = {EnterStateIf{.flag = "iarr_15", .state = 3}}};
// The arrows are numbered clockwise from the top, so the solution 2, 1, 4, 3, 4 reads right, up,
// left, down, left. The entry action empties the list whenever this state is entered, so no part
// of an earlier attempt is carried over.
const StateDef kArrows{
    .number = 2, .look = "console-on",
    .objects = {{.name = "arrtxt_15", .kind = ObjectKind::kText, .at = {330, 170, 500, 70}, .look = "console-text"},
                {.name = "s15_arr1", .at = {530, 260, 100, 100}, .look = "arrow-up", .tap = arrBtn_fnc15{}},
                {.name = "s15_arr2", .at = {640, 370, 100, 100}, .look = "arrow-right", .tap = arrBtn_fnc15{}},
                {.name = "s15_arr3", .at = {530, 480, 100, 100}, .look = "arrow-down", .tap = arrBtn_fnc15{}},
                {.name = "s15_arr4", .at = {420, 370, 100, 100}, .look = "arrow-left", .tap = arrBtn_fnc15{}},
                {.name = "s15_enter3", .at = {780, 480, 140, 100}, .look = "enter", .tap = checkArr_fnc15{.solution = {2, 1, 4, 3, 4}}},
                {.name = "s15_rst", .at = {240, 480, 140, 100}, .look = "reset", .tap = rstArr_fnc15{}}},
    .entry = {EmptyList{.name = "x_15"}}};
// Has no arrows, enter or reset, so a solved console offers nothing that could change its entry.
const StateDef kSolved{
    .number = 3, .look = "console-solved",
    .objects = {{.name = "s15_exit", .at = {780, 480, 140, 100}, .look = "exit", .tap = f15_exit{}}}};
// The states stand in the order of their numbers. A reopened clip begins at the first, whose entry
// action goes straight on to state 3 if the flag is set.
const ClipDef kConsole{.states = {&kPlay, &kArrows, &kSolved}};

// Built on the first call and kept until the program ends, so its address can be handed to the
// game's content.
const Room& consoleRoom() {
  static const Room room{
      .code = "15",
      .items = {{.name = "ps", .slot = 6, .closeUp = true}},
      .flags = {"iarr_15"},
      .scenes = {{.number = 270, .label = "O",
                  .objects = {{.name = "s15_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}},
                  .entry = {RoomEntry{}}}},
      .closeUps = {{.number = 98, .label = "ps_15",
                    .objects = {{.name = "s15_psmc", .kind = ObjectKind::kClip, .at = layout::kCloseUp, .clip = &kConsole}}}},
  };
  return room;
}
// clang-format on

class ArrowConsole : public ::testing::Test {
 protected:
  // Problems that checkRoom finds in the data count as failures, so a slip in the tables above is
  // named as such. Nothing in this room hands out the item, so its button is made visible by hand
  // before the tap that opens the close-up.
  ArrowConsole() : game(contentWith({&consoleRoom()})) {
    for (const std::string& problem : checkRoom(consoleRoom()))
      ADD_FAILURE() << problem;
    game.run("goto 270");
    game.stage().itemButton("s15_ps")->visible = true;
    game.run("tap s15_ps");
  }
  // Looks the clip up afresh at every call. The close-up has to be open, because the result is
  // used without a check.
  int state() { return stage::findShown(game.stage().root(), "s15_psmc")->state; }
  std::string display() { return stage::findShown(game.stage().root(), "arrtxt_15")->text; }
  // Sends all taps as one script, one to a line, and returns everything they print. An empty list
  // sends nothing.
  std::string arrows(const std::vector<int>& numbers) {
    std::string lines;
    for (int k : numbers)
      lines += "tap s15_arr" + std::to_string(k) + "\n";
    return game.run(lines);
  }
  TestGame game;
};

TEST_F(ArrowConsole, PlayOpensTheArrowsWithAnEmptyEntry) {
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(game.run("tap s15_play"), "sound sndBeepreset\n");
  EXPECT_EQ(state(), 2);
  EXPECT_EQ(game.ask("value x_15"), "value x_15");
  EXPECT_EQ(display(), "");
  EXPECT_EQ(arrows({2}), "sound sndLock\nsound sndBeep\n");
  arrows({1, 4, 3});
  // The list holds the numbers and the display their pictures: 2,1,4,3 is shown as right, up,
  // left, down.
  EXPECT_EQ(game.ask("value x_15"), "value x_15 2,1,4,3");
  EXPECT_EQ(display(), "→↑←↓");
}

TEST_F(ArrowConsole, AWrongEntryOnlyStartsItOver) {
  const std::vector<int> wrong[] = {
      {2, 1, 4, 3},        // too short
      {2, 1, 4, 3, 4, 1},  // begins with the solution, but longer
      {2, 1, 4, 3, 3},     // the last arrow wrong
      {},
  };
  game.run("tap s15_play");
  // Every entry starts from the empty list that the refusal before it left behind, so the loop
  // also proves that a refusal clears it.
  for (const std::vector<int>& entry : wrong) {
    arrows(entry);
    EXPECT_EQ(game.run("tap s15_enter3"), "sound sndLock\nsound sndBeep\n");
    EXPECT_EQ(game.ask("value x_15"), "value x_15");
    EXPECT_EQ(display(), "");
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(game.stage().state().flag("iarr_15"));
  }
  arrows({3, 3});
  // Reset makes the same sounds as a refused entry, so the display has to show that it worked.
  EXPECT_EQ(game.run("tap s15_rst"), "sound sndLock\nsound sndBeep\n");
  EXPECT_EQ(display(), "");
  arrows({2, 1, 4, 3, 4});
  EXPECT_EQ(display(), "→↑←↓←");
  // The second sound is what sets success apart from a refusal: Beepreset instead of Beep.
  EXPECT_EQ(game.run("tap s15_enter3"), "sound sndLock\nsound sndBeepreset\n");
  EXPECT_TRUE(game.stage().state().flag("iarr_15"));
  EXPECT_EQ(state(), 3);
}

TEST_F(ArrowConsole, ClosingTheCloseUpLosesAPartialEntry) {
  game.run("tap s15_play");
  arrows({2, 1});
  game.run("tap close1_btn\ntap s15_ps\ntap s15_ps");
  // The clip was left in state 2 but begins again at 1, and entering the arrows once more empties
  // the list.
  EXPECT_EQ(state(), 1);
  game.run("tap s15_play");
  EXPECT_EQ(game.ask("value x_15"), "value x_15");
  EXPECT_EQ(display(), "");
}

TEST_F(ArrowConsole, ASolvedConsoleStaysSolved) {
  game.run("tap s15_play");
  arrows({2, 1, 4, 3, 4});
  game.run("tap s15_enter3");
  EXPECT_EQ(game.run("tap s15_exit"), "sound sndBeep\n");
  // Exit makes its sound but leaves the clip in the solved state.
  EXPECT_EQ(state(), 3);
  game.run("tap close1_btn\ntap s15_ps\ntap s15_ps");
  // The reopened clip passes through state 1, whose entry action finds the flag set and moves on.
  EXPECT_EQ(state(), 3);
  EXPECT_EQ(game.ask("items"), "items s15_ps@6");
}

}  // namespace
