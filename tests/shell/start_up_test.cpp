/*
 * Covers the time from start to menu, which tests of a single room skip. A game is built by hand
 * over a memory store filled beforehand, and the console's wait command moves its clock. The tests
 * check the loading animation, the saved sound and music switches, muting in the background, and
 * which levels are open.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/console.h"
#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "game/game_content.h"
#include "shell/game_stage.h"

namespace {

using Saved = std::vector<std::pair<std::string, std::string>>;

// A game started by hand, so the loading screen and the saved switches can be seen.
struct StartedGame {
  // The saved values must be in memory before stage.start(), since the first volume line already
  // depends on them.
  explicit StartedGame(const Saved& saved = {}) : store(out, memory), platform(out, store, 1) {
    for (const auto& [key, value] : saved)
      memory.set(key, value);
    stage.start();
  }
  // Returns everything printed since the start, not just this script's output, so a second call
  // repeats the earlier lines.
  std::string lines(std::string_view script) {
    std::istringstream in{std::string(script)};
    for (std::string line; std::getline(in, line);)
      console.runLine(line);
    return out.str();
  }
  // Members are built in this order, and each later one uses earlier ones: the store needs out and
  // memory, the platform needs the store, the stage needs the platform.
  std::ostringstream out;
  MemoryStore memory;
  LoggedStore store;
  HeadlessPlatform platform;
  GameStage stage{gameContent(), platform.platform()};
  Console console{stage, out};
};

TEST(StartUp, ShowsTheLoadingScreenForThreeSecondsThenTheMenuWithMusic) {
  StartedGame run;
  EXPECT_EQ(run.lines("wait 2999\n? scene"), "scene 1\nvolume 0.6\nscene 1 -\n");
  EXPECT_EQ(run.lines("wait 1"), "scene 1\nvolume 0.6\nscene 1 -\nsound sndMusic\nscene 5\n");
  // The loading tickers are gone with the loading screen: nothing is due any more.
  EXPECT_FALSE(run.stage.timers().nextDue().has_value());
}

TEST(StartUp, LoadingBarFillsInOneHundredSixtySixTicks) {
  StartedGame run;
  run.lines("wait 166");
  EXPECT_NEAR(run.stage.object("loadmsk_mc")->rect.w, 500, 1e-9);
  // 332 after 166 ms is 2 for each millisecond.
  EXPECT_EQ(run.stage.object("gear")->rotation, 332);
}

TEST(StartUp, SavedSwitchesHoldFromTheFirstSound) {
  StartedGame soundOff(Saved{{"isnd", "true"}});
  // A stored true means switched off: the music still starts, but at volume 0.
  EXPECT_EQ(soundOff.lines("wait 3000\n? volume"),
            "scene 1\nvolume 0\nsound sndMusic\nscene 5\nvolume 0\n");
  StartedGame musicOff(Saved{{"imsc", "true"}});
  EXPECT_EQ(musicOff.lines("wait 3000"),
            "scene 1\nvolume 0.6\nsound sndMusic\nstop sndMusic\nscene 5\n");
}

TEST(StartUp, BackgroundMutesAndForegroundRestoresOnlyWithSoundOn) {
  StartedGame on;
  EXPECT_EQ(on.lines("deactivate\nactivate"), "scene 1\nvolume 0.6\nvolume 0\nvolume 0.6\n");
  StartedGame off(Saved{{"isnd", "true"}});
  // The two volume lines come from the start and the query; deactivate and activate print none.
  EXPECT_EQ(off.lines("deactivate\nactivate\n? volume"), "scene 1\nvolume 0\nvolume 0\n");
}

TEST(StartUp, OpenLevelsOnAFirstStartAndFromTheStore) {
  StartedGame first;
  for (int level : {12, 15, 18}) {
    EXPECT_TRUE(first.stage.state().flag("testLevel" + std::to_string(level)));
  }
  EXPECT_FALSE(first.stage.state().flag("testLevel02"));
  StartedGame saved(Saved{{"level07", "true"}, {"level08", "false"}});
  EXPECT_TRUE(saved.stage.state().flag("testLevel07"));
  EXPECT_FALSE(saved.stage.state().flag("testLevel08"));
  // Saved levels add to the ones open from the start and do not replace them.
  EXPECT_TRUE(saved.stage.state().flag("testLevel12"));
}

}  // namespace
