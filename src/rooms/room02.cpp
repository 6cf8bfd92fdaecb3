// Room 02, level 2: a green study with a coffin along its right-hand wall. Take the vase from
// its stand on the left and, looking at it, move it aside: a brush lies behind it. Open the crate
// beside the coffin and take the paper; brush the paper and three symbols come out of the
// dust. Set the closet's three symbol wheels to them, take the key from the closet and open the
// exit door ahead with it.
#include "rooms/room02_places.h"
#include "rooms/room02_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

using namespace places02;

namespace {

// A symbol wheel's picture: six states, the symbol's number plus one.
const ClipDef kSymbolWheel{.states = std::vector<const StateDef*>(6)};

// The drum a tap turns, and the symbol showing in its window: the picture takes no taps, so a
// tap anywhere on the wheel turns it.
constexpr ObjectRow drum(std::string_view name, const Rect& wheel) {
  return {.name = name, .at = wheel, .look = "wheel", .tap = SymBtn_fnc{}};
}
constexpr ObjectRow symbol(std::string_view name, const Rect& wheel) {
  return {.name = name, .kind = ObjectKind::kClip, .at = {wheel.x + 35, wheel.y + 90, 130, 140}, .look = "symbol", .clip = &kSymbolWheel};
}

// The exit stands open in every view of it once the key has turned in it.
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_02", .object = "s02_msk2"};

}  // namespace

const RoomTable kTable{
    .code = "02",
    .items = {{.name = "vase", .slot = 1, .closeUp = true},
              {.name = "brush", .slot = 2},
              {.name = "paper", .slot = 3, .closeUp = true},
              {.name = "paper2", .slot = 3, .closeUp = true},
              {.name = "key2", .slot = 4}},
    .flags = {"vase_pos_02", "paper_pos_02", "key2_pos_02", "key2_test_02", "isym_02"},
    .scenes =
        {{.number = 28, .label = "B", .look = "room02-main",
          .objects =
              {{.name = "s02_msk1", .kind = ObjectKind::kPicture, .at = kVaseOnStand, .look = "vase"},
               {.name = "s02_msk2", .kind = ObjectKind::kPicture, .at = kDoorFar, .look = "door-open", .hidden = true},
               {.name = "s02_godoor", .at = kDoorFar, .tap = GoToNo_fnc{.scene = 38}},
               {.name = "s02_gocoffin", .at = kGoCoffin, .tap = GoToNo_fnc{.scene = 31}},
               {.name = "s02_govase", .at = kGoVase, .tap = GoToCo1_fnc{.flag = "vase_pos_02", .a = 29, .b = 30}}},
          .entry = {HideIf{.flag = "vase_pos_02", .object = "s02_msk1"}, kDoorUnlocked, RoomEntry{}}},
         {.number = 29, .look = "room02-stand-vase",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_getvase", .at = kVase, .look = "vase", .tap = getItem_fnc{}}}},
         {.number = 30, .look = "room02-stand",
          .objects = {backButton("s02_back1", goBack_fnc{})}},
         {.number = 31, .look = "room02-coffin",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_gobox", .at = kCrate, .tap = GoToNo_fnc{.scene = 35}},
                      {.name = "s02_1closet", .at = kCloset, .look = "closet-closed", .tap = openDC_fnc3{.f1 = "isym_02", .f2 = "key2_pos_02", .a = 34, .b = 32, .c = 33}}}},
         {.number = 32, .look = "room02-closet",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_xcloset", .at = kClosetOpen, .look = "closet-open", .tap = CloseDC_fnc{.scene = 31}},
                      {.name = "s02_getkey2", .at = kKey, .look = "key2", .tap = getItem_fnc{}}}},
         {.number = 33, .look = "room02-closet",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_xcloset", .at = kClosetOpen, .look = "closet-open", .tap = CloseDC_fnc{.scene = 31}}}},
         {.number = 34, .look = "room02-lock",
          .objects = {backButton("s02_back2", goBack_fnc2{.scene = 31}),
                      drum("s02_mov1", kWheel1), symbol("s02_sym1", kWheel1),
                      drum("s02_mov2", kWheel2), symbol("s02_sym2", kWheel2),
                      drum("s02_mov3", kWheel3), symbol("s02_sym3", kWheel3),
                      {.name = "s02_enter1", .at = kEnter, .look = "enter", .tap = checkSym_fnc1{.scene = 32, .solution = "352", .sound = "Opencloset", .hide = "paper2"}}},
          .entry = {SetNumber{.name = "is1_02"}, SetNumber{.name = "is2_02"}, SetNumber{.name = "is3_02"}}},
         {.number = 35, .look = "room02-box",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_1box", .at = kBox, .look = "crate-closed", .tap = openDC_fnc1{.flag = "paper_pos_02", .a = 36, .b = 37}}}},
         {.number = 36, .look = "room02-box",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_xbox", .at = kBox, .look = "crate-open", .tap = CloseDC_fnc{.scene = 35}},
                      {.name = "s02_getpaper", .at = kPaperInBox, .look = "paper", .tap = getItem_fnc{}}}},
         {.number = 37, .look = "room02-box",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_xbox", .at = kBox, .look = "crate-open", .tap = CloseDC_fnc{.scene = 35}}}},
         {.number = 38, .look = "room02-door-closed",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_opendoor", .at = kDoor, .look = "door-lock", .tap = openDoor_fnc1{}},
                      {.name = "s02_msk2", .kind = ObjectKind::kPicture, .at = kDoor, .look = "door-open", .hidden = true}},
          .entry = {kDoorUnlocked}},
         {.number = 39, .look = "room02-door-open",
          .objects = {backButton("s02_back1", goBack_fnc{}),
                      {.name = "s02_endlevel", .at = kDoor, .look = "exit", .tap = endLevel_fnc{}}}}},
    .closeUps =
        {{.number = 4, .label = "vase_02", .look = "vase-standing",
          .objects = {{.name = "s02_ovase", .at = kVaseStanding, .tap = f02_ovase}}},
         {.number = 5, .look = "vase-moved",
          .objects = {{.name = "s02_getbrush", .at = kBrush, .look = "brush", .tap = CloseUpTake{.fnc = "f02_getbrush", .examined = "vase"}}}},
         {.number = 6, .label = "paper_02", .look = "paper-dusty",
          .objects = {{.name = "s02_usebrush", .at = kSheet, .tap = CloseUpUse{.fnc = "f02_usebrush", .needs = "brush", .sounds = {"Scratch"}, .hide = {"brush", "paper"}, .show = {"paper2"}}}}},
         {.number = 7, .label = "paper2_02", .look = "paper2-brushed"}},
    .clues = {{.lock = "s02_enter1", .closeUp = 7, .reads = "352"}},
    .route =
        {{.flags = {"vase_pos_02"}, .nudge = "The vase on its stand looks light enough to carry.", .tap = "s02_getvase"},
         {.flags = {"isym_02"}, .held = {"brush", "paper2"}, .nudge = "Look at the vase closely. Is it hiding something behind it?", .tap = "s02_getbrush"},
         {.flags = {"paper_pos_02"}, .nudge = "The crate beside the coffin is not nailed shut.", .tap = "s02_getpaper"},
         {.flags = {"isym_02"}, .held = {"paper2"}, .nudge = "The paper is dusty. Something you found in this room could clean it.", .tap = "s02_usebrush", .item = "brush"},
         {.flags = {"isym_02"}, .nudge = "The closet's wheels want three symbols. Somewhere in this room, three symbols are written down.", .tap = "s02_enter1"},
         {.flags = {"key2_pos_02"}, .nudge = "The closet is open. Is anything left on its shelf?", .tap = "s02_getkey2"},
         {.flags = {"key2_test_02"}, .nudge = "The door ahead is locked, and you have found something that fits a lock.", .tap = "s02_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s02_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room02() {
  static const Room room = buildRoom(kTable);
  return room;
}
