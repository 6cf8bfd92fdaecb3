/*
 * Plays the room labelled A by its taps and compares the sounds, scenes and close-ups that they
 * print. The tests share collect, which fetches both items and ends in the main view, and then
 * follow the hammer, the box, the key and the door. Lines that start with a question mark ask for
 * state in the middle of a script, so their answers stand among the output in order.
 */
#include <gtest/gtest.h>

#include "support/room_test.h"

namespace {

class Room01 : public RoomTest {
 protected:
  Room01() : RoomTest("A") {}
  // Takes the hammer and the box.
  void collect() {
    game.run(
        "tap s01_goright\ntap s01_gethammer\ntap s01_back1\ntap s01_goleft\ntap s01_getbox\ntap "
        "s01_back1");
  }
};

TEST_F(Room01, EmptyViewsOnceTheItemsAreTaken) {
  collect();
  // With the items gone, the right and left views are the empty ones, 22 and 24.
  EXPECT_EQ(game.run("tap s01_goright\ntap s01_back1\ntap s01_goleft"),
            "scene 22\nscene 20\nscene 24\n");
  game.run("tap s01_back1");
  EXPECT_EQ(
      game.ask("object s01_msk1"),
      "object s01_msk1 shown=false tappable=false opacity=1 rotation=0 y=505 height=115 tint=- "
      "text=\"\" state=1");
}

TEST_F(Room01, TheHammerBreaksTheBoxOnlyWhenSelected) {
  collect();
  game.run("tap s01_box");
  // The box is selected here and not the hammer, so the tap prints nothing.
  EXPECT_EQ(game.run("tap s01_usehammer"), "");
  EXPECT_EQ(game.run("tap s01_hammer\ntap s01_usehammer"), "sound sndCrash\noverlay 3\n");
  // Hammer and box are both used up, and the broken box takes the old one's place, 2.
  EXPECT_EQ(game.ask("items"), "items s01_box2@2");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
}

TEST_F(Room01, TheCloseButtonLeavesTheBoxSelected) {
  collect();
  EXPECT_EQ(game.run("tap s01_box\ntap close1_btn\n? highlight"),
            "overlay 2\noverlay hidden\nhighlight 2\n");
  // The box is still selected, so this tap only deselects it; the next one selects it and opens
  // its close-up.
  EXPECT_EQ(game.run("tap s01_box\n? highlight"), "highlight -\n");
  EXPECT_EQ(game.run("tap s01_box\n? overlay"), "overlay 2\noverlay 2 box_01\n");
}

TEST_F(Room01, TheDoorStaysLockedWithoutTheKeyAndOpensForGoodWithIt) {
  // Compares the first 30 characters, enough to cover shown=false and leave position and size out.
  EXPECT_EQ(game.ask("object s01_msk2").substr(0, 30), "object s01_msk2 shown=false ta");
  collect();
  game.run("tap s01_box\ntap s01_hammer\ntap s01_usehammer\ntap s01_getkey2\ntap s01_godoor");
  EXPECT_EQ(game.run("tap s01_opendoor\n? scene"), "sound sndClosed\nscene 25 A\n");
  EXPECT_EQ(game.run("tap s01_key2\ntap s01_opendoor"), "sound sndOpendoor\nscene 26\n");
  // Back in the views that show it, the door stands open as it was left.
  EXPECT_EQ(game.run("tap s01_back1\n? object s01_msk2"),
            "scene 20\nobject s01_msk2 shown=true tappable=false opacity=1 rotation=0 y=222 "
            "height=368 tint=- text=\"\" state=1\n");
  EXPECT_EQ(game.run("tap s01_godoor\n? object s01_msk2\ntap s01_opendoor"),
            "scene 25\nobject s01_msk2 shown=true tappable=false opacity=1 rotation=0 y=110 "
            "height=560 tint=- text=\"\" state=1\nsound sndOpendoor\nscene 26\n");
}

TEST_F(Room01, FinishingTheLevelClearsEveryRoomFlagAndItem) {
  collect();
  game.run("tap s01_box\ntap s01_hammer\ntap s01_usehammer\ntap s01_getkey2\ntap s01_godoor");
  game.run("tap s01_key2\ntap s01_opendoor\ntap s01_endlevel");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  for (const std::string& flag : game.stage().state().roomFlags()) {
    EXPECT_FALSE(game.stage().state().flag(flag)) << flag;
  }
  // This flag outlives the clearing above, so it cannot be among the room flags.
  EXPECT_TRUE(game.stage().state().flag("testLevel02"));
}

}  // namespace
