/*
 * Plays the tutorial that level 1 opens, from its first step to the save that opens level 2. The
 * tour is one clip with 16 states, and a test moves through it by tapping the button of the
 * present state. Along the way the tests check that the tour leaves room 01's flags and items
 * alone, and how the lit item slot behaves when the player leaves and returns. The pointers of the
 * tour are also compared with the hotspots in room 01's own data.
 */
#include "progress/tutorial.h"

#include <gtest/gtest.h>

#include "rooms/rooms.h"
#include "shell/stage_tree.h"
#include "support/test_game.h"

namespace {

class Tutorial : public ::testing::Test {
 protected:
  // Every test begins at step 1 of the tutorial, reached through the menus as a player would.
  Tutorial() { game.run("tap play_btn\ntap selectlvl_btn1"); }
  // The button that moves on from each step to the next.
  static constexpr const char* kButtons[] = {"tut_btn0",  "tut_yes",   "tut_btn2",   "tut_btn4",
                                             "tut_btn5",  "tut_btn6",  "tut_btn7",   "tut_btn8",
                                             "tut_btn10", "tut_btn11", "tut_btn11b", "tut_btn12",
                                             "tut_btn13", "tut_btn14", "tut_btn15"};
  // Taps its way forward to the given step. It cannot go back: a step already reached or passed
  // makes it do nothing.
  void stepTo(int state) {
    while (step() < state) {
      const int from = step();
      // Steps count from 1 and the array from 0, so step 2 taps kButtons[1], "tut_yes".
      game.run(std::string("tap ") + kButtons[from - 1]);
      // Without this way out, a button that does not move on would keep the loop running for ever.
      if (step() == from) {
        ADD_FAILURE() << kButtons[from - 1] << " did not move on from step " << from;
        return;
      }
    }
  }
  // Works only while the tutorial is on the stage, as the clip found there is used without a
  // check.
  int step() { return game.stage().object("tut_mc")->state; }
  TestGame game;
};

TEST_F(Tutorial, PlaysOnlyWhatItsStepsSay) {
  struct Step {
    const char* button;
    const char* printed;
    const char* highlight;
  };
  // One row for each step in order, with the lines the tap prints and the highlight after it. The
  // last button has no next step: it saves level 2 as open, flushes the store and goes to scene
  // 28.
  const Step steps[] = {
      {"tut_btn0", "", "highlight -"},
      {"tut_yes", "sound sndBtn\n", "highlight -"},
      {"tut_btn2", "", "highlight -"},
      {"tut_btn4", "sound sndGetitem\n", "highlight -"},
      {"tut_btn5", "", "highlight -"},
      {"tut_btn6", "", "highlight -"},
      {"tut_btn7", "sound sndGetitem\n", "highlight -"},
      {"tut_btn8", "", "highlight 2"},
      {"tut_btn10", "", "highlight 1"},
      {"tut_btn11", "sound sndCrash\n", "highlight -"},
      {"tut_btn11b", "sound sndGetitem\n", "highlight -"},
      {"tut_btn12", "", "highlight -"},
      {"tut_btn13", "", "highlight -"},
      {"tut_btn14", "", "highlight 3"},
      {"tut_btn15", "sound sndOpendoor\n", "highlight -"},
      {"tut_btn19", "sound sndGetitem\nsave level02 true\nflush\nscene 28\n", "highlight -"},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(game.run(std::string("tap ") + s.button), s.printed) << s.button;
    EXPECT_EQ(game.ask("highlight"), s.highlight) << s.button;
  }
  // Level 1 counts as done, and nothing else changed: no room flag, no item, nothing selected.
  EXPECT_EQ(game.ask("store"), "store level02=true");
  for (const std::string& flag : game.stage().state().roomFlags())
    EXPECT_FALSE(game.stage().state().flag(flag)) << flag;
  EXPECT_EQ(game.ask("items"), "items");
}

TEST_F(Tutorial, DecliningPlaysRoom01WithoutOpeningLevel2) {
  // Step 2 is where the tour is accepted or declined.
  stepTo(2);
  EXPECT_EQ(game.run("tap tut_no"), "sound sndBtn\nscene 20\n");
  EXPECT_EQ(game.ask("flag testLevel02"), "flag testLevel02 false");
  // The bare word "store" means that nothing has been saved.
  EXPECT_EQ(game.ask("store"), "store");
}

TEST_F(Tutorial, PicturesOfRoom01DoNothing) {
  // The box on the floor, and the hammer in the bar.
  EXPECT_EQ(game.run("tapat 155 565"), "miss\n");
  stepTo(5);
  // A miss means that nothing at that point takes a tap. The hammer's button gives an error
  // instead, because no such object is shown.
  EXPECT_EQ(game.run("tapat 1220 136\ntap s01_hammer"), "miss\nerror: s01_hammer is not shown\n");
  EXPECT_EQ(step(), 5);
  EXPECT_EQ(game.ask("flag hammer_pos_01"), "flag hammer_pos_01 false");
  EXPECT_EQ(game.ask("items"), "items");
}

TEST_F(Tutorial, LeavingMidwayKeepsItsHighlightUntilALevelStarts) {
  // Eight taps lead to step 9, the last of them on tut_btn8, which lights slot 2.
  stepTo(9);
  EXPECT_EQ(game.ask("highlight"), "highlight 2");
  game.run("tap menu_btn");
  EXPECT_EQ(game.ask("highlight"), "highlight 2");
  game.run("tap play_btn\ntap selectlvl_btn12");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
}

TEST_F(Tutorial, ComingBackStartsWithNoSlotLit) {
  // A room played once makes Resume active; level 1 again, then back to the tutorial by it.
  game.run("tap menu_btn\ntap play_btn\ntap selectlvl_btn12\ntap menu_btn");
  game.run("tap play_btn\ntap selectlvl_btn1");
  stepTo(9);
  game.run("tap menu_btn\ntap resume_btn");
  // Resuming starts the tour over, although it was left at step 9 with slot 2 lit.
  ASSERT_EQ(step(), 1);
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  stepTo(2);
  game.run("tap tut_no");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
}

// Each pointer lies over what a player of room 01 taps at that point, so the tour teaches the
// room's real places.
TEST_F(Tutorial, PointersLieOverRoom01sOwnHotspots) {
  // Pairs a button of the tour with the object of room 01 it stands for. Buttons missing from the
  // list, such as tut_btn8, are not compared.
  const std::pair<const char*, const char*> pointsAt[] = {
      {"tut_btn2", "s01_goright"},   {"tut_btn4", "s01_gethammer"}, {"tut_btn5", "s01_back1"},
      {"tut_btn6", "s01_goleft"},    {"tut_btn7", "s01_getbox"},    {"tut_btn11", "s01_usehammer"},
      {"tut_btn11b", "s01_getkey2"}, {"tut_btn12", "s01_back1"},    {"tut_btn13", "s01_godoor"},
      {"tut_btn15", "s01_opendoor"}, {"tut_btn19", "s01_endlevel"},
  };
  // Searches the scenes first and then the close-ups, and returns the first object of that name.
  // The pointer leads into the room's own data; null means that the name is unknown, which the
  // caller asserts against.
  auto hotspot = [](std::string_view name) -> const ObjectDef* {
    for (const std::vector<StateDef>* states : {&room01().scenes, &room01().closeUps}) {
      for (const StateDef& state : *states) {
        for (const ObjectDef& object : state.objects) {
          if (object.name == name) return &object;
        }
      }
    }
    return nullptr;
  };
  for (int state = 1; state <= 16; ++state) {
    ASSERT_EQ(step(), state);
    for (const auto& [pointer, name] : pointsAt) {
      // Finds the pointers of the present step; the others are not shown and are passed over.
      const DisplayObject* shown = stage::findShown(game.stage().root(), pointer);
      if (!shown) continue;
      const ObjectDef* real = hotspot(name);
      ASSERT_TRUE(real) << name;
      // The whole rectangle has to be equal. Overlapping is not enough.
      EXPECT_EQ(shown->rect, real->at) << pointer << " and " << name;
    }
    // kButtons has 15 entries, which lead as far as step 16, so there is no further step to take
    // from there.
    if (state < 16) stepTo(state + 1);
  }
}

TEST_F(Tutorial, ChoosingLevel1AgainStartsFromTheFirstStep) {
  stepTo(16);
  // Finishes the tour and chooses level 1 again. The clip must stand at step 1, not at the step 16
  // where it was left.
  game.run("tap tut_btn19\ntap menu_btn\ntap play_btn\ntap selectlvl_btn1");
  EXPECT_EQ(game.ask("scene"), "scene 19 tut");
  EXPECT_EQ(step(), 1);
  EXPECT_EQ(game.ask("flag itut"), "flag itut true");
}

}  // namespace
