/*
 * Runs checkRoom, which returns one line of text per problem, over the game's rooms and over small
 * rooms with known faults in their data. The game's rooms must give no problem at all. For most of
 * the faulty rooms the problems are joined into one text and each expected message is looked for
 * in it, so their order does not matter and further problems do not fail the test. Where a message
 * must not appear, the test says so separately.
 */
#include "rooms/data_check.h"

#include <gtest/gtest.h>

#include "progress/menu_screens.h"
#include "rooms/room_ranges.h"
#include "rooms/rooms.h"

namespace {

TEST(DataCheck, EveryRoomHoldsTogether) {
  const std::vector<const Room*> rooms = allRooms();
  // Without this a room left out of allRooms would simply go unchecked.
  EXPECT_EQ(rooms.size(), kRoomRanges.size());
  for (const Room* room : rooms) {
    const std::vector<std::string> problems = checkRoom(*room);
    // ADD_FAILURE does not stop the test, so one run lists the problems of all the rooms.
    for (const std::string& problem : problems)
      ADD_FAILURE() << problem;
    // The hints and the machine player follow the route: no room of the game goes without.
    EXPECT_FALSE(room->route.empty()) << "room " << room->code << " has no hint steps";
  }
  // The controls every room view shares, the menu and the walkthrough buttons, take the strip
  // along the top, as the rooms' ways back do.
  for (const ObjectDef& control : roomHud()) {
    // The strip is for buttons; shared controls of other kinds may lie elsewhere.
    if (control.kind != ObjectKind::kButton) continue;
    EXPECT_TRUE(control.at.within(layout::kTopBar))
        << control.name << " lies outside the top strip";
    // Lying within the strip would still allow a lower button, so the height is compared as well.
    EXPECT_EQ(control.at.h, layout::kTopBar.h)
        << control.name << " should take the strip's whole height";
  }
}

// clang-format off
const Room kBroken{
    .code = "01",
    .items = {{.name = "box", .slot = 2, .closeUp = true}},
    .flags = {"box_pos_01"},
    .scenes = {{.number = 20, .label = "A",
                .objects = {{.name = "s01_gethamer", .tap = getItem_fnc{}},
                            {.name = "s01_godoor", .tap = GoToCo1_fnc{.flag = "door_pos_01", .a = 25, .b = 21, .sound = "Squeak"}},
                            {.name = "s01_2drwer", .tap = openDC_fnc1{.flag = "box_pos_01", .a = 21, .b = 21}},
                            {.name = "s01_getbox", .look = "crate-closed", .tap = getItem_fnc{}}},
                .entry = {RoomEntry{}}},
               {.number = 21, .objects = {{.name = "s01_back1", .tap = goBack_fnc{}},
                                          {.name = "s01_arr1", .look = "button", .tap = arrBtn_fnc1{}}}},
               {.number = 22, .objects = {{.name = "s01_back1", .tap = goBack_fnc{}}}}},
    .route = {{.flags = {"lid_pos_01"}, .held = {"lid"}, .tap = "s01_getlid", .item = "hamer"}},
};
// clang-format on

TEST(DataCheck, FindsNamesThatDoNotAgree) {
  // Joining the problems lets one search cover them, and lets a failure print everything that was
  // found.
  std::string all;
  for (const std::string& problem : checkRoom(kBroken))
    all += problem + "\n";
  // Many names are worked out from the button's own: s01_gethamer takes item hamer and sets flag
  // hamer_pos_01, and s01_2drwer plays sndOpendrwer. A slip in a button's name therefore shows up
  // as a missing item, sound or flag. Scene 25 is a target that the room does not have, while 22
  // is there but nothing leads to it. The room has no exit because no object ends the level, and
  // its one hint step names a button, items and a flag that do not exist.
  for (const char* expected : {
           "s01_gethamer: no item hamer",
           "s01_gethamer: flag hamer_pos_01 is not the room's",
           "s01_godoor: no sound sndSqueak",
           "s01_godoor: flag door_pos_01 is not the room's",
           "s01_godoor: no scene 25 in the room",
           "s01_2drwer: no sound sndOpendrwer",
           "s01_getbox: drawn as crate-closed, not as its item box",
           "no close-up labelled box_01",
           "scene 22 cannot be reached",
           "the room has no exit",
           "s01_getlid: a hint step taps an object the room does not have",
           "s01_getlid: no item hamer",
           "s01_getlid: flag lid_pos_01 is not the room's",
           "s01_getlid: no item lid",
           "s01_getlid: a hint step without a nudge",
           "s01_arr1: no object arrtxt_01 here",
           "s01_arr1: drawn as button, which points no way",
       }) {
    // EXPECT lets the loop go on, so each missing message is reported in one run.
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
  }
}

// clang-format off
const Room kUnreachable{
    .code = "20",
    .flags = {"ilvl_20", "idrk_20", "iind_20", "ichar_20", "irom_20", "icol_20", "iord_20"},
    .scenes = {{.number = 367, .label = "T",
                .objects = {{.name = "s20_lvl1", .tap = lvlBtn_fnc{.start = 5, .steps = 4, .end = 137}},
                            {.name = "s20_enter1", .tap = checkLvl_fnc{.solution = "8974", .start = 5, .steps = 4, .end = 137, .scene = 367}},
                            {.name = "s20_enter2", .tap = checkDrk_fnc2{.scene = 367, .solution = "4"}},
                            {.name = "s20_enter3", .tap = checkInd_fnc1{.solution = "1x", .steps = 0, .scene = 367}},
                            {.name = "chartxt1_20", .kind = ObjectKind::kText},
                            {.name = "chartxt2_20", .kind = ObjectKind::kText},
                            {.name = "s20_enter4", .tap = checkChar_fnc1{.solution = "EA", .scene = 367}},
                            {.name = "s20_char1", .tap = charBtn_fnc2{}},
                            {.name = "romtxt1_20", .kind = ObjectKind::kText},
                            {.name = "s20_rom1", .tap = romBtn_fnc{}},
                            {.name = "s20_enter5", .tap = checkRom_fnc{.solution = {"XIII"}, .scene = 367}},
                            {.name = "s20_col1", .tap = colBtn_fnc1{.cycle = {0xFF0000, 0x0000FF}}},
                            {.name = "s20_enter6", .tap = checkCol_fnc1{.solution = {0x00FF00}, .scene = 367}},
                            {.name = "s20_endlevel", .tap = endLevel_fnc{}}},
                .entry = {RoomEntry{}}}},
};
// clang-format on

TEST(DataCheck, FindsPuzzleSolutionsNoTappingReaches) {
  std::string all;
  for (const std::string& problem : checkRoom(kUnreachable))
    all += problem + "\n";
  // A digit is reached by that many taps, so with 4 steps the 8 and the 9 are out of reach. The
  // check also looks for the widgets it reads: s20_lvl1 is there, s20_lvl2 is not. Texts and
  // colours are compared with what their buttons can show, so #00FF00 fails against a cycle of
  // 0xFF0000 and 0x0000FF. Nothing turns chartxt2_20, because the room has a button for the first
  // letter only.
  for (const char* expected : {
           "s20_enter1: solution \"8974\" cannot be reached: place 1 is more than 4 steps",
           "s20_enter1: solution \"8974\" cannot be reached: place 2 is more than 4 steps",
           "s20_enter1: no object s20_lvl2 here",
           "s20_enter2: solution \"4\" cannot be reached: place 1 is more than 3 steps",
           "s20_enter2: no object s20_drk1 here",
           "s20_enter3: solution \"1x\" cannot be reached: place 2 is not a digit",
           "s20_enter3: a widget needs at least one step",
           "s20_enter4: solution cannot be reached: chartxt1_20 never shows \"E\"",
           "s20_enter4: nothing here turns chartxt2_20",
           "s20_enter5: solution cannot be reached: romtxt1_20 never shows \"XIII\"",
           "s20_enter6: solution cannot be reached: s20_col1 never shows \"#00FF00\"",
       }) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
  }
  // The fourth digit of 8974 is 4, exactly the number of steps, so the limit itself can be reached
  // and must not be reported.
  EXPECT_EQ(all.find("place 4"), std::string::npos) << all;
}

// Level n is found by its room's letter: a room with another room's letter breaks the play order.
TEST(DataCheck, TheEntrySceneCarriesTheRoomsLetter) {
  // Room 03 should carry the third letter. The rest of its data holds together, with an exit
  // inside the view, so that the label is the one problem. Its missing route is not reported by
  // checkRoom, which is why the test over the game's rooms asks for a route itself.
  const Room swapped{
      .code = "03",
      .scenes = {
          {.number = 41,
           .label = "A",
           .objects = {{.name = "s03_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}},
           .entry = {RoomEntry{}}}}};
  const std::vector<std::string> problems = checkRoom(swapped);
  // ASSERT stops here on another count, since the next check reads the first problem.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("carries A, not the room's letter C"), std::string::npos)
      << problems[0];
}

// What a player taps lies where a finger reaches it and shares no handler's arguments with
// another room's copy: a way off the view, a back button below the strip, a shared close-up
// step with its own sound, an item applied in a close-up that opens one of its own, and a lock
// whose solution no clue could give away.
// clang-format off
const Room kMisplaced{
    .code = "04",
    .items = {{.name = "bag", .slot = 3, .closeUp = true},
              {.name = "hint", .slot = 4, .closeUp = true}},
    .scenes = {{.number = 60, .label = "D",
                .objects = {{.name = "s04_endlevel", .at = {1100, 300, 120, 100}, .tap = endLevel_fnc{}},
                            {.name = "s04_back1", .at = {180, 90, 150, 60}, .tap = goBack_fnc{}},
                            {.name = "s04_enter1", .at = {500, 300, 150, 150}, .tap = checkInd_fnc1{.start = 290, .steps = 4, .end = 165, .scene = 60}}},
                .entry = {RoomEntry{}}}},
    .closeUps = {{.number = 18, .label = "bag_04",
                  .objects = {{.name = "s04_xbag", .at = {400, 150, 440, 130}, .tap = CloseUpStep{.fnc = "f03_xbag", .sound = "Lock", .by = -1}},
                              {.name = "s04_usehint", .at = {400, 300, 440, 130}, .tap = CloseUpUse{.fnc = "f04_usehint", .needs = "hint"}}}},
                 {.number = 21, .label = "hint_04",
                  .objects = {{.name = "s04_ohint", .at = {330, 130, 500, 480}, .tap = f04_ohint}}}},
};
// clang-format on

TEST(DataCheck, FindsWhatAFingerCannotReachSharedStepsWrittenAgainAndUnreadableLocks) {
  std::string all;
  for (const std::string& problem : checkRoom(kMisplaced))
    all += problem + "\n";
  // The way off starts at x 1100 and is 120 wide, so it ends at 1220, past the view's edge. The
  // back button starts at y 90, below the strip. The step f03_xbag is given the sound Lock where
  // its shared declaration plays sndClosebox. The item hint has a close-up, so tapping it in the
  // bag's close-up would open that instead of only selecting it. The lock on s04_enter1 has no
  // solution set.
  for (const char* expected : {
           "s04_endlevel: lies outside the view",
           "s04_back1: lies outside the top strip",
           "s04_xbag: f03_xbag is declared once, playing sndClosebox",
           "s04_usehint: uses hint, which opens a close-up of its own",
           "s04_enter1: a lock whose solution cannot be read",
       }) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
  }
  // This object uses the shared step f04_ohint as it is declared, without arguments of its own, so
  // there is nothing to report.
  EXPECT_EQ(all.find("s04_ohint"), std::string::npos) << all;
}

}  // namespace
