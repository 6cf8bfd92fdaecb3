/*
 * Taps a small fixture room and compares the exact text the game prints for each tap: sounds,
 * overlays and scene changes, in order. Flags and held items are set up first, because they decide
 * which scene a hotspot leads to and whether a lock opens. Later checks ask for items, flags and
 * the highlight, to show what a move used up or left alone.
 */
#include <gtest/gtest.h>

#include "support/fixture_room.h"
#include "support/room_test.h"

namespace {

class Navigation : public RoomTest {
 protected:
  Navigation() : RoomTest("B", contentWith({&fixtureRoom()})) {}
};

TEST_F(Navigation, ConditionalMovesPickTheirSceneByFlags) {
  struct Case {
    std::vector<const char*> flags;
    const char* hotspot;
    const char* printed;
  };
  const Case cases[] = {
      {{}, "s02_co2", "sound sndMove1\nscene 30\n"},
      {{"b_pos_02"}, "s02_co2", "sound sndMove1\nscene 30\n"},  // f2 alone gives a
      {{"a_pos_02"}, "s02_co2", "sound sndMove1\nscene 31\n"},
      {{"a_pos_02", "b_pos_02"}, "s02_co2", "sound sndMove1\nscene 32\n"},
      {{}, "s02_co3", "scene 30\n"},
      {{"a_pos_02", "c_pos_02"}, "s02_co3", "scene 33\n"},  // the later flag wins
      {{"a_pos_02", "b_pos_02", "c_pos_02"}, "s02_co3", "scene 33\n"},
      {{"a_pos_02", "b_pos_02"}, "s02_co3", "scene 32\n"},
  };
  // Each case plays in a game of its own, since flags set for one case, and the scene its tap led
  // to, would otherwise carry into the next.
  for (const Case& c : cases) {
    TestGame fresh(contentWith({&fixtureRoom()}));
    fresh.run("goto B");
    for (const char* flag : c.flags)
      fresh.stage().state().setFlag(flag, true);
    EXPECT_EQ(fresh.run(std::string("tap ") + c.hotspot), c.printed) << c.hotspot;
  }
}

TEST_F(Navigation, BackButtonsCloseTheCloseUpAndReturn) {
  hold({"s02_bag"});
  set({"a_pos_02"});
  // The drawer already leads to 31 because a is set, so the goto prints nothing. Going back hides
  // the bag's overlay before the scene changes.
  EXPECT_EQ(game.run("tap s02_1drwr\ngoto 31\ntap s02_bag\ntap s02_back2"),
            "sound sndOpendrwr\nscene 31\noverlay 4\noverlay hidden\nscene 33\n");
  EXPECT_EQ(game.run("goto 32\ntap s02_back2\ntap s02_back1"), "scene 32\nscene 30\nscene 28\n");
}

TEST_F(Navigation, FurnitureSoundsComeFromTheHotspotName) {
  EXPECT_EQ(game.run("tap s02_1drwr\ntap s02_xdrwr"),
            "sound sndOpendrwr\nscene 30\nsound sndClosedrwr\nscene 28\n");
}

TEST_F(Navigation, KeyLockOpensForGoodOnTheFirstTapWithItsKey) {
  hold({"s02_key1", "s02_nail"});
  set({"a_pos_02"});  // the first opening shows a all the same
  EXPECT_EQ(game.run("tap s02_2closet"), "sound sndClosed\n");
  game.run("tap s02_nail");
  EXPECT_EQ(game.run("tap s02_2closet"), "sound sndClosed\n");
  EXPECT_EQ(game.ask("highlight"), "highlight 3");  // a wrong item stays selected

  // The right key is used up and sets key1_test_02. This opening shows 30 although a is set; the
  // next, with no key left, goes by the flags and shows 31.
  EXPECT_EQ(game.run("tap s02_key1\ntap s02_2closet"), "sound sndOpencloset\nscene 30\n");
  EXPECT_EQ(game.ask("items"), "items s02_nail@3");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  EXPECT_EQ(game.ask("flag key1_test_02"), "flag key1_test_02 true");
  EXPECT_EQ(game.run("tap s02_back1\ntap s02_2closet"),
            "scene 28\nsound sndOpencloset\nscene 31\n");
}

TEST_F(Navigation, ExitDoorTakesKey2AndThenOpensAtOnce) {
  hold({"s02_key2"});
  EXPECT_EQ(game.run("tap s02_opendoor"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s02_key2\ntap s02_opendoor"), "sound sndOpendoor\nscene 29\n");
  EXPECT_EQ(game.ask("items"), "items");
  // The bar is empty by now, so this opening rests on the first one being remembered.
  EXPECT_EQ(game.run("tap s02_back1\ntap s02_opendoor"), "scene 28\nsound sndOpendoor\nscene 29\n");
}

TEST_F(Navigation, PuzzleLockShowsThePuzzleUntilSolved) {
  EXPECT_EQ(game.run("tap s02_3safe"), "sound sndClosed\nscene 34\n");
  set({"icode_02"});
  // Setting the flag stands for solving the puzzle; the same tap then skips scene 34.
  EXPECT_EQ(game.run("tap s02_back1\ntap s02_3safe"), "scene 28\nsound sndOpensafe\nscene 30\n");
}

TEST_F(Navigation, ActivationSetsItsFlag) {
  EXPECT_EQ(game.run("tap s02_act"), "sound sndLock\nscene 35\n");
  EXPECT_EQ(game.ask("flag ihit_02"), "flag ihit_02 true");
}

TEST_F(Navigation, MenuButtonKeepsTheRoomAsItWas) {
  hold({"s02_bag"});
  EXPECT_EQ(game.run("tap s02_bag\ntap menu_btn"),
            "overlay 4\nsound sndBtn\noverlay hidden\nscene 5\n");
  // Only the close-up is hidden: the bag stays selected, in both its flag and the highlight.
  EXPECT_EQ(game.ask("flag bag_foc_02"), "flag bag_foc_02 true");
  EXPECT_EQ(game.ask("highlight"), "highlight 4");
}

TEST_F(Navigation, ShowingTheSceneAlreadyShownChangesNothing) {
  // With icode_02 unset this tap lands on 34, so the goto asks for the scene already shown.
  game.run("tap s02_3safe");
  EXPECT_EQ(game.run("goto 34"), "");
}

}  // namespace
