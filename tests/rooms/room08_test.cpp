#include <gtest/gtest.h>

#include <string>

#include "rooms/room08_places.h"
#include "support/room_test.h"

namespace {

// The letter lock's word: E, Z, K and L are 2, 13, 5 and 6 steps on from A.
const std::string kLetters =
    taps("s08_char1", 2) + taps("s08_char2", 13) + taps("s08_char3", 5) + taps("s08_char4", 6);
// The dial lock's setting: -90 is nine turns of 30 degrees on from 0, 120 four.
const std::string kDials = taps("s08_ang1", 9) + taps("s08_ang2", 4);

class Room08 : public RoomTest {
 protected:
  Room08() : RoomTest("H") {}
  // The key from the lamp and the cage from the rack, the rack's lock opened without the book;
  // the second key from the clock, its lock opened without the tablet. Back in the main view.
  void collectKeysAndCage() {
    game.run(
        "tap s08_gobed\ntap s08_olamp\ntap s08_getkey1\ntap s08_back1\ntap s08_gorack\n"
        "tap s08_1closet\n" +
        kLetters + "tap s08_enter1\ntap s08_getcage\ntap s08_back1\ntap s08_goclock\n" +
        "tap s08_2closet\n" + kDials + "tap s08_enter2\ntap s08_getkey2\ntap s08_back1");
  }
  // With both keys and the cage, the cage and the box inside it opened on the diamond.
  void openCageAndBox() {
    game.run(
        "tap s08_cage\ntap s08_key1\ntap s08_usekey1\ntap s08_getcage2\ntap s08_cage2\n"
        "tap s08_key2\ntap s08_usekey2\ntap s08_getdia");
  }
  bool rotatedTo(const std::string& dial, int degrees) {
    return field(dial, "rotation") == std::to_string(degrees);
  }
};

// The key lies over the open drawer, so the drawer's tap that shuts it must not take the key's.
TEST_F(Room08, TheOpenLampDrawerGivesUpItsKeyFirstAndThenShutsAtATapOnIt) {
  game.run("tap s08_gobed\ntap s08_olamp");
  EXPECT_EQ(game.run(tapAt(places08::kKey1)), "sound sndGetitem\nscene 138\n");
  EXPECT_EQ(game.run(tapAt(places08::kLampBase)), "sound sndClosebox\nscene 136\n");
}

TEST_F(Room08, TheLetterLockRefusesAWrongWordKeepsItAndLosesItOnLeaving) {
  game.run("tap s08_gorack");
  EXPECT_EQ(game.run("tap s08_1closet"), "sound sndClosed\nscene 144\n");
  game.run(taps("s08_char1", 2) + taps("s08_char2", 12));
  EXPECT_EQ(game.run("tap s08_enter1\n? scene"), "sound sndBeepreset\nscene 144 H\n");
  EXPECT_EQ(game.ask("value chartxt2_08"), "value chartxt2_08 T");
  // The alphabet's last letter wraps round to its first.
  game.run(taps("s08_char2", 2));
  EXPECT_EQ(game.ask("value chartxt2_08"), "value chartxt2_08 A");
  game.run("tap s08_back2\ntap s08_1closet");
  EXPECT_EQ(game.ask("value chartxt1_08"), "value chartxt1_08 A");
  game.run(kLetters);
  EXPECT_EQ(game.run("tap s08_enter1"), "sound sndOpencloset\nscene 142\n");
  // Solved, the cupboard opens without its lock, on what is left in it.
  game.run("tap s08_getcage\ntap s08_xcloset");
  EXPECT_EQ(game.run("tap s08_1closet"), "sound sndOpencloset\nscene 143\n");
}

TEST_F(Room08, TheDialsTurnFullCircleAreSetBackOnLeavingAndOpenOnlyExactly) {
  game.run("tap s08_goclock\ntap s08_2closet");
  game.run(taps("s08_ang1", 12));
  EXPECT_TRUE(rotatedTo("s08_ang1", 0));
  // 120 and -90 the wrong way round: both dials are read, each at its own place.
  game.run(taps("s08_ang1", 4) + taps("s08_ang2", 9));
  EXPECT_EQ(game.run("tap s08_enter2\n? scene"), "sound sndClosed\nscene 148 H\n");
  game.run("tap s08_back3\ntap s08_2closet");
  EXPECT_TRUE(rotatedTo("s08_ang1", 0));
  EXPECT_TRUE(rotatedTo("s08_ang2", 0));
  game.run(kDials);
  EXPECT_EQ(game.run("tap s08_enter2"), "sound sndOpencloset\nscene 146\n");
  EXPECT_EQ(game.run("tap s08_getkey2\ntap s08_ccloset\ntap s08_2closet"),
            "sound sndGetitem\nscene 147\nsound sndClosecloset\nscene 145\n"
            "sound sndOpencloset\nscene 147\n");
}

// The cage and the box inside it: each refuses a tap without its key and the other key, takes
// its own key once, and opens without it ever after.
TEST_F(Room08, TheCageAndItsBoxEachNeedTheirOwnKeyOnceOnly) {
  collectKeysAndCage();
  const struct {
    const char* item;
    const char* key;
    const char* other;
    const char* use;
    const char* sound;
    int locked;
    std::string_view shutLook, openLook;  // its bar picture
  } kLocks[] = {
      {"s08_cage", "s08_key1", "s08_key2", "s08_usekey1", "sndOpensafe", 47, "cage",
       "cage-open-item"},
      {"s08_cage2", "s08_key2", "s08_key1", "s08_usekey2", "sndOpenbox", 49, "cage2",
       "cage2-open-item"},
  };
  for (const auto& lock : kLocks) {
    SCOPED_TRACE(lock.item);
    const std::string opened = "overlay " + std::to_string(lock.locked + 1) + "\n";
    game.run(std::string("tap ") + lock.item);
    EXPECT_EQ(game.run(std::string("tap ") + lock.use), "sound sndClosed\n");
    if (game.ask("items").find(lock.other) != std::string::npos) {
      game.run(std::string("tap ") + lock.other);
      EXPECT_EQ(game.run(std::string("tap ") + lock.use), "sound sndClosed\n");
      game.run(std::string("tap ") + lock.other);
    }
    const DisplayObject& button = *game.stage().itemButton(lock.item);
    EXPECT_EQ(button.look, lock.shutLook);
    game.run(std::string("tap ") + lock.key);
    EXPECT_EQ(game.run(std::string("tap ") + lock.use),
              std::string("sound ") + lock.sound + "\n" + opened);
    EXPECT_EQ(button.look, lock.openLook);
    EXPECT_EQ(game.ask("highlight"), "highlight -");
    EXPECT_EQ(game.ask("items").find(lock.key), std::string::npos);
    // Shut again, it opens on a tap.
    game.run("tap " + std::string(lock.locked == 47 ? "s08_xcage" : "s08_qbox"));
    EXPECT_EQ(game.run(std::string("tap ") + lock.use),
              std::string("sound ") + lock.sound + "\n" + opened);
    game.run(lock.locked == 47 ? "tap s08_getcage2" : "tap s08_getdia");
  }
  EXPECT_EQ(game.ask("items"), "items s08_dia@6");
}

TEST_F(Room08, TheDoorSocketWantsTheDiamondAndTheDoorLeadsOnOnceItIsSet) {
  collectKeysAndCage();
  EXPECT_EQ(game.run("tap s08_godoor"), "scene 149\n");
  EXPECT_EQ(game.run("tap s08_usedia"), "");
  EXPECT_EQ(game.run("tap s08_key1\ntap s08_usedia\n? scene"), "scene 149 H\n");
  EXPECT_EQ(game.ask("highlight"), "highlight 1");
  game.run("tap s08_key1\ntap s08_back1");
  openCageAndBox();
  EXPECT_EQ(game.run("tap s08_godoor\ntap s08_dia\ntap s08_usedia"),
            "scene 149\nsound sndLock\nscene 150\n");
  EXPECT_EQ(game.run("tap s08_back1"), "scene 135\n");
  EXPECT_TRUE(shown("s08_msk1"));
  // The clock's view sees the same door, set as well.
  game.run("tap s08_goclock");
  EXPECT_TRUE(shown("s08_msk1"));
  game.run("tap s08_back1");
  EXPECT_EQ(game.run("tap s08_godoor"), "scene 150\n");
}

// The door and the clock, each seen beside the other, answer a tap where they are drawn: the
// clock's face under the top strip too, and the door's socket as the door, so a diamond selected
// in the clock's view is still selected for the door's own view to take.
TEST_F(Room08, TheDoorAndTheClockAnswerFromEachOthersView) {
  using namespace places08;
  collectKeysAndCage();
  openCageAndBox();
  const struct {
    const char* way;  // from the main view to a view of the far wall
    Rect seen;        // a thing drawn there
    const char* leads;
  } cases[] = {
      {"s08_goclock", kClockView(kDoor), "scene 149\n"},
      {"s08_godoor", kDoorView(kClockFace), "scene 145\n"},
      {"s08_godoor", kDoorView(kClosetDials), "scene 145\n"},
  };
  for (const auto& c : cases) {
    game.run(std::string("goto H\ntap ") + c.way);
    EXPECT_EQ(game.run(tapAt(c.seen)), c.leads) << c.way << " at " << c.seen.x << "," << c.seen.y;
  }
  game.run("goto H\ntap s08_goclock\ntap s08_dia");
  EXPECT_EQ(game.run(tapAt(kClockView(kSocket))), "scene 149\n");
  EXPECT_EQ(game.ask("highlight"), "highlight 6");
  EXPECT_EQ(game.run("tap s08_usedia"), "sound sndLock\nscene 150\n");
  // Set, the door seen from the clock leads to the door unlocked.
  EXPECT_EQ(game.run(tapAt(kDoorView(kClock).cutTo(layout::kCloseUp)) + tapAt(kClockView(kSocket))),
            "scene 145\nscene 150\n");
}

}  // namespace
