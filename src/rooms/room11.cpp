// Room 11, level 7: a farm kitchen with a round-shouldered mint fridge. Take the opener off the
// kitchen table, the funnel off the little table with the checked cloth, the glass tank out of
// the crate and the bottles out of the fridge. Set the funnel in the tank's neck and pour the
// bottles in: the floats lying hidden at its frosted foot rise to the water's top in a row of
// three colours, which set the painted trunk's colour lock. The trunk holds a can, the opener
// opens it, and the can holds the door key.
#include "rooms/room11_places.h"
#include "rooms/room11_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places11;

// The far wall's masks, each as a view of the wall sees it: the funnel on the little table until
// it is taken, the trunk's lock showing its colours once solved, the exit standing open once its
// key has turned.
constexpr ObjectRow funnelOnTable(WallView v) {
  return {.name = "s11_mskfunnel", .kind = ObjectKind::kPicture, .at = v(kFunnel), .look = "funnel"};
}
constexpr HideIf kFunnelTaken{.flag = "funnel_pos_11", .object = "s11_mskfunnel"};
constexpr ObjectRow coloursSet(WallView v) {
  return {.name = "s11_msklock", .kind = ObjectKind::kPicture, .at = v(kTrunkLock), .look = "colours-set", .hidden = true};
}
constexpr ShowIf kColoursSet{.flag = "icol_11", .object = "s11_msklock"};
constexpr ObjectRow doorOpen(WallView v) {
  return {.name = "s11_mskdoor", .kind = ObjectKind::kPicture, .at = v(kDoor), .look = "door-open", .hidden = true};
}
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_11", .object = "s11_mskdoor"};

// The ways to the little table and the trunk, from the main view and from the door's.
constexpr ObjectRow toTable1(WallView v) {
  return {.name = "s11_gotable1", .at = v(kGoTable1), .tap = GoToCo1_fnc{.flag = "funnel_pos_11", .a = 198, .b = 199}};
}
constexpr ObjectRow toTrunk(WallView v) {
  return {.name = "s11_gobox2", .at = v(kGoTrunk), .tap = GoToNo_fnc{.scene = 191}};
}

// The opener on the kitchen table, seen from the main view until it is taken.
constexpr ObjectRow openerOnTable() {
  return {.name = "s11_mskopener", .kind = ObjectKind::kPicture, .at = kOpenerFar, .look = "opener"};
}
constexpr HideIf kOpenerTaken{.flag = "opener_pos_11", .object = "s11_mskopener"};

constexpr ObjectRow closeCrate() {
  return {.name = "s11_xbox", .at = kCrateLid, .tap = CloseDC_fnc{.scene = 188}};
}
constexpr ObjectRow closeTrunk() {
  return {.name = "s11_cbox", .at = kTrunkLidOpen, .tap = CloseDC_fnc{.scene = 191}};
}
constexpr ObjectRow closeFridge() {
  return {.name = "s11_xsafe", .at = kFridgeDoorOpen, .tap = CloseDC_fnc{.scene = 195}};
}

// The trunk's lock: each window steps through the cycle at a tap, from its drawn blank.
constexpr ObjectRow cell(std::string_view name, int k) {
  return {.name = name, .at = colourCell(k), .look = "colour-cell", .tap = colBtn_fnc1{.cycle = {colRed, colPink, colBlue, colYellow, colGreen}}};
}

}  // namespace

const RoomTable kTable{
    .code = "11",
    .items = {{.name = "opener", .slot = 1},
              {.name = "funnel", .slot = 2},
              {.name = "bottles", .slot = 3},
              {.name = "tank", .slot = 4, .closeUp = true},
              {.name = "tank2", .slot = 4, .closeUp = true},
              {.name = "tank3", .slot = 4, .closeUp = true},
              {.name = "can", .slot = 5, .closeUp = true},
              {.name = "can2", .slot = 5, .closeUp = true},
              {.name = "key2", .slot = 6}},
    .flags = {"opener_pos_11", "funnel_pos_11", "bottles_pos_11", "tank_pos_11", "can_pos_11",
              "key2_test_11", "icol_11"},
    .scenes =
        {{.number = 185, .label = "K", .look = "room11-main",
          .objects =
              {funnelOnTable(kMainView), coloursSet(kMainView), doorOpen(kMainView), openerOnTable(),
               toTable1(kMainView),
               {.name = "s11_gotable2", .at = kGoTable2, .tap = GoToCo1_fnc{.flag = "opener_pos_11", .a = 186, .b = 187}},
               {.name = "s11_gofridge", .at = kFridgeFar, .tap = GoToNo_fnc{.scene = 195}},
               {.name = "s11_gobox1", .at = kCrateFar, .tap = GoToNo_fnc{.scene = 188}},
               toTrunk(kMainView),
               {.name = "s11_godoor", .at = kMainView(kDoor), .tap = GoToNo_fnc{.scene = 200}}},
          .entry = {kFunnelTaken, kColoursSet, kDoorUnlocked, kOpenerTaken, RoomEntry{}}},
         {.number = 186, .look = "room11-table2",
          .objects = {backButton("s11_back1", goBack_fnc{}),
                      {.name = "s11_getopener", .at = kOpenerNear, .look = "opener", .tap = getItem_fnc{}}}},
         {.number = 187, .look = "room11-table2",
          .objects = {backButton("s11_back1", goBack_fnc{})}},
         {.number = 188, .look = "room11-crate",
          .objects = {backButton("s11_back1", goBack_fnc{}),
                      {.name = "s11_1box", .at = kCrate, .tap = openDC_fnc1{.flag = "tank_pos_11", .a = 189, .b = 190}}}},
         {.number = 189, .look = "room11-crate-open",
          .objects = {backButton("s11_back1", goBack_fnc{}), closeCrate(),
                      {.name = "s11_gettank", .at = kTankInCrate, .look = "tank", .tap = getItem_fnc{}}}},
         {.number = 190, .look = "room11-crate-open",
          .objects = {backButton("s11_back1", goBack_fnc{}), closeCrate()}},
         {.number = 191, .look = "room11-trunk",
          .objects = {{.name = "s11_msklock", .kind = ObjectKind::kPicture, .at = kTrunkLockNear, .look = "colours-set", .hidden = true},
                      backButton("s11_back1", goBack_fnc{}),
                      {.name = "s11_2box", .at = kTrunkNear, .tap = openDC_fnc3{.f1 = "icol_11", .f2 = "can_pos_11", .a = 194, .b = 192, .c = 193}}},
          .entry = {kColoursSet}},
         {.number = 192, .look = "room11-trunk-open",
          .objects = {backButton("s11_back1", goBack_fnc{}), closeTrunk(),
                      {.name = "s11_getcan", .at = kCanInTrunk, .look = "can", .tap = getItem_fnc{}}}},
         {.number = 193, .look = "room11-trunk-open",
          .objects = {backButton("s11_back1", goBack_fnc{}), closeTrunk()}},
         {.number = 194, .look = "room11-lock",
          .objects = {backButton("s11_back2", goBack_fnc2{.scene = 191}),
                      cell("s11_col1", 1), cell("s11_col2", 2), cell("s11_col3", 3),
                      {.name = "s11_enter1", .at = kLockEnter, .look = "button", .text = "Open", .tap = checkCol_fnc1{.solution = {colRed, colGreen, colBlue}, .sound = "Openbox", .hide = "tank3", .scene = 192}}}},
         {.number = 195, .look = "room11-fridge",
          .objects = {backButton("s11_back1", goBack_fnc{}),
                      {.name = "s11_1safe", .at = kFridge, .tap = openDC_fnc1{.flag = "bottles_pos_11", .a = 196, .b = 197}}}},
         {.number = 196, .look = "room11-fridge-open",
          .objects = {backButton("s11_back1", goBack_fnc{}), closeFridge(),
                      {.name = "s11_getbottles", .at = kBottlesInFridge, .look = "bottles", .tap = getItem_fnc{}}}},
         {.number = 197, .look = "room11-fridge-open",
          .objects = {backButton("s11_back1", goBack_fnc{}), closeFridge()}},
         {.number = 198, .look = "room11-table1",
          .objects = {backButton("s11_back1", goBack_fnc{}),
                      {.name = "s11_getfunnel", .at = kFunnelNear, .look = "funnel", .tap = getItem_fnc{}}}},
         {.number = 199, .look = "room11-table1",
          .objects = {backButton("s11_back1", goBack_fnc{})}},
         {.number = 200, .look = "room11-door",
          .objects = {funnelOnTable(kAtDoor), coloursSet(kAtDoor), backButton("s11_back1", goBack_fnc{}), toTable1(kAtDoor), toTrunk(kAtDoor),
                      {.name = "s11_opendoor", .at = kDoorNear, .look = "door-lock", .tap = openDoor_fnc1{}}, doorOpen(kAtDoor)},
          .entry = {kFunnelTaken, kColoursSet, kDoorUnlocked}},
         {.number = 201, .look = "room11-door",
          .objects = {funnelOnTable(kAtDoor), coloursSet(kAtDoor), backButton("s11_back1", goBack_fnc{}), toTable1(kAtDoor), toTrunk(kAtDoor),
                      {.name = "s11_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kFunnelTaken, kColoursSet}}},
    .closeUps =
        {{.number = 72, .label = "can_11", .look = "can-shut",
          .objects = {{.name = "s11_useopener", .at = kCanCard, .tap = CloseUpUse{.fnc = "f11_useopener", .needs = "opener", .sounds = {"Blade"}, .hide = {"opener", "can"}, .show = {"can2"}}}}},
         {.number = 73, .label = "can2_11", .look = "can-opened",
          .objects = {{.name = "s11_getkey2", .at = kKeyInCan, .look = "key2", .tap = CloseUpTake{.fnc = "f11_getkey2", .examined = "can2"}}}},
         {.number = 74, .label = "tank_11", .look = "tank-empty",
          .objects = {{.name = "s11_usefunnel", .at = kTankCard, .tap = CloseUpUse{.fnc = "f11_usefunnel", .needs = "funnel", .sounds = {"Tick"}, .hide = {"funnel", "tank"}, .show = {"tank2"}}}}},
         {.number = 75, .label = "tank2_11", .look = "tank-funnel",
          .objects = {{.name = "s11_usebottles", .at = kTankCard, .tap = CloseUpUse{.fnc = "f11_usebottles", .needs = "bottles", .sounds = {"Water1"}, .hide = {"bottles", "tank2"}, .show = {"tank3"}}}}},
         {.number = 76, .label = "tank3_11", .look = "tank-filled"}},
    .clues = {{.lock = "s11_enter1", .closeUp = 76, .reads = "#FF0000,#006600,#3300CC"}},
    .route =
        {{.flags = {"opener_pos_11"}, .nudge = "Something small lies on the kitchen table.", .tap = "s11_getopener"},
         {.flags = {"funnel_pos_11"}, .nudge = "The little table by the door has more on its cloth than crumbs.", .tap = "s11_getfunnel"},
         {.flags = {"tank_pos_11"}, .nudge = "The crate on the floor is only shut, not nailed.", .tap = "s11_gettank"},
         {.flags = {"bottles_pos_11"}, .nudge = "A kitchen fridge is seldom empty.", .tap = "s11_getbottles"},
         {.flags = {"icol_11"}, .held = {"tank2", "tank3"}, .nudge = "Look at the tank closely. Its neck is narrow for pouring into straight from a bottle.", .tap = "s11_usefunnel", .item = "funnel"},
         {.flags = {"icol_11"}, .held = {"tank3"}, .nudge = "The funnel sits in the tank's neck. Now it only wants something to pour.", .tap = "s11_usebottles", .item = "bottles"},
         {.flags = {"icol_11"}, .nudge = "The trunk's lock has three windows that change colour. Something in the tank rose when the water did.", .tap = "s11_enter1"},
         {.flags = {"can_pos_11"}, .nudge = "The trunk is open. What is inside?", .tap = "s11_getcan"},
         {.flags = {"key2_test_11"}, .held = {"can2", "key2"}, .nudge = "Look at the can closely. Cans do not open by themselves, and you carry something that opens them.", .tap = "s11_useopener", .item = "opener"},
         {.flags = {"key2_test_11"}, .held = {"key2"}, .nudge = "The can is open. Something rattles inside that is not food.", .tap = "s11_getkey2"},
         {.flags = {"key2_test_11"}, .nudge = "The exit door is locked, and you have its key now.", .tap = "s11_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s11_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room11() {
  static const Room room = buildRoom(kTable);
  return room;
}
