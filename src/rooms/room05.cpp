// Room 05, level 5: an ink painter's study. Take the cable out of the satchel and connect the
// light box on the table to the wall; take the sheet out of the book on the rack, the ink out of
// the rack's first drawer and the brush out of the box the little tree beside the door stands
// in. Dip the brush in the ink and ink the sheet; laid on the lit light box, the inked sheet
// shows a second paper stuck to it, which gives the three letters of the rack's second drawer.
// The key in that drawer opens the exit door.
#include "rooms/room05_places.h"
#include "rooms/room05_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

using namespace places05;

namespace {

// The rack's book and drawers, offered alike by every view of it.
constexpr ObjectRow openBook() {
  return {.name = "s05_obook", .at = kBookSpot, .tap = GoToCo1_fnc{.flag = "paper_pos_05", .a = 85, .b = 86, .sound = "Move1"}};
}
constexpr ObjectRow openDrawer1() {
  return {.name = "s05_1drwr", .at = kDrawer1, .tap = openDC_fnc1{.flag = "ink_pos_05", .a = 89, .b = 90}};
}
constexpr ObjectRow openDrawer2() {
  return {.name = "s05_2drwr", .at = kDrawer2, .tap = openDC_fnc3{.f1 = "ichar_05", .f2 = "key2_pos_05", .a = 91, .b = 87, .c = 88}};
}
constexpr ObjectRow closeBook() {
  return {.name = "s05_xbook", .at = kBookSpot, .tap = GoToNo_fnc{.scene = 84, .sound = "Closebook"}};
}
constexpr ObjectRow closeDrawer(const Rect& drawer) {
  return {.name = "s05_xdrwr", .at = pulledOut(drawer), .tap = CloseDC_fnc{.scene = 84}};
}

// The lock's wheels: the letter each shows is a text field over its drum.
constexpr ObjectRow drum(std::string_view name, int k) {
  return {.name = name, .at = letterWheel(k), .tap = charBtn_fnc1{}};
}
constexpr ObjectRow letter(std::string_view name, int k) {
  return {.name = name, .kind = ObjectKind::kText, .at = letterWheel(k), .look = "drawer-wheel", .text = "A"};
}

// The lamp's views: the cable, once it joins the lamp to the wall, and the inked sheet, once it
// has given up the second paper and stays on the glass, drawn from their flags.
constexpr ObjectRow cableMask(const Rect& at) {
  return {.name = "s05_mskwire", .kind = ObjectKind::kPicture, .at = at, .look = "lamp-cable", .hidden = true};
}
constexpr ObjectRow sheetMask(const Rect& at) {
  return {.name = "s05_mskpaper2", .kind = ObjectKind::kPicture, .at = at, .look = "paper2-left", .hidden = true};
}
constexpr ShowIf kCableShown{.flag = "wire_test_05", .object = "s05_mskwire"};
constexpr ShowIf kSheetShown{.flag = "paper3_pos_05", .object = "s05_mskpaper2"};
// The door view's ways: the door, the tree's box opened or shut, and the lamp's corner at the
// view's edge, which leads where it does from the main view.
constexpr ObjectRow exitDoor() {
  return {.name = "s05_opendoor", .at = kDoor, .look = "door-lock", .tap = openDoor_fnc2{.scene = 100}};
}
constexpr ObjectRow toDoor(const Rect& at) {
  return {.name = "s05_godoor", .at = at, .tap = GoToNo_fnc{.scene = 99}};
}
constexpr ObjectRow toLamp(const Rect& at) {
  return {.name = "s05_golamp", .at = at, .tap = GoToCo1_fnc{.flag = "wire_test_05", .a = 92, .b = 93}};
}
constexpr ObjectRow openTree() {
  return {.name = "s05_otree", .at = kTreeBox, .tap = GoToCo1_fnc{.flag = "brush_pos_05", .a = 97, .b = 98, .sound = "Openbox"}};
}
constexpr ObjectRow closeTree() {
  return {.name = "s05_xtree", .at = kTreeHatch, .tap = GoToNo_fnc{.scene = 99, .sound = "Closebox"}};
}

// The door, open once the key has turned in it, and the drawer's lock with its letters set once
// it is solved, in every view that shows them closed.
constexpr ObjectRow doorOpenMask(const Rect& at) {
  return {.name = "s05_mskdoor", .kind = ObjectKind::kPicture, .at = at, .look = "door-ajar", .hidden = true};
}
constexpr ShowIf kDoorOpened{.flag = "key2_test_05", .object = "s05_mskdoor"};
constexpr ObjectRow lockSetMask(const Rect& at) {
  return {.name = "s05_msklock", .kind = ObjectKind::kPicture, .at = at, .look = "drawer-lock-set", .hidden = true};
}
constexpr ShowIf kLockSet{.flag = "ichar_05", .object = "s05_msklock"};

}  // namespace

const RoomTable kTable{
    .code = "05",
    .items = {{.name = "wire", .slot = 1},
              {.name = "brush", .slot = 2},
              {.name = "ink", .slot = 3, .closeUp = true},
              {.name = "ink2", .slot = 3},
              {.name = "paper", .slot = 4, .closeUp = true},
              {.name = "paper2", .slot = 4},
              {.name = "paper3", .slot = 4, .closeUp = true},
              {.name = "key2", .slot = 5}},
    .flags = {"wire_pos_05", "brush_pos_05", "ink_pos_05", "paper_pos_05", "paper3_pos_05", "key2_pos_05",
              "wire_test_05", "key2_test_05", "ichar_05"},
    .scenes =
        {{.number = 80, .label = "E", .look = "room05-main",
          .objects =
              {cableMask(kLampFar(kCable)), sheetMask(kLampFar(kLampTop)), doorOpenMask(kDoorFar(kDoor)), lockSetMask(kRackFar(kDrawerLock)),
               {.name = "s05_gobag", .at = kBagFar, .tap = GoToNo_fnc{.scene = 81}},
               {.name = "s05_gorack", .at = kGoRack, .tap = GoToNo_fnc{.scene = 84}},
               toLamp(kGoLamp),
               toDoor(kGoDoor)},
          .entry = {kCableShown, kSheetShown, kDoorOpened, kLockSet, RoomEntry{}}},
         {.number = 81, .look = "room05-bag",
          .objects = {backButton("s05_back1", goBack_fnc{}),
                      {.name = "s05_obag", .at = kBag, .look = "satchel-shut", .tap = GoToCo1_fnc{.flag = "wire_pos_05", .a = 82, .b = 83, .sound = "Move1"}}}},
         {.number = 82, .look = "room05-bag",
          .objects = {backButton("s05_back1", goBack_fnc{}),
                      {.name = "s05_xbag", .at = kBag, .look = "satchel-open", .tap = GoToNo_fnc{.scene = 81, .sound = "Closesafe"}},
                      {.name = "s05_getwire", .at = kWireInBag, .look = "wire", .tap = getItem_fnc{}}}},
         {.number = 83, .look = "room05-bag",
          .objects = {backButton("s05_back1", goBack_fnc{}),
                      {.name = "s05_xbag", .at = kBag, .look = "satchel-open", .tap = GoToNo_fnc{.scene = 81, .sound = "Closesafe"}}}},
         {.number = 84, .look = "room05-rack",
          .objects = {lockSetMask(kDrawerLock), backButton("s05_back1", goBack_fnc{}), openBook(), openDrawer1(), openDrawer2()},
          .entry = {kLockSet}},
         {.number = 85, .look = "room05-rack-book",
          .objects = {lockSetMask(kDrawerLock), backButton("s05_back1", goBack_fnc{}), openDrawer1(), openDrawer2(), closeBook(),
                      {.name = "s05_getpaper", .at = kPaperInBook, .look = "paper", .tap = getItem_fnc{}}},
          .entry = {kLockSet}},
         {.number = 86, .look = "room05-rack-book",
          .objects = {lockSetMask(kDrawerLock), backButton("s05_back1", goBack_fnc{}), openDrawer1(), openDrawer2(), closeBook()},
          .entry = {kLockSet}},
         // The second drawer opens only once its lock is solved: its picture shows the letters set.
         {.number = 87, .look = "room05-rack-drawer2",
          .objects = {backButton("s05_back1", goBack_fnc{}), openBook(), openDrawer1(), closeDrawer(kDrawer2),
                      {.name = "s05_getkey2", .at = kKeyInDrawer, .look = "key2", .tap = getItem_fnc{}}}},
         {.number = 88, .look = "room05-rack-drawer2",
          .objects = {backButton("s05_back1", goBack_fnc{}), openBook(), openDrawer1(), closeDrawer(kDrawer2)}},
         {.number = 89, .look = "room05-rack-drawer1",
          .objects = {lockSetMask(kDrawerLock), backButton("s05_back1", goBack_fnc{}), openBook(), openDrawer2(), closeDrawer(kDrawer1),
                      {.name = "s05_getink", .at = kInkInDrawer, .look = "ink", .tap = getItem_fnc{}}},
          .entry = {kLockSet}},
         {.number = 90, .look = "room05-rack-drawer1",
          .objects = {lockSetMask(kDrawerLock), backButton("s05_back1", goBack_fnc{}), openBook(), openDrawer2(), closeDrawer(kDrawer1)},
          .entry = {kLockSet}},
         {.number = 91, .look = "room05-lock",
          .objects = {backButton("s05_back2", goBack_fnc2{.scene = 84}),
                      letter("chartxt1_05", 1), letter("chartxt2_05", 2), letter("chartxt3_05", 3),
                      drum("s05_char1", 1), drum("s05_char2", 2), drum("s05_char3", 3),
                      {.name = "s05_enter1", .at = kLockEnter, .look = "button", .text = "Open", .tap = checkChar_fnc1{.solution = "MEN", .sound = "Opendrwr", .hide = "paper3", .scene = 87}}}},
         {.number = 92, .look = "room05-lamp",
          .objects = {doorOpenMask(kDoorAtLamp(kDoor)), backButton("s05_back1", goBack_fnc{}), toDoor(kGoDoorAtLamp),
                      {.name = "s05_usewire", .at = kSocketSpot, .tap = useItem_fnc{.sound = "Zip"}}},
          .entry = {kDoorOpened}},
         {.number = 93, .look = "room05-lamp",
          .objects = {cableMask(kCable), sheetMask(kLampTop), doorOpenMask(kDoorAtLamp(kDoor)), backButton("s05_back1", goBack_fnc{}), toDoor(kGoDoorAtLamp),
                      {.name = "s05_olamp", .at = kLamp, .tap = GoToCo1_fnc{.flag = "paper3_pos_05", .a = 94, .b = 96, .sound = "Tick"}}},
          .entry = {kCableShown, kSheetShown, kDoorOpened}},
         {.number = 94, .look = "room05-lamp-lit",
          .objects = {cableMask(kCable), doorOpenMask(kDoorAtLamp(kDoor)), backButton("s05_back1", goBack_fnc{}), toDoor(kGoDoorAtLamp),
                      {.name = "s05_xlamp", .at = kLampSwitch, .tap = GoToNo_fnc{.scene = 93, .sound = "Tick"}},
                      {.name = "s05_usepaper2", .at = kLampTop, .tap = useItem_fnc3{.sound = "Move1"}}},
          .entry = {kCableShown, kDoorOpened}},
         {.number = 95, .look = "room05-lamp-lit",
          .objects = {cableMask(kCable), {.name = "s05_mskpaper2", .kind = ObjectKind::kPicture, .at = kLampTop, .look = "paper2-lit"},
                      doorOpenMask(kDoorAtLamp(kDoor)), backButton("s05_back1", goBack_fnc{}), toDoor(kGoDoorAtLamp),
                      {.name = "s05_xlamp", .at = kLampSwitch, .tap = GoToNo_fnc{.scene = 93, .sound = "Tick"}},
                      {.name = "s05_getpaper3", .at = kSlip, .look = "paper3", .tap = getItem_fnc{}}},
          .entry = {kCableShown, kDoorOpened}},
         // The inked sheet stays on the glass: its button leaves the bar on every showing.
         {.number = 96, .look = "room05-lamp-lit",
          .objects = {cableMask(kCable), {.name = "s05_mskpaper2", .kind = ObjectKind::kPicture, .at = kLampTop, .look = "paper2-lit"},
                      doorOpenMask(kDoorAtLamp(kDoor)), backButton("s05_back1", goBack_fnc{}), toDoor(kGoDoorAtLamp),
                      {.name = "s05_xlamp", .at = kLampSwitch, .tap = GoToNo_fnc{.scene = 93, .sound = "Tick"}}},
          .entry = {kCableShown, kDoorOpened, HideIf{.flag = "paper3_pos_05", .object = "s05_paper2"}}},
         {.number = 97, .look = "room05-door-tree",
          .objects = {cableMask(kLampAtDoor(kCable)), sheetMask(kLampAtDoor(kLampTop)), backButton("s05_back1", goBack_fnc{}), toLamp(kGoLampAtDoor),
                      exitDoor(), doorOpenMask(kDoor), closeTree(),
                      {.name = "s05_getbrush", .at = kBrushInBox, .look = "brush", .tap = getItem_fnc{}}},
          .entry = {kCableShown, kSheetShown, kDoorOpened}},
         {.number = 98, .look = "room05-door-tree",
          .objects = {cableMask(kLampAtDoor(kCable)), sheetMask(kLampAtDoor(kLampTop)), backButton("s05_back1", goBack_fnc{}), toLamp(kGoLampAtDoor),
                      exitDoor(), doorOpenMask(kDoor), closeTree()},
          .entry = {kCableShown, kSheetShown, kDoorOpened}},
         {.number = 99, .look = "room05-door",
          .objects = {cableMask(kLampAtDoor(kCable)), sheetMask(kLampAtDoor(kLampTop)), backButton("s05_back1", goBack_fnc{}), toLamp(kGoLampAtDoor),
                      exitDoor(), doorOpenMask(kDoor), openTree()},
          .entry = {kCableShown, kSheetShown, kDoorOpened}},
         {.number = 100, .look = "room05-door",
          .objects = {cableMask(kLampAtDoor(kCable)), sheetMask(kLampAtDoor(kLampTop)), backButton("s05_back1", goBack_fnc{}), toLamp(kGoLampAtDoor),
                      {.name = "s05_endlevel", .at = kDoor, .look = "exit", .tap = endLevel_fnc{}}, openTree()},
          .entry = {kCableShown, kSheetShown}}},
    .closeUps =
        {{.number = 23, .label = "ink_05", .look = "ink-bottle",
          .objects = {{.name = "s05_usebrush", .at = kBottle, .tap = CloseUpUse{.fnc = "f05_usebrush", .needs = "brush", .sounds = {"Spill"}, .hide = {"brush", "ink"}, .show = {"ink2"}}}}},
         {.number = 24, .look = "ink-brush"},
         {.number = 25, .label = "paper_05", .look = "paper-blank",
          .objects = {{.name = "s05_useink2", .at = kSheet, .tap = CloseUpUse{.fnc = "f05_useink2", .needs = "ink2", .sounds = {"Spill"}, .hide = {"ink2", "paper"}, .show = {"paper2"}}}}},
         {.number = 26, .look = "paper-inked"},
         {.number = 27, .label = "paper3_05", .look = "paper3-letters"}},
    .clues = {{.lock = "s05_enter1", .closeUp = 27, .reads = "MEN"}},
    .route =
        {{.flags = {"wire_pos_05"}, .nudge = "The leather bag on the floor is not locked.", .tap = "s05_getwire"},
         {.flags = {"wire_test_05"}, .nudge = "The lamp on the table has no cable to the wall. You carry one.", .tap = "s05_usewire", .item = "wire"},
         {.flags = {"paper_pos_05"}, .nudge = "A book lies on the rack. Books keep loose sheets between their pages.", .tap = "s05_getpaper"},
         {.flags = {"ink_pos_05"}, .nudge = "The rack's left drawer is not locked.", .tap = "s05_getink"},
         {.flags = {"brush_pos_05"}, .nudge = "The little tree beside the door stands in a box with a hatch.", .tap = "s05_getbrush"},
         {.flags = {"paper3_pos_05"}, .held = {"ink2", "paper2"}, .nudge = "Look at the ink closely. A painter never works with a dry brush.", .tap = "s05_usebrush", .item = "brush"},
         {.flags = {"paper3_pos_05"}, .held = {"paper2"}, .nudge = "The sheet from the book looks blank. Look at it closely, with ink on your brush.", .tap = "s05_useink2", .item = "ink2"},
         {.flags = {"paper3_pos_05"}, .nudge = "The lamp has its cable now. Light it and hold the inked sheet against its glass.", .tap = "s05_getpaper3"},
         {.flags = {"ichar_05"}, .nudge = "The right drawer has a lock of three letters. The little paper from the lamp has more to say up close.", .tap = "s05_enter1"},
         {.flags = {"key2_pos_05"}, .nudge = "The right drawer is open. What is inside?", .tap = "s05_getkey2"},
         {.flags = {"key2_test_05"}, .nudge = "The exit door is locked, and you have its key.", .tap = "s05_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s05_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room05() {
  static const Room room = buildRoom(kTable);
  return room;
}
