#include <gtest/gtest.h>

#include "progress/level_flow.h"
#include "shell/stage_tree.h"
#include "support/fixture_room.h"
#include "support/room_test.h"

namespace {

// nail (slot 3) is plain, bag (slot 4) has a close-up.
class InventoryBar : public RoomTest {
 protected:
  InventoryBar() : RoomTest("B", contentWith({&fixtureRoom()})) {
    hold({"s02_nail", "s02_bag", "s02_key1"});
  }
};

TEST_F(InventoryBar, TappingAPlainItemTwiceSelectsThenDeselects) {
  EXPECT_EQ(game.run("tap s02_nail\n? highlight\n? flag nail_foc_02"),
            "highlight 3\nflag nail_foc_02 true\n");
  EXPECT_EQ(game.run("tap s02_nail\n? highlight\n? flag nail_foc_02"),
            "highlight -\nflag nail_foc_02 false\n");
}

TEST_F(InventoryBar, SelectingAnotherItemMovesTheHighlight) {
  game.run("tap s02_key1\ntap s02_nail");
  EXPECT_EQ(game.ask("highlight"), "highlight 3");
  EXPECT_EQ(game.ask("flag key1_foc_02"), "flag key1_foc_02 false");
}

TEST_F(InventoryBar, APlainItemLeavesTheCloseUpOpen) {
  EXPECT_EQ(game.run("tap s02_bag\ntap s02_nail"), "overlay 4\n");
  EXPECT_EQ(game.ask("flag bag_foc_02"), "flag bag_foc_02 false");
  EXPECT_EQ(game.ask("highlight"), "highlight 3");
  // Deselecting the plain item leaves it open too.
  EXPECT_EQ(game.run("tap s02_nail\n? overlay"), "overlay 4 bag_02\n");
}

TEST_F(InventoryBar, ItsOwnItemClosesTheCloseUpAndTheCloseButtonKeepsTheSelection) {
  EXPECT_EQ(game.run("tap s02_bag\ntap s02_bag"), "overlay 4\noverlay hidden\n");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  EXPECT_EQ(game.run("tap s02_bag\ntap close1_btn\n? highlight"),
            "overlay 4\noverlay hidden\nhighlight 4\n");
  EXPECT_EQ(game.run("tap s02_bag\n? overlay"), "overlay hidden\n");  // deselected, stays closed
  EXPECT_EQ(game.run("tap s02_bag"), "overlay 4\n");
}

TEST_F(InventoryBar, ACloseUpOpensAtItsLabelEveryTime) {
  EXPECT_EQ(game.run("tap s02_bag\ntap s02_nail\ntap s02_usenail"),
            "overlay 4\nsound sndWhip\noverlay 5\n");
  // Stepped back to the first view and closed: the new item opens at its own label.
  EXPECT_EQ(game.run("tap s02_xbag\ntap close1_btn\ntap s02_bag2"),
            "sound sndClosebox\noverlay 4\noverlay hidden\noverlay 5\n");
}

// The menus have no bar: what it holds is neither seen nor tapped there, and is all back, still
// selected, in the room.
TEST_F(InventoryBar, TheMenusHideTheBarAndItsStateSurvivesThem) {
  game.run("tap s02_nail\ntap menu_btn");
  EXPECT_EQ(game.ask("highlight"), "highlight 3");
  EXPECT_EQ(game.ask("items"), "items s02_key1@1 s02_nail@3 s02_bag@4");
  EXPECT_EQ(game.run("tap s02_bag"), "error: s02_bag is not shown\n");
  EXPECT_FALSE(stage::shown(game.stage().slot(3)));
  game.run("tap resume_btn");
  EXPECT_TRUE(stage::shown(game.stage().slot(3)));
  EXPECT_EQ(game.run("tap s02_bag\n? highlight"), "overlay 4\nhighlight 4\n");
}

// key2 is drawn bent while ihit_02 holds, however the flag comes and goes: each step follows
// the one before it.
TEST_F(InventoryBar, AnItemIsDrawnInTheFormItsFlagGivesIt) {
  struct Step {
    const char* what;
    const char* commands;
    std::string_view look;
  };
  const Step steps[] = {
      {"at first", "", "key2"},
      {"set by a handler", "tap s02_act", "key2-bent-item"},
      {"kept on going back", "tap s02_back1", "key2-bent-item"},
      {"cleared by starting the level anew", "tap menu_btn\ntap play_btn\ntap selectlvl_btn2",
       "key2"},
      {"set again", "tap s02_act\ntap s02_back1", "key2-bent-item"},
      {"cleared by leaving the room", "tap s02_key2\ntap s02_opendoor\ntap s02_endlevel", "key2"},
  };
  openAllLevels(game.stage());
  const DisplayObject& button = *game.stage().itemButton("s02_key2");
  for (const Step& step : steps) {
    // Held throughout, though a reset takes it from the bar: its look follows the flag alone.
    game.stage().setItemShown("02", "key2", true);
    game.run(step.commands);
    EXPECT_EQ(button.look, step.look) << step.what;
  }
  EXPECT_EQ(game.stage().itemButton("s02_key1")->look, "key1");
}

}  // namespace
