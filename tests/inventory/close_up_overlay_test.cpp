/*
 * Works the fixture room's bag in its close-up, with the bag, the nail and a key put in the bar
 * beforehand. Each test taps by script and compares the printed sounds and overlay changes, then
 * the items left. Overlay 4 is the closed bag and 5 the opened one, reached by either the nail or
 * the key.
 */
#include <gtest/gtest.h>

#include "support/fixture_room.h"
#include "support/room_test.h"

namespace {

class CloseUp : public RoomTest {
 protected:
  CloseUp() : RoomTest("B", contentWith({&fixtureRoom()})) {
    hold({"s02_bag", "s02_nail", "s02_key1"});
  }
};

TEST_F(CloseUp, ApplyingAnItemNeedsThatItemSelected) {
  game.run("tap s02_bag");
  EXPECT_EQ(game.run("tap s02_usenail"), "");
  // The wrong item does nothing and stays selected, in slot 1.
  EXPECT_EQ(game.run("tap s02_key1\ntap s02_usenail\n? highlight"), "highlight 1\n");
  EXPECT_EQ(game.run("tap s02_nail\ntap s02_usenail"), "sound sndWhip\noverlay 5\n");
  // The nail is used up, and bag2 takes the bag's slot.
  EXPECT_EQ(game.ask("items"), "items s02_key1@1 s02_bag2@4");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
}

TEST_F(CloseUp, TakingOutClosesTheOverlayAndSwapsTheItems) {
  game.run("tap s02_bag\ntap s02_nail\ntap s02_usenail");
  EXPECT_EQ(game.run("tap s02_getpin"), "sound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s02_key1@1 s02_pin@5");
  EXPECT_EQ(game.stage().closeUpState(), 1);
}

TEST_F(CloseUp, KeyLockOpensOnceWithTheKeyThenFreely) {
  game.run("tap s02_bag");
  EXPECT_EQ(game.run("tap s02_obag"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s02_key1\ntap s02_obag"), "sound sndOpenbox\noverlay 5\n");
  // The key is gone from the bar, so the second opening below works without it.
  EXPECT_EQ(game.ask("items"), "items s02_nail@3 s02_bag@4");
  EXPECT_EQ(game.run("tap s02_xbag\ntap s02_obag"),
            "sound sndClosebox\noverlay 4\nsound sndOpenbox\noverlay 5\n");
}

TEST_F(CloseUp, AResetOfTheSelectionLeavesTheCloseUpOpen) {
  game.run("tap s02_bag");
  game.stage().focreset();
  EXPECT_EQ(game.ask("overlay"), "overlay 4 bag_02");
}

}  // namespace
