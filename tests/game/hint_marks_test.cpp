#include <gtest/gtest.h>

#include "shell/stage_tree.h"
#include "support/test_game.h"

namespace {

const DisplayObject& mark(TestGame& game, std::string_view name) {
  return *game.stage().object(name);
}

bool shown(TestGame& game, std::string_view name) {
  return stage::shown(mark(game, name));
}

bool sameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The first press tells, the second points, the third puts it away; none changes the room or
// what is saved, and each sounds like any button.
TEST(HintControl, TellsThenPointsThenPutsAway) {
  TestGame game;
  game.run("goto A");
  const auto flags = game.stage().state().allFlags();
  const std::string saved = game.ask("store");

  EXPECT_EQ(game.run("tap hint_btn"), "sound sndBtn\n");
  EXPECT_TRUE(shown(game, "hint_txt"));
  EXPECT_EQ(mark(game, "hint_txt").text,
            "Nothing in here opens with bare hands. Have a look around the right-hand side of the "
            "room.");
  EXPECT_FALSE(shown(game, "hint_hand"));

  EXPECT_EQ(game.run("tap hint_btn"), "sound sndBtn\n");
  EXPECT_TRUE(shown(game, "hint_txt"));
  EXPECT_TRUE(shown(game, "hint_hand"));
  EXPECT_TRUE(sameRect(mark(game, "hint_hand").rect, game.stage().object("s01_goright")->rect));
  EXPECT_FALSE(shown(game, "hint_slot")) << "the hand points into the view, not at a slot";

  EXPECT_EQ(game.run("tap hint_btn"), "sound sndBtn\n");
  for (const char* name : {"hint_txt", "hint_hand", "hint_slot"})
    EXPECT_FALSE(shown(game, name)) << name;
  EXPECT_EQ(game.run("? scene"), "scene 20 A\n");
  EXPECT_EQ(game.stage().state().allFlags(), flags);
  EXPECT_EQ(game.ask("store"), saved);
}

// The hand is a picture: a tap where it points lands on what it points at, and moves the room
// past the hint, which goes.
TEST(HintControl, ATapGoesThroughTheHandAndTakesTheHintAway) {
  TestGame game;
  game.run("goto A\ntap hint_btn\ntap hint_btn");
  const Rect at = mark(game, "hint_hand").rect;
  EXPECT_EQ(game.run(tapAt(at)), "scene 21\n");
  EXPECT_FALSE(shown(game, "hint_txt"));
  EXPECT_FALSE(shown(game, "hint_hand"));
}

// Where the item to select first waits in the bar, the hand points at its slot and marks it with
// the hint's own mark; the item that is selected stays selected.
TEST(HintControl, MarksTheSlotOfTheItemToSelectAndLeavesTheSelection) {
  TestGame game;
  game.run(
      "goto A\ntap s01_goright\ntap s01_gethammer\ntap s01_back1\ntap s01_goleft\n"
      "tap s01_getbox\ntap s01_back1\ntap s01_box");
  const std::string selection = game.ask("highlight");
  game.run("tap hint_btn\ntap hint_btn");
  const Rect hammer = game.stage().object("s01_hammer")->rect;
  EXPECT_TRUE(sameRect(mark(game, "hint_hand").rect, hammer));
  EXPECT_TRUE(shown(game, "hint_slot"));
  EXPECT_TRUE(sameRect(mark(game, "hint_slot").rect, hammer));
  EXPECT_EQ(game.ask("highlight"), selection);
  EXPECT_EQ(game.ask("flag box_foc_01"), "flag box_foc_01 true");
  EXPECT_EQ(game.ask("overlay"), "overlay 2 box_01");
}

}  // namespace
