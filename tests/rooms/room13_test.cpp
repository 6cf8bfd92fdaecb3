#include <gtest/gtest.h>

#include <string>

#include "rooms/room13_places.h"
#include "support/room_test.h"

namespace {

class Room13 : public RoomTest {
 protected:
  Room13() : RoomTest("M") {}
  void arrows(std::initializer_list<int> keys) {
    for (int k : keys)
      game.run("tap s13_arr" + std::to_string(k));
  }
};

// A thing lying about, tapped where the main view draws it, leads to the view it is taken in:
// the pliers on the commode's top and the hammer on the floor beside the door lie off their
// furniture's own outline.
TEST_F(Room13, TheThingsLyingAboutLeadToWhereTheyAreTaken) {
  using namespace places13;
  const struct {
    Rect seen;
    const char* leads;
  } cases[] = {{kPotFar, "scene 221\n"},
               {kBulbFar, "scene 221\n"},
               {kPliersFar, "scene 222\n"},
               {kMatchesFar, "scene 226\n"},
               {kHammerFar, "scene 236\n"}};
  for (const auto& c : cases) {
    game.run("goto M");
    EXPECT_EQ(game.run(tapAt(c.seen)), c.leads) << "at " << c.seen.x << "," << c.seen.y;
  }
}

// The pliers draw the nails and stay in the bar; the hammer knocks the board up and is spent;
// from then on the floor opens on the closed box, which has no lock. Leaving half-way through
// starts the floor over, and the pliers leave once the box below is seen.
TEST_F(Room13, TheFloorTakesThePliersThenTheHammer) {
  hold({"s13_pliers", "s13_hammer"});
  game.run("tap s13_gofloor");
  EXPECT_EQ(game.run("tap s13_usepliers"), "");  // nothing selected
  EXPECT_EQ(game.run("tap s13_hammer\ntap s13_usepliers"), "");
  EXPECT_EQ(game.run("tap s13_hammer\ntap s13_pliers\ntap s13_usepliers"),
            "sound sndClosebox\nscene 231\n");
  EXPECT_EQ(game.ask("items"), "items s13_pliers@3 s13_hammer@4");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  EXPECT_EQ(game.run("tap s13_back1\ntap s13_gofloor"), "scene 220\nscene 230\n");
  game.run("tap s13_pliers\ntap s13_usepliers");
  EXPECT_EQ(game.run("tap s13_usehammer"), "");
  EXPECT_EQ(game.run("tap s13_hammer\ntap s13_usehammer"), "sound sndMovechair\nscene 232\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.run("tap s13_xbox\ntap s13_back1\ntap s13_gofloor\ntap s13_1box"),
            "sound sndClosebox\nscene 234\nscene 220\nscene 234\nsound sndOpenbox\nscene 232\n");
}

// A sequence one short or one long, or with one arrow wrong, is refused and starts over, as
// does leaving the lock, and the screen goes blank with it; only the eight arrows in order open
// the drawer.
TEST_F(Room13, TheDrawerTakesExactlyTheEightArrows) {
  game.run("tap s13_gocommode\ntap s13_1drwr");
  for (auto keys : {std::initializer_list<int>{1, 2, 4, 1, 1, 2, 4},
                    std::initializer_list<int>{1, 2, 4, 1, 1, 2, 4, 3, 3},
                    std::initializer_list<int>{1, 2, 4, 1, 2, 2, 4, 3}}) {
    arrows(keys);
    EXPECT_EQ(game.run("tap s13_enter1"), "sound sndClosed\n");
    EXPECT_EQ(game.ask("value x_13"), "value x_13");
    EXPECT_EQ(game.ask("value arrtxt_13"), "value arrtxt_13");
    EXPECT_EQ(game.ask("flag iarr_13"), "flag iarr_13 false");
  }
  arrows({1, 2, 4, 1});
  EXPECT_EQ(game.ask("value arrtxt_13"), "value arrtxt_13 ↑→←↑");
  game.run("tap s13_back2\ntap s13_1drwr");
  EXPECT_EQ(game.ask("value x_13"), "value x_13");
  EXPECT_EQ(game.ask("value arrtxt_13"), "value arrtxt_13");
  hold({"s13_pyramid"});
  arrows({1, 2, 4, 1, 1, 2, 4, 3});
  EXPECT_EQ(game.run("tap s13_enter1"), "sound sndOpendrwr\nscene 223\n");
  EXPECT_EQ(game.ask("items"), "items");
}

// The finest hint at the arrow lock points at the arrow the entry wants next, and once the
// entry has gone wrong, at the enter button that starts it over.
TEST_F(Room13, TheHintPointsAtTheNextArrow) {
  set({"pot_pos_13", "bulb_pos_13", "pliers_pos_13", "matches_pos_13", "hammer_pos_13",
       "hammer_test_13", "pyramid_pos_13"});
  hold({"s13_pyramid"});
  game.run("tap s13_pyramid\ntap close1_btn\ntap s13_gocommode\ntap s13_1drwr");
  arrows({2});
  EXPECT_EQ(hintTap(), "s13_enter1");
  game.run("tap s13_enter1");
  EXPECT_EQ(hintTap(), "s13_arr1");
  arrows({1, 2, 4});
  EXPECT_EQ(hintTap(), "s13_arr1");
  arrows({1, 1, 2, 4});
  EXPECT_EQ(hintTap(), "s13_arr3");
  arrows({3});
  EXPECT_EQ(hintTap(), "s13_enter1");
}

// The bulb goes filled, then lit: the matches do nothing to the dry bulb, and nothing but the
// item each step asks for moves a close-up on.
TEST_F(Room13, TheBulbIsFilledBeforeItIsLit) {
  hold({"s13_pot", "s13_bulb", "s13_dish2", "s13_matches"});
  game.run("tap s13_bulb");
  EXPECT_EQ(game.run("tap s13_matches\ntap s13_usedish2\n? overlay"), "overlay 85 bulb_13\n");
  EXPECT_EQ(game.run("tap s13_pot\ntap s13_usedish2\n? overlay"), "overlay 85 bulb_13\n");
  EXPECT_EQ(game.run("tap s13_dish2\ntap s13_usedish2"), "sound sndLock\noverlay 86\n");
  EXPECT_EQ(game.run("tap s13_pot\ntap s13_usematches\n? overlay"), "overlay 86 bulb2_13\n");
  EXPECT_EQ(game.run("tap s13_matches\ntap s13_usematches"), "sound sndLighter\noverlay 87\n");
  EXPECT_EQ(game.run("tap s13_obulb"), "overlay 88\n");
  EXPECT_EQ(game.ask("items"), "items s13_pot@1 s13_bulb3@2");
}

// Each lock refuses before it is solved, and a wrong setting stays on its lock.
TEST_F(Room13, EveryLockRefusesUntilSolved) {
  const struct {
    const char* way;
    const char* open;
    const char* lockScene;
    const char* enter;
  } locks[] = {{"s13_gocommode", "s13_1drwr", "scene 225", "s13_enter1"},
               {"s13_gobox", "s13_1closet", "scene 229", "s13_enter2"},
               {"s13_godoor", "s13_1door", "scene 235", "s13_enter3"}};
  for (const auto& lock : locks) {
    game.run("goto M\ntap " + std::string(lock.way));
    EXPECT_EQ(game.run("tap " + std::string(lock.open)),
              "sound sndClosed\n" + std::string(lock.lockScene) + "\n");
    EXPECT_EQ(game.run("tap " + std::string(lock.enter) + "\n? scene"),
              "sound sndClosed\n" + std::string(lock.lockScene) + " M\n");
  }
}

// The hammer and the dish share a slot: a drawer opened by a guess before the hammer was taken
// takes the hammer from the door, both its picture and its spot, so the slot holds one item.
TEST_F(Room13, TheDishTakesTheHammersPlace) {
  game.run("tap s13_gocommode\ntap s13_1drwr");
  arrows({1, 2, 4, 1, 1, 2, 4, 3});
  game.run("tap s13_enter1\ntap s13_getdish\ntap s13_back1\ntap s13_godoor");
  EXPECT_EQ(game.ask("object s13_mskhammer").substr(0, 32), "object s13_mskhammer shown=false");
  EXPECT_EQ(game.run("tap s13_gethammer"), "error: s13_gethammer is not shown\n");
  EXPECT_EQ(game.ask("items"), "items s13_dish@4");
}

}  // namespace
