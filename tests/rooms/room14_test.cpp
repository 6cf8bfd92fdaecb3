#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room14 : public RoomTest {
 protected:
  Room14() : RoomTest("N") {}
};

// The mug takes the milk alone; filled, it shows the key at its bottom, and reopened from the
// bar before the key is taken it shows the milk again.
TEST_F(Room14, TheMugTakesOnlyTheMilkAndGivesUpTheKey) {
  hold({"s14_mug", "s14_milk", "s14_knife"});
  game.run("tap s14_mug");
  EXPECT_EQ(game.run("tap s14_usemilk\ntap s14_knife\ntap s14_usemilk\n? overlay"),
            "overlay 89 mug_14\n");
  EXPECT_EQ(game.run("tap s14_milk\ntap s14_usemilk"), "sound sndSpill\noverlay 90\n");
  EXPECT_EQ(game.ask("items"), "items s14_mug2@1 s14_knife@5");
  EXPECT_EQ(game.run("tap close1_btn\ntap s14_mug2"), "overlay hidden\noverlay 90\n");
  EXPECT_EQ(game.run("tap s14_omug\ntap s14_getkey1"),
            "overlay 91\nsound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s14_key1@1 s14_knife@5");
}

// The board is cut by the knife alone, and the cut board gives up the cheese in its slot.
TEST_F(Room14, TheBoardTakesOnlyTheKnife) {
  hold({"s14_board", "s14_knife", "s14_milk"});
  game.run("tap s14_board");
  EXPECT_EQ(game.run("tap s14_useknife\ntap s14_milk\ntap s14_useknife\n? overlay"),
            "overlay 92 board_14\n");
  EXPECT_EQ(game.run("tap s14_knife\ntap s14_useknife\ntap s14_getcheese"),
            "sound sndBlade\noverlay 93\nsound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s14_milk@4 s14_cheese@6");
}

// The middle drawer wants key1 once, and uses it up; after that it opens at a bare tap.
TEST_F(Room14, TheMiddleDrawerUsesUpItsKey) {
  hold({"s14_key1"});
  game.run("tap s14_godrwrs");
  EXPECT_EQ(game.run("tap s14_2drwr"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s14_key1\ntap s14_2drwr"), "sound sndOpendrwr\nscene 251\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.ask("flag key1_test_14"), "flag key1_test_14 true");
  EXPECT_EQ(game.run("tap s14_geteggs\ntap s14_xdrwr\ntap s14_2drwr"),
            "sound sndGetitem\nscene 252\nsound sndClosedrwr\nscene 246\nsound sndOpendrwr\nscene "
            "252\n");
}

// Each lock refuses a wrong entry, forgets a partial one when it is left, and once solved its
// furniture opens at a tap.
TEST_F(Room14, TheLocksForgetPartialEntriesAndStaySolved) {
  game.run("tap s14_godrwrs");
  EXPECT_EQ(game.run("tap s14_3drwr"), "sound sndClosed\nscene 255\n");
  game.run("tap s14_sbt1\ntap s14_sbt2");  // 80, 80, 30: one wrong
  EXPECT_EQ(game.run("tap s14_enter1"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s14_back2\ntap s14_3drwr"), "scene 246\nsound sndClosed\nscene 255\n");
  EXPECT_EQ(field("s14_siz1", "height"), "30");
  game.run("tap s14_sbt1\ntap s14_sbt3\ntap s14_sbt3");
  EXPECT_EQ(game.run("tap s14_enter1"), "sound sndOpendrwr\nscene 253\n");
  EXPECT_EQ(game.run("tap s14_xdrwr\ntap s14_3drwr"),
            "sound sndClosedrwr\nscene 246\nsound sndOpendrwr\nscene 253\n");

  hold({"s14_hint"});
  game.run("tap s14_back1\ntap s14_gocloset");
  EXPECT_EQ(game.run("tap s14_2closet"), "sound sndClosed\nscene 261\n");
  game.run("tap s14_lock1\ntap s14_lock1\ntap s14_lock1\ntap s14_lock1");
  EXPECT_EQ(game.run("tap s14_enter2"), "sound sndClosed\n");
  game.run("tap s14_back3\ntap s14_2closet");
  EXPECT_EQ(game.ask("value locktxt1_14"), "value locktxt1_14 0");
  game.run(
      "tap s14_lock1\ntap s14_lock1\ntap s14_lock1\ntap s14_lock1\ntap s14_lock2\ntap "
      "s14_lock2\ntap s14_lock3\ntap s14_lock3\ntap s14_lock3\ntap s14_lock3\ntap s14_lock3");
  EXPECT_EQ(game.run("tap s14_enter2"), "sound sndOpencloset\nscene 257\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.run("tap s14_xcloset\ntap s14_2closet"),
            "sound sndClosecloset\nscene 256\nsound sndOpencloset\nscene 257\n");
}

// The flame is not kept: left before the eggs are in, the cooker is cold again.
TEST_F(Room14, TheCookerGoesOutWhenLeft) {
  hold({"s14_pan", "s14_eggs"});
  game.run("tap s14_gocook\ntap s14_pan\ntap s14_usepan");
  EXPECT_EQ(game.run("tap s14_cook\ntap s14_back1\ntap s14_gocook"),
            "sound sndLighter\nscene 244\nscene 239\nscene 243\n");
  EXPECT_EQ(game.run("tap s14_cook\ntap s14_eggs\ntap s14_useeggs"),
            "sound sndLighter\nscene 244\nsound sndSpill\nscene 245\n");
  EXPECT_EQ(game.run("tap s14_back1\ntap s14_gocook"), "scene 239\nscene 245\n");
}

// The mouse comes out only at the visit after the cheese is laid out; the view the cheese is
// laid out in answers nothing but the way back.
TEST_F(Room14, TheMouseComesOutAtTheNextVisit) {
  hold({"s14_cheese"});
  game.run("tap s14_gotable\ntap s14_cheese");
  EXPECT_EQ(game.run("tap s14_usecheese"), "sound sndTick\nscene 263\n");
  EXPECT_EQ(game.run("tap s14_activ"), "error: s14_activ is not shown\n");
  EXPECT_EQ(game.run("tap s14_back1\ntap s14_gotable\ntap s14_activ"),
            "scene 239\nscene 264\nsound sndClosebox\nscene 265\n");
  EXPECT_EQ(game.run("tap s14_getkey2\ntap s14_back1\ntap s14_gotable"),
            "sound sndGetitem\nscene 266\nscene 239\nscene 266\n");
}

// The door wants key2 selected and uses it up; it stays unlocked, shut again in its own view.
TEST_F(Room14, TheDoorOpensWithItsKeyAndStaysUnlocked) {
  hold({"s14_key2"});
  game.run("tap s14_godoor");
  EXPECT_EQ(game.run("tap s14_opendoor"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s14_key2\ntap s14_opendoor"), "sound sndOpendoor\nscene 268\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.run("tap s14_back1\ntap s14_godoor\ntap s14_opendoor"),
            "scene 239\nscene 267\nsound sndOpendoor\nscene 268\n");
}

}  // namespace
