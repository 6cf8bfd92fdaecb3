#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room20 : public RoomTest {
 protected:
  Room20() : RoomTest("T") {}
  void fillBars(std::initializer_list<int> taps) { tapEach("s20_lvl", taps); }
  // The bar's top edge and height, as "y=.. height=..".
  std::string bar(int k) {
    const std::string answer = game.ask("object s20_lvl" + std::to_string(k));
    const auto at = answer.find(" y=") + 1;
    return answer.substr(at, answer.find(" tint=") - at);
  }
};

// Two of the car's and the panel's places say "locked" to a tap without their item, the other
// two stay silent; with the item each plays its own sound and moves on.
TEST_F(Room20, ItemPlacesAnswerATapWithoutTheirItem) {
  struct Case {
    const char* way;
    const char* place;
    const char* item;
    const char* without;
    const char* with;
  };
  const Case cases[] = {
      {"tap s20_gocar", "s20_usewrench", "s20_wrench", "sound sndClosed\n",
       "sound sndTick\nscene 373\n"},
      {"tap s20_gotunnel\ntap s20_goelec", "s20_usesd", "s20_sd", "sound sndClosed\n",
       "sound sndTick\nscene 384\n"},
  };
  for (const Case& c : cases) {
    game.run("goto T");
    game.run(c.way);
    EXPECT_EQ(game.run(std::string("tap ") + c.place), c.without) << c.place;
    hold({c.item});
    game.run(std::string("tap ") + c.item);
    EXPECT_EQ(game.run(std::string("tap ") + c.place), c.with) << c.place;
    EXPECT_EQ(game.ask("items"), "items") << c.place << " uses its item up";
  }
  set({"wrench_test_20"});
  game.run("goto T\ntap s20_gocar");
  EXPECT_EQ(game.run("tap s20_userem"), "");
  set({"sd_test_20"});
  game.run("goto T\ntap s20_gotunnel\ntap s20_goelec\ntap s20_1safe");
  EXPECT_EQ(game.run("tap s20_usewire"), "");
}

// The remote opens the car once; from then on the car opens at a tap, the remote long gone.
TEST_F(Room20, TheCarOpensAgainWithoutTheRemote) {
  set({"wrench_test_20"});
  hold({"s20_rem"});
  game.run("tap s20_gocar\ntap s20_rem");
  EXPECT_EQ(game.run("tap s20_userem"), "sound sndHorn\nscene 374\n");
  EXPECT_EQ(game.ask("items"), "items");
  game.run("tap s20_back1\ntap s20_gocar");
  EXPECT_EQ(game.run("tap s20_userem"), "sound sndHorn\nscene 374\n");
}

// The switch shows only once the wire is in; tapped, it lights the tunnel for good, and the
// panel's way back leads to the lit tunnel.
TEST_F(Room20, TheSwitchWaitsForTheWireAndLightsTheTunnelForGood) {
  game.run("tap s20_gotunnel");
  EXPECT_FALSE(shown("s20_swit"));
  EXPECT_EQ(game.run("tapat 495 400"), "miss\n") << "a hidden switch takes no tap";
  set({"sd_test_20", "wire_test_20"});
  game.run("tap s20_back1\ntap s20_gotunnel");
  EXPECT_TRUE(shown("s20_swit"));
  EXPECT_EQ(game.run("tap s20_swit"), "sound sndLock\nscene 382\n");
  EXPECT_EQ(game.run("tap s20_goelec\ntap s20_back4"), "scene 384\nscene 382\n");
  EXPECT_EQ(game.run("tap s20_back1\ntap s20_gotunnel"), "scene 367\nscene 382\n");
}

// The bars fill from their foot, a tap on a tube's top fills its bar, and a full bar drops back.
TEST_F(Room20, TheBarsFillUpwardsAndDropBack) {
  EXPECT_EQ(game.run("tap s20_gobox1\ntap s20_1box"), "scene 368\nsound sndClosed\nscene 371\n");
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(bar(k), "y=515 height=5") << k;
  const char* heights[] = {"y=482 height=38", "y=449 height=71", "y=416 height=104",
                           "y=383 height=137", "y=515 height=5"};
  for (const char* expected : heights) {
    EXPECT_EQ(game.run("tapat 320 380"), "sound sndTick\n");
    EXPECT_EQ(bar(1), expected);
  }
}

// Box 1's bars want 4, 3, 2 and 3 taps, as the car's number plate shows them; four full bars
// are refused, and leaving the lock drops every bar.
TEST_F(Room20, BoxOneOpensToItsBarsOnly) {
  game.run("tap s20_gobox1\ntap s20_1box");
  fillBars({4, 4, 4, 4});
  EXPECT_EQ(game.run("tap s20_enter1"), "sound sndClosed\n");
  game.run("tap s20_back2\ntap s20_1box");
  EXPECT_EQ(bar(1), "y=515 height=5");
  fillBars({4, 3, 2, 3});
  EXPECT_EQ(game.run("tap s20_enter1"), "sound sndOpenbox\nscene 369\n");
  EXPECT_EQ(game.ask("flag ilvl_20"), "flag ilvl_20 true");
}

// The hints read the bars: they point at the first bar that is off, then at the button.
TEST_F(Room20, TheHintsPointAtTheFirstBarThatIsOff) {
  set({"wrench_pos_20", "wrench_test_20"});
  game.run("tap s20_gobox1\ntap s20_1box");
  fillBars({4, 3});
  EXPECT_EQ(game.ask("hint").substr(0, 14), "hint s20_lvl3 ");
  fillBars({0, 0, 2, 3});
  EXPECT_EQ(game.ask("hint").substr(0, 16), "hint s20_enter1 ");
}

// Box 2 refuses a wrong code and its wheels start again at "0"; "255" opens it and takes
// nothing from the bar.
TEST_F(Room20, BoxTwoOpensToItsCode) {
  hold({"s20_wire"});
  game.run("tap s20_gobox2\ntap s20_2box");
  tapTimes("s20_lock1", 2);
  EXPECT_EQ(game.run("tap s20_enter2"), "sound sndClosed\n");
  game.run("tap s20_back3\ntap s20_2box");
  EXPECT_EQ(field("locktxt1_20", "text"), "0");
  tapEach("s20_lock", {2, 5, 5});
  EXPECT_EQ(game.run("tap s20_enter2"), "sound sndOpenbox\nscene 378\n");
  EXPECT_EQ(game.ask("items"), "items s20_wire@4");
}

// The door wants key2 selected, uses it up and opens onto the exit.
TEST_F(Room20, TheDoorOpensWithItsKeyOnly) {
  hold({"s20_key2", "s20_wire"});
  game.run("tap s20_godoor\ntap s20_wire");
  EXPECT_EQ(game.run("tap s20_opendoor"), "sound sndClosed\n");
  game.run("tap s20_key2");
  EXPECT_EQ(game.run("tap s20_opendoor"), "sound sndOpendoor\nscene 388\n");
  EXPECT_EQ(game.ask("items"), "items s20_wire@4");
}

}  // namespace
