#include <gtest/gtest.h>

#include <string>

#include "rooms/room07_places.h"
#include "support/room_test.h"

namespace {

class Room07 : public RoomTest {
 protected:
  Room07() : RoomTest("G") {}
  // The letter, and the rack's cleaner, dish and knife, back in the main view.
  void collect() {
    game.run(
        "tap s07_gotable\ntap s07_obook\ntap s07_getletter\ntap s07_back1\ntap s07_gorack\n"
        "tap s07_getcleaner\ntap s07_getdish\ntap s07_getknife\ntap s07_back1");
  }
  // The hint paper taken out of the letter, then the box opened and the pipe fitted.
  void cleanerReady() {
    collect();
    game.run(
        "tap s07_letter\ntap s07_knife\ntap s07_useknife\ntap s07_oletter\ntap s07_gethint\n"
        "tap s07_gobox\ntap s07_2closet\n" +
        taps("s07_ang1", 6) + taps("s07_ang2", 1) + taps("s07_ang3", 5) +
        "tap s07_enter2\ntap s07_getpipe\ntap s07_back1\n"
        "tap s07_cleaner\ntap s07_pipe\ntap s07_usepipe\ntap close1_btn");
  }
  void carpetCleaned() {
    game.run(
        "tap s07_gocarpet\ntap s07_ocarpet\ntap s07_cleaner2\ntap s07_usecleaner2\ntap s07_back1");
  }
  // From the fitted cleaner on, the rest of the way to the door's key.
  void keyInHand() {
    cleanerReady();
    carpetCleaned();
    game.run("tap s07_goshelf\ntap s07_1closet\n" + taps("s07_char1", 1) + taps("s07_char2", 3) +
             taps("s07_char3", 4) +
             "tap s07_enter1\ntap s07_getchips\ntap s07_back1\ntap s07_dish\ntap s07_chips\n"
             "tap s07_usechips\ntap s07_getkey2");
  }
};

TEST_F(Room07, TheLetterOpensOnlyWithTheKnifeAndThenUnfoldsWithoutAny) {
  collect();
  EXPECT_EQ(game.run("tap s07_letter\ntap s07_useknife\n? overlay"),
            "overlay 41\noverlay 41 letter_07\n");
  // The dish is no blade: selecting it only swaps the close-up for the dish's.
  game.run("tap s07_dish");
  EXPECT_EQ(game.ask("overlay"), "overlay 37 dish_07");
  game.run("tap close1_btn\ntap s07_letter");
  EXPECT_EQ(game.run("tap s07_knife\ntap s07_useknife"), "sound sndZip\noverlay 42\n");
  EXPECT_EQ(game.run("tap s07_oletter"), "sound sndPaperflip\noverlay 43\n");
  EXPECT_EQ(game.run("tap s07_gethint"), "sound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s07_hint@1 s07_cleaner@3 s07_dish@6");
}

TEST_F(Room07, TheDialsTurnByEighthsAndOnlyTheExactAnglesOpenTheBox) {
  game.run("tap s07_gobox");
  EXPECT_EQ(game.run("tap s07_2closet"), "sound sndClosed\nscene 128\n");
  // Two taps stand at 90, the opposite of -90: the exact check tells them apart.
  game.run(taps("s07_ang1", 2) + taps("s07_ang2", 1) + taps("s07_ang3", 5));
  EXPECT_EQ(game.run("tap s07_enter2"), "sound sndClosed\n");
  // Eight more taps bring the first dial round to where it was.
  game.run(taps("s07_ang1", 8));
  EXPECT_EQ(field("s07_ang1", "rotation"), "90");
  game.run(taps("s07_ang1", 4));
  EXPECT_EQ(field("s07_ang1", "rotation"), "-90");
  EXPECT_EQ(game.run("tap s07_enter2"), "sound sndOpencloset\nscene 126\n");
  EXPECT_EQ(game.ask("flag iang_07"), "flag iang_07 true");
  // Solved, the box opens at once, and empty once the pipe is taken.
  game.run("tap s07_getpipe\ntap s07_ccloset");
  EXPECT_EQ(game.run("tap s07_2closet"), "sound sndOpencloset\nscene 127\n");
}

TEST_F(Room07, LeavingALockLosesWhatWasSetOnIt) {
  game.run("tap s07_gobox\ntap s07_2closet\n" + taps("s07_ang1", 6) + "tap s07_back3");
  EXPECT_EQ(game.ask("scene"), "scene 125 G");
  game.run("tap s07_2closet");
  EXPECT_EQ(field("s07_ang1", "rotation"), "0");
  game.run("tap s07_back3\ntap s07_back1\ntap s07_goshelf\ntap s07_1closet\n" +
           taps("s07_char1", 1) + "tap s07_back2\ntap s07_1closet");
  EXPECT_EQ(field("chartxt1_07", "text"), "A");
}

TEST_F(Room07, TheCupboardRefusesAWrongWordKeepingItAndOpensForTheRightOne) {
  game.run("tap s07_goshelf");
  EXPECT_EQ(game.run("tap s07_1closet"), "sound sndClosed\nscene 124\n");
  game.run(taps("s07_char1", 1) + taps("s07_char2", 3) + taps("s07_char3", 3));
  EXPECT_EQ(game.run("tap s07_enter1"), "sound sndBeepreset\n");
  EXPECT_EQ(field("chartxt3_07", "text"), "M");
  // Six letters a wheel: six more taps come back round to the same letter.
  game.run(taps("s07_char3", 7));
  EXPECT_EQ(field("chartxt3_07", "text"), "Q");
  EXPECT_EQ(game.run("tap s07_enter1"), "sound sndOpendrwr\nscene 122\n");
  game.run("tap s07_getchips\ntap s07_xcloset");
  EXPECT_EQ(game.run("tap s07_1closet"), "sound sndOpencloset\nscene 123\n");
}

TEST_F(Room07, OnlyTheFittedCleanerCleansTheCarpet) {
  collect();
  game.run("tap s07_gocarpet\ntap s07_ocarpet");
  EXPECT_EQ(game.run("tap s07_usecleaner2"), "");
  EXPECT_EQ(game.run("tap s07_knife\ntap s07_usecleaner2"), "");
  EXPECT_EQ(game.ask("scene"), "scene 130 G");
  game.run("tap s07_knife\ntap s07_back1");
  cleanerReady();
  game.run("tap s07_gocarpet\ntap s07_ocarpet\ntap s07_cleaner2");
  EXPECT_EQ(game.run("tap s07_usecleaner2"), "sound sndCoffe\nscene 131\n");
  // Cleaned, the carpet turns back onto the clean boards for good.
  game.run("tap s07_xcarpet");
  EXPECT_EQ(game.run("tap s07_ocarpet"), "sound sndMove1\nscene 131\n");
}

TEST_F(Room07, TheDialLockTakesTheHintPaperOutOfTheBar) {
  cleanerReady();
  EXPECT_EQ(game.ask("items"), "items s07_cleaner2@3 s07_dish@6");
}

TEST_F(Room07, TheExitDoorWantsKey2AndOnceUnlockedOpensWithoutIt) {
  game.run("tap s07_godoor");
  EXPECT_EQ(game.run("tap s07_opendoor\n? scene"), "sound sndClosed\nscene 132 G\n");
  game.run("tap s07_back1");
  keyInHand();
  game.run("tap s07_godoor");
  EXPECT_EQ(game.run("tap s07_key2\ntap s07_opendoor"), "sound sndOpendoor\nscene 133\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.run("tap s07_back1\ntap s07_godoor\ntap s07_opendoor"),
            "scene 116\nscene 132\nsound sndOpendoor\nscene 133\n");
}

// A player coming back sees which closet is done: every view of a lock's plate draws it as it was
// set once it is solved, and as locked before.
TEST_F(Room07, ASolvedLockShowsItsSettingInEveryViewOfItsPlate) {
  EXPECT_FALSE(shown("s07_mskdials"));
  EXPECT_FALSE(shown("s07_mskword"));
  keyInHand();
  const struct {
    const char* view;
    const char* mask;
  } views[] = {{"", "s07_mskdials"},
               {"", "s07_mskword"},
               {"tap s07_gobox", "s07_mskdials"},
               {"tap s07_goshelf", "s07_mskword"},
               {"tap s07_gocarpet", "s07_mskword"},
               {"tap s07_godoor", "s07_mskword"}};
  for (const auto& [view, mask] : views) {
    game.run(view);
    EXPECT_TRUE(shown(mask)) << mask << " after '" << view << "'";
    if (*view) game.run("tap s07_back1");
  }
}

// The locks' hints point at the clue until it has been seen, then at the first dial or wheel
// that is wrong, then at the button.
TEST_F(Room07, TheHintsReadTheDialsAndTheLetterWheels) {
  collect();
  game.run("tap s07_letter\ntap s07_knife\ntap s07_useknife\ntap s07_oletter\ntap s07_gethint");
  const std::string dials =
      " - \"The box has three dials. The paper from the letter shows three hands.\"";
  EXPECT_EQ(game.ask("hint"), "hint s07_hint" + dials);
  game.run("tap s07_hint\ntap close1_btn\ntap s07_gobox\ntap s07_2closet");
  EXPECT_EQ(game.ask("hint"), "hint s07_ang1" + dials);
  game.run(taps("s07_ang1", 6) + taps("s07_ang3", 5));
  EXPECT_EQ(game.ask("hint"), "hint s07_ang2" + dials);
  game.run(taps("s07_ang2", 1));
  EXPECT_EQ(game.ask("hint"), "hint s07_enter2" + dials);

  game.run(
      "tap s07_enter2\ntap s07_getpipe\ntap s07_back1\ntap s07_cleaner\ntap s07_pipe\n"
      "tap s07_usepipe\ntap close1_btn");
  carpetCleaned();
  game.run("tap s07_goshelf\ntap s07_1closet");
  const std::string letters =
      " - \"The cupboard on the shelf wants three letters. The floor has been hiding some.\"";
  EXPECT_EQ(game.ask("hint"), "hint s07_char1" + letters);
  game.run(taps("s07_char1", 1) + taps("s07_char3", 4));
  EXPECT_EQ(game.ask("hint"), "hint s07_char2" + letters);
  game.run(taps("s07_char2", 3));
  EXPECT_EQ(game.ask("hint"), "hint s07_enter1" + letters);
}

// The carpet's and the door's views see the rack and the shelf's cupboard at their edges, and
// the door's the carpet at its foot: each answers a tap where it is drawn, as from the main view.
TEST_F(Room07, TheFarWallAndTheCarpetAnswerWhereTheNearViewsDrawThem) {
  using namespace places07;
  const struct {
    const char* way;  // from the main view to a near view
    Rect seen;        // a thing drawn there
    const char* leads;
  } cases[] = {
      {"s07_gocarpet", kCarpetView(kRackInMain(kKnife)), "scene 120\n"},
      {"s07_gocarpet", kCarpetView(kShelfInMain(kLetterPlate)), "scene 121\n"},
      {"s07_godoor", kDoorView(kRackInMain(kDish)), "scene 120\n"},
      {"s07_godoor", kDoorView(kShelfInMain(kLetterPlate)), "scene 121\n"},
      {"s07_godoor", wayIn(kDoorView, kCarpet), "scene 129\n"},
  };
  for (const auto& c : cases) {
    game.run(std::string("goto G\ntap ") + c.way);
    EXPECT_EQ(game.run(tapAt(c.seen)), c.leads) << c.way << " at " << c.seen.x << "," << c.seen.y;
  }
}

}  // namespace
