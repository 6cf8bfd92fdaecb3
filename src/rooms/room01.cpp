// Room 01, level 1, and the room the tutorial tours. Take the hammer from the right-hand view
// and the box from the left-hand view; select the box to look at it, select the hammer and
// break the box; take the key out of the broken box; unlock the exit door ahead with the key
// and leave through it.
#include "progress/room01_places.h"
#include "rooms/room01_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

// The exit stands open in every view of it once the key has turned in it.
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_01", .object = "s01_msk2"};

const RoomTable kTable{
    .code = "01",
    .items = {{.name = "hammer", .slot = 1},
              {.name = "box", .slot = 2, .closeUp = true},
              {.name = "box2", .slot = 2, .closeUp = true},
              {.name = "key2", .slot = 3}},
    .flags = {"hammer_pos_01", "box_pos_01", "key2_test_01"},
    .scenes =
        {{.number = 20, .label = "A", .look = "room01-main",
          .objects =
              {{.name = "s01_msk1", .kind = ObjectKind::kPicture, .at = places01::kBoxOnFloor, .look = "box"},
               {.name = "s01_msk2", .kind = ObjectKind::kPicture, .at = places01::kDoorFar, .look = "door-open", .hidden = true},
               {.name = "s01_godoor", .at = places01::kGoDoor, .tap = GoToNo_fnc{.scene = 25}},
               {.name = "s01_goright", .at = places01::kGoRight, .tap = GoToCo1_fnc{.flag = "hammer_pos_01", .a = 21, .b = 22}},
               {.name = "s01_goleft", .at = places01::kGoLeft, .tap = GoToCo1_fnc{.flag = "box_pos_01", .a = 23, .b = 24}}},
          .entry = {HideIf{.flag = "box_pos_01", .object = "s01_msk1"}, kDoorUnlocked, RoomEntry{}}},
         {.number = 21, .look = "room01-right-hammer",
          .objects = {backButton("s01_back1", goBack_fnc{}),
                      {.name = "s01_gethammer", .at = places01::kHammer, .look = "hammer", .tap = getItem_fnc{}}}},
         {.number = 22, .look = "room01-right",
          .objects = {backButton("s01_back1", goBack_fnc{})}},
         {.number = 23, .look = "room01-left-box",
          .objects = {backButton("s01_back1", goBack_fnc{}),
                      {.name = "s01_getbox", .at = places01::kBox, .look = "box", .tap = getItem_fnc{}}}},
         {.number = 24, .look = "room01-left",
          .objects = {backButton("s01_back1", goBack_fnc{})}},
         {.number = 25, .look = "room01-door-closed",
          .objects = {backButton("s01_back1", goBack_fnc{}),
                      {.name = "s01_opendoor", .at = places01::kDoor, .look = "door-lock", .tap = openDoor_fnc1{}},
                      {.name = "s01_msk2", .kind = ObjectKind::kPicture, .at = places01::kDoor, .look = "door-open", .hidden = true}},
          .entry = {kDoorUnlocked}},
         {.number = 26, .look = "room01-door-open",
          .objects = {backButton("s01_back1", goBack_fnc{}),
                      {.name = "s01_endlevel", .at = places01::kDoor, .look = "exit", .tap = endLevel_fnc{}}}}},
    .closeUps =
        {{.number = 2, .label = "box_01", .look = "box-closed",
          .objects = {{.name = "s01_usehammer", .at = places01::kBoxInCloseUp, .tap = CloseUpUse{.fnc = "f01_usehammer", .needs = "hammer", .sounds = {"Crash"}, .hide = {"hammer", "box"}, .show = {"box2"}}}}},
         {.number = 3, .label = "box2_01", .look = "box-broken",
          .objects = {{.name = "s01_getkey2", .at = places01::kKeyInBox, .look = "key2", .tap = CloseUpTake{.fnc = "f01_getkey2", .examined = "box2"}}}}},
    .route =
        {{.flags = {"hammer_pos_01"}, .nudge = "Nothing in here opens with bare hands. Have a look around the right-hand side of the room.", .tap = "s01_gethammer"},
         {.flags = {"box_pos_01"}, .nudge = "Something small sits on the floor on the left. It would fit in your pocket.", .tap = "s01_getbox"},
         {.flags = {"key2_test_01"}, .held = {"box2", "key2"}, .nudge = "The box is shut tight and has no keyhole. Look at it closely: something you carry is not gentle.", .tap = "s01_usehammer", .item = "hammer"},
         {.flags = {"key2_test_01"}, .held = {"key2"}, .nudge = "The box is in pieces now. Was anything inside it?", .tap = "s01_getkey2"},
         {.flags = {"key2_test_01"}, .nudge = "The door ahead is locked, and you have found something that fits a lock.", .tap = "s01_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s01_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room01() {
  static const Room room = buildRoom(kTable);
  return room;
}
