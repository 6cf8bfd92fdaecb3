#include "rooms/data_check.h"

#include <gtest/gtest.h>

#include "rooms/rooms.h"

namespace {

TEST(DataCheck, EveryRoomHoldsTogether) {
  for (const Room* room : allRooms()) {
    const std::vector<std::string> problems = checkRoom(*room);
    for (const std::string& problem : problems)
      ADD_FAILURE() << problem;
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
                            {.name = "s01_2drwer", .tap = openDC_fnc1{.flag = "box_pos_01", .a = 21, .b = 21}}},
                .entry = {RoomEntry{}}},
               {.number = 21, .objects = {{.name = "s01_back1", .tap = goBack_fnc{}}}},
               {.number = 22, .objects = {{.name = "s01_back1", .tap = goBack_fnc{}}}}},
};
// clang-format on

TEST(DataCheck, FindsNamesThatDoNotAgree) {
  std::string all;
  for (const std::string& problem : checkRoom(kBroken))
    all += problem + "\n";
  for (const char* expected : {
           "s01_gethamer: no item hamer",
           "s01_gethamer: flag hamer_pos_01 is not the room's",
           "s01_godoor: no sound sndSqueak",
           "s01_godoor: flag door_pos_01 is not the room's",
           "s01_godoor: no scene 25 in the room",
           "s01_2drwer: no sound sndOpendrwer",
           "no close-up labelled box_01",
           "scene 22 cannot be reached",
           "the room has no exit",
       }) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
  }
}

}  // namespace
