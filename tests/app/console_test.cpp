#include <gtest/gtest.h>

#include "shell/timer_queue.h"
#include "support/test_game.h"

namespace {

TEST(Console, TapsOnlyWhatAPlayerCouldTap) {
  TestGame game;
  game.run("goto A");
  EXPECT_EQ(game.run("tap s01_gethammer"), "error: s01_gethammer is not shown\n");
  EXPECT_EQ(game.run("tap s01_msk1"), "error: s01_msk1 is not shown\n");  // a picture
  EXPECT_EQ(game.run("tap nothing_here"), "error: nothing_here is not shown\n");
  game.stage().itemButton("s01_box")->visible = true;
  game.run("tap s01_box");
  // The close-up covers the view: its hotspot or its backdrop takes the taps.
  EXPECT_EQ(game.run("tap s01_godoor"), "error: s01_godoor is covered by s01_usehammer\n");
  EXPECT_EQ(game.run("tap s01_goleft"), "error: s01_goleft is covered by examine_mc\n");
  EXPECT_EQ(game.run("tapat 100 400"), "");
  EXPECT_EQ(game.run("goto 1000\ngoto Z\nwait x\nfly"),
            "error: no scene 1000\nerror: no scene labelled Z\nerror: wait takes a number of "
            "milliseconds from 0 to 9e18\nerror: unknown command fly\n");
}

// A time or a scene number that is no finite number in range is refused, and the clock goes on.
TEST(Console, RefusesWaitsAndScenesOutOfRange) {
  const std::string refusedWait = "error: wait takes a number of milliseconds from 0 to 9e18\n";
  const struct {
    const char* line;
    std::string error;
  } cases[] = {
      {"wait 1e19", refusedWait},
      {"wait inf", refusedWait},
      {"wait nan", refusedWait},
      {"wait -1", refusedWait},
      {"wait -nan", refusedWait},
      {"goto nan", "error: no scene labelled nan\n"},
      {"goto inf", "error: no scene labelled inf\n"},
      {"goto 1e300", "error: no scene 1e300\n"},
      {"goto 2.5", "error: no scene 2.5\n"},
      {"goto 0", "error: no scene 0\n"},
  };
  for (const auto& c : cases) {
    // As the first command, while the loading screen waits for its time.
    std::ostringstream out;
    MemoryStore memory;
    LoggedStore store(out, memory);
    HeadlessPlatform platform(out, store, 1);
    GameStage stage(gameContent(), platform.platform());
    Console console(stage, out);
    stage.start();
    out.str("");
    console.runLine(c.line);
    EXPECT_EQ(out.str(), c.error) << c.line;
    console.runLine("wait 3000");
    console.runLine("expect scene 5 mm");
    EXPECT_EQ(out.str(), c.error + "sound sndMusic\nscene 5\n") << c.line;
  }
}

// The clock stops at its end instead of wrapping, and the game still answers taps there.
TEST(Console, TheClockStopsAtItsEnd) {
  TestGame game;
  EXPECT_EQ(game.run("wait 9e18\nwait 9e18"), "");
  EXPECT_EQ(game.stage().timers().now(), TimerQueue::kEndOfTime);
  EXPECT_EQ(game.run("tap play_btn\nexpect scene 9 lvls"), "sound sndBtn\nscene 9\n");
}

TEST(Console, MissesWhereNothingTakesTaps) {
  TestGame game;
  EXPECT_EQ(game.run("tapat 5 700"), "miss\n");
}

TEST(Console, ExpectComparesWholeLines) {
  TestGame game;
  EXPECT_EQ(game.run("expect scene 5 mm\nexpect volume 0.6"), "");
  EXPECT_EQ(game.run("expect flag itut true"),
            "expect failed: wanted \"flag itut true\", got \"flag itut false\"\n");
}

TEST(Console, ObjectsAnswerEveryField) {
  TestGame game;
  game.run("goto A");
  EXPECT_EQ(game.ask("object s01_godoor"),
            "object s01_godoor shown=true tappable=true opacity=1 rotation=0 y=150 height=440 "
            "tint=- text=\"\" state=1");
  EXPECT_EQ(game.ask("value currentLevel"), "value currentLevel A");
  EXPECT_EQ(game.ask("value videoLink"), "value videoLink level01");
}

}  // namespace
