#include <gtest/gtest.h>

#include <string>

#include "rooms/room06_places.h"
#include "support/room_test.h"

namespace {

class Room06 : public RoomTest {
 protected:
  Room06() : RoomTest("F") {}
  std::string ringSize(const char* name) { return field(name, "height"); }
};

// The console cannot hear: the route's sounds, step by step, with the moves they go with.
TEST_F(Room06, TheRouteSoundsAsItGoes) {
  const Step steps[] = {
      {"tap s06_gotable\ntap s06_getgramo", "scene 103\nsound sndGetitem\nscene 104\n"},
      {"tap s06_gomid\ntap s06_getpowder", "scene 107\nsound sndGetitem\nscene 108\n"},
      {"tap s06_back1\ntap s06_goright\ntap s06_gethandle",
       "scene 102\nscene 105\nsound sndGetitem\nscene 106\n"},
      {"tap s06_back1\ntap s06_gobox\ntap s06_getlighter\ntap s06_getcigar",
       "scene 102\nscene 109\nsound sndGetitem\nsound sndGetitem\n"},
      {"tap s06_gramo\ntap s06_handle\ntap s06_usehandle",
       "overlay 28\nsound sndTick\noverlay 29\n"},
      {"tap s06_ogramo\ntap s06_ogramo",
       "sound sndClick\noverlay 30\nsound sndClick\noverlay 31\n"},
      {"tap s06_getkey1", "sound sndGetitem\noverlay hidden\n"},
      {"tap s06_cigar\ntap s06_powder\ntap s06_usepowder",
       "overlay 34\nsound sndZip\noverlay 35\n"},
      {"tap s06_lighter\ntap s06_uselighter", "sound sndLighter\noverlay 36\n"},
      {"tap close1_btn\ntap s06_1closet", "overlay hidden\nsound sndClosed\nscene 112\n"},
      {"tap s06_sbt1\ntap s06_sbt3\ntap s06_sbt3", "sound sndLock\nsound sndLock\nsound sndLock\n"},
      {"tap s06_enter1", "sound sndOpencloset\nscene 110\n"},
      {"tap s06_getbag\ntap s06_xcloset",
       "sound sndGetitem\nscene 111\nsound sndClosecloset\nscene 109\n"},
      {"tap s06_1closet", "sound sndOpencloset\nscene 111\n"},
      {"tap s06_bag\ntap s06_key1\ntap s06_usekey1", "overlay 32\nsound sndOpenbox\noverlay 33\n"},
      {"tap s06_getkey2", "sound sndGetitem\noverlay hidden\n"},
      {"tap s06_back1\ntap s06_godoor\ntap s06_key2\ntap s06_opendoor",
       "scene 102\nscene 113\nsound sndOpendoor\nscene 114\n"},
  };
  play(steps);
  EXPECT_EQ(game.ask("items"), "items");
}

// The handle goes on only when it is the item selected; once on, every look at the gramophone
// starts from the handle unturned, and the drawer springs only on the second turn.
TEST_F(Room06, TheGramophoneWantsItsHandleAndTwoTurnsEachTime) {
  hold({"s06_gramo", "s06_handle", "s06_powder"});
  game.run("tap s06_gramo");
  EXPECT_EQ(game.run("tap s06_usehandle"), "");
  EXPECT_EQ(game.run("tap s06_powder\ntap s06_usehandle\n? overlay"), "overlay 28 gramo_06\n");
  game.run("tap s06_handle\ntap s06_usehandle\ntap s06_ogramo");
  EXPECT_EQ(game.run("tap close1_btn\ntap s06_gramo2"), "overlay hidden\noverlay 29\n");
  EXPECT_EQ(game.run("tap s06_ogramo\n? overlay"), "sound sndClick\noverlay 30\noverlay 30 -\n");
  EXPECT_EQ(game.run("tap s06_ogramo\ntap s06_getkey1"),
            "sound sndClick\noverlay 31\nsound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s06_powder@3 s06_key1@4");
}

// The lighter does nothing to a cigar that has no powder on it, nor the powder to a lit one.
TEST_F(Room06, TheCigarTakesThePowderBeforeTheFlame) {
  hold({"s06_cigar", "s06_lighter", "s06_powder"});
  game.run("tap s06_cigar");
  EXPECT_EQ(game.run("tap s06_lighter\ntap s06_usepowder\n? overlay"), "overlay 34 cigar_06\n");
  game.run("tap s06_powder\ntap s06_usepowder");
  EXPECT_EQ(game.run("tap s06_uselighter\n? overlay"), "overlay 35 cigar2_06\n");
  EXPECT_EQ(game.ask("items"), "items s06_lighter@2 s06_cigar2@5");
}

TEST_F(Room06, TheBagWantsKey1OnceAndThenOpensWithoutIt) {
  hold({"s06_bag", "s06_powder"});
  game.run("tap s06_bag");
  EXPECT_EQ(game.run("tap s06_usekey1"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s06_powder\ntap s06_usekey1\n? overlay"),
            "sound sndClosed\noverlay 32 bag_06\n");
  hold({"s06_key1"});
  EXPECT_EQ(game.run("tap s06_key1\ntap s06_usekey1"), "sound sndOpenbox\noverlay 33\n");
  EXPECT_EQ(game.ask("items"), "items s06_powder@3 s06_bag@6");
  EXPECT_EQ(game.run("tap s06_xbag\ntap close1_btn\ntap s06_bag\ntap s06_usekey1"),
            "sound sndClosebox\noverlay 32\noverlay hidden\noverlay 32\nsound sndOpenbox\noverlay "
            "33\n");
}

// The rings forget a partial setting when the lock is left; a third tap shrinks a ring back to
// its start; and once solved the closet opens at a tap, on the bag or, the bag taken, empty.
TEST_F(Room06, TheRingsForgetAPartialSettingAndTheClosetStaysSolved) {
  hold({"s06_cigar3"});
  game.run("tap s06_gobox\ntap s06_1closet\ntap s06_sbt1\ntap s06_sbt2\ntap s06_sbt2");
  EXPECT_EQ(ringSize("s06_siz1"), "90");
  EXPECT_EQ(ringSize("s06_siz2"), "150");
  game.run("tap s06_sbt2");
  EXPECT_EQ(ringSize("s06_siz2"), "30");
  EXPECT_EQ(game.run("tap s06_enter1"), "sound sndClosed\n");
  EXPECT_EQ(game.ask("flag isiz_06"), "flag isiz_06 false");
  EXPECT_EQ(game.run("tap s06_back2\ntap s06_1closet"), "scene 109\nsound sndClosed\nscene 112\n");
  for (const char* name : {"s06_siz1", "s06_siz2", "s06_siz3"})
    EXPECT_EQ(ringSize(name), "30") << name;
  // Solved, the cigar whose smoke gave it away leaves the bar.
  game.run("tap s06_sbt1\ntap s06_sbt3\ntap s06_sbt3\ntap s06_enter1");
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.run("tap s06_xcloset\ntap s06_1closet"),
            "sound sndClosecloset\nscene 109\nsound sndOpencloset\nscene 110\n");
  EXPECT_EQ(game.run("tap s06_getbag\ntap s06_xcloset\ntap s06_1closet"),
            "sound sndGetitem\nscene 111\nsound sndClosecloset\nscene 109\nsound "
            "sndOpencloset\nscene 111\n");
}

// At the lock the hints point at the first ring of the wrong size, then at the button.
TEST_F(Room06, TheHintAtTheLockPointsAtTheWrongRing) {
  set({"gramo_pos_06", "handle_pos_06", "powder_pos_06", "lighter_pos_06", "cigar_pos_06"});
  hold({"s06_key1", "s06_cigar3"});
  game.run("tap s06_cigar3\ntap close1_btn\ntap s06_gobox\ntap s06_1closet");
  const std::string nudge =
      " - \"The closet's lock has three rings that grow. Watch the smoke of the cigar closely.\"";
  EXPECT_EQ(game.ask("hint"), "hint s06_sbt1" + nudge);
  game.run("tap s06_sbt1");
  EXPECT_EQ(game.ask("hint"), "hint s06_sbt3" + nudge);
  game.run("tap s06_sbt3\ntap s06_sbt3");
  EXPECT_EQ(game.ask("hint"), "hint s06_enter1" + nudge);
}

TEST_F(Room06, TheDoorWantsKey2AndThenOpensWithoutIt) {
  const auto doorOpen = [&] { return shown("s06_mskdoor"); };
  hold({"s06_powder", "s06_key2"});
  game.run("tap s06_godoor");
  EXPECT_EQ(game.run("tap s06_opendoor"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s06_powder\ntap s06_opendoor\n? scene"),
            "sound sndClosed\nscene 113 F\n");
  EXPECT_FALSE(doorOpen());
  game.run("tap s06_key2\ntap s06_opendoor");
  // Back in every view that shows the door, it stands open as it was left.
  for (const char* way : {"s06_gotable", "s06_gobox", "s06_godoor"}) {
    game.run(std::string("tap s06_back1\ntap ") + way);
    EXPECT_TRUE(doorOpen()) << way;
  }
  EXPECT_EQ(game.run("tap s06_opendoor"), "sound sndOpendoor\nscene 114\n");
  EXPECT_EQ(game.ask("items"), "items s06_powder@3");
}

// Seen from near the far wall, the wall's other parts at the view's edges answer a tap where
// they are drawn, leading to their own view as they do from the main view.
TEST_F(Room06, TheFarWallsPartsAnswerFromEveryViewOfIt) {
  using namespace places06;
  struct Case {
    const char* way;  // from the main view to a view of the wall
    Rect seen;        // a thing drawn there
    const char* leads;
  };
  const Case cases[] = {
      {"s06_gotable", kAtTable(kCigar), "scene 109\n"},
      {"s06_gotable", kAtTable(kSizePlate), "scene 109\n"},
      {"s06_gotable", kAtTable(kDoor), "scene 113\n"},
      {"s06_gobox", kAtCloset(kGramo), "scene 103\n"},
      {"s06_gobox", kAtCloset(kDoor).cutTo(layout::kCloseUp), "scene 113\n"},
      {"s06_godoor", kAtDoor(kLighter), "scene 109\n"},
      {"s06_godoor", kAtDoor(kGramo), "scene 103\n"},
  };
  for (const Case& c : cases) {
    game.run(std::string("tap s06_back1\ntap ") + c.way);
    EXPECT_EQ(game.run(tapAt(c.seen)), c.leads) << c.way << " at " << c.seen.x << "," << c.seen.y;
  }
}

}  // namespace
