#include <gtest/gtest.h>

#include <string>

#include "rooms/room11_places.h"
#include "support/room_test.h"

namespace {

class Room11 : public RoomTest {
 protected:
  Room11() : RoomTest("K") {}
  // Taps colour cell k `taps` times.
  void step(int k, int taps) { tapTimes("s11_col" + std::to_string(k), taps); }
  std::string tint(int k) { return field("s11_col" + std::to_string(k), "tint"); }
};

// The console cannot hear: the route's sounds, step by step, with the moves they go with.
TEST_F(Room11, TheRouteSoundsAsItGoes) {
  const Step steps[] = {
      {"tap s11_gotable2\ntap s11_getopener", "scene 186\nsound sndGetitem\nscene 187\n"},
      {"tap s11_back1\ntap s11_gotable1\ntap s11_getfunnel",
       "scene 185\nscene 198\nsound sndGetitem\nscene 199\n"},
      {"tap s11_back1\ntap s11_gobox1\ntap s11_1box\ntap s11_gettank\ntap s11_xbox",
       "scene 185\nscene 188\nsound sndOpenbox\nscene 189\nsound sndGetitem\nscene 190\nsound "
       "sndClosebox\nscene 188\n"},
      {"tap s11_back1\ntap s11_gofridge\ntap s11_1safe\ntap s11_getbottles\ntap s11_xsafe",
       "scene 185\nscene 195\nsound sndOpensafe\nscene 196\nsound sndGetitem\nscene 197\nsound "
       "sndClosesafe\nscene 195\n"},
      {"tap s11_tank\ntap s11_funnel\ntap s11_usefunnel",
       "overlay 74\nsound sndTick\noverlay 75\n"},
      {"tap s11_bottles\ntap s11_usebottles", "sound sndWater1\noverlay 76\n"},
      {"tap close1_btn\ntap s11_back1\ntap s11_gobox2\ntap s11_2box",
       "overlay hidden\nscene 185\nscene 191\nsound sndClosed\nscene 194\n"},
      {"tap s11_col1", "sound sndLock\n"},
      {"tap s11_enter1", "sound sndClosed\n"},
  };
  play(steps);
  step(2, 5);
  step(3, 3);
  EXPECT_EQ(game.run("tap s11_enter1"), "sound sndOpenbox\nscene 192\n");
  const Step rest[] = {
      {"tap s11_getcan\ntap s11_cbox",
       "sound sndGetitem\nscene 193\nsound sndClosebox\nscene 191\n"},
      {"tap s11_can\ntap s11_opener\ntap s11_useopener",
       "overlay 72\nsound sndBlade\noverlay 73\n"},
      {"tap s11_getkey2", "sound sndGetitem\noverlay hidden\n"},
      {"tap s11_back1\ntap s11_godoor\ntap s11_key2\ntap s11_opendoor",
       "scene 185\nscene 200\nsound sndOpendoor\nscene 201\n"},
  };
  play(rest);
  EXPECT_EQ(game.ask("items"), "items");
}

// The funnel goes in first: the bottles do nothing to the bare tank, and nothing but the item
// each step asks for (or none) moves the tank on.
TEST_F(Room11, TheTankTakesTheFunnelBeforeTheBottles) {
  hold({"s11_opener", "s11_funnel", "s11_bottles", "s11_tank"});
  game.run("tap s11_tank");
  EXPECT_EQ(game.run("tap s11_usefunnel"), "");
  EXPECT_EQ(game.run("tap s11_bottles\ntap s11_usefunnel\n? overlay"), "overlay 74 tank_11\n");
  EXPECT_EQ(game.run("tap s11_bottles\ntap s11_usefunnel\n? overlay"), "overlay 74 tank_11\n");
  game.run("tap s11_funnel\ntap s11_usefunnel");
  EXPECT_EQ(game.run("tap s11_opener\ntap s11_usebottles\n? overlay"), "overlay 75 tank2_11\n");
  EXPECT_EQ(game.ask("items"), "items s11_opener@1 s11_bottles@3 s11_tank2@4");
  // Put away half done, the tank keeps its funnel.
  EXPECT_EQ(game.run("tap close1_btn\ntap s11_tank2"), "overlay hidden\noverlay 75\n");
}

TEST_F(Room11, TheCanWantsTheOpener) {
  hold({"s11_can", "s11_funnel", "s11_opener"});
  game.run("tap s11_can");
  EXPECT_EQ(game.run("tap s11_useopener"), "");
  EXPECT_EQ(game.run("tap s11_funnel\ntap s11_useopener\n? overlay"), "overlay 72 can_11\n");
  EXPECT_EQ(game.run("tap s11_opener\ntap s11_useopener\ntap s11_getkey2"),
            "sound sndBlade\noverlay 73\nsound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s11_funnel@2 s11_key2@6");
}

// The cells forget a partial setting when the lock is left; each cell comes round to its first
// colour after five more taps; and once solved the trunk opens at a tap, on the can or, the can
// taken, empty.
TEST_F(Room11, TheColoursForgetAPartialSettingAndTheTrunkStaysSolved) {
  game.run("tap s11_gobox2\ntap s11_2box");
  step(1, 1);
  step(2, 5);
  EXPECT_EQ(tint(1), "#FF0000");
  EXPECT_EQ(tint(2), "#006600");
  step(1, 5);
  EXPECT_EQ(tint(1), "#FF0000");
  EXPECT_EQ(game.run("tap s11_back2\ntap s11_2box"), "scene 191\nsound sndClosed\nscene 194\n");
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(tint(k), "-") << k;
  step(1, 1);
  step(2, 5);
  step(3, 3);
  game.run("tap s11_enter1");
  EXPECT_EQ(game.run("tap s11_cbox\ntap s11_2box"),
            "sound sndClosebox\nscene 191\nsound sndOpenbox\nscene 192\n");
  EXPECT_EQ(game.run("tap s11_getcan\ntap s11_cbox\ntap s11_2box"),
            "sound sndGetitem\nscene 193\nsound sndClosebox\nscene 191\nsound sndOpenbox\nscene "
            "193\n");
}

// Solving the lock takes the filled tank out of the bar, selected or not; solved before the tank
// is filled, it takes nothing, and the tank filled later stays.
TEST_F(Room11, TheLockTakesTheFilledTankOnlyWhenItIsThere) {
  const auto solve = [&] {
    game.run("tap s11_back1\ntap s11_gobox2\ntap s11_2box");
    step(1, 1);
    step(2, 5);
    step(3, 3);
    return game.run("tap s11_enter1");
  };
  hold({"s11_tank3"});
  game.run("tap s11_tank3\ntap close1_btn");
  EXPECT_EQ(game.ask("flag tank3_foc_11"), "flag tank3_foc_11 true");
  EXPECT_EQ(solve(), "sound sndOpenbox\nscene 192\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.ask("flag tank3_foc_11"), "flag tank3_foc_11 false");

  game.stage().state().setFlag("icol_11", false);
  hold({"s11_tank2", "s11_bottles"});
  solve();
  EXPECT_EQ(game.ask("items"), "items s11_bottles@3 s11_tank2@4");
  game.run("tap s11_tank2\ntap s11_bottles\ntap s11_usebottles\ntap close1_btn\ntap s11_back1");
  EXPECT_EQ(game.ask("items"), "items s11_tank3@4");
  EXPECT_EQ(game.run("tap s11_tank3"), "overlay 76\n");
}

// At the lock the hints point at the first window of the wrong colour, then at the button.
TEST_F(Room11, TheHintAtTheLockPointsAtTheWrongWindow) {
  set({"opener_pos_11", "funnel_pos_11", "tank_pos_11", "bottles_pos_11"});
  hold({"s11_opener", "s11_tank3"});
  game.run("tap s11_tank3\ntap close1_btn\ntap s11_gobox2\ntap s11_2box");
  const std::string nudge =
      " - \"The trunk's lock has three windows that change colour. Something in the tank rose "
      "when the water did.\"";
  EXPECT_EQ(game.ask("hint"), "hint s11_col1" + nudge);
  step(1, 1);
  step(2, 4);
  EXPECT_EQ(game.ask("hint"), "hint s11_col2" + nudge);
  step(2, 1);
  EXPECT_EQ(game.ask("hint"), "hint s11_col3" + nudge);
  step(3, 3);
  EXPECT_EQ(game.ask("hint"), "hint s11_enter1" + nudge);
}

// The door wants key2 once; from its view the little table and the trunk at its sides answer a
// tap where they are drawn.
TEST_F(Room11, TheDoorWantsKey2AndItsViewLeadsToTheTableAndTheTrunk) {
  using namespace places11;
  hold({"s11_opener", "s11_key2"});
  game.run("tap s11_godoor");
  EXPECT_EQ(game.run("tap s11_opendoor"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s11_opener\ntap s11_opendoor\n? scene"),
            "sound sndClosed\nscene 200 K\n");
  EXPECT_EQ(game.run(tapAt(kAtDoor(kFunnel))), "scene 198\n");
  game.run("tap s11_back1\ntap s11_godoor");
  EXPECT_EQ(game.run(tapAt(kAtDoor(kTrunkLock))), "scene 191\n");
  game.run("tap s11_back1\ntap s11_godoor\ntap s11_key2\ntap s11_opendoor");
  EXPECT_EQ(game.run(tapAt(kAtDoor(kTrunk))), "scene 191\n");
  game.run("tap s11_back1\ntap s11_godoor");
  EXPECT_EQ(game.run("tap s11_opendoor"), "sound sndOpendoor\nscene 201\n");
  EXPECT_EQ(game.ask("items"), "items s11_opener@1");
}

}  // namespace
