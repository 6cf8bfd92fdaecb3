#include <gtest/gtest.h>

#include "support/fixture_room.h"
#include "support/test_game.h"

namespace {

class PickUpAndUse : public ::testing::Test {
 protected:
  PickUpAndUse() : game(contentWith({&fixtureRoom()})) { game.run("goto B"); }
  void give(const char* button) { game.stage().itemButton(button)->visible = true; }
  TestGame game;
};

TEST_F(PickUpAndUse, MaskPickUpKeepsTheViewAndStaysHidden) {
  EXPECT_EQ(game.run("tap s02_getpin\n? items"), "sound sndGetitem\nitems s02_pin@5\n");
  EXPECT_EQ(game.ask("object s02_mskpin"),
            "object s02_mskpin shown=false tappable=false opacity=1 rotation=0 y=600 height=50 "
            "tint=- text=\"\" state=1");
  EXPECT_EQ(game.ask("scene"), "scene 28 B");
  // Back on the view the hotspot is there again but does nothing, and the picture stays away.
  game.run("goto 30\ngoto B");
  EXPECT_EQ(game.run("tap s02_getpin"), "");
  EXPECT_EQ(game.ask("object s02_mskpin").find("shown=false") != std::string::npos, true);
}

TEST_F(PickUpAndUse, UseNeedsItsOwnItemSelected) {
  give("s02_nail");
  give("s02_key1");
  EXPECT_EQ(game.run("tap s02_usenail"), "");
  EXPECT_EQ(game.run("tap s02_key1\ntap s02_usenail\n? highlight"), "highlight 1\n");
  EXPECT_EQ(game.run("tap s02_nail\ntap s02_usenail"), "sound sndTick\nscene 29\n");
  EXPECT_EQ(game.ask("items"), "items s02_key1@1");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  EXPECT_EQ(game.ask("flag nail_test_02"), "flag nail_test_02 true");
}

TEST_F(PickUpAndUse, RefusingUseSaysLockedAndKeepsTheSelection) {
  give("s02_nail");
  EXPECT_EQ(game.run("tap s02_nail\ntap s02_usekey1\n? highlight"),
            "sound sndClosed\nhighlight 3\n");
}

}  // namespace
