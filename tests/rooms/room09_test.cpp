#include <gtest/gtest.h>

#include <string>

#include "rooms/room09_places.h"
#include "support/room_test.h"

namespace {

// Both hands at 180 degrees: six turns of 30 each.
const std::string kHands = taps("s09_ang1", 6) + taps("s09_ang2", 6);
// The moon, the heart and the cross: one, two and five turns from the star.
const std::string kSymbols = taps("s09_mov1", 1) + taps("s09_mov2", 2) + taps("s09_mov3", 5);
// III, II and IX: three, two and nine turns from the blank.
const std::string kNumerals = taps("s09_rom1", 3) + taps("s09_rom2", 2) + taps("s09_rom3", 9);

class Room09 : public RoomTest {
 protected:
  Room09() : RoomTest("I") {}
  // The clock taken, set and opened on the small key; on the rack's view.
  void takeKey1() {
    game.run("tap s09_gorack\ntap s09_getclock\ntap s09_clock\n" + kHands +
             "tap s09_enter3\ntap s09_getkey1");
  }
  // The wardrobe opened and emptied; on the wardrobe's view.
  void emptyWardrobe() {
    game.run("tap s09_gowd\ntap s09_1wd\n" + kSymbols +
             "tap s09_enter1\ntap s09_getscissors\ntap s09_getshirt");
  }
};

// The rack's drawer wants the small key, and takes it once; the nail lies in a scene of
// this room's own, so the level and its label stay this room's.
TEST_F(Room09, TheRacksDrawerTakesTheSmallKeyOnceAndOpensOnTheNail) {
  takeKey1();
  EXPECT_EQ(game.run("tap s09_1drwr"), "sound sndClosed\n");
  EXPECT_EQ(game.run("tap s09_key1\ntap s09_1drwr\n? scene"),
            "sound sndOpendrwr\nscene 156\nscene 156 I\n");
  EXPECT_TRUE(game.stage().state().flag("key1_test_09"));
  EXPECT_EQ(game.ask("items"), "items");
  EXPECT_EQ(game.ask("value lvl_txt"), "value lvl_txt 16");
  EXPECT_EQ(game.run("tap s09_xdrwr\ntap s09_1drwr"),
            "sound sndClosedrwr\nscene 155\nsound sndOpendrwr\nscene 156\n");
  game.run("tap s09_getnail\ntap s09_xdrwr");
  EXPECT_EQ(game.run("tap s09_1drwr"), "sound sndOpendrwr\nscene 157\n");
}

// Once the hands are set, the clock shut again before its key is taken opens on the key.
TEST_F(Room09, TheSetClockShutBeforeItsKeyIsTakenOpensOnTheKey) {
  game.run("tap s09_gorack\ntap s09_getclock\ntap s09_clock\n" + kHands + "tap s09_enter3");
  game.run("tap close1_btn\ntap s09_clock2");
  EXPECT_EQ(game.ask("overlay"), "overlay 58 clock2_09");
  EXPECT_EQ(game.run("tap s09_oclock"), "sound sndMove1\noverlay 59\n");
  EXPECT_EQ(game.run("tap s09_getkey1"), "sound sndGetitem\noverlay hidden\n");
  EXPECT_EQ(game.ask("items"), "items s09_key1@1");
}

// What a run of taps printed last.
bool endsWith(const std::string& printed, const std::string& last) {
  return printed.size() >= last.size() &&
         printed.compare(printed.size() - last.size(), last.size(), last) == 0;
}

// Each lock refuses a wrong setting, forgets a part setting once left, and once solved lets its
// furniture open without it.
TEST_F(Room09, TheLocksRefuseForgetOnLeavingAndOpenAfterwardsWithoutThem) {
  const struct {
    const char* go;
    const char* open;  // the furniture, tapped from its view
    const char* locked;
    const char* back;
    std::string part;  // the first two wheels right, the third not
    std::string right;
    const char* enter;
    const char* opened;  // what the solved lock prints
    const char* take;
    const char* shut;
    const char* reopened;  // what the furniture prints afterwards
    const char* wheel;     // the second wheel's value
    const char* fresh;     // what it reads on a new showing of the lock
  } kLocks[] = {
      {"s09_gowd", "s09_1wd", "sound sndClosed\nscene 161\n", "s09_back2",
       taps("s09_mov1", 1) + taps("s09_mov2", 2), kSymbols, "s09_enter1",
       "sound sndOpensafe\nscene 159\n", "s09_getshirt", "s09_xwd", "sound sndOpenwd\nscene 160\n",
       "is2_09", "value is2_09 0"},
      {"s09_gotree", "s09_2drwr", "sound sndClosed\nscene 165\n", "s09_back3",
       taps("s09_rom1", 3) + taps("s09_rom2", 2), kNumerals, "s09_enter2",
       "sound sndOpendrwr\nscene 163\n", "s09_getgift", "s09_cdrwr",
       "sound sndOpendrwr\nscene 164\n", "romtxt2_09", "value romtxt2_09  "},
  };
  for (const auto& lock : kLocks) {
    SCOPED_TRACE(lock.enter);
    game.run("goto I\ntap " + std::string(lock.go));
    EXPECT_EQ(game.run(std::string("tap ") + lock.open), lock.locked);
    game.run(lock.part);
    EXPECT_TRUE(endsWith(game.run(std::string("tap ") + lock.enter), "sound sndClosed\n"));
    game.run(std::string("tap ") + lock.back + "\ntap " + lock.open);
    EXPECT_EQ(game.ask(std::string("value ") + lock.wheel), lock.fresh);
    EXPECT_TRUE(endsWith(game.run(lock.right + "tap " + lock.enter), lock.opened));
    game.run(std::string("tap ") + lock.take + "\ntap " + lock.shut);
    EXPECT_EQ(game.run(std::string("tap ") + lock.open), lock.reopened);
  }
}

// The numerals' wheels run from the blank through XII and back to the blank.
TEST_F(Room09, ANumeralWheelWrapsFromTwelveToTheBlank) {
  game.run("tap s09_gotree\ntap s09_2drwr\n" + taps("s09_rom1", 12));
  EXPECT_EQ(game.ask("value romtxt1_09"), "value romtxt1_09 XII");
  EXPECT_EQ(game.run("tap s09_rom1"), "sound sndLock\n");
  EXPECT_EQ(game.ask("value romtxt1_09"), "value romtxt1_09  ");
}

// The nail works on the shirt and the scissors on the present, each only while selected.
TEST_F(Room09, TheShirtAndThePresentChangeOnlyUnderTheirOwnTool) {
  takeKey1();
  game.run("tap s09_key1\ntap s09_1drwr\ntap s09_getnail\ntap s09_back1");
  emptyWardrobe();
  const std::string items = game.ask("items");
  game.run("tap s09_shirt");
  EXPECT_EQ(game.run("tap s09_usenail"), "");
  EXPECT_EQ(game.run("tap s09_scissors\ntap s09_usenail"), "");
  EXPECT_EQ(game.ask("overlay"), "overlay 52 shirt_09");
  EXPECT_EQ(game.ask("items"), items);
  EXPECT_EQ(game.run("tap s09_scissors\ntap s09_nail\ntap s09_usenail"),
            "sound sndSpill\noverlay 53\n");
  EXPECT_EQ(game.ask("items"), "items s09_scissors@3 s09_shirt2@4");
}

// Opening the hall stand's drawer uses up the changed shirt, selected or not, and leaves
// nothing selected.
TEST_F(Room09, TheDrawerLockTakesTheChangedShirtEvenWhileItIsSelected) {
  takeKey1();
  game.run("tap s09_key1\ntap s09_1drwr\ntap s09_getnail\ntap s09_back1");
  emptyWardrobe();
  game.run(
      "tap s09_shirt\ntap s09_nail\ntap s09_usenail\ntap close1_btn\ntap s09_shirt2\n"
      "tap close1_btn\ntap s09_gotree\ntap s09_2drwr\n" +
      kNumerals);
  EXPECT_EQ(game.ask("highlight"), "highlight 4");
  EXPECT_TRUE(endsWith(game.run("tap s09_enter2"), "sound sndOpendrwr\nscene 163\n"));
  EXPECT_EQ(game.ask("items"), "items s09_scissors@3");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
}

// The screen's way back always leads to the closed door; once unlocked, it opens on a tap.
TEST_F(Room09, TheScreensWayBackLeadsToTheClosedDoorWhichOpensWithoutItsKeyOnceUnlocked) {
  game.run("tap s09_godoor");
  EXPECT_EQ(game.run("tap s09_opendoor"), "sound sndClosed\n");
  set({"key2_test_09"});
  EXPECT_EQ(game.run("tap s09_goscreen\ntap s09_back4"), "scene 166\nscene 167\n");
  EXPECT_EQ(game.run("tap s09_opendoor"), "sound sndOpendoor\nscene 168\n");
  EXPECT_EQ(game.run("tap s09_goscreen\ntap s09_back4"), "scene 166\nscene 167\n");
}

// The long wall's things answer a tap where each view draws them: at a near view's edge, and
// the screen on the main view's far wall, small as it is there.
TEST_F(Room09, TheLongWallsThingsAnswerWhereTheyAreDrawn) {
  using namespace places09;
  struct Case {
    const char* way;  // from the main view to a view of the wall, or none
    Rect seen;        // a thing drawn there
    const char* leads;
  };
  const Case cases[] = {
      {"", kWallInMain(kScreen), "scene 166\n"},
      {"tap s09_gowd\n", wayIn(kWardrobeView, kTree), "scene 162\n"},
      {"tap s09_gotree\n", wayIn(kTreeView, kDoor), "scene 167\n"},
      {"tap s09_godoor\n", wayIn(kDoorView, kTree), "scene 162\n"},
  };
  for (const Case& c : cases) {
    game.run(std::string("goto I\n") + c.way);
    EXPECT_EQ(game.run(tapAt(c.seen)), c.leads) << c.way << " at " << c.seen.x << "," << c.seen.y;
  }
}

}  // namespace
