#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room15 : public RoomTest {
 protected:
  Room15() : RoomTest("O") {}
};

// The console cannot hear: the route's sounds, step by step, with the moves they go with.
TEST_F(Room15, TheRouteSoundsAsItGoes) {
  const Step steps[] = {
      {"tap s15_gosofa1\ntap s15_getprism\ntap s15_1box",
       "scene 271\nsound sndGetitem\nsound sndClosed\nscene 274\n"},
      {"tap s15_back2\ntap s15_back1\ntap s15_gosun\ntap s15_prism\ntap s15_useprism",
       "scene 271\nscene 270\nscene 278\nsound sndLock\nscene 279\n"},
      {"tap s15_back1\ntap s15_gosofa1\ntap s15_1box",
       "scene 270\nscene 271\nsound sndClosed\nscene 274\n"},
      {"tap s15_enter1", "sound sndClosed\n"},
      {"tap s15_col1\ntap s15_col1\ntap s15_col1\ntap s15_col1\ntap s15_col2\ntap s15_col3\ntap "
       "s15_col3\ntap s15_col3\ntap s15_enter1",
       "sound sndLock\nsound sndLock\nsound sndLock\nsound sndLock\nsound sndLock\nsound "
       "sndLock\nsound sndLock\nsound sndLock\nsound sndOpenbox\nscene 272\n"},
      {"tap s15_getps\ntap s15_xbox\ntap s15_1box",
       "sound sndGetitem\nscene 273\nsound sndClosebox\nscene 271\nsound sndOpenbox\nscene 273\n"},
      {"tap s15_back1\ntap s15_gosofa2\ntap s15_gethand\ntap s15_getkey1",
       "scene 270\nscene 275\nsound sndGetitem\nscene 276\nsound sndGetitem\nscene 277\n"},
      {"tap s15_back1\ntap s15_gobox\ntap s15_key1\ntap s15_1closet\ntap s15_gethead",
       "scene 270\nscene 280\nsound sndOpencloset\nscene 281\nsound sndGetitem\nscene 282\n"},
      {"tap s15_xcloset\ntap s15_1closet",
       "sound sndClosecloset\nscene 280\nsound sndOpencloset\nscene 282\n"},
      {"tap s15_hand\ntap s15_head\ntap s15_usehead\ntap close1_btn",
       "overlay 95\nsound sndTick\noverlay 96\noverlay hidden\n"},
      {"tap s15_gocam\ntap s15_pliers\ntap s15_usepliers\ntap s15_gethint",
       "scene 283\nsound sndTick\nscene 284\nsound sndGetitem\n"},
      {"tap s15_gobeep\ntap s15_1door", "scene 287\nsound sndClosed\nscene 285\n"},
  };
  play(steps);
  EXPECT_EQ(game.ask("items"), "items s15_hint@5 s15_ps@6");
}

// Until the camera's cable is cut the door only says it is closed, however often it is tried.
TEST_F(Room15, TheDoorStaysClosedWhileTheCameraWatches) {
  EXPECT_EQ(game.run("tap s15_godoor"), "scene 286\n");
  EXPECT_EQ(tapTimes("s15_goclosed", 3), "sound sndClosed\nsound sndClosed\nsound sndClosed\n");
  EXPECT_EQ(game.ask("scene"), "scene 286 O");
  set({"pliers_test_15"});
  game.run("tap s15_back1");
  EXPECT_EQ(game.run("tap s15_godoor"), "scene 287\n");
}

// The door's letters: every showing of the panel starts at "A", so letters turned and left are
// lost; a wrong word beeps, and the right one opens the door, taking the handheld and the paper.
TEST_F(Room15, TheDoorsLettersOpenItAndTakeTheHandheldAndThePaper) {
  set({"pliers_test_15"});
  hold({"s15_hint", "s15_ps"});
  game.run("tap s15_godoor\ntap s15_1door");
  tapTimes("s15_char1", 8);
  game.run("tap s15_back3\ntap s15_1door");
  EXPECT_EQ(game.ask("scene"), "scene 285 O");
  for (const char* wheel : {"chartxt1_15", "chartxt2_15", "chartxt3_15"})
    EXPECT_EQ(game.ask(std::string("value ") + wheel), std::string("value ") + wheel + " A");
  EXPECT_EQ(game.run("tap s15_enter2"), "sound sndBeepreset\n");
  EXPECT_FALSE(game.stage().state().flag("ichar_15"));
  tapTimes("s15_char1", 8);
  tapTimes("s15_char2", 12);
  tapTimes("s15_char3", 4);
  EXPECT_EQ(game.run("tap s15_enter2"), "sound sndOpendoor\nscene 288\n");
  EXPECT_EQ(game.ask("items"), "items");
  game.run("tap s15_back1\ntap s15_godoor");
  EXPECT_EQ(game.run("tap s15_1door"), "sound sndOpendoor\nscene 288\n");
}

// The closet takes the key once: without it selected it stays shut, and once opened it opens
// again with no key.
TEST_F(Room15, TheClosetUsesItsKeyUpOnce) {
  hold({"s15_key1", "s15_ps"});
  game.run("tap s15_gobox");
  EXPECT_EQ(game.run("tap s15_1closet"), "sound sndClosed\n");
  game.run("tap s15_ps\ntap close1_btn");  // another item's close-up selects nothing
  EXPECT_EQ(game.run("tap s15_1closet"), "sound sndClosed\n");
  game.run("tap s15_key1");
  EXPECT_EQ(game.run("tap s15_1closet"), "sound sndOpencloset\nscene 281\n");
  EXPECT_EQ(game.ask("items"), "items s15_ps@6");
  game.run("tap s15_xcloset");
  EXPECT_EQ(game.run("tap s15_1closet"), "sound sndOpencloset\nscene 281\n");
}

// The grip takes only the head: a tap with nothing or another item selected changes nothing.
TEST_F(Room15, OnlyTheHeadMakesTheGripPliers) {
  hold({"s15_hand", "s15_head", "s15_key1"});
  game.run("tap s15_hand");
  EXPECT_EQ(game.run("tap s15_usehead"), "");
  game.run("tap s15_key1");
  EXPECT_EQ(game.run("tap s15_usehead"), "");
  EXPECT_EQ(game.ask("overlay"), "overlay 95 hand_15");
  game.run("tap s15_head");
  EXPECT_EQ(game.run("tap s15_usehead"), "sound sndTick\noverlay 96\n");
  EXPECT_EQ(game.ask("items"), "items s15_pliers@2 s15_key1@4");
  EXPECT_FALSE(game.stage().state().flag("head_foc_15"));
}

// Picked up where they lie, the prism and the paper stay gone on every later showing, and their
// places, tapped again, give nothing more.
TEST_F(Room15, ThingsPickedUpInPlaceStayGone) {
  game.run("tap s15_gosofa1\ntap s15_getprism\ntap s15_back1");
  EXPECT_FALSE(shown("s15_mskprism"));
  game.run("tap s15_gosofa1");
  EXPECT_FALSE(shown("s15_mskprism"));
  EXPECT_EQ(game.run("tap s15_getprism"), "");
  game.run("tap s15_back1\ntap s15_gocam\ntap s15_gethint\ntap s15_back1");
  EXPECT_FALSE(shown("s15_mskhint"));
  game.run("tap s15_gocam");
  EXPECT_FALSE(shown("s15_mskhint"));
  EXPECT_EQ(game.run("tap s15_gethint"), "");
  EXPECT_EQ(game.ask("items"), "items s15_prism@1 s15_hint@5");
}

// The hints walk the handheld's arrows: play, each arrow in turn, reset after a wrong one, and
// enter once all five are in.
// The handheld's screen is told as a lock's is, by the ways of its arrows, and blank again once
// reset.
TEST_F(Room15, TheHandheldsScreenIsToldArrowByArrow) {
  set({"ps_pos_15"});
  hold({"s15_ps"});
  game.run("tap s15_ps\ntap s15_play\ntap s15_arr2\ntap s15_arr1");
  EXPECT_EQ(told("The screen "), "The screen shows 2 arrows: right, up.");
  game.run("tap s15_rst");
  EXPECT_EQ(told("The screen "), "The screen is blank.");
}

TEST_F(Room15, TheHintsReadTheHandheldsArrows) {
  set({"prism_pos_15", "prism_test_15", "icol_15", "ps_pos_15", "hand_pos_15", "key1_pos_15",
       "key1_test_15", "head_pos_15", "pliers_test_15", "hint_pos_15"});
  hold({"s15_hint", "s15_ps"});
  game.run("tap s15_hint\ntap close1_btn\ntap s15_ps");
  EXPECT_EQ(hintTap(), "s15_play");
  game.run("tap s15_play");
  EXPECT_EQ(hintTap(), "s15_arr2");
  game.run("tap s15_arr2");
  EXPECT_EQ(hintTap(), "s15_arr1");
  game.run("tap s15_arr3");
  EXPECT_EQ(hintTap(), "s15_rst");
  game.run("tap s15_rst\ntap s15_arr2\ntap s15_arr1\ntap s15_arr4\ntap s15_arr3\ntap s15_arr4");
  EXPECT_EQ(hintTap(), "s15_enter3");
}

}  // namespace
