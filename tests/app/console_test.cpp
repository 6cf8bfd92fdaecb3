#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

TEST(Console, TapsOnlyWhatAPlayerCouldTap) {
  TestGame game;
  game.run("goto A");
  EXPECT_EQ(game.run("tap s01_gethammer"), "error: s01_gethammer is not shown\n");
  EXPECT_EQ(game.run("tap s01_msk1"), "error: s01_msk1 is not shown\n");  // a picture
  EXPECT_EQ(game.run("tap nothing_here"), "error: nothing_here is not shown\n");
  game.stage().itemButton("s01_box")->visible = true;
  game.run("tap s01_box");
  // The close-up covers the view: its hotspot or its backdrop takes the taps.
  EXPECT_EQ(game.run("tap s01_godoor"), "error: s01_godoor is covered by s01_usehammer\n");
  EXPECT_EQ(game.run("tap s01_goleft"), "error: s01_goleft is covered by examine_mc\n");
  EXPECT_EQ(game.run("tapat 100 400"), "");
  EXPECT_EQ(game.run("goto 1000\ngoto Z\nwait x\nfly"),
            "error: no scene 1000\nerror: no scene labelled Z\nerror: wait takes a number of "
            "milliseconds\nerror: unknown command fly\n");
}

TEST(Console, MissesWhereNothingTakesTaps) {
  TestGame game;
  EXPECT_EQ(game.run("tapat 5 700"), "miss\n");
}

TEST(Console, ExpectComparesWholeLines) {
  TestGame game;
  EXPECT_EQ(game.run("expect scene 5 mm\nexpect volume 0.6"), "");
  EXPECT_EQ(game.run("expect flag itut true"),
            "expect failed: wanted \"flag itut true\", got \"flag itut false\"\n");
}

TEST(Console, ObjectsAnswerEveryField) {
  TestGame game;
  game.run("goto A");
  EXPECT_EQ(game.ask("object s01_godoor"),
            "object s01_godoor shown=true tappable=true opacity=1 rotation=0 y=150 height=440 "
            "tint=- text=\"\" state=1");
  EXPECT_EQ(game.ask("value currentLevel"), "value currentLevel A");
  EXPECT_EQ(game.ask("value videoLink"), "value videoLink level01");
}

}  // namespace
