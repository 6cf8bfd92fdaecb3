/*
 * Plays the room labelled D around its closet, the lock on its bag, and the switch and door that
 * wait for their turn. The first two tests share collect, which fetches the key, the bag and the
 * hint and returns to the main view; the last starts with nothing in hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room04 : public RoomTest {
 protected:
  Room04() : RoomTest("D") {}
  // The key, the bag and the hint, back in the main view.
  void collect() {
    game.run(
        "tap s04_gorack\ntap s04_ovase\ntap s04_getkey1\ntap s04_1safe\ntap s04_getbag\n"
        "tap s04_back1\ntap s04_gobasket\ntap s04_gethint\ntap s04_back1");
  }
};

TEST_F(Room04, TheClosetNeedsTheKeyOnceAndThenOpensByItself) {
  collect();
  game.run("tap s04_gopic\ntap s04_opic");
  EXPECT_EQ(game.run("tap s04_1closet\n? scene"), "sound sndClosed\nscene 69 D\n");
  EXPECT_EQ(game.run("tap s04_key1\ntap s04_1closet"), "sound sndOpencloset\nscene 70\n");
  // The key is used up, and the other items keep their places instead of moving along.
  EXPECT_EQ(game.ask("items"), "items s04_bag@3 s04_hint@4");
  // Closed again with the knife still inside, then emptied: it opens to what is left.
  EXPECT_EQ(game.run("tap s04_xcloset\ntap s04_1closet"),
            "sound sndClosecloset\nscene 69\nsound sndOpencloset\nscene 70\n");
  game.run("tap s04_getknife\ntap s04_xcloset");
  EXPECT_EQ(game.run("tap s04_1closet"), "sound sndOpencloset\nscene 71\n");
}

TEST_F(Room04, TheBagLockKeepsAWrongEntryLosesItOnLeavingAndOpensForGood) {
  collect();
  game.run("tap s04_bag");
  EXPECT_EQ(game.run("tap s04_obag"), "overlay 20\n");
  // Sets only two of the four digits, so enter refuses; the 7 read next shows that a refusal keeps
  // the entry.
  game.run(taps("s04_lock1", 4) + taps("s04_lock2", 7));
  EXPECT_EQ(game.run("tap s04_enter2"), "sound sndClosed\n");
  EXPECT_EQ(field("locktxt2_04", "text"), "7");
  // The bag is still selected after the close button, so the first tap deselects it and the second
  // opens it again.
  game.run("tap close1_btn\ntap s04_bag\ntap s04_bag\ntap s04_obag");
  EXPECT_EQ(field("locktxt2_04", "text"), "0");
  game.run(taps("s04_lock1", 4) + taps("s04_lock2", 7) + taps("s04_lock3", 5) +
           taps("s04_lock4", 3));
  // Taken before the lock opens: the same button must change its look from bag to bag-open-item.
  const DisplayObject& bag = *game.stage().itemButton("s04_bag");
  EXPECT_EQ(bag.look, "bag");
  EXPECT_EQ(game.run("tap s04_enter2"), "sound sndOpenbox\noverlay 19\n");
  // Opening the lock uses up the hint but leaves the bag and the key.
  EXPECT_EQ(game.ask("items"), "items s04_key1@2 s04_bag@3");
  EXPECT_EQ(bag.look, "bag-open-item");
  EXPECT_EQ(game.run("tap s04_xbag\ntap s04_obag"),
            "sound sndClosebox\noverlay 18\nsound sndOpenbox\noverlay 19\n");
}

TEST_F(Room04, TheSwitchPlaceAndTheDoorStayShutUntilTheirTurn) {
  EXPECT_EQ(game.run("tap s04_godoor\ntap s04_1door"), "scene 77\nsound sndClosed\n");
  game.run("tap s04_goswitch");
  // Nothing is held to use here, so the tap prints nothing and scene 72 stays.
  EXPECT_EQ(game.run("tap s04_usesd\n? scene"), "scene 72 D\n");
  EXPECT_EQ(game.run("tap s04_back2"), "scene 77\n");
}

}  // namespace
