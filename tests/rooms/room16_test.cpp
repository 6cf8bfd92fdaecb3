#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room16 : public RoomTest {
 protected:
  Room16() : RoomTest("P") {}
  void setColours(int a, int b, int c) { tapEach("s16_col", {a, b, c}); }
  // Turns the box's wheels from "A" by the taps given, one count a wheel.
  void turnWheels(std::initializer_list<int> taps) { tapEach("s16_char", taps); }
  std::string letter(int k) { return field("chartxt" + std::to_string(k) + "_16", "text"); }
};

constexpr std::initializer_list<int> kCalor{1, 0, 6, 9, 11};

// The console cannot hear: the route's sounds, step by step, with the moves they go with.
TEST_F(Room16, TheRouteSoundsAsItGoes) {
  const Step steps[] = {
      {"tap s16_gotable\ntap s16_getpot", "scene 291\nsound sndGetitem\nscene 292\n"},
      {"tap s16_back1\ntap s16_gorack\ntap s16_1drwr",
       "scene 290\nscene 297\nsound sndClosed\nscene 300\n"},
  };
  play(steps);
  setColours(3, 4, 1);
  const Step rest[] = {
      {"tap s16_enter2", "sound sndOpendrwr\nscene 298\n"},
      {"tap s16_getcup\ntap s16_xdrwr",
       "sound sndGetitem\nscene 299\nsound sndClosedrwr\nscene 297\n"},
      {"tap s16_cup\ntap s16_pot\ntap s16_usepot", "overlay 99\nsound sndSpill\noverlay 100\n"},
      {"tap close1_btn\ntap s16_back1\ntap s16_gocom\ntap s16_1box",
       "overlay hidden\nscene 290\nscene 293\nsound sndClosed\nscene 296\n"},
  };
  play(rest);
  turnWheels(kCalor);
  const Step last[] = {
      {"tap s16_enter1", "sound sndOpenbox\nscene 294\n"},
      {"tap s16_getkey2\ntap s16_xbox",
       "sound sndGetitem\nscene 295\nsound sndClosebox\nscene 293\n"},
      {"tap s16_back1\ntap s16_godoor\ntap s16_key2\ntap s16_opendoor",
       "scene 290\nscene 301\nsound sndOpendoor\nscene 302\n"},
  };
  play(last);
  EXPECT_EQ(game.ask("items"), "items");
}

// The box's wheels forget a partial word when the lock is left and stand at "A" again; a wrong
// word beeps and stays; once solved the box opens at a tap, on the key or, the key taken, empty.
TEST_F(Room16, TheBoxForgetsAPartialWordAndStaysSolved) {
  game.run("tap s16_gocom\ntap s16_1box");
  turnWheels({1, 0, 6});
  EXPECT_EQ(letter(1) + letter(3), "CL");
  EXPECT_EQ(game.run("tap s16_back2\ntap s16_1box"), "scene 293\nsound sndClosed\nscene 296\n");
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(letter(k), "A") << k;
  turnWheels({1, 0, 6, 9, 10});
  EXPECT_EQ(game.run("tap s16_enter1\n? scene"), "sound sndBeepreset\nscene 296 P\n");
  EXPECT_FALSE(game.stage().state().flag("ichar_16"));
  tapTimes("s16_char5", 1);
  game.run("tap s16_enter1");
  EXPECT_EQ(game.run("tap s16_xbox\ntap s16_1box"),
            "sound sndClosebox\nscene 293\nsound sndOpenbox\nscene 294\n");
  EXPECT_EQ(game.run("tap s16_getkey2\ntap s16_xbox\ntap s16_1box"),
            "sound sndGetitem\nscene 295\nsound sndClosebox\nscene 293\nsound sndOpenbox\nscene "
            "295\n");
}

// The word can be found by trying before the cup is filled: the box then takes nothing, and the
// cup filled later stays in the bar to the end. Filled and selected, the cup leaves the bar
// deselected.
TEST_F(Room16, TheBoxTakesTheFilledCupOnly) {
  hold({"s16_pot", "s16_cup"});
  game.run("tap s16_gocom\ntap s16_1box");
  turnWheels(kCalor);
  game.run("tap s16_enter1");
  EXPECT_EQ(game.ask("items"), "items s16_pot@1 s16_cup@2");
  game.run("tap s16_cup\ntap s16_pot\ntap s16_usepot\ntap close1_btn");
  EXPECT_EQ(game.ask("items"), "items s16_cup2@2");
  game.run("tap s16_xbox\ntap s16_1box");
  EXPECT_EQ(game.ask("items"), "items s16_cup2@2");

  TestGame fresh;
  fresh.run("goto P");
  fresh.stage().itemButton("s16_cup2")->visible = true;
  fresh.run("tap s16_gocom\ntap s16_1box\ntap s16_cup2\ntap close1_btn");
  ASSERT_TRUE(fresh.stage().state().flag("cup2_foc_16"));
  for (auto [k, n] : {std::pair{1, 1}, {3, 6}, {4, 9}, {5, 11}})
    for (int i = 0; i < n; ++i)
      fresh.run("tap s16_char" + std::to_string(k));
  fresh.run("tap s16_enter1");
  EXPECT_EQ(fresh.ask("items"), "items");
  EXPECT_FALSE(fresh.stage().state().flag("cup2_foc_16"));
}

// The drawer's colours are forgotten when the lock is left; a wrong set only sounds shut.
TEST_F(Room16, TheDrawerForgetsAPartialSettingAndAWrongSetStaysShut) {
  game.run("tap s16_gorack\ntap s16_1drwr");
  setColours(3, 4, 0);
  EXPECT_EQ(game.run("tap s16_back3\ntap s16_1drwr"), "scene 297\nsound sndClosed\nscene 300\n");
  setColours(0, 4, 1);
  EXPECT_EQ(game.run("tap s16_enter2\n? scene"), "sound sndClosed\nscene 300 P\n");
  setColours(3, 0, 0);
  EXPECT_EQ(game.run("tap s16_enter2"), "sound sndOpendrwr\nscene 298\n");
  EXPECT_EQ(game.run("tap s16_getcup\ntap s16_xdrwr\ntap s16_1drwr"),
            "sound sndGetitem\nscene 299\nsound sndClosedrwr\nscene 297\nsound sndOpendrwr\nscene "
            "299\n");
}

// Only the pot fills the cup; with nothing or anything else selected a tap on it does nothing.
TEST_F(Room16, OnlyThePotFillsTheCup) {
  hold({"s16_pot", "s16_cup", "s16_key2"});
  game.run("tap s16_cup");
  for (const char* select : {"", "tap s16_key2\n"}) {
    EXPECT_EQ(game.run(std::string(select) + "tap s16_usepot\n? overlay"), "overlay 99 cup_16\n")
        << select;
    EXPECT_EQ(game.ask("items"), "items s16_pot@1 s16_cup@2 s16_key2@3");
  }
}

// The door wants key2 selected; once turned it opens without it, and its exit ends the game.
TEST_F(Room16, TheDoorWantsItsKeyAndLeadsToTheEnd) {
  hold({"s16_pot", "s16_key2"});
  game.run("tap s16_godoor");
  EXPECT_EQ(game.run("tap s16_opendoor"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s16_pot\ntap s16_opendoor\n? scene"), "sound sndClosed\nscene 301 P\n");
  game.run("tap s16_key2\ntap s16_opendoor\ntap s16_back1\ntap s16_godoor");
  EXPECT_EQ(game.run("tap s16_opendoor"), "sound sndOpendoor\nscene 302\n");
  game.run("tap s16_endlevel");
  EXPECT_EQ(game.ask("scene"), "scene 12 end");
}

}  // namespace
