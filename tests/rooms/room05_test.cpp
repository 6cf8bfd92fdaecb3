#include <gtest/gtest.h>

#include <string>

#include "rooms/room05_places.h"
#include "support/room_test.h"

namespace {

class Room05 : public RoomTest {
 protected:
  Room05() : RoomTest("E") {}
  // The cable fitted, then the sheet, the ink and the brush, back in the main view.
  void collect() {
    game.run(
        "tap s05_gobag\ntap s05_obag\ntap s05_getwire\ntap s05_back1\n"
        "tap s05_golamp\ntap s05_wire\ntap s05_usewire\ntap s05_back1\n"
        "tap s05_gorack\ntap s05_obook\ntap s05_getpaper\ntap s05_1drwr\ntap s05_getink\n"
        "tap s05_back1\ntap s05_godoor\ntap s05_otree\ntap s05_getbrush\ntap s05_back1");
  }
  // The brush dipped and the sheet inked, standing at the lit lamp.
  void inkTheSheet() {
    collect();
    game.run(
        "tap s05_ink\ntap s05_brush\ntap s05_usebrush\ntap close1_btn\n"
        "tap s05_paper\ntap s05_ink2\ntap s05_useink2\ntap close1_btn\n"
        "tap s05_golamp\ntap s05_olamp");
  }
};

TEST_F(Room05, TheBrushAndTheInkWorkOnlyWithTheRightItemInHand) {
  collect();
  // Each close-up opens with its own item in hand, the wrong one for it: the tap does nothing,
  // before the brush is dipped or the ink is ready.
  EXPECT_EQ(game.run("tap s05_paper\ntap s05_useink2"), "overlay 25\n");
  EXPECT_EQ(game.run("tap s05_ink\ntap s05_usebrush"), "overlay 23\n");
  EXPECT_EQ(game.ask("items"), "items s05_brush@2 s05_ink@3 s05_paper@4");
  EXPECT_EQ(game.run("tap s05_brush\ntap s05_usebrush"), "sound sndSpill\noverlay 24\n");
  EXPECT_EQ(game.ask("items"), "items s05_ink2@3 s05_paper@4");
}

TEST_F(Room05, TheLampTakesOnlyTheInkedSheetAndAfterTheSecondPaperShowsItLyingThere) {
  inkTheSheet();
  ASSERT_EQ(game.ask("scene"), "scene 94 E");
  EXPECT_EQ(game.run("tap s05_usepaper2"), "");
  EXPECT_EQ(game.run("tap s05_paper2\ntap s05_usepaper2"), "sound sndMove1\nscene 95\n");
  // Leaving before taking it: the sheet was only held to the glass.
  EXPECT_EQ(game.run("tap s05_xlamp\ntap s05_olamp"),
            "sound sndTick\nscene 93\nsound sndTick\nscene 94\n");
  game.run("tap s05_paper2\ntap s05_usepaper2\ntap s05_getpaper3");
  EXPECT_EQ(game.ask("items"), "items s05_paper3@4");
  EXPECT_EQ(game.run("tap s05_xlamp\ntap s05_olamp"),
            "sound sndTick\nscene 93\nsound sndTick\nscene 96\n");
  EXPECT_EQ(game.ask("object s05_mskpaper2").substr(0, 32), "object s05_mskpaper2 shown=true ");
}

// An item that leaves the bar while it is selected takes its selection with it, and its
// close-up if that is open: here the inked sheet, selected again before the second paper is
// taken off it, leaves as scene 96 shows.
TEST_F(Room05, AnItemLeavingTheBarWhileSelectedIsDeselected) {
  inkTheSheet();
  game.run("tap s05_paper2\ntap s05_usepaper2\ntap s05_paper2");
  ASSERT_EQ(game.ask("highlight"), "highlight 4");
  game.run("tap s05_getpaper3");
  EXPECT_EQ(game.ask("items"), "items s05_paper3@4");
  EXPECT_EQ(game.ask("flag paper2_foc_05"), "flag paper2_foc_05 false");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  // The second paper in the same slot then opens at the first tap instead of being put down.
  EXPECT_EQ(game.run("tap s05_paper3"), "overlay 27\n");
  game.stage().setItemShown("05", "paper3", false);
  EXPECT_EQ(game.ask("overlay"), "overlay hidden");
  EXPECT_EQ(game.ask("flag paper3_foc_05"), "flag paper3_foc_05 false");
}

TEST_F(Room05, TheLetterLockForgetsItsWheelsOnLeavingAndNeverShowsAgainOnceOpen) {
  game.run("tap s05_gorack");
  EXPECT_EQ(game.run("tap s05_2drwr"), "sound sndClosed\nscene 91\n");
  game.run(taps("s05_char1", 7) + taps("s05_char2", 2));
  EXPECT_EQ(game.run("tap s05_enter1"), "sound sndBeepreset\n");
  EXPECT_EQ(field("chartxt2_05", "text"), "E");
  game.run("tap s05_back2\ntap s05_2drwr");
  EXPECT_EQ(field("chartxt1_05", "text"), "A");
  game.run(taps("s05_char1", 7) + taps("s05_char2", 2) + taps("s05_char3", 8));
  EXPECT_EQ(game.run("tap s05_enter1"), "sound sndOpendrwr\nscene 87\n");
  EXPECT_EQ(game.run("tap s05_xdrwr\ntap s05_2drwr"),
            "sound sndClosedrwr\nscene 84\nsound sndOpendrwr\nscene 87\n");
  game.run("tap s05_getkey2\ntap s05_xdrwr");
  EXPECT_EQ(game.run("tap s05_2drwr"), "sound sndOpendrwr\nscene 88\n");
}

TEST_F(Room05, TheDoorWantsTheKeyOnceAndTheTreeBoxOpensWhateverHappens) {
  game.run("tap s05_godoor");
  EXPECT_EQ(game.run("tap s05_opendoor"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s05_otree\ntap s05_xtree"),
            "sound sndOpenbox\nscene 97\nsound sndClosebox\nscene 99\n");
  game.run("tap s05_otree\ntap s05_getbrush\ntap s05_xtree\ntap s05_brush");
  EXPECT_EQ(game.run("tap s05_opendoor"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s05_otree\ntap s05_xtree"),
            "sound sndOpenbox\nscene 98\nsound sndClosebox\nscene 99\n");
  set({"key2_pos_05"});
  game.stage().setItemShown("05", "key2", true);
  EXPECT_EQ(game.run("tap s05_key2\ntap s05_opendoor"), "sound sndOpendoor\nscene 100\n");
  EXPECT_EQ(game.ask("items"), "items s05_brush@2");
  EXPECT_EQ(game.run("tap s05_otree"), "sound sndOpenbox\nscene 98\n");
  EXPECT_EQ(game.run("tap s05_back1\ntap s05_godoor\ntap s05_opendoor"),
            "scene 80\nscene 99\nsound sndOpendoor\nscene 100\n");
}

// The cable goes in at either end: a player may offer it to the lamp's own inlet first.
TEST(Room05Cable, FitsAtTheLampsInletAsAtTheWallSocket) {
  for (const Rect& end : {places05::kLampInlet, places05::kSocket}) {
    TestGame game;
    game.run(
        "goto E\ntap s05_gobag\ntap s05_obag\ntap s05_getwire\ntap s05_back1\n"
        "tap s05_golamp\ntap s05_wire");
    EXPECT_EQ(game.run(tapAt(end)), "sound sndZip\nscene 93\n") << end.x;
  }
}

// The lamp's corner and the door stand side by side on the far wall: each near view shows the
// other at its edge, with its cable fitted or its door open as elsewhere, and a tap there leads
// to the other's view as it does from the main view.
TEST_F(Room05, TheLampAndTheDoorAnswerAtEachOthersEdge) {
  using namespace places05;
  const Rect lampAtDoor = kLampAtDoor(kLamp).cutTo(layout::kCloseUp);
  game.run("tap s05_godoor");
  EXPECT_EQ(game.run(tapAt(lampAtDoor)), "scene 92\n");
  EXPECT_EQ(game.run(tapAt(kGoDoorAtLamp)), "scene 99\n");
  EXPECT_FALSE(shown("s05_mskwire"));
  game.run("tap s05_back1");
  collect();
  game.run("tap s05_godoor");
  EXPECT_TRUE(shown("s05_mskwire"));
  EXPECT_EQ(game.run(tapAt(lampAtDoor)), "scene 93\n");
  set({"key2_test_05"});
  EXPECT_EQ(game.run(tapAt(kGoDoorAtLamp) + tapAt(lampAtDoor)), "scene 99\nscene 93\n");
  EXPECT_TRUE(shown("s05_mskdoor"));
}

}  // namespace
