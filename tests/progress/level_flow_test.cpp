/*
 * Checks how levels follow one another: which one opens and is saved when a room is finished,
 * where resume leads, and what choosing a level resets. Most tests drive the real menus by taps,
 * and finishLevelOf() skips a room's puzzles by running an exit handler directly. Progress shows
 * up in two places, the flags of the running stage and the store that outlives it, and the tests
 * tell them apart.
 */
#include "progress/level_flow.h"

#include <gtest/gtest.h>

#include "support/fixture_room.h"
#include "support/test_game.h"

namespace {

// Leaves the room labelled `label` through its exit, wherever the player is in it.
std::string finishLevelOf(TestGame& game, const std::string& label) {
  static const Handler kExit{endLevel_fnc{}};
  game.run("goto " + label);
  return game.runHandler(kExit, "s00_endlevel");
}

// Adds up the flags as 0 or 1. The tests expect 1, since entering a level must clear the flag of
// the one before.
int levelFlagsSet(TestGame& game) {
  int set = 0;
  for (int n = 1; n <= 20; ++n)
    set += game.stage().state().flag(names::levelFlag(n));
  return set;
}

TEST(LevelFlow, CompletingALevelOpensSavesAndEntersTheNext) {
  struct Case {
    const char* label;
    const char* printed;
    const char* stored;
  };
  const Case cases[] = {
      {"B", "save level03 true\nflush\nscene 41\n", "store level03=true"},  // level 2 to 3
      {"C", "save level04 true\nflush\nscene 16\n", "store level04=true"},  // the rate screen
      {"M", "save level12 true\nflush\nscene 304\n",
       "store level12=true"},        // open, and saved again
      {"P", "scene 12\n", "store"},  // level 20: the end
  };
  for (const Case& c : cases) {
    // A new game for each case, so the store holds only what this level wrote.
    TestGame game;
    EXPECT_EQ(finishLevelOf(game, c.label), c.printed) << c.label;
    EXPECT_EQ(game.ask("store"), c.stored) << c.label;
  }
}

TEST(LevelFlow, AfterTheLastLevelResumeReentersItsRoom) {
  TestGame game;
  finishLevelOf(game, "P");
  EXPECT_EQ(game.ask("flag ilvl20"), "flag ilvl20 true");
  // Scene 290 is the entry view of room P, so the end screen has not replaced the room as the
  // place to resume.
  EXPECT_EQ(game.run("tap menu_btn\ntap resume_btn"),
            "sound sndBtn\nscene 5\nsound sndBtn\nscene 290\n");
}

TEST(LevelFlow, PlayingLevel12FirstOpensLevel13Only) {
  TestGame game;
  game.run("tap play_btn\ntap selectlvl_btn12");
  finishLevelOf(game, "Q");
  EXPECT_EQ(game.ask("store"), "store level13=true");
  // Level 12 can be chosen in a new game, so it is left out here; finishing it must not open the
  // levels skipped on the way.
  for (int n = 2; n <= 11; ++n)
    EXPECT_FALSE(game.stage().state().flag(names::openFlag(n))) << n;
  EXPECT_EQ(game.run("goto lvls\n? object blevel_btn13"),
            "scene 9\nobject blevel_btn13 shown=false tappable=true opacity=1 rotation=0 y=384 "
            "height=106 tint=- text=\"13\" state=1\n");
}

// Every level-select button from 2 to 20 leads to the entry view of the room carrying the
// level's letter of the play order (level 1 is the tutorial's; tutorial_test).
TEST(LevelFlow, EveryLevelIsPlayedInTheRoomOfItsLetter) {
  const char* const entryScenes[] = {"scene 28 B",  "scene 41 C",  "scene 102 F", "scene 80 E",
                                     "scene 116 G", "scene 185 K", "scene 170 J", "scene 60 D",
                                     "scene 135 H", "scene 220 M", "scene 304 Q", "scene 239 N",
                                     "scene 270 O", "scene 346 S", "scene 153 I", "scene 367 T",
                                     "scene 329 R", "scene 203 L", "scene 290 P"};
  TestGame game;
  openAllLevels(game.stage());
  for (int level = 2; level <= 20; ++level) {
    const std::string number = std::to_string(level);
    // The table starts at level 2 and kLvlOrder at level 1, hence the different offsets: level 12
    // reads entryScenes[10], "scene 304 Q", and kLvlOrder[11], which must be Q.
    const std::string& scene = entryScenes[level - 2];
    game.run("goto lvls\ntap selectlvl_btn" + number);
    EXPECT_EQ(game.ask("scene"), scene) << number;
    EXPECT_EQ(scene.substr(scene.size() - 1), GameStage::kLvlOrder[level - 1]) << number;
    EXPECT_EQ(game.ask("value lvl_txt"), "value lvl_txt " + number);
    EXPECT_EQ(game.ask("flag " + names::levelFlag(level)),
              "flag " + names::levelFlag(level) + " true");
    // The same game runs through all the levels, so a flag left over from the previous one would
    // make this 2.
    EXPECT_EQ(levelFlagsSet(game), 1) << number;
  }
}

TEST(LevelFlow, ChoosingTheLevelInProgressRestartsItWhileResumeKeepsIt) {
  TestGame game(contentWith({&fixtureRoom()}));
  game.stage().state().setFlag("testLevel02", true);
  game.run("tap play_btn\ntap selectlvl_btn2\ntap s02_getpin");
  EXPECT_EQ(game.ask("items"), "items s02_pin@5");

  EXPECT_EQ(game.run("tap menu_btn\ntap resume_btn\n? items"),
            "sound sndBtn\nscene 5\nsound sndBtn\nscene 28\nitems s02_pin@5\n");
  game.run("tap menu_btn\ntap play_btn\ntap selectlvl_btn2");
  // The restart empties the bar and also clears the flag set by taking the pin.
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.ask("flag pin_pos_02"), "flag pin_pos_02 false");
}

TEST(LevelFlow, ReturningToTheEntryViewKeepsTheLevel) {
  TestGame game;
  game.run("goto A\ntap s01_goright\ntap s01_back1");
  EXPECT_EQ(game.ask("value currentLevel"), "value currentLevel A");
  EXPECT_EQ(game.ask("value lvl_txt"), "value lvl_txt 1");
  EXPECT_EQ(game.ask("flag iplayed"), "flag iplayed true");
  EXPECT_EQ(levelFlagsSet(game), 1);
}

TEST(LevelFlow, ResumeLeadsBackToTheTutorialUntilARoomIsEntered) {
  TestGame game;
  // Level 12 is entered first to give resume an older room to go back to; it must still lead to
  // the tutorial's scene 19 and not to room Q.
  game.run("tap play_btn\ntap selectlvl_btn12\ntap menu_btn\ntap play_btn\ntap selectlvl_btn1");
  game.run("tap tut_btn0\ntap menu_btn");
  EXPECT_EQ(game.run("tap resume_btn\n? object tut_mc"),
            "sound sndBtn\nscene 19\nobject tut_mc shown=true tappable=false opacity=1 "
            "rotation=0 y=0 height=720 tint=- text=\"\" state=1\n");
  // Once tut_no has led into room A, resume goes to its entry view, scene 20.
  game.run("tap tut_btn0\ntap tut_no\ntap menu_btn");
  EXPECT_EQ(game.run("tap resume_btn"), "sound sndBtn\nscene 20\n");
}

TEST(LevelFlow, AllLevelsOpenForTheRunWritesNothing) {
  TestGame game;
  openAllLevels(game.stage());
  for (int n = 2; n <= 20; ++n)
    EXPECT_TRUE(game.stage().state().flag(names::openFlag(n))) << n;
  // Unlike a finished level, which is saved and flushed, these openings live only in the stage's
  // flags.
  EXPECT_TRUE(game.savedStore().load().empty());
}

}  // namespace
