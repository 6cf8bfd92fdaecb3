/*
 * Plays room 01 through KeyboardFocus on a TestGame: move() steps the focus round the names on
 * offer, press() taps the focused one, selectSlot() picks from the bar, and back() leaves the view
 * or close-up. The tests read the result from the same game, by its scene and overlay, so key
 * presses and scripted taps can be mixed freely.
 */
#include "game/keyboard_focus.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

// Tab until `name` is focused, as a player listens to each name in turn.
void tabTo(KeyboardFocus& keys, const std::string& name) {
  // The limit of 40 ends the search for a name that is not on offer; the check below then reports
  // it.
  for (int tabs = 0; tabs < 40 && keys.focused() != name; ++tabs)
    keys.move(1);
  ASSERT_EQ(keys.focused(), name);
}

TEST(KeyboardFocus, PlaysTheFirstRoomByKeysAlone) {
  TestGame game;
  const std::vector<const Room*> rooms = allRooms();
  KeyboardFocus keys(game.stage(), rooms);
  game.run("goto A");
  for (const char* step :
       {"s01_goright", "s01_gethammer", "s01_back1", "s01_goleft", "s01_getbox"}) {
    tabTo(keys, step);
    keys.press();
  }
  keys.selectSlot(2);  // the box, whose close-up opens
  EXPECT_EQ(game.ask("overlay"), "overlay 2 box_01");
  keys.selectSlot(1);  // the hammer, used on it
  tabTo(keys, "s01_usehammer");
  keys.press();
  tabTo(keys, "s01_getkey2");
  keys.press();
  // One back() reaches scene 20, though a shown close-up would have used it up, so taking the key
  // has already closed the box's.
  keys.back();  // from the left-hand wall to the middle of the room
  EXPECT_EQ(game.ask("scene"), "scene 20 A");
  tabTo(keys, "s01_godoor");
  keys.press();
  keys.selectSlot(3);
  for (const char* step : {"s01_opendoor", "s01_endlevel"}) {
    tabTo(keys, step);
    keys.press();
  }
  EXPECT_EQ(game.ask("scene"), "scene 28 B");
}

TEST(KeyboardFocus, WalksRoundBothWaysAndEscapeClosesACloseUpFirst) {
  TestGame game;
  const std::vector<const Room*> rooms = allRooms();
  KeyboardFocus keys(game.stage(), rooms);
  game.run("goto A");
  keys.move(-1);
  EXPECT_EQ(keys.focused(), "hint_btn") << "from no focus, back is the last";
  keys.move(1);
  EXPECT_EQ(keys.focused(), "s01_goleft") << "round past the end to the first";
  EXPECT_EQ(keys.ring(), (Rect{10, 140, 270, 560}));
  game.run("tap s01_goleft\ntap s01_getbox\ntap s01_box");
  EXPECT_EQ(keys.ring(), std::nullopt) << "the focused way is gone from the view";
  keys.back();
  EXPECT_EQ(game.ask("overlay"), "overlay hidden");
  EXPECT_EQ(game.ask("scene"), "scene 24 A") << "the close-up closes; the view stays";
}

}  // namespace
