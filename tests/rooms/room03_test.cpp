/*
 * Plays the room labelled C, first along its whole route and then in the places where a tap must
 * be refused or change nothing. Each test starts a game of its own; hold puts items straight into
 * the bar, so a test can begin in the middle of the room without playing up to it. The locks show
 * two habits: most close-ups stay silent for a wrong item, while the bag and the door answer with
 * sndClosed.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/room_test.h"

namespace {

class Room03 : public RoomTest {
 protected:
  Room03() : RoomTest("C") {}
  // Reads a slider's height as the console prints it, so the expected values are strings such as
  // "227.5".
  std::string slider(const char* name) { return field(name, "y"); }
};

// The console cannot hear: the route's sounds, step by step, with the moves they go with.
TEST_F(Room03, TheRouteSoundsAsItGoes) {
  // Each step pairs a script with exactly what it prints. The steps share one game, so a later one
  // relies on the items and scenes of those before it and they cannot be reordered.
  const Step steps[] = {
      {"tap s03_gowood\ntap s03_owood", "scene 42\nscene 43\n"},
      {"tap s03_getrock", "sound sndGetitem\nscene 44\n"},
      {"tap s03_back2\ntap s03_back1\ntap s03_gocarton", "scene 42\nscene 41\nscene 45\n"},
      {"tap s03_getball", "sound sndGetitem\nscene 46\n"},
      {"tap s03_back1\ntap s03_goladder\ntap s03_getladder",
       "scene 41\nscene 47\nsound sndGetitem\nscene 48\n"},
      {"tap s03_back1\ntap s03_goup\ntap s03_ladder\ntap s03_useladder",
       "scene 41\nscene 49\nsound sndMovechair\nscene 50\n"},
      {"tap s03_golamp", "sound sndMove1\nscene 52\n"},
      {"tap s03_getlamp", "sound sndGetitem\nscene 53\n"},
      {"tap s03_back4\ntap s03_golamp2", "scene 51\nsound sndMove1\nscene 53\n"},
      {"tap s03_lamp\ntap s03_rock\ntap s03_userock", "overlay 14\nsound sndGlass\noverlay 15\n"},
      {"tap close1_btn\ntap s03_ball\ntap s03_lamp2\ntap s03_uselamp2",
       "overlay hidden\noverlay 8\nsound sndWhip\noverlay 9\n"},
      {"tap s03_getkey1", "sound sndGetitem\noverlay hidden\n"},
      {"tap s03_back4\ntap s03_back1\ntap s03_gobehind\ntap s03_getbag",
       "scene 51\nscene 41\nscene 54\nsound sndGetitem\nscene 55\n"},
      {"tap s03_bag\ntap s03_key1\ntap s03_usekey1", "overlay 10\nsound sndOpenbox\noverlay 11\n"},
      {"tap s03_getballon", "sound sndGetitem\noverlay hidden\n"},
      {"tap s03_ballon\ntap s03_oballon", "overlay 12\nsound sndWhip\noverlay 13\n"},
      {"tap close1_btn\ntap s03_back1\ntap s03_godoor", "overlay hidden\nscene 41\nscene 57\n"},
      {"tap s03_1door", "sound sndClosed\nscene 56\n"},
      {"tap s03_ind1\ntap s03_ind1\ntap s03_ind2\ntap s03_ind2\ntap s03_ind2\ntap s03_ind3",
       "sound sndTick\nsound sndTick\nsound sndTick\nsound sndTick\nsound sndTick\nsound "
       "sndTick\n"},
      {"tap s03_enter1", "sound sndOpendoor\nscene 58\n"},
  };
  play(steps);
  // The route uses up each item it takes, so nothing is left in the bar.
  EXPECT_EQ(game.ask("items"), "items");
}

TEST_F(Room03, TheLadderGoesUpOnlyWhenItIsSelected) {
  game.run("tap s03_goladder\ntap s03_getladder\ntap s03_back1\ntap s03_goup");
  EXPECT_EQ(game.run("tap s03_useladder"), "");
  // Adds the rock beside the ladder already held, which gives the test a wrong item to select.
  hold({"s03_rock"});
  // The only output is the answer to the question: a wrong item makes no sound and does not change
  // the scene.
  EXPECT_EQ(game.run("tap s03_rock\ntap s03_useladder\n? scene"), "scene 49 C\n");
  EXPECT_EQ(game.ask("flag ladder_test_03"), "flag ladder_test_03 false");
  EXPECT_EQ(game.run("tap s03_ladder\ntap s03_useladder"), "sound sndMovechair\nscene 50\n");
  // The ladder is used up and the rock stays at its own place.
  EXPECT_EQ(game.ask("items"), "items s03_rock@1");
}

// Each close-up takes its one item and nothing else; without it a tap changes nothing.
TEST_F(Room03, EachCloseUpTakesOnlyItsOwnItem) {
  // The lamp is held unbroken, so the item that the ball's close-up wants, lamp2, is not in the
  // bar.
  hold({"s03_rock", "s03_ball", "s03_lamp"});
  game.run("tap s03_lamp");
  EXPECT_EQ(game.run("tap s03_userock"), "");
  game.run("tap close1_btn\ntap s03_ball");
  EXPECT_EQ(game.run("tap s03_rock\ntap s03_uselamp2\n? overlay"), "overlay 8 ball_03\n");
  EXPECT_EQ(game.ask("items"), "items s03_rock@1 s03_ball@2 s03_lamp@4");
}

TEST_F(Room03, TheBagWantsTheKeyOnceAndThenOpensWithoutIt) {
  hold({"s03_bag", "s03_rock"});
  game.run("tap s03_bag");
  // The bag itself is selected and no key is held; the tap is answered with a sound but opens
  // nothing.
  EXPECT_EQ(game.run("tap s03_usekey1"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s03_rock\ntap s03_usekey1\n? overlay"),
            "sound sndClosed\noverlay 10 bag_03\n");
  hold({"s03_key1"});
  EXPECT_EQ(game.run("tap s03_key1\ntap s03_usekey1"), "sound sndOpenbox\noverlay 11\n");
  // The flag remembers that the key has been used, which lets the bag open later although the key
  // has left the bar.
  EXPECT_EQ(game.ask("flag key1_test_03"), "flag key1_test_03 true");
  EXPECT_EQ(game.ask("items"), "items s03_rock@1 s03_bag@5");
  // Shut again, and looked at again from the bar: it opens with nothing selected.
  EXPECT_EQ(game.run("tap s03_xbag"), "sound sndClosebox\noverlay 10\n");
  EXPECT_EQ(game.run("tap close1_btn\ntap s03_bag"), "overlay hidden\noverlay 10\n");
  EXPECT_EQ(game.run("tap s03_usekey1"), "sound sndOpenbox\noverlay 11\n");
}

TEST_F(Room03, TheSlidersForgetAPartialEntryAndTheDoorOpensOnceSolved) {
  game.run("tap s03_godoor\ntap s03_1door\ntap s03_ind1\ntap s03_ind1\ntap s03_ind2");
  // Two taps move the slider from 290 to 227.5, or 31.25 a tap.
  EXPECT_EQ(slider("s03_ind1"), "227.5");
  EXPECT_EQ(game.run("tap s03_enter1"), "sound sndClosed\n");
  EXPECT_EQ(game.ask("flag iind_03"), "flag iind_03 false");
  // Showing the lock again puts the sliders back to 290. The refusal before it does not open the
  // door, so the way in still leads to the lock, scene 56.
  EXPECT_EQ(game.run("tap s03_back5\ntap s03_1door"), "scene 57\nsound sndClosed\nscene 56\n");
  for (const char* name : {"s03_ind1", "s03_ind2", "s03_ind3"})
    EXPECT_EQ(slider(name), "290") << name;
  // Solved, the balloon that gave it away leaves the bar and the door stays open.
  hold({"s03_ballon2"});
  // The solution is 2, 3 and 1 taps, counted from the sliders' resting places, so it works only
  // after the reset above.
  game.run(
      "tap s03_ind1\ntap s03_ind1\ntap s03_ind2\ntap s03_ind2\ntap s03_ind2\ntap s03_ind3\n"
      "tap s03_enter1");
  EXPECT_EQ(game.ask("items"), "items");
  // Once solved, the door leads straight to scene 58 and skips the lock in 56.
  EXPECT_EQ(game.run("tap s03_back1\ntap s03_godoor\ntap s03_1door"),
            "scene 41\nscene 57\nsound sndOpendoor\nscene 58\n");
}

}  // namespace
