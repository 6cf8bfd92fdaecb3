// Room 16, level 20, the last: a tea room with a tall tea rack. Take the pot off the tea
// table; the rack's drawer opens to the colours of the three caddies standing over its lock and
// holds a cup. Poured full of the pot's hot tea, the cup's dark band warms and shows five
// letters, which open the box on the chest; opening it takes the filled cup away and shows the
// door key. The exit leads out of the game, to the end screen.
#include "rooms/letter_wheel.h"
#include "rooms/room16_places.h"
#include "rooms/room16_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places16;

// The pot on the tea table, seen from the main view until it is taken.
constexpr HideIf kPotTaken{.flag = "pot_pos_16", .object = "s16_msk1"};

// The far wall's masks, each as a view of the wall sees it: the drawer's lock showing its
// colours once solved, the exit standing open once its key has turned.
constexpr ObjectRow coloursSet(const Rect& at) {
  return {.name = "s16_msklock", .kind = ObjectKind::kPicture, .at = at, .look = "colours-set-16", .hidden = true};
}
constexpr ShowIf kColoursSet{.flag = "icol_16", .object = "s16_msklock"};
// The door is cut to the view: the rack's view shows only its edge, whose frame would rise over
// the bar.
constexpr ObjectRow doorOpen(WallView v) {
  return {.name = "s16_mskdoor", .kind = ObjectKind::kPicture, .at = v(kDoor), .look = "door-ajar", .hidden = true};
}
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_16", .object = "s16_mskdoor"};

// The box's lock showing its word once solved, in the views of the chest.
constexpr ObjectRow wordSet(const Rect& at) {
  return {.name = "s16_mskword", .kind = ObjectKind::kPicture, .at = at, .look = "word-set-16", .hidden = true};
}
constexpr ShowIf kWordSet{.flag = "ichar_16", .object = "s16_mskword"};

// The rack stands at the edge of the door's view and leads to its own view from there too.
constexpr ObjectRow toRack(WallView v) {
  return {.name = "s16_gorack", .at = v(kGoRack), .tap = GoToNo_fnc{.scene = 297}};
}

constexpr ObjectRow closeBox() {
  return {.name = "s16_xbox", .at = kBoxLidOpen, .tap = CloseDC_fnc{.scene = 293}};
}
constexpr ObjectRow closeDrawer() {
  return {.name = "s16_xdrwr", .at = kDrawerOpen, .tap = CloseDC_fnc{.scene = 297}};
}

// The drawer's lock: each window steps through the cycle at a tap, from its drawn blank.
constexpr ObjectRow cell(std::string_view name, int k) {
  return {.name = name, .at = colourCell(k), .look = "colour-cell", .tap = colBtn_fnc1{.cycle = {colRed, colWhite, colBlue, colYellow, colGreen}}};
}

}  // namespace

const RoomTable kTable{
    .code = "16",
    .items = {{.name = "pot", .slot = 1},
              {.name = "cup", .slot = 2, .closeUp = true},
              {.name = "cup2", .slot = 2, .closeUp = true},
              {.name = "key2", .slot = 3}},
    .flags = {"pot_pos_16", "cup_pos_16", "key2_pos_16", "key2_test_16", "icol_16", "ichar_16"},
    .scenes =
        {{.number = 290, .label = "P", .look = "room16-main",
          .objects =
              {{.name = "s16_msk1", .kind = ObjectKind::kPicture, .at = kPotFar, .look = "pot"},
               coloursSet(kRackLock), wordSet(kBoxLockFar), doorOpen(kMainView),
               {.name = "s16_gotable", .at = kGoTable, .tap = GoToCo1_fnc{.flag = "pot_pos_16", .a = 291, .b = 292}},
               toRack(kMainView),
               {.name = "s16_gocom", .at = kGoChest, .tap = GoToNo_fnc{.scene = 293}},
               {.name = "s16_godoor", .at = kMainView(kDoor), .tap = GoToNo_fnc{.scene = 301}}},
          .entry = {kPotTaken, kColoursSet, kWordSet, kDoorUnlocked, RoomEntry{}}},
         {.number = 291, .look = "room16-table",
          .objects = {backButton("s16_back1", goBack_fnc{}),
                      {.name = "s16_getpot", .at = kPotNear, .look = "pot", .tap = getItem_fnc{}}}},
         {.number = 292, .look = "room16-table",
          .objects = {backButton("s16_back1", goBack_fnc{})}},
         {.number = 293, .look = "room16-chest",
          .objects = {wordSet(kBoxLock), backButton("s16_back1", goBack_fnc{}),
                      {.name = "s16_1box", .at = kBox, .tap = openDC_fnc3{.f1 = "ichar_16", .f2 = "key2_pos_16", .a = 296, .b = 294, .c = 295}}},
          .entry = {kWordSet}},
         {.number = 294, .look = "room16-chest-open",
          .objects = {backButton("s16_back1", goBack_fnc{}), closeBox(),
                      {.name = "s16_getkey2", .at = kKeyInBox, .look = "key2", .tap = getItem_fnc{}}}},
         {.number = 295, .look = "room16-chest-open",
          .objects = {backButton("s16_back1", goBack_fnc{}), closeBox()}},
         {.number = 296, .look = "room16-letter-lock",
          .objects = {backButton("s16_back2", goBack_fnc2{.scene = 293}),
                      letterDrumRow("s16_char1", letterWheel(1), charBtn_fnc1{}), letterDrumRow("s16_char2", letterWheel(2), charBtn_fnc1{}), letterDrumRow("s16_char3", letterWheel(3), charBtn_fnc1{}), letterDrumRow("s16_char4", letterWheel(4), charBtn_fnc1{}), letterDrumRow("s16_char5", letterWheel(5), charBtn_fnc1{}),
                      letterWindowRow("chartxt1_16", letterWheel(1)), letterWindowRow("chartxt2_16", letterWheel(2)), letterWindowRow("chartxt3_16", letterWheel(3)), letterWindowRow("chartxt4_16", letterWheel(4)), letterWindowRow("chartxt5_16", letterWheel(5)),
                      {.name = "s16_enter1", .at = kLetterEnter, .look = "enter", .tap = checkChar_fnc1{.solution = "CALOR", .sound = "Openbox", .hide = "cup2", .scene = 294}}}},
         {.number = 297, .look = "room16-rack",
          .objects = {coloursSet(kDrawerLock), doorOpen(kAtRack), backButton("s16_back1", goBack_fnc{}),
                      {.name = "s16_1drwr", .at = kDrawer, .tap = openDC_fnc3{.f1 = "icol_16", .f2 = "cup_pos_16", .a = 300, .b = 298, .c = 299}}},
          .entry = {kColoursSet, kDoorUnlocked}},
         {.number = 298, .look = "room16-rack-open",
          .objects = {doorOpen(kAtRack), backButton("s16_back1", goBack_fnc{}), closeDrawer(),
                      {.name = "s16_getcup", .at = kCupInDrawer, .look = "cup", .tap = getItem_fnc{}}},
          .entry = {kDoorUnlocked}},
         {.number = 299, .look = "room16-rack-open",
          .objects = {doorOpen(kAtRack), backButton("s16_back1", goBack_fnc{}), closeDrawer()},
          .entry = {kDoorUnlocked}},
         {.number = 300, .look = "room16-colour-lock",
          .objects = {backButton("s16_back3", goBack_fnc2{.scene = 297}),
                      cell("s16_col1", 1), cell("s16_col2", 2), cell("s16_col3", 3),
                      {.name = "s16_enter2", .at = kColourEnter, .look = "enter", .tap = checkCol_fnc1{.solution = {colBlue, colYellow, colRed}, .sound = "Opendrwr", .scene = 298}}}},
         {.number = 301, .look = "room16-door",
          .objects = {coloursSet(kAtDoor(kRackLock)), backButton("s16_back1", goBack_fnc{}), toRack(kAtDoor),
                      {.name = "s16_opendoor", .at = kDoorNear, .look = "door-lock", .tap = openDoor_fnc1{}}, doorOpen(kAtDoor)},
          .entry = {kColoursSet, kDoorUnlocked}},
         {.number = 302, .look = "room16-door",
          .objects = {coloursSet(kAtDoor(kRackLock)), backButton("s16_back1", goBack_fnc{}), toRack(kAtDoor),
                      {.name = "s16_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kColoursSet}}},
    .closeUps =
        {{.number = 99, .label = "cup_16", .look = "cup-empty",
          .objects = {{.name = "s16_usepot", .at = kCupCard, .tap = CloseUpUse{.fnc = "f16_usepot", .needs = "pot", .sounds = {"Spill"}, .hide = {"pot", "cup"}, .show = {"cup2"}}}}},
         {.number = 100, .label = "cup2_16", .look = "cup-filled"}},
    .clues = {{.lock = "s16_enter1", .closeUp = 100, .reads = "CALOR"},
              {.lock = "s16_enter2", .scene = 297, .reads = "#3300CC,#FFCC00,#FF0000"}},
    .route =
        {{.flags = {"pot_pos_16"}, .nudge = "Something for tea stands on the little table.", .tap = "s16_getpot"},
         {.flags = {"icol_16"}, .nudge = "The rack's drawer has a lock of three colours. Look at what stands on the rack's top shelf.", .tap = "s16_enter2"},
         {.flags = {"cup_pos_16"}, .nudge = "The drawer is open. What is inside?", .tap = "s16_getcup"},
         {.flags = {"ichar_16"}, .held = {"cup2"}, .nudge = "Look at the cup closely. It is empty, and the pot you carry is still warm.", .tap = "s16_usepot", .item = "pot"},
         {.flags = {"ichar_16"}, .nudge = "The box on the chest wants five letters. Something warm brought letters out somewhere.", .tap = "s16_enter1"},
         {.flags = {"key2_pos_16"}, .nudge = "The box is open. What is inside?", .tap = "s16_getkey2"},
         {.flags = {"key2_test_16"}, .nudge = "The exit door is locked, and you have its key now.", .tap = "s16_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go, and out of the last room!", .tap = "s16_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room16() {
  static const Room room = buildRoom(kTable);
  return room;
}
