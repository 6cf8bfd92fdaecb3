// Room 15, level 14: a den with two sofas, a sunny window and a camera watching the door. The
// prism off the green sofa, stood in the sunbeam, throws three colours on the wall, which open the
// box on that sofa on a handheld game. The grip on the red sofa hides the closet's key, and the
// closet holds the head that turns the grip into pliers. Cut, the camera's cable wakes the door's
// letter panel; the paper taped under the camera gives the handheld's arrows, and the handheld,
// solved, shows the door's three letters.
#include "rooms/room15_places.h"
#include "rooms/room15_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places15;

// The handheld's arrow console: the play button, the arrows with their display, and the solved
// picture, which shows the letters of the door's panel.
const StateDef kConsolePlayState{
    .number = 1, .look = "console-off",
    .objects = {{.name = "s15_play", .at = kConsolePlay, .look = "play", .tap = f15_play{}}},
    .entry = {EnterStateIf{.flag = "iarr_15", .state = 3}}};
const StateDef kConsoleArrowState{
    .number = 2, .look = "console-on",
    .objects = {{.name = "arrtxt_15", .kind = ObjectKind::kText, .at = kConsoleDisplay, .look = "console-text"},
                {.name = "s15_arr1", .at = arrowKey(1), .look = "arrow-up", .tap = arrBtn_fnc15{}},
                {.name = "s15_arr2", .at = arrowKey(2), .look = "arrow-right", .tap = arrBtn_fnc15{}},
                {.name = "s15_arr3", .at = arrowKey(3), .look = "arrow-down", .tap = arrBtn_fnc15{}},
                {.name = "s15_arr4", .at = arrowKey(4), .look = "arrow-left", .tap = arrBtn_fnc15{}},
                {.name = "s15_enter3", .at = kConsoleEnter, .look = "enter", .tap = checkArr_fnc15{.solution = {2, 1, 4, 3, 4}}},
                {.name = "s15_rst", .at = kConsoleReset, .look = "reset", .tap = rstArr_fnc15{}}},
    .entry = {EmptyList{.name = "x_15"}}};
const StateDef kConsoleSolvedState{
    .number = 3, .look = "console-solved-15",
    .objects = {{.name = "s15_exit", .at = kConsoleEnter, .look = "button", .text = "OK", .tap = f15_exit{}}}};
const ClipDef kConsole{.states = {&kConsolePlayState, &kConsoleArrowState, &kConsoleSolvedState}};

// What the main view shows of the flags: the prism on the sofa until taken and in the window once
// placed, the grip on the red sofa until taken, the paper under the camera until taken, and the
// cut cable with the door's panel awake once the pliers have been used.
constexpr ObjectRow picture(std::string_view name, const Rect& at, std::string_view look, bool hidden) {
  return {.name = name, .kind = ObjectKind::kPicture, .at = at, .look = look, .hidden = hidden};
}
// The camera as each view that shows it sees it: watching with its cable whole until the pliers
// cut it.
constexpr ObjectRow camWhole(const Rect& at) {
  return picture("s15_mskcam", at, "cam", false);
}
constexpr ObjectRow camCut(const Rect& at) {
  return picture("s15_mskcut", at, "cam-cut", true);
}
constexpr HideIf kCamWhole{.flag = "pliers_test_15", .object = "s15_mskcam"};
constexpr ShowIf kCamCut{.flag = "pliers_test_15", .object = "s15_mskcut"};
// The door standing open once its letters are in, in the views that show it shut before.
constexpr ObjectRow doorOpen(const Rect& at) {
  return picture("s15_mskexit", at, "door-ajar", true);
}
constexpr ShowIf kDoorOpen{.flag = "ichar_15", .object = "s15_mskexit"};
constexpr HideIf kPrismTaken{.flag = "prism_pos_15", .object = "s15_mskprism"};
constexpr HideIf kHintTaken{.flag = "hint_pos_15", .object = "s15_mskhint"};

// The sofa with the box: the prism is picked up in place on each of its three views.
constexpr ObjectRow prismOnCushion() {
  return picture("s15_mskprism", kPrismNear, "prism", false);
}
constexpr ObjectRow getPrism() {
  return {.name = "s15_getprism", .at = kPrismNear, .tap = getItem_fnc4{}};
}
constexpr ObjectRow closeBox() {
  return {.name = "s15_xbox", .at = kBoxLid, .tap = CloseDC_fnc{.scene = 271}};
}
// The camera's views: the paper is picked up in place.
constexpr ObjectRow hintOnWall() {
  return picture("s15_mskhint", kHintNear, "hint", false);
}
constexpr ObjectRow getHint() {
  return {.name = "s15_gethint", .at = kHintNear, .tap = getItem_fnc4{}};
}
// The closet's views keep the camera up in their corner, the paper under it until taken.
constexpr ObjectRow toCam(const Rect& at) {
  return {.name = "s15_gocam", .at = at, .tap = GoToCo1_fnc{.flag = "pliers_test_15", .a = 283, .b = 284}};
}
constexpr ObjectRow toCloset(const Rect& at) {
  return {.name = "s15_gobox", .at = at, .tap = GoToNo_fnc{.scene = 280}};
}
constexpr ObjectRow closeCloset() {
  return {.name = "s15_xcloset", .at = kClosetDoorOpen, .tap = CloseDC_fnc{.scene = 280}};
}

constexpr ObjectRow cell(std::string_view name, int k) {
  return {.name = name, .at = colourCell(k), .look = "colour-cell", .tap = colBtn_fnc1{.cycle = {colRed, colWhite, colCyan, colYellow, colGreen}}};
}
// A letter wheel: the drum takes the taps, its letter is drawn over it.
constexpr ObjectRow drum(std::string_view name, int k) {
  return {.name = name, .at = letterWheel(k), .look = "wheel", .tap = charBtn_fnc1{}};
}
constexpr ObjectRow letter(std::string_view name, int k) {
  const Rect w = letterWheel(k);
  return {.name = name, .kind = ObjectKind::kText, .at = {w.x + 20, w.y + 50, w.w - 40, w.h - 100}, .look = "wheel-text", .text = "A"};
}

}  // namespace

const RoomTable kTable{
    .code = "15",
    .items = {{.name = "prism", .slot = 1},
              {.name = "hand", .slot = 2, .closeUp = true},
              {.name = "pliers", .slot = 2},
              {.name = "head", .slot = 3},
              {.name = "key1", .slot = 4},
              {.name = "hint", .slot = 5, .closeUp = true},
              {.name = "ps", .slot = 6, .closeUp = true}},
    .flags = {"prism_pos_15", "hand_pos_15", "head_pos_15", "key1_pos_15", "hint_pos_15", "ps_pos_15", "prism_test_15", "pliers_test_15",
              "key1_test_15", "icol_15", "ichar_15", "iarr_15"},
    .scenes =
        {{.number = 270, .label = "O", .look = "room15-main",
          .objects =
              {picture("s15_mskprism", kPrismOnSofa, "prism", false), picture("s15_msksun", kPrismOnSill, "prism-lit", true),
               picture("s15_mskhand", kHandOnSofa, "hand", false), picture("s15_mskhint", kHintUnderCam, "hint", false),
               camWhole(kCam), camCut(kCam), picture("s15_mskdoor", kDoorPanel, "letter-panel-lit", true), doorOpen(kDoor),
               {.name = "s15_gocam", .at = kCam, .tap = GoToCo1_fnc{.flag = "pliers_test_15", .a = 283, .b = 284}},
               {.name = "s15_gosun", .at = kWindow, .tap = GoToCo1_fnc{.flag = "prism_test_15", .a = 278, .b = 279}},
               {.name = "s15_gosofa1", .at = kSofa1, .tap = GoToNo_fnc{.scene = 271}},
               {.name = "s15_gosofa2", .at = kSofa2, .tap = GoToCo2_fnc{.f1 = "hand_pos_15", .f2 = "key1_pos_15", .a = 275, .b = 276, .c = 277}},
               {.name = "s15_godoor", .at = kDoor, .tap = GoToCo1_fnc{.flag = "pliers_test_15", .a = 286, .b = 287}},
               toCloset(kCloset)},
          .entry = {kPrismTaken, ShowIf{.flag = "prism_test_15", .object = "s15_msksun"}, HideIf{.flag = "hand_pos_15", .object = "s15_mskhand"},
                    kHintTaken, kCamWhole, kCamCut, ShowIf{.flag = "pliers_test_15", .object = "s15_mskdoor"}, kDoorOpen,
                    RoomEntry{}}},
         {.number = 271, .look = "room15-sofa1",
          .objects = {prismOnCushion(), backButton("s15_back1", goBack_fnc{}), getPrism(),
                      {.name = "s15_1box", .at = kBox, .tap = openDC_fnc3{.f1 = "icol_15", .f2 = "ps_pos_15", .a = 274, .b = 272, .c = 273}}},
          .entry = {kPrismTaken}},
         {.number = 272, .look = "room15-sofa1-open",
          .objects = {prismOnCushion(), backButton("s15_back1", goBack_fnc{}), getPrism(), closeBox(),
                      {.name = "s15_getps", .at = kPsInBox, .look = "ps", .tap = getItem_fnc{}}},
          .entry = {kPrismTaken}},
         {.number = 273, .look = "room15-sofa1-open",
          .objects = {prismOnCushion(), backButton("s15_back1", goBack_fnc{}), getPrism(), closeBox()},
          .entry = {kPrismTaken}},
         {.number = 274, .look = "room15-colour-lock",
          .objects = {backButton("s15_back2", goBack_fnc2{.scene = 271}),
                      cell("s15_col1", 1), cell("s15_col2", 2), cell("s15_col3", 3),
                      {.name = "s15_enter1", .at = kColourEnter, .look = "button", .text = "Open", .tap = checkCol_fnc1{.solution = {colYellow, colRed, colCyan}, .sound = "Openbox", .scene = 272}}}},
         {.number = 275, .look = "room15-sofa2",
          .objects = {backButton("s15_back1", goBack_fnc{}),
                      {.name = "s15_gethand", .at = kHandNear, .look = "hand", .tap = getItem_fnc{}}}},
         {.number = 276, .look = "room15-sofa2",
          .objects = {backButton("s15_back1", goBack_fnc{}),
                      {.name = "s15_getkey1", .at = kKey1Near, .look = "key1", .tap = getItem_fnc{}}}},
         {.number = 277, .look = "room15-sofa2",
          .objects = {backButton("s15_back1", goBack_fnc{})}},
         {.number = 278, .look = "room15-sun",
          .objects = {backButton("s15_back1", goBack_fnc{}), toCloset(kClosetEdge),
                      {.name = "s15_useprism", .at = kPrismSpot, .tap = useItem_fnc{.sound = "Lock"}}}},
         {.number = 279, .look = "room15-sun-prism",
          .objects = {backButton("s15_back1", goBack_fnc{}), toCloset(kClosetEdge)}},
         {.number = 280, .look = "room15-closet",
          .objects = {camWhole(kCamCorner), camCut(kCamCorner), picture("s15_mskhint", kHintCorner, "hint", false), backButton("s15_back1", goBack_fnc{}), toCam(kCamCorner),
                      {.name = "s15_1closet", .at = kClosetNear, .tap = openDC_fnc2{.flag = "head_pos_15", .a = 281, .b = 282}}},
          .entry = {kCamWhole, kCamCut, kHintTaken}},
         {.number = 281, .look = "room15-closet-open",
          .objects = {camWhole(kCamCorner), camCut(kCamCorner), picture("s15_mskhint", kHintCorner, "hint", false), backButton("s15_back1", goBack_fnc{}), toCam(kCamCorner), closeCloset(),
                      {.name = "s15_gethead", .at = kHeadOnShelf, .look = "head", .tap = getItem_fnc{}}},
          .entry = {kCamWhole, kCamCut, kHintTaken}},
         {.number = 282, .look = "room15-closet-open",
          .objects = {camWhole(kCamCorner), camCut(kCamCorner), picture("s15_mskhint", kHintCorner, "hint", false), backButton("s15_back1", goBack_fnc{}), toCam(kCamCorner), closeCloset()},
          .entry = {kCamWhole, kCamCut, kHintTaken}},
         {.number = 283, .look = "room15-cam",
          .objects = {hintOnWall(), backButton("s15_back1", goBack_fnc{}), getHint(),
                      {.name = "s15_usepliers", .at = kCable, .tap = useItem_fnc{.sound = "Tick"}}},
          .entry = {kHintTaken}},
         {.number = 284, .look = "room15-cam-cut",
          .objects = {hintOnWall(), backButton("s15_back1", goBack_fnc{}), getHint(),
                      {.name = "s15_gobeep", .at = kDoorEdge, .tap = GoToNo_fnc{.scene = 287}}},
          .entry = {kHintTaken}},
         {.number = 285, .look = "room15-letter-lock",
          .objects = {backButton("s15_back3", goBack_fnc2{.scene = 287}),
                      drum("s15_char1", 1), drum("s15_char2", 2), drum("s15_char3", 3),
                      letter("chartxt1_15", 1), letter("chartxt2_15", 2), letter("chartxt3_15", 3),
                      {.name = "s15_enter2", .at = kLetterEnter, .look = "button", .text = "Open", .tap = checkChar_fnc1{.solution = "NTI", .sound = "Opendoor", .hide = "ps", .scene = 288}}}},
         {.number = 286, .look = "room15-door",
          .objects = {backButton("s15_back1", goBack_fnc{}),
                      {.name = "s15_goclosed", .at = kDoorNear, .tap = GoToNo_fnc{.scene = 286, .sound = "Closed"}}}},
         {.number = 287, .look = "room15-door-awake",
          .objects = {doorOpen(kDoorNear), backButton("s15_back1", goBack_fnc{}),
                      {.name = "s15_1door", .at = kDoorNear, .tap = openDC_fnc3{.f1 = "ichar_15", .f2 = "ichar_15", .a = 285, .b = 288, .c = 288}}},
          .entry = {kDoorOpen}},
         {.number = 288, .look = "room15-door-open",
          .objects = {backButton("s15_back1", goBack_fnc{}),
                      {.name = "s15_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}},
          // Only the door's letters lead here, so the paper leaves the bar on every showing.
          .entry = {HideIf{.flag = "ichar_15", .object = "s15_hint"}}}},
    .closeUps =
        {{.number = 95, .label = "hand_15", .look = "hand-15",
          .objects = {{.name = "s15_usehead", .at = kHandCard, .tap = CloseUpUse{.fnc = "f15_usehead", .needs = "head", .sounds = {"Tick"}, .hide = {"head", "hand"}, .show = {"pliers"}}}}},
         {.number = 96, .look = "pliers-15"},
         {.number = 97, .label = "hint_15", .look = "hint-15"},
         {.number = 98, .label = "ps_15", .look = "ps-15",
          .objects = {{.name = "s15_psmc", .kind = ObjectKind::kClip, .at = layout::kCloseUp, .clip = &kConsole}}}},
    .clues = {{.lock = "s15_enter1", .scene = 279, .reads = "#FFCC00,#FF0000,#6FD3FF"},
              {.lock = "s15_enter3", .closeUp = 97, .reads = "2,1,4,3,4"},
              {.lock = "s15_enter2", .closeUp = 98, .reads = "NTI"}},
    .route =
        {{.flags = {"prism_pos_15"}, .nudge = "Something glints on the cushion of the green sofa.", .tap = "s15_getprism"},
         {.flags = {"prism_test_15"}, .nudge = "The sun pours in at the window, and a glass prism loves sunlight.", .tap = "s15_useprism", .item = "prism"},
         {.flags = {"icol_15"}, .nudge = "The box on the green sofa wants three colours. See what the sunbeam made of the prism.", .tap = "s15_enter1"},
         {.flags = {"ps_pos_15"}, .nudge = "The box is open. What is inside?", .tap = "s15_getps"},
         {.flags = {"hand_pos_15"}, .nudge = "Something lies on the seat of the red sofa.", .tap = "s15_gethand"},
         {.flags = {"key1_pos_15"}, .nudge = "Look where the grip lay. It was hiding something small.", .tap = "s15_getkey1"},
         {.flags = {"key1_test_15"}, .nudge = "The closet is locked, and you carry a little key.", .tap = "s15_1closet", .item = "key1"},
         {.flags = {"head_pos_15"}, .nudge = "The closet is open. What is inside?", .tap = "s15_gethead"},
         {.flags = {"pliers_test_15"}, .held = {"pliers"}, .nudge = "Look at the grip closely. The piece from the closet fits on its end.", .tap = "s15_usehead", .item = "head"},
         {.flags = {"pliers_test_15"}, .nudge = "The camera in the corner watches the door. Its cable runs down the wall, and pliers cut cables.", .tap = "s15_usepliers", .item = "pliers"},
         {.flags = {"hint_pos_15"}, .nudge = "A paper is taped to the wall below the camera.", .tap = "s15_gethint"},
         {.flags = {"iarr_15"}, .nudge = "The handheld game wants its arrows pressed in the right order. The paper from the wall shows an order.", .tap = "s15_enter3"},
         {.flags = {"ichar_15"}, .nudge = "The door's panel woke up and wants three letters. What did the handheld show once it was solved?", .tap = "s15_enter2"},
         {.nudge = "The door is open. Out you go!", .tap = "s15_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room15() {
  static const Room room = buildRoom(kTable);
  return room;
}
