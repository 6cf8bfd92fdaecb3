#include <gtest/gtest.h>

#include <string>

#include "rooms/room10_places.h"
#include "support/room_test.h"

namespace {

class Room10 : public RoomTest {
 protected:
  Room10() : RoomTest("J") {}
  std::string opacity(const char* cell) { return field(cell, "opacity"); }
};

// The console cannot hear: the route's sounds, step by step, with the moves they go with.
TEST_F(Room10, TheRouteSoundsAsItGoes) {
  const Step steps[] = {
      {"tap s10_gorack\ntap s10_gettowel\ntap s10_getsoap\ntap s10_getbrush",
       "scene 171\nsound sndGetitem\nsound sndGetitem\nsound sndGetitem\n"},
      {"tap s10_back1\ntap s10_godrwrs\ntap s10_2drwr\ntap s10_getbear\ntap s10_getperfume",
       "scene 170\nscene 175\nsound sndOpendrwr\nscene 178\nsound sndGetitem\nscene 179\nsound "
       "sndGetitem\nscene 180\n"},
      {"tap s10_towel\ntap s10_perfume\ntap s10_useperfume",
       "overlay 60\nsound sndSpill\noverlay 61\n"},
      {"tap close1_btn\ntap s10_xdrwr\ntap s10_back1\ntap s10_gorack\ntap s10_1closet",
       "overlay hidden\nsound sndClosedrwr\nscene 175\nscene 170\nscene 171\nsound "
       "sndClosed\nscene 174\n"},
      {"tap s10_drk1\ntap s10_drk1\ntap s10_drk1\ntap s10_drk2\ntap s10_drk3\ntap s10_drk3",
       "sound sndBeep\nsound sndBeep\nsound sndBeep\nsound sndBeep\nsound sndBeep\nsound "
       "sndBeep\n"},
      {"tap s10_enter1\ntap s10_getlighter",
       "sound sndOpencloset\nscene 172\nsound sndGetitem\nscene 173\n"},
      {"tap s10_xcloset\ntap s10_1closet",
       "sound sndClosecloset\nscene 171\nsound sndOpencloset\nscene 173\n"},
      {"tap s10_soap\ntap s10_brush\ntap s10_usebrush\ntap s10_lighter\ntap s10_uselighter",
       "overlay 65\nsound sndMove1\noverlay 66\nsound sndLighter\noverlay 67\n"},
      {"tap s10_uselighter2\ntap s10_getkey1",
       "sound sndSpill\noverlay 68\nsound sndGetitem\noverlay hidden\n"},
      {"tap s10_back1\ntap s10_godrwrs\ntap s10_key1\ntap s10_1drwr\ntap s10_getmobile",
       "scene 170\nscene 175\nsound sndOpendrwr\nscene 176\nsound sndGetitem\nscene 177\n"},
      {"tap s10_mobile\ntap s10_omobile\ntap close1_btn",
       "overlay 69\nsound sndBeep\noverlay 70\noverlay hidden\n"},
      {"tap s10_bear\ntap s10_obear\ntap s10_mobile2\ntap s10_usemobile\ntap s10_gomobile",
       "overlay 62\nsound sndToy\noverlay 63\nsound sndBeep\noverlay 64\nsound sndBeep\noverlay "
       "71\n"},
      {"tap close1_btn\ntap s10_back1\ntap s10_godoor\ntap s10_1door",
       "overlay hidden\nscene 170\nscene 182\nsound sndClosed\nscene 181\n"},
      {"tap s10_lock1\ntap s10_enter2", "sound sndClick\nsound sndClosed\n"},
  };
  play(steps);
}

// The lamps forget a partial setting when the lock is left, a fourth tap darkens a lamp again,
// and once solved the closet opens at a tap, on the lighter or, the lighter taken, empty.
TEST_F(Room10, TheLampsForgetAPartialSettingAndTheClosetStaysSolved) {
  hold({"s10_towel2"});
  game.run("tap s10_gorack\ntap s10_1closet\ntap s10_drk1\ntap s10_drk2\ntap s10_drk2");
  EXPECT_EQ(opacity("s10_drk2"), "0.66");
  game.run("tap s10_drk2\ntap s10_drk2");
  EXPECT_EQ(opacity("s10_drk2"), "0");
  EXPECT_EQ(game.run("tap s10_enter1"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s10_back2\ntap s10_1closet"), "scene 171\nsound sndClosed\nscene 174\n");
  for (const char* cell : {"s10_drk1", "s10_drk2", "s10_drk3"})
    EXPECT_EQ(opacity(cell), "0") << cell;
  // Solved, the towel whose print gave it away leaves the bar.
  game.run("tap s10_drk1\ntap s10_drk1\ntap s10_drk1\ntap s10_drk2\ntap s10_drk3\ntap s10_drk3");
  EXPECT_EQ(game.run("tap s10_enter1"), "sound sndOpencloset\nscene 172\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.run("tap s10_xcloset\ntap s10_1closet"),
            "sound sndClosecloset\nscene 171\nsound sndOpencloset\nscene 172\n");
}

// At each lock the hints point at the first lamp or wheel that is wrong, then at the button.
TEST_F(Room10, TheHintAtEachLockPointsAtTheWrongControl) {
  set({"towel_pos_10", "soap_pos_10", "brush_pos_10", "bear_pos_10", "perfume_pos_10"});
  hold({"s10_towel2", "s10_brush", "s10_bear", "s10_soap"});
  game.run("tap s10_towel2\ntap close1_btn\ntap s10_gorack\ntap s10_1closet");
  EXPECT_EQ(game.ask("hint").substr(0, 15), "hint s10_drk1 -");
  game.run("tap s10_drk1\ntap s10_drk1\ntap s10_drk1");
  EXPECT_EQ(game.ask("hint").substr(0, 15), "hint s10_drk2 -");
  game.run("tap s10_drk2\ntap s10_drk3\ntap s10_drk3");
  EXPECT_EQ(game.ask("hint").substr(0, 17), "hint s10_enter1 -");

  set({"idrk_10", "lighter_pos_10", "key1_test_10", "mobile_pos_10", "mobile_test_10"});
  hold({"s10_mobile"});
  game.run("tap s10_back2\ntap s10_back1\ntap s10_mobile\ntap s10_omobile\ntap close1_btn");
  game.run("tap s10_godoor\ntap s10_1door\ntap s10_lock1\ntap s10_lock1\ntap s10_lock1");
  EXPECT_EQ(game.ask("hint").substr(0, 16), "hint s10_lock2 -");
}

// The soap's stages have no flag of their own: the hints name each stage's item in turn.
TEST_F(Room10, TheHintsWalkTheSoapStageByStage) {
  set({"towel_pos_10", "soap_pos_10", "brush_pos_10", "bear_pos_10", "perfume_pos_10", "idrk_10",
       "lighter_pos_10"});
  hold({"s10_brush", "s10_lighter", "s10_soap"});
  const char* hints[] = {"hint s10_soap -", "hint s10_usebrush s10_brush",
                         "hint s10_uselighter s10_lighter", "hint s10_uselighter2 -",
                         "hint s10_getkey1 -"};
  for (const char* hint : hints) {
    const std::string answer = game.ask("hint");
    ASSERT_EQ(answer.substr(0, std::string(hint).size()), hint);
    const std::string item =
        answer.substr(answer.find(' ', 5) + 1, answer.find(" \"") - answer.find(' ', 5) - 1);
    if (item != "-") game.run("tap " + item);
    game.run("tap " + answer.substr(5, answer.find(' ', 5) - 5));
  }
  EXPECT_EQ(game.ask("items"), "items s10_key1@6");
}

// The first drawer wants key1 and no other item; once unlocked it opens without a key, also
// straight from the open second drawer. The second drawer opens freely on what is left in it.
TEST_F(Room10, TheFirstDrawerWantsKey1AndTheSecondOpensOnWhatIsLeft) {
  hold({"s10_brush", "s10_key1"});
  game.run("tap s10_godrwrs");
  EXPECT_EQ(game.run("tap s10_1drwr"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s10_brush\ntap s10_1drwr\n? scene"), "sound sndClosed\nscene 175 J\n");
  EXPECT_EQ(game.run("tap s10_key1\ntap s10_1drwr"), "sound sndOpendrwr\nscene 176\n");
  EXPECT_EQ(game.ask("flag key1_test_10"), "flag key1_test_10 true");
  EXPECT_EQ(game.ask("items"), "items s10_brush@2");
  game.run("tap s10_getmobile\ntap s10_xdrwr");
  EXPECT_EQ(game.run("tap s10_1drwr"), "sound sndOpendrwr\nscene 177\n");

  struct Case {
    std::initializer_list<const char*> taken;
    const char* opens;
  };
  const Case cases[] = {{{}, "scene 178\n"},
                        {{"bear_pos_10"}, "scene 179\n"},
                        {{"bear_pos_10", "perfume_pos_10"}, "scene 180\n"}};
  for (const Case& c : cases) {
    set(c.taken);
    game.run("tap s10_xdrwr");
    EXPECT_EQ(game.run("tap s10_2drwr"), std::string("sound sndOpendrwr\n") + c.opens);
    EXPECT_EQ(game.run("tap s10_1drwr"), "sound sndOpendrwr\nscene 177\n");
  }
}

// The perfume stands behind the bear, only its cap and an edge showing: a finger on the cap
// finds the bear first, and the same tap then takes the perfume it uncovered.
TEST_F(Room10, ATapOnThePerfumeBehindTheBearTakesTheBearFirst) {
  game.run("tap s10_godrwrs\ntap s10_2drwr");
  const Rect& perfume = places10::kPerfumeInDrawer;
  const std::string onItsCap = "tapat " + std::to_string(perfume.centreX()) + " " +
                               std::to_string(perfume.y + perfume.h * 0.3);
  EXPECT_EQ(game.run(onItsCap), "sound sndGetitem\nscene 179\n");
  EXPECT_EQ(game.run(onItsCap), "sound sndGetitem\nscene 180\n");
}

// The soap takes the brush before the lighter, and a look at it that is broken off starts over:
// brush and lighter are still held and must be used again. The last touch needs no item.
TEST_F(Room10, TheSoapStartsOverWhenItsCloseUpIsLeft) {
  hold({"s10_brush", "s10_lighter", "s10_soap"});
  game.run("tap s10_soap");
  EXPECT_EQ(game.run("tap s10_usebrush\ntap s10_lighter\ntap s10_usebrush\n? overlay"),
            "overlay 65 soap_10\n");
  game.run("tap s10_brush\ntap s10_usebrush");
  EXPECT_EQ(game.run("tap close1_btn\ntap s10_soap"), "overlay hidden\noverlay 65\n");
  EXPECT_EQ(game.ask("items"), "items s10_brush@2 s10_lighter@3 s10_soap@6");
  game.run("tap s10_brush\ntap s10_usebrush\ntap s10_lighter\ntap s10_uselighter");
  EXPECT_EQ(game.run("tap close1_btn\ntap s10_soap"), "overlay hidden\noverlay 65\n");
  game.run("tap s10_brush\ntap s10_usebrush\ntap s10_lighter\ntap s10_uselighter");
  EXPECT_EQ(game.run("tap s10_uselighter2\n? highlight"),
            "sound sndSpill\noverlay 68\nhighlight -\n");
  EXPECT_EQ(game.ask("items"), "items s10_soap2@6");
}

// Only the mobile's second form goes into the bear: the first opens its own close-up when
// selected. Once the mobile has been in the bear, the bear stays shut and the mobile's close-up
// goes straight to its screen.
TEST_F(Room10, TheBearTakesOnlyTheSecondMobileAndThenStaysShut) {
  hold({"s10_bear", "s10_brush", "s10_mobile"});
  game.run("tap s10_bear\ntap s10_obear");
  EXPECT_EQ(game.run("tap s10_usemobile\ntap s10_brush\ntap s10_usemobile\n? overlay"),
            "overlay 63 -\n");
  EXPECT_EQ(game.run("tap s10_mobile"), "overlay 69\n");
  EXPECT_EQ(game.ask("flag mobile_test_10"), "flag mobile_test_10 false");
  const DisplayObject& mobile = *game.stage().itemButton("s10_mobile");
  EXPECT_EQ(mobile.look, "mobile");
  game.run("tap s10_omobile\ntap close1_btn\ntap s10_bear\ntap s10_obear\ntap s10_mobile2");
  EXPECT_EQ(game.run("tap s10_usemobile"), "sound sndBeep\noverlay 64\n");
  EXPECT_EQ(game.ask("items"), "items s10_brush@2 s10_bear@4 s10_mobile@6");
  EXPECT_EQ(mobile.look, "mobile-lit-item");  // charged, back in the bar

  EXPECT_EQ(game.run("tap close1_btn\ntap s10_bear\ntap s10_obear\n? overlay"),
            "overlay hidden\noverlay 62\nsound sndToy\noverlay 62 bear_10\n");
  EXPECT_EQ(game.run("tap s10_mobile\ntap s10_omobile"), "overlay 69\nsound sndBeep\noverlay 71\n");
  EXPECT_EQ(game.ask("items"), "items s10_brush@2 s10_bear@4 s10_mobile@6");
}

// The open door's view takes both forms of the mobile out of the bar, even the one selected with
// its close-up open: the selection goes, and so does the close-up.
TEST_F(Room10, TheOpenDoorLeavesTheMobileBehindEvenWhenSelected) {
  set({"icode_10"});
  hold({"s10_mobile2", "s10_brush"});
  game.run("tap s10_mobile2\ntap s10_godoor");
  EXPECT_EQ(game.run("tap s10_1door\n? highlight"), "sound sndOpendoor\nscene 183\nhighlight -\n");
  EXPECT_EQ(game.ask("items"), "items s10_brush@2");

  game.stage().itemButton("s10_mobile2")->visible = false;
  hold({"s10_mobile"});
  game.run("tap s10_back1\ntap s10_mobile");
  EXPECT_EQ(game.run("? overlay\n? highlight"), "overlay 69 mobile_10\nhighlight 6\n");
  game.stage().showScene(183);
  EXPECT_EQ(game.run("? overlay\n? highlight\n? flag mobile_foc_10"),
            "overlay hidden\nhighlight -\nflag mobile_foc_10 false\n");
  EXPECT_EQ(game.ask("items"), "items s10_brush@2");
}

}  // namespace
