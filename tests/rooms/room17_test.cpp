#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room17 : public RoomTest {
 protected:
  Room17() : RoomTest("Q") {}
  // Cyan, red, yellow and pink, from freshly shown cells.
  void setStickerColours() { tapEach("s17_col", {3, 1, 4, 2}); }
  // The ice cubes' sizes: 80, 100 and 60.
  void setCubeSizes() { tapEach("s17_sbt", {1, 2}); }
};

// The console cannot hear: the route's sounds, step by step, with the moves they go with.
TEST_F(Room17, TheRouteSoundsAsItGoes) {
  const Step steps[] = {
      {"tap s17_gorack\ntap s17_1drwr\ntap s17_getclock\ntap s17_xdrwr",
       "scene 305\nsound sndOpendrwr\nscene 306\nsound sndGetitem\nscene 307\nsound "
       "sndClosedrwr\nscene 305\n"},
      {"tap s17_back1\ntap s17_gowd\ntap s17_1wd\ntap s17_getguitar\ntap s17_xwd",
       "scene 304\nscene 311\nsound sndOpenwd\nscene 312\nsound sndGetitem\nscene 313\nsound "
       "sndClosewd\nscene 311\n"},
      {"tap s17_back1\ntap s17_gorack\ntap s17_2drwr",
       "scene 304\nscene 305\nsound sndClosed\nscene 310\n"},
  };
  play(steps);
  setStickerColours();
  const Step middle[] = {
      {"tap s17_enter1\ntap s17_getcup",
       "sound sndOpendrwr\nscene 308\nsound sndGetitem\nscene 309\n"},
      {"tap s17_back1\ntap s17_gocom\ntap s17_4drwr\ntap s17_getcoke\ntap s17_cdrwr",
       "scene 304\nscene 316\nsound sndOpendrwr\nscene 319\nsound sndGetitem\nscene 320\nsound "
       "sndClosedrwr\nscene 316\n"},
      {"tap s17_cup\ntap s17_coke\ntap s17_usecoke\ntap close1_btn",
       "overlay 103\nsound sndWater1\noverlay 104\noverlay hidden\n"},
      {"tap s17_3drwr", "sound sndClosed\nscene 321\n"},
  };
  play(middle);
  setCubeSizes();
  const Step rest[] = {
      {"tap s17_enter2", "sound sndOpendrwr\nscene 317\n"},
      {"tap s17_back1\ntap s17_gobed\ntap s17_mpil\ntap s17_getspray\ntap s17_xpil",
       "scene 304\nscene 322\nscene 323\nsound sndGetitem\nscene 324\nscene 322\n"},
      {"tap s17_back1\ntap s17_gocom\ntap s17_3drwr\ntap s17_spray\ntap s17_usespray\ntap "
       "s17_gethint",
       "scene 304\nscene 316\nsound sndOpendrwr\nscene 317\nsound sndSpray\nscene 318\nsound "
       "sndGetitem\n"},
      {"tap s17_clock\ntap s17_ang1\ntap s17_ang2\ntap s17_ang2\ntap s17_ang2\ntap s17_enter3",
       "overlay 105\nsound sndTick\nsound sndTick\nsound sndTick\nsound sndTick\nsound "
       "sndBeepreset\noverlay 106\n"},
      {"tap s17_getkey1", "sound sndGetitem\noverlay hidden\n"},
      {"tap s17_back1\ntap s17_gowd\ntap s17_key1\ntap s17_2wd\ntap s17_getgun",
       "scene 304\nscene 311\nsound sndOpenwd\nscene 314\nsound sndGetitem\nscene 315\n"},
      {"tap s17_back1\ntap s17_godoor\ntap s17_gun\ntap s17_usegun\ntap s17_opendoor",
       "scene 304\nscene 325\nsound sndGun\nscene 326\nsound sndOpendoor\nscene 327\n"},
  };
  play(rest);
  EXPECT_EQ(game.ask("items"), "items");
}

// Drawer 2 stays locked to a partial or wrong setting, forgets a partial one when left, and takes
// the guitar away once it opens; with drawer 1 pulled out over it, it takes no tap at all.
TEST_F(Room17, TheRackDrawersAndTheColourLock) {
  hold({"s17_guitar"});
  game.run("tap s17_gorack\ntap s17_1drwr");
  EXPECT_EQ(game.run("tap s17_2drwr"), "error: s17_2drwr is not shown\n");
  game.run("tap s17_xdrwr\ntap s17_2drwr");
  tapTimes("s17_col1", 3);
  EXPECT_EQ(game.run("tap s17_back2\ntap s17_2drwr"), "scene 305\nsound sndClosed\nscene 310\n");
  tapTimes("s17_col2", 1);
  tapTimes("s17_col3", 4);
  tapTimes("s17_col4", 2);
  EXPECT_EQ(game.run("tap s17_enter1\n? scene"), "sound sndClosed\nscene 310 Q\n");
  EXPECT_EQ(game.ask("items"), "items s17_guitar@3");
  game.run("tap s17_back2\ntap s17_2drwr");
  setStickerColours();
  EXPECT_EQ(game.run("tap s17_enter1"), "sound sndOpendrwr\nscene 308\n");
  EXPECT_EQ(game.ask("items"), "items");
  // Drawer 2 open, drawer 1 still opens over it.
  EXPECT_EQ(game.run("tap s17_1drwr"), "sound sndOpendrwr\nscene 306\n");
}

// Only the selected coke fills the cup; with nothing or anything else selected a tap on it does
// nothing.
TEST_F(Room17, OnlyTheCokeFillsTheCup) {
  hold({"s17_cup", "s17_coke", "s17_spray"});
  game.run("tap s17_cup");
  for (const char* select : {"", "tap s17_spray\n"}) {
    EXPECT_EQ(game.run(std::string(select) + "tap s17_usecoke\n? overlay"), "overlay 103 cup_17\n")
        << select;
    EXPECT_EQ(game.ask("items"), "items s17_cup@1 s17_coke@4 s17_spray@5");
  }
}

// The sizes can be found by trying before the cup is filled: the lock then takes nothing, and the
// cup filled later stays in the bar.
TEST_F(Room17, TheSizeLockTakesTheFilledCupOnly) {
  hold({"s17_cup", "s17_coke"});
  game.run("tap s17_gocom\ntap s17_3drwr");
  setCubeSizes();
  EXPECT_EQ(game.run("tap s17_enter2"), "sound sndOpendrwr\nscene 317\n");
  EXPECT_EQ(game.ask("items"), "items s17_cup@1 s17_coke@4");
  game.run(
      "tap s17_cup\ntap s17_coke\ntap s17_usecoke\ntap close1_btn\ntap s17_cdrwr\ntap s17_3drwr");
  EXPECT_EQ(game.ask("items"), "items s17_cup2@1");
}

// Wardrobe door 2 wants key1 selected and uses it up; then it opens freely, and its gun taken,
// empty. A wrong item is refused like none.
TEST_F(Room17, WardrobeDoor2WantsKey1Once) {
  hold({"s17_key1", "s17_spray"});
  game.run("tap s17_gowd");
  EXPECT_EQ(game.run("tap s17_2wd\n? scene"), "sound sndClosed\nscene 311 Q\n");
  EXPECT_EQ(game.run("tap s17_spray\ntap s17_2wd\n? scene"), "sound sndClosed\nscene 311 Q\n");
  EXPECT_EQ(game.run("tap s17_key1\ntap s17_2wd"), "sound sndOpenwd\nscene 314\n");
  EXPECT_EQ(game.ask("items"), "items s17_spray@5");
  EXPECT_EQ(
      game.run("tap s17_getgun\ntap s17_xwd\ntap s17_2wd"),
      "sound sndGetitem\nscene 315\nsound sndClosewd\nscene 311\nsound sndOpenwd\nscene 315\n");
}

// The exit door answers every tap without the gun as locked, whatever else is selected.
TEST_F(Room17, TheDoorWantsTheGun) {
  hold({"s17_gun", "s17_key1"});
  game.run("tap s17_godoor");
  for (const char* select : {"", "tap s17_key1\n", "", "tap s17_key1\n"})
    EXPECT_EQ(game.run(std::string(select) + "tap s17_usegun\n? scene"),
              "sound sndClosed\nscene 325 Q\n")
        << select;
  EXPECT_FALSE(game.stage().state().flag("gun_test_17"));
  EXPECT_EQ(game.ask("items"), "items s17_key1@2 s17_gun@6");
}

// Once the note is taken, a tap where it lay does nothing, on that showing and the next.
TEST_F(Room17, TheNoteTakenLeavesNothingToTap) {
  hold({"s17_spray"});
  game.run("tap s17_gocom\ntap s17_3drwr");
  set({"isiz_17"});
  game.run("tap s17_back3\ntap s17_3drwr\ntap s17_spray\ntap s17_usespray\ntap s17_gethint");
  EXPECT_EQ(game.run("tapat 580 265"), "miss\n");
  game.run("tap s17_cdrwr\ntap s17_3drwr");
  EXPECT_EQ(game.run("? scene\ntapat 580 265"), "scene 318 Q\nmiss\n");
  EXPECT_EQ(game.ask("items"), "items s17_hint@5");
}

}  // namespace
