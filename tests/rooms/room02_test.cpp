#include <gtest/gtest.h>

#include "support/room_test.h"

namespace {

class Room02 : public RoomTest {
 protected:
  Room02() : RoomTest("B") {}
  // The brush from behind the vase and the paper from the box, back in the main view.
  void collect() {
    game.run(
        "tap s02_govase\ntap s02_getvase\ntap s02_back1\ntap s02_vase\ntap s02_ovase\n"
        "tap s02_getbrush\ntap s02_gocoffin\ntap s02_gobox\ntap s02_1box\ntap s02_getpaper\n"
        "tap s02_back1");
  }
};

TEST_F(Room02, OnlyTheBrushCleansThePaper) {
  collect();
  hold({"s02_key2"});
  game.run("tap s02_paper\ntap s02_key2");
  EXPECT_EQ(game.run("tap s02_usebrush"), "");
  EXPECT_EQ(game.ask("highlight"), "highlight 4");
  EXPECT_EQ(game.run("tap s02_brush\ntap s02_usebrush"), "sound sndScratch\noverlay 7\n");
}

TEST_F(Room02, TheClosetShowsItsLockUntilTheSymbolsAreSet) {
  game.run("tap s02_gocoffin");
  EXPECT_EQ(game.run("tap s02_1closet"), "sound sndClosed\nscene 34\n");
  // A partial entry does not survive leaving the lock.
  game.run("tap s02_mov1\ntap s02_mov1");
  EXPECT_EQ(game.ask("value is1_02"), "value is1_02 2");
  EXPECT_EQ(game.run("tap s02_back2\ntap s02_1closet"), "scene 31\nsound sndClosed\nscene 34\n");
  EXPECT_EQ(game.ask("value is1_02"), "value is1_02 0");
  game.run("tap s02_mov1\ntap s02_mov1\ntap s02_mov1\ntap s02_mov2\ntap s02_mov2\ntap s02_mov2");
  game.run("tap s02_mov2\ntap s02_mov2\ntap s02_mov3\ntap s02_mov3");
  EXPECT_EQ(game.run("tap s02_enter1"), "sound sndOpencloset\nscene 32\n");
  // Solved once, the closet opens at once, and empty once the key is taken.
  EXPECT_EQ(game.run("tap s02_getkey2\ntap s02_back1\ntap s02_gocoffin\ntap s02_1closet"),
            "sound sndGetitem\nscene 33\nscene 28\nscene 31\nsound sndOpencloset\nscene 33\n");
}

TEST_F(Room02, TheDoorWantsItsKey) {
  EXPECT_EQ(game.run("tap s02_godoor\ntap s02_opendoor"), "scene 38\nsound sndClosed\n");
}

}  // namespace
