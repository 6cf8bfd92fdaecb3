#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room18 : public RoomTest {
 protected:
  Room18() : RoomTest("R") {}
  // At the dresser's dial lock, each dial turned by its count of 45-degree taps.
  void turnDials(std::initializer_list<int> taps) { tapEach("s18_ang", taps); }
  void toDialLock() { game.run("tap s18_godresser\ntap s18_3drwr"); }
};

// The switched laser breaks the robot with two sounds; nothing else selected does anything,
// and the laser itself switches with nothing selected at all.
TEST_F(Room18, TheLaserSwitchesBareHandedAndOnlyTheSwitchedLaserBreaksTheRobot) {
  hold({"s18_laser", "s18_robot", "s18_bottle"});
  EXPECT_EQ(game.run("tap s18_laser\ntap s18_olaser"), "overlay 110\nsound sndLap1\noverlay 111\n");
  EXPECT_EQ(game.ask("items"), "items s18_bottle@1 s18_laser2@5 s18_robot@6");
  game.run("tap close1_btn\ntap s18_robot");
  EXPECT_EQ(game.run("tap s18_uselaser2"), "") << "nothing selected";
  game.run("tap s18_bottle");  // a wrong item
  EXPECT_EQ(game.run("tap s18_uselaser2"), "");
  EXPECT_EQ(game.ask("overlay"), "overlay 112 robot_18");
  game.run("tap s18_laser2");
  EXPECT_EQ(game.run("tap s18_uselaser2"), "sound sndLap1\nsound sndCrash\noverlay 113\n");
  EXPECT_EQ(game.ask("items"), "items s18_bottle@1 s18_robot2@6");
  EXPECT_EQ(game.ask("flag laser2_foc_18"), "flag laser2_foc_18 false");
  EXPECT_EQ(game.run("tap s18_getkey2"), "sound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s18_bottle@1 s18_key2@6");
}

TEST_F(Room18, OnlyTheBottleFillsTheCup) {
  hold({"s18_bottle", "s18_cup", "s18_key1"});
  game.run("tap s18_cup\ntap s18_usebottle\ntap s18_key1\ntap s18_usebottle");
  EXPECT_EQ(game.ask("overlay"), "overlay 107 cup_18");
  game.run("tap s18_bottle");
  EXPECT_EQ(game.run("tap s18_usebottle"), "sound sndWater1\noverlay 108\n");
  EXPECT_EQ(game.ask("items"), "items s18_cup2@2 s18_key1@3");
}

// The rack's drawer takes up, up, down, down and nothing else: a short, long or shuffled
// entry is refused and starts over, and leaving the lock forgets a partial one.
TEST_F(Room18, TheArrowLockRefusesEveryOtherSequenceAndForgetsOnLeaving) {
  EXPECT_EQ(game.run("tap s18_gorack\ntap s18_1drwr"), "scene 330\nsound sndClosed\nscene 333\n");
  for (const char* wrong : {"1,1,2", "1,1,2,2,1", "1,2,1,2", "2,2,1,1"}) {
    for (const char* at = wrong; *at; ++at)
      if (*at != ',') game.run(std::string("tap s18_arr") + *at);
    EXPECT_EQ(game.run("tap s18_enter1"), "sound sndClosed\n") << wrong;
    EXPECT_EQ(game.ask("value x_18"), "value x_18") << wrong;
  }
  game.run("tap s18_arr1\ntap s18_arr1\ntap s18_back2\ntap s18_1drwr");
  EXPECT_EQ(game.ask("value x_18"), "value x_18");
  EXPECT_EQ(game.ask("value arrtxt_18"), "value arrtxt_18");
  game.run("tap s18_arr1\ntap s18_arr1\ntap s18_arr2\ntap s18_arr2");
  EXPECT_EQ(game.run("tap s18_enter1"), "sound sndOpendrwr\nscene 331\n");
  EXPECT_EQ(game.run("tap s18_xdrwr\ntap s18_1drwr"),
            "sound sndClosedrwr\nscene 330\nsound sndOpendrwr\nscene 331\n")
      << "solved, it opens at a tap";
}

// The lock's screen tells a player who cannot see what it shows: the arrows by their ways, and
// that it is blank again once a refusal has emptied the entry.
TEST_F(Room18, TheArrowScreenIsToldArrowByArrow) {
  game.run("tap s18_gorack\ntap s18_1drwr");
  const auto screen = [&] { return told("The screen "); };
  EXPECT_EQ(screen(), "The screen is blank.");
  game.run("tap s18_arr2");
  EXPECT_EQ(screen(), "The screen shows 1 arrow: down.");
  game.run("tap s18_arr2\ntap s18_arr1");
  EXPECT_EQ(screen(), "The screen shows 3 arrows: down, down, up.");
  game.run("tap s18_enter1");
  EXPECT_EQ(screen(), "The screen is blank.");
}

// The dials are read modulo a half turn: a dial four taps further on reads the same.
TEST_F(Room18, TheDialsOpenOnTheirAnglesEitherWayRound) {
  struct Case {
    std::initializer_list<int> taps;
    bool opens;
  };
  const Case cases[] = {
      {{2, 0, 1, 3}, true},  {{6, 4, 5, 7}, true},  {{2, 0, 1, 7}, true},
      {{2, 0, 1, 2}, false}, {{0, 2, 1, 3}, false}, {{2, 0, 1}, false},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.run("goto R");
    g.stage().itemButton("s18_copter")->visible = true;
    g.run("tap s18_godresser\ntap s18_3drwr");
    int k = 1;
    for (int n : c.taps) {
      for (int i = 0; i < n; ++i)
        g.run("tap s18_ang" + std::to_string(k));
      ++k;
    }
    if (c.opens) {
      EXPECT_EQ(g.run("tap s18_enter2"), "sound sndOpendrwr\nscene 340\n");
      EXPECT_EQ(g.ask("items"), "items") << "the copter goes when the drawer opens";
    } else {
      EXPECT_EQ(g.run("tap s18_enter2"), "sound sndClosed\n");
      EXPECT_EQ(g.ask("items"), "items s18_copter@4");
    }
  }
}

TEST_F(Room18, TheDialsStartAtZeroOnEveryShowingAndTheHintPointsAtTheFirstWrongOne) {
  hold({"s18_copter"});
  set({"bottle_pos_18", "cup_pos_18", "key1_test_18", "copter_pos_18"});
  game.run("tap s18_copter\ntap close1_btn");  // the clue seen
  toDialLock();
  turnDials({2, 0, 3});
  game.run("tap s18_back3\ntap s18_3drwr");
  EXPECT_EQ(field("s18_ang1", "rotation"), "0");
  turnDials({2, 0});
  EXPECT_EQ(game.ask("hint").substr(0, 17), "hint s18_ang3 - \"");
  turnDials({0, 0, 1, 3});
  EXPECT_EQ(game.ask("hint").substr(0, 19), "hint s18_enter2 - \"");
}

// Drawer 2 wants key1 once and opens freely after; the door wants key2.
TEST_F(Room18, TheKeysAreWantedOnceAndUsedUp) {
  hold({"s18_key1"});
  EXPECT_EQ(game.run("tap s18_godresser\ntap s18_2drwr"), "scene 337\nsound sndClosed\n");
  game.run("tap s18_key1");
  EXPECT_EQ(game.run("tap s18_2drwr"), "sound sndOpendrwr\nscene 338\n");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.run("tap s18_cdrwr\ntap s18_2drwr"),
            "sound sndClosedrwr\nscene 337\nsound sndOpendrwr\nscene 338\n");
  hold({"s18_key2"});
  EXPECT_EQ(game.run("tap s18_back1\ntap s18_godoor\ntap s18_opendoor"),
            "scene 329\nscene 343\nsound sndClosed\n");
  game.run("tap s18_key2");
  EXPECT_EQ(game.run("tap s18_opendoor"), "sound sndOpendoor\nscene 344\n");
  EXPECT_EQ(game.ask("items"), "items");
}

}  // namespace
