#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room19 : public RoomTest {
 protected:
  Room19() : RoomTest("S") {}
  bool flag(const char* name) { return game.stage().state().flag(name); }
  void pressInOrder(std::initializer_list<int> buttons) {
    for (int k : buttons)
      game.run("tap s19_ord" + std::to_string(k));
  }
  int counted() { return game.stage().state().number("ch_19"); }
};

// The console cannot hear: the sounds of the room's own handlers and of its locks' refusals.
TEST_F(Room19, TheRouteSoundsAsItGoes) {
  hold({"s19_bag"});
  const Step steps[] = {
      {"tap s19_godesk\ntap s19_4drwr\ntap s19_enter2",
       "scene 353\nsound sndClosed\nscene 358\nsound sndClosed\n"},
      {"tap s19_back3\ntap s19_back1\ntap s19_gowd\ntap s19_1wd",
       "scene 353\nscene 346\nscene 359\nsound sndClosed\n"},
      {"tap s19_bag\ntap s19_uselaser", "overlay 119\n"},
  };
  play(steps);
  hold({"s19_laser"});
  EXPECT_EQ(game.run("tap s19_laser\ntap s19_uselaser"),
            "sound sndLap1\nsound sndCrash\noverlay 120\n");
  EXPECT_EQ(game.run("tap s19_obag\ntap s19_getkey2"),
            "sound sndMove1\noverlay 121\nsound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s19_key2@6");
}

void solveSliders(TestGame& game) {
  game.run("goto 352");
  for (int k = 1; k <= 3; ++k) {
    for (int i = 0; i < "312"[k - 1] - '0'; ++i)
      game.run("tap s19_ind" + std::to_string(k));
  }
  game.run("tap s19_enter1");
  EXPECT_TRUE(game.stage().state().flag("iind_19"));
}
void solveOrder(TestGame& game) {
  game.run("goto 363");
  for (int k = 1; k <= 6; ++k)
    game.run("tap s19_ord" + std::to_string(k));
  game.run("tap s19_enter3");
  EXPECT_TRUE(game.stage().state().flag("iord_19"));
}

// Whichever of the sliders and the order lock is solved second takes the tablet away at once;
// the first leaves it in the bar.
TEST(Room19Tablet, GoesWithTheSecondOfItsTwoLocks) {
  for (bool slidersFirst : {true, false}) {
    TestGame game;
    game.run("goto S");
    game.stage().itemButton("s19_tab")->visible = true;
    slidersFirst ? solveSliders(game) : solveOrder(game);
    EXPECT_EQ(game.ask("items"), "items s19_tab@1") << slidersFirst;
    slidersFirst ? solveOrder(game) : solveSliders(game);
    EXPECT_EQ(game.ask("items"), "items") << slidersFirst;
  }
}

// The order lock counts only an unbroken run from button 1: a wrong tap starts it over without
// counting itself, the enter button refuses a short run and keeps it, and a tap past the sixth
// starts over. The hints point at the button the count wants next.
TEST_F(Room19, TheOrderLockCountsOnlyAnUnbrokenRun) {
  set({"tab_pos_19", "hammer_pos_19", "sandwitch_pos_19", "key1_test_19", "bow_pos_19",
       "drum_pos_19", "ijig_19", "iind_19", "bag_pos_19"});
  game.run("goto 363");
  pressInOrder({1, 2, 4});
  EXPECT_EQ(counted(), 0);
  pressInOrder({1});
  EXPECT_EQ(counted(), 1) << "the tap after a wrong one starts a run of its own";
  pressInOrder({2, 3});
  EXPECT_EQ(hintTap(), "s19_ord4");
  EXPECT_EQ(game.run("tap s19_enter3"), "sound sndClosed\n");
  EXPECT_EQ(counted(), 3);
  pressInOrder({4, 5, 6});
  EXPECT_EQ(hintTap(), "s19_enter3");
  pressInOrder({1});
  EXPECT_EQ(counted(), 0);
  EXPECT_EQ(hintTap(), "s19_ord1");
  // Leaving the lock forgets a run half done.
  pressInOrder({1, 2, 3});
  game.run("tap s19_back4");
  game.run("tap s19_5drwr");
  EXPECT_EQ(counted(), 0);
  EXPECT_FALSE(flag("iord_19"));
}

// Drawer 4 opens on its laser until the laser is taken, and empty afterwards; its digits do not
// survive leaving the lock.
TEST_F(Room19, TheDeskDrawerRemembersItsLaser) {
  hold({"s19_hint"});
  game.run("goto 358");
  tapTimes("s19_lock1", 2);
  game.run("tap s19_back3");
  game.run("tap s19_4drwr");
  EXPECT_EQ(field("locktxt1_19", "text"), "0");
  tapEach("s19_lock", {2, 9});
  EXPECT_EQ(game.run("tap s19_enter2"), "sound sndOpendrwr\nscene 356\n");
  EXPECT_EQ(game.ask("items"), "items") << "the lock takes the note";
  EXPECT_EQ(game.run("tap s19_cdrwr\ntap s19_4drwr"),
            "sound sndClosedrwr\nscene 353\nsound sndOpendrwr\nscene 356\n");
  game.run("tap s19_getlaser");
  EXPECT_EQ(game.run("tap s19_cdrwr\ntap s19_4drwr"),
            "sound sndClosedrwr\nscene 353\nsound sndOpendrwr\nscene 357\n");
}

// A use hotspot acts only with its own item selected; the wardrobe opens once with key1 and
// without a key afterwards.
TEST_F(Room19, UsesWantTheirOwnItem) {
  hold({"s19_hammer", "s19_key1"});
  game.run("tap s19_gowd");
  game.run("tap s19_hammer");
  EXPECT_EQ(game.run("tap s19_1wd"), "sound sndClosed\n");
  game.run("tap s19_key1");
  EXPECT_EQ(game.run("tap s19_1wd"), "sound sndOpenwd\nscene 360\n");
  EXPECT_EQ(game.ask("items"), "items s19_hammer@2");
  EXPECT_EQ(game.run("tap s19_xwd\ntap s19_1wd"),
            "sound sndClosewd\nscene 359\nsound sndOpenwd\nscene 360\n");
  hold({"s19_bow", "s19_arrow"});
  game.run("tap s19_bow");
  for (const char* selected : {"s19_bow", "s19_hammer"}) {
    if (std::string(selected) != "s19_bow") game.run(std::string("tap ") + selected);
    EXPECT_EQ(game.run("tap s19_usearrow"), "") << selected;
  }
  EXPECT_EQ(game.ask("items"), "items s19_hammer@2 s19_bow@3 s19_arrow@4");
}

}  // namespace
