#include <gtest/gtest.h>

#include <string>

#include "rooms/room12_places.h"
#include "support/room_test.h"

namespace {

class Room12 : public RoomTest {
 protected:
  Room12() : RoomTest("L") {}
  // What the closet view shows of the horn's place, the horn, the dove and the key.
  std::string closetView() {
    std::string seen;
    for (const char* name :
         {"s12_usehorn", "s12_mskhorn", "s12_dove", "s12_mskkey2", "s12_getkey2"})
      if (shown(name)) seen += std::string(seen.empty() ? "" : " ") + name;
    return seen;
  }
};

// The console cannot hear: the route's sounds, step by step, with the moves they go with.
TEST_F(Room12, TheRouteSoundsAsItGoes) {
  const Step steps[] = {
      {"tap s12_gotable\ntap s12_getaxe\ntap s12_back1",
       "scene 207\nsound sndGetitem\nscene 208\nscene 203\n"},
      {"tap s12_gotele\ntap s12_activ\ntap s12_activ2",
       "scene 204\nsound sndTick\nscene 205\nsound sndLap1\nscene 206\n"},
      {"tap s12_back2\ntap s12_back1\ntap s12_gobox2\ntap s12_1box",
       "scene 205\nscene 203\nscene 209\nsound sndClosed\nscene 212\n"},
      {"tap s12_col1\ntap s12_col1\ntap s12_col1\ntap s12_col1\ntap s12_col2\ntap s12_col2\ntap "
       "s12_col2\ntap s12_col3\ntap s12_col3",
       "sound sndLock\nsound sndLock\nsound sndLock\nsound sndLock\nsound sndLock\nsound "
       "sndLock\nsound sndLock\nsound sndLock\nsound sndLock\n"},
      {"tap s12_enter1\ntap s12_getpot",
       "sound sndOpenbox\nscene 210\nsound sndGetitem\nscene 211\n"},
      {"tap s12_xbox\ntap s12_1box", "sound sndClosebox\nscene 209\nsound sndOpenbox\nscene 211\n"},
      {"tap s12_pot\ntap s12_axe\ntap s12_useaxe\ntap s12_getbok1",
       "overlay 79\nsound sndCrash\noverlay 80\nsound sndGetitem\noverlay hidden\n"},
      {"tap s12_back1\ntap s12_gobox1\ntap s12_1closet",
       "scene 203\nscene 213\nsound sndClosed\nscene 216\n"},
      {"tap s12_ind1\ntap s12_ind2\ntap s12_ind2\ntap s12_enter2",
       "sound sndTick\nsound sndTick\nsound sndTick\nsound sndOpencloset\nscene 214\n"},
      {"tap s12_getbok2\ntap s12_xcloset\ntap s12_1closet",
       "sound sndGetitem\nscene 215\nsound sndClosecloset\nscene 213\nsound sndOpencloset\nscene "
       "215\n"},
      {"tap s12_bok1\ntap s12_bok2\ntap s12_usebok2\ntap close1_btn",
       "overlay 77\nsound sndClick\noverlay 78\noverlay hidden\n"},
      {"tap s12_horn\ntap s12_usehorn\ntap s12_dove\ntap s12_getkey2",
       "sound sndHorn2\nsound sndMove1\nsound sndGetitem\n"},
      {"tap s12_back1\ntap s12_godoor\ntap s12_key2\ntap s12_opendoor",
       "scene 203\nscene 217\nsound sndOpendoor\nscene 218\n"},
  };
  play(steps);
  EXPECT_EQ(game.ask("items"), "items");
}

// The main view shows the lit set and its chart only once the set is on, and from then on every
// way to the set leads to it switched on.
TEST_F(Room12, TheTelevisionStaysOnOnceSwitchedOn) {
  EXPECT_FALSE(shown("s12_msk1"));
  EXPECT_EQ(game.run("tap s12_gotele\ntap s12_back1"), "scene 204\nscene 203\n");
  EXPECT_FALSE(shown("s12_msk1"));
  game.run("tap s12_gotele\ntap s12_activ\ntap s12_back1");
  for (const char* way : {"s12_gobox1", "s12_godoor"}) {
    EXPECT_TRUE(shown("s12_msk1"));
    game.run(std::string("tap ") + way);
    EXPECT_TRUE(shown("s12_msk1")) << way;
    EXPECT_EQ(game.run("tap s12_gotele"), "scene 205\n") << way;
    game.run("tap s12_back1");
  }
}

// A wrong setting is refused and kept while the lock shows; leaving the lock forgets it. Solved,
// the box opens at a tap, on the pot or, the pot taken, empty.
TEST_F(Room12, TheBoxLockForgetsAPartialSettingAndStaysSolved) {
  game.run("tap s12_gobox2\ntap s12_1box");
  game.run(
      "tap s12_col1\ntap s12_col1\ntap s12_col1\ntap s12_col1\ntap s12_col2\ntap s12_col2\ntap "
      "s12_col2");
  // The third cell one short: the first pink, not the second.
  game.run("tap s12_col3");
  EXPECT_EQ(game.run("tap s12_enter1"), "sound sndClosed\n");
  EXPECT_EQ(field("s12_col1", "tint"), "#FFCC00");
  EXPECT_EQ(game.ask("flag icol_12"), "flag icol_12 false");
  EXPECT_EQ(game.run("tap s12_back3\ntap s12_1box"), "scene 209\nsound sndClosed\nscene 212\n");
  for (const char* cell : {"s12_col1", "s12_col2", "s12_col3"})
    EXPECT_EQ(field(cell, "tint"), "-") << cell;
  // Four, three and two taps, with a full round of five more on the first.
  for (int tap = 0; tap < 9; ++tap)
    game.run("tap s12_col1");
  game.run("tap s12_col2\ntap s12_col2\ntap s12_col2\ntap s12_col3\ntap s12_col3");
  EXPECT_EQ(game.run("tap s12_enter1"), "sound sndOpenbox\nscene 210\n");
  EXPECT_EQ(game.run("tap s12_xbox\ntap s12_1box"),
            "sound sndClosebox\nscene 209\nsound sndOpenbox\nscene 210\n");
  EXPECT_EQ(
      game.run("tap s12_getpot\ntap s12_xbox\ntap s12_1box"),
      "sound sndGetitem\nscene 211\nsound sndClosebox\nscene 209\nsound sndOpenbox\nscene 211\n");
}

// The sliders forget a partial setting when the lock is left, and a third tap takes a handle
// back to the bottom.
TEST_F(Room12, TheClosetLockForgetsAPartialSetting) {
  game.run("tap s12_gobox1\ntap s12_1closet\ntap s12_ind1\ntap s12_ind3\ntap s12_ind3");
  EXPECT_EQ(field("s12_ind3", "y"), "150");
  EXPECT_EQ(game.run("tap s12_enter2"), "sound sndClosed\n");
  game.run("tap s12_ind3");
  EXPECT_EQ(field("s12_ind3", "y"), "295");
  EXPECT_EQ(game.run("tap s12_back4\ntap s12_1closet"), "scene 213\nsound sndClosed\nscene 216\n");
  EXPECT_EQ(field("s12_ind1", "y"), "295");
  game.run("tap s12_ind1\ntap s12_ind2\ntap s12_ind2");
  EXPECT_EQ(game.run("tap s12_enter2"), "sound sndOpencloset\nscene 214\n");
  EXPECT_EQ(game.ask("flag iind_12"), "flag iind_12 true");
}

// The pot breaks only under the axe selected, and the bell joins only the mouthpiece.
TEST_F(Room12, ThePotAndTheBellTakeOnlyTheirOwnItem) {
  hold({"s12_axe", "s12_pot", "s12_bok2"});
  game.run("tap s12_pot");
  EXPECT_EQ(game.run("tap s12_useaxe"), "");
  EXPECT_EQ(game.run("tap s12_bok2\ntap s12_useaxe\n? overlay"), "overlay 79 pot_12\n");
  EXPECT_EQ(game.run("tap s12_axe\ntap s12_useaxe\ntap s12_getbok1"),
            "sound sndCrash\noverlay 80\nsound sndGetitem\noverlay hidden\n");
  hold({"s12_key2"});
  game.run("tap s12_bok1");
  EXPECT_EQ(game.run("tap s12_usebok2\ntap s12_key2\ntap s12_usebok2\n? overlay"),
            "overlay 77 bok1_12\n");
  EXPECT_EQ(game.ask("items"), "items s12_bok1@3 s12_bok2@4 s12_key2@5");
}

// The horn's place answers the horn alone. Blown, the dove comes out; left before the dove is
// tapped, the view shows the key at once on return; once the key is taken it shows none of them.
TEST_F(Room12, TheHornCallsTheDoveAndTheKeyWaitsForThePlayer) {
  hold({"s12_horn", "s12_bok2"});
  game.run("tap s12_gobox1");
  EXPECT_EQ(closetView(), "s12_usehorn");
  EXPECT_EQ(game.run("tap s12_usehorn\ntap s12_bok2\ntap s12_usehorn"), "");
  EXPECT_EQ(game.ask("flag horn_test_12"), "flag horn_test_12 false");
  game.run("tap s12_horn\ntap s12_usehorn");
  EXPECT_EQ(closetView(), "s12_usehorn s12_mskhorn s12_dove");
  EXPECT_EQ(game.ask("items"), "items s12_bok2@4");
  game.run("tap s12_back1\ntap s12_gobox1");
  EXPECT_EQ(closetView(), "s12_mskkey2 s12_getkey2");
  EXPECT_EQ(game.run("tap s12_getkey2"), "sound sndGetitem\n");
  set({"iind_12"});
  for (const char* way : {"s12_back1\ntap s12_gobox1", "s12_1closet", "s12_xcloset"}) {
    game.run(std::string("tap ") + way);
    EXPECT_EQ(closetView(), "") << way;
  }
}

// The dove stays on the board until the view is left: tapped again once the key is taken, it
// only flutters, and the key is not drawn back where it lay.
TEST_F(Room12, TheDoveDoesNotBringBackATakenKey) {
  hold({"s12_horn"});
  game.run("tap s12_gobox1\ntap s12_horn\ntap s12_usehorn\ntap s12_dove\ntap s12_getkey2");
  EXPECT_EQ(game.run("tap s12_dove"), "sound sndMove1\n");
  EXPECT_EQ(closetView(), "s12_usehorn s12_dove");
  EXPECT_EQ(game.ask("items"), "items s12_key2@5");
}

// The hints lead to the dove while the key is hidden under it, then to the key.
TEST_F(Room12, TheHintPointsAtTheDoveBeforeTheKey) {
  set({"axe_pos_12", "ihit_12", "icol_12", "pot_pos_12", "iind_12", "bok2_pos_12"});
  hold({"s12_horn"});
  game.run("tap s12_gobox1\ntap s12_horn\ntap s12_usehorn");
  const std::string nudge =
      " - \"The horn called the dove out. See what it has left on the board.\"";
  EXPECT_EQ(game.ask("hint"), "hint s12_dove" + nudge);
  game.run("tap s12_dove");
  EXPECT_EQ(game.ask("hint"), "hint s12_getkey2" + nudge);
  game.run("tap s12_back1");
  EXPECT_EQ(game.ask("hint"), "hint s12_gobox1" + nudge);
}

// At the box's lock the hints point at the first cell of the wrong colour, then at the button.
TEST_F(Room12, TheHintAtTheColourLockPointsAtTheWrongCell) {
  set({"axe_pos_12", "ihit_12"});
  game.run(
      "tap s12_gotele\ntap s12_activ2\ntap s12_back2\ntap s12_back1\ntap s12_gobox2\ntap s12_1box");
  const std::string nudge =
      " - \"The box's lock wants three colours. Has anything in the room shown you colours?\"";
  EXPECT_EQ(game.ask("hint"), "hint s12_col1" + nudge);
  game.run("tap s12_col1\ntap s12_col1\ntap s12_col1\ntap s12_col1");
  EXPECT_EQ(game.ask("hint"), "hint s12_col2" + nudge);
  game.run("tap s12_col2\ntap s12_col2\ntap s12_col2\ntap s12_col3\ntap s12_col3");
  EXPECT_EQ(game.ask("hint"), "hint s12_enter1" + nudge);
}

TEST_F(Room12, TheDoorWantsKey2AndThenOpensWithoutIt) {
  hold({"s12_axe", "s12_key2"});
  game.run("tap s12_godoor");
  EXPECT_EQ(game.run("tap s12_opendoor"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s12_axe\ntap s12_opendoor\n? scene"), "sound sndClosed\nscene 217 L\n");
  game.run("tap s12_key2\ntap s12_opendoor\ntap s12_back1");
  EXPECT_TRUE(shown("s12_mskdoor"));
  EXPECT_EQ(game.run("tap s12_godoor"), "scene 217\n");
  EXPECT_TRUE(shown("s12_mskdoor"));
  EXPECT_EQ(game.run("tap s12_opendoor"), "sound sndOpendoor\nscene 218\n");
  EXPECT_EQ(game.ask("items"), "items s12_axe@1");
}

// Near the set, a tap on its screen or on either knob switches it on, as the power knob does.
TEST_F(Room12, TheSetSwitchesOnWhereverItIsTapped) {
  using namespace places12;
  const Rect knob = kAtTele(kKnob);
  const struct {
    const char* what;
    double x, y;
  } taps[] = {
      {"the power knob", knob.centreX(), knob.centreY()},
      {"the screen", kScreenNear.centreX(), kScreenNear.centreY()},
      {"the lower knob", knob.centreX(), knob.y + knob.h * 2.2},
  };
  for (const auto& tap : taps) {
    TestGame fresh;
    fresh.run("goto L\ntap s12_gotele");
    EXPECT_EQ(fresh.run("tapat " + std::to_string(tap.x) + " " + std::to_string(tap.y)),
              "sound sndTick\nscene 205\n")
        << tap.what;
  }
}

// Seen from near the far wall, the wall's other parts at the view's edges answer a tap where
// they are drawn, leading to their own view as they do from the main view.
TEST_F(Room12, TheFarWallsPartsAnswerFromEveryViewOfIt) {
  using namespace places12;
  struct Case {
    const char* way;  // from the main view to a view of the wall
    Rect seen;        // a thing drawn there
    const char* leads;
  };
  const Case cases[] = {
      {"s12_gotele", kAtTele(kCote), "scene 213\n"},
      {"s12_gotele", kAtTele(kClosetLock), "scene 213\n"},
      {"s12_gotele", kAtTele(kDoor).cutTo(layout::kCloseUp), "scene 217\n"},
      {"s12_gobox1", kAtCloset(kChart), "scene 204\n"},
      {"s12_gobox1", kAtCloset(kTele), "scene 204\n"},
      {"s12_godoor", kAtDoor(kScreen), "scene 204\n"},
      {"s12_godoor", kAtDoor(kCote).cutTo(layout::kCloseUp), "scene 213\n"},
  };
  for (const Case& c : cases) {
    game.run(std::string("tap s12_back1\ntap ") + c.way);
    EXPECT_EQ(game.run(tapAt(c.seen)), c.leads) << c.way << " at " << c.seen.x << "," << c.seen.y;
  }
}

}  // namespace
