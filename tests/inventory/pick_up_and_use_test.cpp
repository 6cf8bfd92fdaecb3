/*
 * Checks how items get into the inventory bar and what using them on a view does. Tests either tap
 * a hotspot to pick an item up or call give() to put it straight in the bar, then select it and
 * tap the place of use. The printed sounds and scene changes, the items left, the highlight and
 * the item's test flag together tell the kinds of use apart.
 */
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
  // Empty output means the hotspot took the tap and did nothing; an object not on show would have
  // printed an error.
  EXPECT_EQ(game.run("tap s02_getpin"), "");
  EXPECT_EQ(game.ask("object s02_mskpin").find("shown=false") != std::string::npos, true);
}

TEST_F(PickUpAndUse, UseNeedsItsOwnItemSelected) {
  give("s02_nail");
  give("s02_key1");
  EXPECT_EQ(game.run("tap s02_usenail"), "");
  EXPECT_EQ(game.run("tap s02_key1\ntap s02_usenail\n? highlight"), "highlight 1\n");
  // With key1 selected the same tap printed nothing. With the nail it changes the scene, spends
  // the nail and sets nail_test_02.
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

TEST_F(PickUpAndUse, OnceUsedARepeatableUseNeedsNoItem) {
  give("s02_pin");
  game.run("goto 33");
  EXPECT_EQ(game.run("tap s02_usepin"), "");
  EXPECT_EQ(game.run("tap s02_pin\ntap s02_usepin"), "sound sndTick\nscene 34\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.ask("flag pin_test_02"), "flag pin_test_02 true");
  // The bar is empty by now, so no selection can be letting this second use through.
  EXPECT_EQ(game.run("goto 33\ntap s02_usepin"), "scene 33\nsound sndTick\nscene 34\n");
}

TEST_F(PickUpAndUse, AUseThatKeepsTheItemOnlyDeselectsIt) {
  give("s02_key2");
  game.run("goto 34");
  EXPECT_EQ(game.run("tap s02_usekey2"), "");
  EXPECT_EQ(game.run("tap s02_key2\ntap s02_usekey2"), "sound sndClick\nscene 35\n");
  EXPECT_EQ(game.ask("items"), "items s02_key2@2");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  // The uses that spend their item set its test flag. This one leaves it false although the scene
  // has changed, so the flag does not tell whether key2 was used.
  EXPECT_EQ(game.ask("flag key2_test_02"), "flag key2_test_02 false");
}

TEST_F(PickUpAndUse, PlacingAnItemDrawsItInTheViewAndStays) {
  give("s02_nail");
  game.run("goto 35");
  EXPECT_EQ(game.run("tap s02_nail\ntap s02_usenail"), "sound sndZip\n");
  // Placing prints no scene line: the view stays 35 and only its objects change.
  EXPECT_EQ(game.ask("scene"), "scene 35 B");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  EXPECT_EQ(game.ask("flag nail_test_02"), "flag nail_test_02 true");
  for (const char* object : {"s02_msknail", "s02_shelf"}) {
    EXPECT_NE(game.ask(std::string("object ") + object).find("shown=true"), std::string::npos)
        << object;
  }
  EXPECT_EQ(game.run("tap s02_usenail"), "");  // the nail is gone: nothing more to place
}

}  // namespace
