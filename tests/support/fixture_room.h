// A small room on room 02's scenes for tests of the shared handlers: one view per handler kind,
// a few items and a close-up, built with the same data API the rooms use.
#pragma once

#include "rooms/room.h"

// clang-format off
inline const RoomTable kFixtureTable{
    .code = "02",
    .items = {{.name = "key1", .slot = 1},
              {.name = "key2", .slot = 2, .after = {.flag = "ihit_02", .look = "key2-bent-item"}},
              {.name = "nail", .slot = 3},
              {.name = "bag", .slot = 4, .closeUp = true},
              {.name = "bag2", .slot = 4, .closeUp = true},
              {.name = "pin", .slot = 5}},
    .flags = {"a_pos_02", "b_pos_02", "c_pos_02", "key1_test_02", "key2_test_02", "icode_02", "ihit_02",
              "nail_test_02", "pin_pos_02", "pin_test_02"},
    .scenes =
        {{.number = 28, .label = "B",
          .objects = {{.name = "s02_mskpin", .kind = ObjectKind::kPicture, .at = {10, 600, 50, 50}},
                      {.name = "s02_getpin", .at = {10, 600, 50, 50}, .tap = getItem_fnc4{}},
                      {.name = "s02_co2", .at = {100, 100, 50, 50}, .tap = GoToCo2_fnc{.f1 = "a_pos_02", .f2 = "b_pos_02", .a = 30, .b = 31, .c = 32, .sound = "Move1"}},
                      {.name = "s02_co3", .at = {200, 100, 50, 50}, .tap = GoToCo3_fnc{.f1 = "a_pos_02", .f2 = "b_pos_02", .f3 = "c_pos_02", .a = 30, .b = 31, .c = 32, .d = 33}},
                      {.name = "s02_1drwr", .at = {300, 100, 50, 50}, .tap = openDC_fnc1{.flag = "a_pos_02", .a = 30, .b = 31}},
                      {.name = "s02_2closet", .at = {400, 100, 50, 50}, .tap = openDC_fnc2{.flag = "a_pos_02", .a = 30, .b = 31}},
                      {.name = "s02_3safe", .at = {500, 100, 50, 50}, .tap = openDC_fnc3{.f1 = "icode_02", .f2 = "a_pos_02", .a = 34, .b = 30, .c = 31}},
                      {.name = "s02_opendoor", .at = {600, 100, 50, 50}, .tap = openDoor_fnc1{}},
                      {.name = "s02_act", .at = {700, 100, 50, 50}, .tap = activHit_fnc{.scene = 35, .sound = "Lock"}},
                      {.name = "s02_usenail", .at = {800, 100, 50, 50}, .tap = useItem_fnc{.sound = "Tick"}},
                      {.name = "s02_usekey1", .at = {900, 100, 50, 50}, .tap = useItem_fncx{.sound = "Click"}}},
          .entry = {HideIf{.flag = "pin_pos_02", .object = "s02_mskpin"}, RoomEntry{}}},
         {.number = 29, .objects = {backButton("s02_back1", goBack_fnc{}),
                                    {.name = "s02_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}}},
         {.number = 30, .objects = {backButton("s02_back1", goBack_fnc{}),
                                    {.name = "s02_xdrwr", .at = {500, 300, 100, 100}, .tap = CloseDC_fnc{.scene = 28}}}},
         {.number = 31, .objects = {backButton("s02_back2", goBack_fnc3{.flag = "a_pos_02", .scene = 32})}},
         {.number = 32, .objects = {backButton("s02_back2", goBack_fnc2{.scene = 30})}},
         {.number = 33, .objects = {backButton("s02_back1", goBack_fnc{}),
                                    {.name = "s02_usepin", .at = {500, 300, 100, 100}, .tap = useItem_fnc2{.sound = "Tick"}}}},
         {.number = 34, .objects = {backButton("s02_back1", goBack_fnc{}),
                                    {.name = "s02_usekey2", .at = {500, 300, 100, 100}, .tap = useItem_fnc3{.sound = "Click"}}}},
         {.number = 35, .objects = {backButton("s02_back1", goBack_fnc{}),
                                    {.name = "s02_msknail", .kind = ObjectKind::kPicture, .at = {300, 300, 100, 100}, .hidden = true},
                                    {.name = "s02_shelf", .kind = ObjectKind::kPicture, .at = {300, 450, 100, 100}, .hidden = true},
                                    {.name = "s02_usenail", .at = {500, 300, 100, 100}, .tap = useItem_fncb2{.sound = "Zip", .object = "shelf"}}}}},
    .closeUps =
        {{.number = 4, .label = "bag_02",
          .objects = {{.name = "s02_usenail", .at = {300, 300, 100, 100}, .tap = CloseUpUse{.fnc = "f02_usenail", .needs = "nail", .sounds = {"Whip"}, .hide = {"nail", "bag"}, .show = {"bag2"}}},
                      {.name = "s02_obag", .at = {500, 300, 100, 100}, .tap = CloseUpKey{.fnc = "f02_usekey1", .key = "key1", .sound = "Openbox"}}}},
         {.number = 5, .label = "bag2_02",
          .objects = {{.name = "s02_getpin", .at = {300, 300, 100, 100}, .tap = CloseUpTake{.fnc = "f02_getpin", .examined = "bag2"}},
                      {.name = "s02_xbag", .at = {500, 300, 100, 100}, .tap = CloseUpStep{.fnc = "f03_xbag", .sound = "Closebox", .by = -1}}}}},
};
// clang-format on

inline const Room& fixtureRoom() {
  // Built once, on the first call, and kept until the program ends. Since the function is inline,
  // the source files that include this header share the one room, and the language makes a second
  // thread wait while the first builds it. The table must agree with itself: the scenes its taps
  // name are 28 and 30 to 35, and each has an entry under .scenes; the flags named by its taps,
  // its item condition and its entry step all stand in .flags. Keep it so when adding to it: a tap
  // with .a = 36 calls for a scene numbered 36 beside the others.
  static const Room room = buildRoom(kFixtureTable);
  // A reference to the same object at each call, so its address can be kept as the const Room*
  // that TestGame's list of rooms takes; a copy would have an address and a lifetime of its own.
  // The room is const and shared between tests, so whatever a test changes has to live in its
  // game. In the table bag and bag2 both sit in slot 4, and the nail's use in close-up 4 therefore
  // lists bag under .hide and bag2 under .show together: with both visible the slot would hold two
  // items, which Monkey::check counts as a broken rule.
  return room;
}
