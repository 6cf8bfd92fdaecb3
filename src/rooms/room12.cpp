// Room 12, level 19: a rose-papered lounge with an old cabinet television. Take the axe off the
// low table and switch the television on: its screen shows three colour bars, and its light falls
// on a chart above it that shows three sliders. The colours open the box on a sealed pot; the axe
// breaks the pot on the bell of a horn. The sliders open the closet on the horn's mouthpiece. Put
// together and blown at the dovecote beside the closet, the horn calls out a dove, and the dove
// leaves the door key on the cote's board.
#include "rooms/room12_places.h"
#include "rooms/room12_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places12;

// The far wall's masks, each as a view of the wall sees it: the television's light and the chart
// it shows, the closet's lock once set, the key on the cote's board until it is taken, the exit
// standing open. A view lists those that fall inside it, with their rules.
constexpr ObjectRow teleLit(WallView v) {
  return {.name = "s12_msk1", .kind = ObjectKind::kPicture, .at = v(kTeleLit), .look = "tele-lit", .hidden = true};
}
constexpr ObjectRow slidersSet(WallView v) {
  return {.name = "s12_msklock2", .kind = ObjectKind::kPicture, .at = v(kClosetLock), .look = "sliders-set", .hidden = true};
}
constexpr ObjectRow keyOnBoard(WallView v) {
  return {.name = "s12_mskkey2", .kind = ObjectKind::kPicture, .at = v(kKeyOnBoard), .look = "key2", .hidden = true};
}
constexpr ObjectRow doorOpen(WallView v) {
  return {.name = "s12_mskdoor", .kind = ObjectKind::kPicture, .at = v(kDoor), .look = "door-ajar", .hidden = true};
}
constexpr ShowIf kTeleOn{.flag = "ihit_12", .object = "s12_msk1"};
constexpr ShowIf kSlidersSet{.flag = "iind_12", .object = "s12_msklock2"};
constexpr ShowIf kKeyLeft{.flag = "horn_test_12", .object = "s12_mskkey2"};
constexpr HideIf kKeyTaken{.flag = "key2_pos_12", .object = "s12_mskkey2"};
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_12", .object = "s12_mskdoor"};

// The ways to the far wall's parts, from the main view and from the views near the wall.
constexpr ObjectRow toCloset(WallView v) {
  return {.name = "s12_gobox1", .at = wayIn(v, kGoClosetMain), .tap = GoToNo_fnc{.scene = 213}};
}
constexpr ObjectRow toTele(WallView v) {
  return {.name = "s12_gotele", .at = wayIn(v, kGoTeleMain), .tap = GoToCo1_fnc{.flag = "ihit_12", .a = 204, .b = 205}};
}
constexpr ObjectRow toDoor(WallView v) {
  return {.name = "s12_godoor", .at = wayIn(v, kGoDoorMain), .tap = GoToNo_fnc{.scene = 217}};
}

// The closet view: the horn is blown at the cote, the dove comes out onto its board, and a tap
// on the dove leaves the key where the horn lay. Which of them a showing draws is the
// closet-view rule, below.
constexpr ObjectRow blowHorn() {
  return {.name = "s12_usehorn", .at = kAtCloset(kCote), .tap = useItem_fncb2{.sound = "Horn2", .object = "dove"}};
}
constexpr ObjectRow hornOnBoard() {
  return {.name = "s12_mskhorn", .kind = ObjectKind::kPicture, .at = kAtCloset(kHornOnBoard), .look = "horn", .hidden = true};
}
constexpr ObjectRow dove() {
  return {.name = "s12_dove", .at = kAtCloset(kDoveReach), .look = "dove", .hidden = true, .tap = f12_dove{.sound = "Move1", .blown = "horn", .uncovers = "key2"}};
}
constexpr ObjectRow getKey2() {
  return {.name = "s12_getkey2", .at = kAtCloset(kKeyReach), .hidden = true, .tap = getItem_fnc4{}};
}
// The horn's place until it is blown; then the key until it is taken, and after that nothing.
constexpr HideIf kHornBlown{.flag = "horn_test_12", .object = "s12_usehorn"};
constexpr ShowIf kKeyHotspotLeft{.flag = "horn_test_12", .object = "s12_getkey2"};
constexpr HideIf kKeyHotspotTaken{.flag = "key2_pos_12", .object = "s12_getkey2"};
constexpr ObjectRow closeCloset() {
  return {.name = "s12_xcloset", .at = kClosetDoorOpen, .tap = CloseDC_fnc{.scene = 213}};
}

// The box near: its lock shows the colours it was opened with.
constexpr ObjectRow coloursSet(const Rect& at) {
  return {.name = "s12_msklock1", .kind = ObjectKind::kPicture, .at = at, .look = "colours-set", .hidden = true};
}
constexpr ShowIf kColoursSet{.flag = "icol_12", .object = "s12_msklock1"};
constexpr ObjectRow closeBox() {
  return {.name = "s12_xbox", .at = kBoxLid, .tap = CloseDC_fnc{.scene = 209}};
}

// The box's colour cells and the closet's sliders.
constexpr ObjectRow cell(std::string_view name, int k) {
  return {.name = name, .at = colourCell(k), .look = "colour-cell", .tap = colBtn_fnc1{.cycle = {colRed, colPink2, colBlue, colYellow, colGreen}}};
}
constexpr ObjectRow handle(std::string_view name, int k) {
  return {.name = name, .at = slider(k), .look = "slider", .tap = indBtn_fnc1{.start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd}};
}

}  // namespace

const RoomTable kTable{
    .code = "12",
    .items = {{.name = "axe", .slot = 1},
              {.name = "pot", .slot = 2, .closeUp = true},
              {.name = "pot2", .slot = 2, .closeUp = true},
              {.name = "bok1", .slot = 3, .closeUp = true},
              {.name = "horn", .slot = 3},
              {.name = "bok2", .slot = 4},
              {.name = "key2", .slot = 5}},
    .flags = {"axe_pos_12", "pot_pos_12", "bok2_pos_12", "key2_pos_12", "horn_test_12", "key2_test_12", "ihit_12", "icol_12", "iind_12"},
    .scenes =
        {{.number = 203, .label = "L", .look = "room12-main",
          .objects =
              {teleLit(kMainView), slidersSet(kMainView), keyOnBoard(kMainView), doorOpen(kMainView),
               {.name = "s12_mskaxe", .kind = ObjectKind::kPicture, .at = kAxeOnTable, .look = "axe"},
               coloursSet(kBoxLock),
               {.name = "s12_gotable", .at = kGoTable, .tap = GoToCo1_fnc{.flag = "axe_pos_12", .a = 207, .b = 208}},
               toTele(kMainView), toCloset(kMainView),
               {.name = "s12_gobox2", .at = kBox, .tap = GoToNo_fnc{.scene = 209}},
               toDoor(kMainView)},
          .entry = {kTeleOn, kSlidersSet, kKeyLeft, kKeyTaken, kDoorUnlocked, HideIf{.flag = "axe_pos_12", .object = "s12_mskaxe"},
                    kColoursSet, RoomEntry{}}},
         {.number = 204, .look = "room12-tele",
          .objects = {slidersSet(kAtTele), keyOnBoard(kAtTele), doorOpen(kAtTele), backButton("s12_back1", goBack_fnc{}), toCloset(kAtTele), toDoor(kAtTele),
                      {.name = "s12_activ", .at = kSetNear, .tap = activHit_fnc{.scene = 205, .sound = "Tick"}}},
          .entry = {kSlidersSet, kKeyLeft, kKeyTaken, kDoorUnlocked}},
         {.number = 205, .look = "room12-tele",
          .objects = {teleLit(kAtTele), slidersSet(kAtTele), keyOnBoard(kAtTele), doorOpen(kAtTele), backButton("s12_back1", goBack_fnc{}), toCloset(kAtTele), toDoor(kAtTele),
                      {.name = "s12_activ2", .at = kScreenNear, .tap = GoToNo_fnc{.scene = 206, .sound = "Lap1"}}},
          .entry = {kTeleOn, kSlidersSet, kKeyLeft, kKeyTaken, kDoorUnlocked}},
         {.number = 206, .look = "room12-screen",
          .objects = {backButton("s12_back2", goBack_fnc2{.scene = 205})}},
         {.number = 207, .look = "room12-table",
          .objects = {backButton("s12_back1", goBack_fnc{}),
                      {.name = "s12_getaxe", .at = kAxeNear, .look = "axe", .tap = getItem_fnc{}}}},
         {.number = 208, .look = "room12-table",
          .objects = {backButton("s12_back1", goBack_fnc{})}},
         {.number = 209, .look = "room12-box",
          .objects = {backButton("s12_back1", goBack_fnc{}),
                      coloursSet(kBoxLockNear),
                      {.name = "s12_1box", .at = kBoxNear, .tap = openDC_fnc3{.f1 = "icol_12", .f2 = "pot_pos_12", .a = 212, .b = 210, .c = 211}}},
          .entry = {kColoursSet}},
         {.number = 210, .look = "room12-box-open",
          .objects = {coloursSet(kBoxLockNear), backButton("s12_back1", goBack_fnc{}), closeBox(),
                      {.name = "s12_getpot", .at = kPotInBox, .look = "pot", .tap = getItem_fnc{}}},
          .entry = {kColoursSet}},
         {.number = 211, .look = "room12-box-open",
          .objects = {coloursSet(kBoxLockNear), backButton("s12_back1", goBack_fnc{}), closeBox()},
          .entry = {kColoursSet}},
         {.number = 212, .look = "room12-colour-lock",
          .objects = {backButton("s12_back3", goBack_fnc2{.scene = 209}),
                      cell("s12_col1", 1), cell("s12_col2", 2), cell("s12_col3", 3),
                      {.name = "s12_enter1", .at = kColourEnter, .look = "button", .text = "Open", .tap = checkCol_fnc1{.solution = {colYellow, colBlue, colPink2}, .sound = "Openbox", .scene = 210}}}},
         {.number = 213, .look = "room12-closet",
          .objects = {teleLit(kAtCloset), slidersSet(kAtCloset), keyOnBoard(kAtCloset), hornOnBoard(), blowHorn(), dove(), getKey2(),
                      backButton("s12_back1", goBack_fnc{}), toTele(kAtCloset),
                      {.name = "s12_1closet", .at = kAtCloset(kCloset), .tap = openDC_fnc3{.f1 = "iind_12", .f2 = "bok2_pos_12", .a = 216, .b = 214, .c = 215}}},
          .entry = {kTeleOn, kSlidersSet, kHornBlown, kKeyLeft, kKeyHotspotLeft, kKeyTaken, kKeyHotspotTaken}},
         {.number = 214, .look = "room12-closet-open",
          .objects = {teleLit(kAtCloset), keyOnBoard(kAtCloset), hornOnBoard(), blowHorn(), dove(), getKey2(),
                      backButton("s12_back1", goBack_fnc{}), toTele(kAtCloset), closeCloset(),
                      {.name = "s12_getbok2", .at = kBok2InCloset, .look = "bok2", .tap = getItem_fnc{}}},
          .entry = {kTeleOn, kHornBlown, kKeyLeft, kKeyHotspotLeft, kKeyTaken, kKeyHotspotTaken}},
         {.number = 215, .look = "room12-closet-open",
          .objects = {teleLit(kAtCloset), keyOnBoard(kAtCloset), hornOnBoard(), blowHorn(), dove(), getKey2(),
                      backButton("s12_back1", goBack_fnc{}), toTele(kAtCloset), closeCloset()},
          .entry = {kTeleOn, kHornBlown, kKeyLeft, kKeyHotspotLeft, kKeyTaken, kKeyHotspotTaken}},
         {.number = 216, .look = "room12-slider-lock",
          .objects = {backButton("s12_back4", goBack_fnc2{.scene = 213}),
                      handle("s12_ind1", 1), handle("s12_ind2", 2), handle("s12_ind3", 3),
                      {.name = "s12_enter2", .at = kSliderEnter, .look = "button", .text = "Open", .tap = checkInd_fnc1{.solution = "120", .start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd, .sound = "Opencloset", .scene = 214}}}},
         {.number = 217, .look = "room12-door",
          .objects = {teleLit(kAtDoor), slidersSet(kAtDoor), keyOnBoard(kAtDoor), backButton("s12_back1", goBack_fnc{}), toTele(kAtDoor), toCloset(kAtDoor),
                      {.name = "s12_opendoor", .at = kAtDoor(kDoor), .look = "door-lock", .tap = openDoor_fnc1{}}, doorOpen(kAtDoor)},
          .entry = {kTeleOn, kSlidersSet, kKeyLeft, kKeyTaken, kDoorUnlocked}},
         {.number = 218, .look = "room12-door",
          .objects = {teleLit(kAtDoor), slidersSet(kAtDoor), keyOnBoard(kAtDoor), backButton("s12_back1", goBack_fnc{}), toTele(kAtDoor), toCloset(kAtDoor),
                      {.name = "s12_endlevel", .at = kAtDoor(kDoor), .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kTeleOn, kSlidersSet, kKeyLeft, kKeyTaken}}},
    .closeUps =
        {{.number = 77, .label = "bok1_12", .look = "bok1-bell",
          .objects = {{.name = "s12_usebok2", .at = kBellCard, .tap = CloseUpUse{.fnc = "f12_usebok2", .needs = "bok2", .sounds = {"Click"}, .hide = {"bok2", "bok1"}, .show = {"horn"}}}}},
         {.number = 78, .look = "bok1-horn"},
         {.number = 79, .label = "pot_12", .look = "pot-sealed",
          .objects = {{.name = "s12_useaxe", .at = kPotCard, .tap = CloseUpUse{.fnc = "f12_useaxe", .needs = "axe", .sounds = {"Crash"}, .hide = {"axe", "pot"}, .show = {"pot2"}}}}},
         {.number = 80, .label = "pot2_12", .look = "pot-broken",
          .objects = {{.name = "s12_getbok1", .at = kBellInShards, .look = "bok1", .tap = CloseUpTake{.fnc = "f12_getbok1", .examined = "pot2"}}}}},
    .clues = {{.lock = "s12_enter1", .scene = 206, .reads = "#FFCC00,#3300CC,#9B288A"},
              {.lock = "s12_enter2", .scene = 203, .reads = "120"},
              {.lock = "s12_enter2", .scene = 205, .reads = "120"}},
    .route =
        {{.flags = {"axe_pos_12"}, .nudge = "Something with a sharp edge lies on the low table.", .tap = "s12_getaxe"},
         {.flags = {"ihit_12"}, .nudge = "The old television looks as if it might still work.", .tap = "s12_activ"},
         {.flags = {"icol_12"}, .nudge = "The box's lock wants three colours. Has anything in the room shown you colours?", .tap = "s12_enter1"},
         {.flags = {"pot_pos_12"}, .nudge = "The box is open. What is inside?", .tap = "s12_getpot"},
         {.flags = {"horn_test_12"}, .held = {"pot2", "bok1", "horn"}, .nudge = "Look at the pot closely. Its lid is sealed fast, and you carry something that would not mind breaking it.", .tap = "s12_useaxe", .item = "axe"},
         {.flags = {"horn_test_12"}, .held = {"bok1", "horn"}, .nudge = "Something of brass lies among the pieces of the pot.", .tap = "s12_getbok1"},
         {.flags = {"iind_12"}, .nudge = "The closet's lock has three sliders. Something above the television is only seen by its light.", .tap = "s12_enter2"},
         {.flags = {"bok2_pos_12"}, .nudge = "The closet is open. What is inside?", .tap = "s12_getbok2"},
         {.flags = {"horn_test_12"}, .held = {"horn"}, .nudge = "Look at the brass bell closely. The piece from the closet fits into it.", .tap = "s12_usebok2", .item = "bok2"},
         {.flags = {"horn_test_12"}, .nudge = "A horn is for blowing. Somebody lives in the little house beside the closet.", .tap = "s12_usehorn", .item = "horn"},
         {.flags = {"key2_pos_12"}, .nudge = "The horn called the dove out. See what it has left on the board.", .tap = "s12_getkey2"},
         {.flags = {"key2_test_12"}, .nudge = "The door is locked, and you have its key now.", .tap = "s12_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s12_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room12() {
  static const Room room = buildRoom(kTable);
  return room;
}
