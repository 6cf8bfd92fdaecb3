#include "puzzles/arrow_console.h"

#include <gtest/gtest.h>

#include "rooms/data_check.h"
#include "shell/stage_tree.h"
#include "support/test_game.h"

namespace {

// clang-format off
const Room& consoleRoom() {
  static const Room room{
      .code = "15",
      .items = {{.name = "ps", .slot = 6, .closeUp = true}},
      .flags = {"iarr_15"},
      .scenes = {{.number = 270, .label = "O",
                  .objects = {{.name = "s15_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}},
                  .entry = {RoomEntry{}}}},
      .closeUps = {{.number = 98, .label = "ps_15",
                    .objects = {{.name = "s15_psmc", .kind = ObjectKind::kClip, .at = layout::kCloseUp, .clip = &arrowConsole()}}}},
  };
  return room;
}
// clang-format on

class ArrowConsole : public ::testing::Test {
 protected:
  ArrowConsole() : game(contentWith({&consoleRoom()})) {
    for (const std::string& problem : checkRoom(consoleRoom()))
      ADD_FAILURE() << problem;
    game.run("goto 270");
    game.stage().itemButton("s15_ps")->visible = true;
    game.run("tap s15_ps");
  }
  int state() { return stage::findShown(game.stage().root(), "s15_psmc")->state; }
  std::string display() { return stage::findShown(game.stage().root(), "arrtxt_15")->text; }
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
  for (const std::vector<int>& entry : wrong) {
    arrows(entry);
    EXPECT_EQ(game.run("tap s15_enter3"), "sound sndLock\nsound sndBeep\n");
    EXPECT_EQ(game.ask("value x_15"), "value x_15");
    EXPECT_EQ(display(), "");
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(game.stage().state().flag("iarr_15"));
  }
  arrows({3, 3});
  EXPECT_EQ(game.run("tap s15_rst"), "sound sndLock\nsound sndBeep\n");
  EXPECT_EQ(display(), "");
  arrows({2, 1, 4, 3, 4});
  EXPECT_EQ(display(), "→↑←↓←");
  EXPECT_EQ(game.run("tap s15_enter3"), "sound sndLock\nsound sndBeepreset\n");
  EXPECT_TRUE(game.stage().state().flag("iarr_15"));
  EXPECT_EQ(state(), 3);
}

TEST_F(ArrowConsole, ClosingTheCloseUpLosesAPartialEntry) {
  game.run("tap s15_play");
  arrows({2, 1});
  game.run("tap close1_btn\ntap s15_ps\ntap s15_ps");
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
  EXPECT_EQ(state(), 3);
  game.run("tap close1_btn\ntap s15_ps\ntap s15_ps");
  EXPECT_EQ(state(), 3);
  EXPECT_EQ(game.ask("items"), "items s15_ps@6");
}

}  // namespace
