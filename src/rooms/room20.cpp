// Room 20, the last of the play order: a garage with a red car, a tunnel and an electrical
// panel. The wrench by box 1 undoes the car's wheel nut, the remote from box 1 opens the car, and
// turning its steering wheel drops a wire. The sd by box 2 unscrews the panel in the tunnel; the
// wire goes into the safe behind it, which lights the switch; the switch lights the tunnel and
// box 2's code on its far wall. Box 2 holds the door key.
#include "rooms/letter_wheel.h"
#include "rooms/room20_places.h"
#include "rooms/room20_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places20;

// The items lying on the floor beside the boxes stay drawn in the box views until taken; the
// main view sees the wrench too (box 2's tool lies beyond its right edge).
constexpr ObjectRow lyingWrench(const Rect& at = kBesideBox) {
  // The picture has no tap of its own. In the main view kWrenchFar spans x 300 to 410 and lies
  // inside kBox1Way, which spans x 40 to 410, so a tap on the wrench leads to box 1. In the box
  // views takeWrench() lies over the same place and does the taking.
  return {.name = "s20_mskwrench", .kind = ObjectKind::kPicture, .at = at, .look = "wrench"};
}
// The tap area for the wrench, with no look of its own because lyingWrench() draws it. Both use
// kBesideBox, so they must move together. Box 1 is shown by three scenes, 368 to 370, and each
// lists both rows, so the wrench can be taken whether the box is shut, open or empty.
constexpr ObjectRow takeWrench() {
  return {.name = "s20_getwrench", .at = kBesideBox, .tap = getItem_fnc4{}};
}
// The wrench starts out visible and is hidden on entry once taken, the reverse of the hidden rows
// further down. Scenes 367 to 370 all draw it, so each needs this entry; a scene without it would
// show the wrench again after it was taken. The object string must match the name in
// lyingWrench().
constexpr HideIf kWrenchTaken{.flag = "wrench_pos_20", .object = "s20_mskwrench"};
constexpr ObjectRow lyingSd() {
  // Unlike lyingWrench() this takes no place, since only the box 2 views 377 to 379 draw the sd.
  return {.name = "s20_msksd", .kind = ObjectKind::kPicture, .at = kBesideBox, .look = "sd"};
}
// Lies exactly over the picture from lyingSd(), as takeWrench() does for the wrench. The route's
// nudge for sd_pos_20 points at this row by name, so a rename has to reach the route too.
constexpr ObjectRow takeSd() {
  return {.name = "s20_getsd", .at = kBesideBox, .tap = getItem_fnc4{}};
}
// Listed on entry by each of the three scenes that draw the sd: 377, 378 and 379.
constexpr HideIf kSdTaken{.flag = "sd_pos_20", .object = "s20_msksd"};

// What the main view and the tunnel show of the switch and the key once used.
constexpr ObjectRow panelOpen() {
  // Starts hidden, so both tunnel scenes show the panel shut until kPanelOpen reveals this picture
  // over it. It fills kPanelFar, the same place toPanel() takes its tap from.
  return {.name = "s20_mskpanel", .kind = ObjectKind::kPicture, .at = kPanelFar, .look = "panel-open-20", .hidden = true};
}
// The flag is the one toPanel() tests, so the picture and the way in agree: while the panel looks
// shut a tap leads to its cover, and once it looks open a tap leads to the safe.
constexpr ShowIf kPanelOpen{.flag = "sd_test_20", .object = "s20_mskpanel"};
// The wire runs out of the safe once it is in, in the tunnel and at the closed safe alike.
constexpr ObjectRow cable(const Rect& at) {
  // The place is passed in because the wire runs differently in each view: down to the foot of the
  // switch in the tunnel, and to the right edge at the closed safe. There kSafeCable starts at x
  // 380 + 400 - 10 = 770, tucked 10 under the safe's side, and is 1160 - 770 = 390 wide.
  return {.name = "s20_mskcable", .kind = ObjectKind::kPicture, .at = at, .look = "cable-20", .hidden = true};
}
// Used by both tunnel scenes and the closed safe. In the dark tunnel the same flag also reveals
// the switch, so the wire and the switch appear together. The open safe needs no such entry, as
// its two states are separate scenes, 385 and 386.
constexpr ShowIf kWired{.flag = "wire_test_20", .object = "s20_mskcable"};

// A solved lock keeps its bars and its digits, near and from the main view.
constexpr ObjectRow barsSet(const Rect& at) {
  // Drawn over the lock on the box's front, at kBoxLock near and kBox1LockFar from the main view.
  // The far place is a fraction of the box: x 40 + 250 * 0.35 = 127.5 and width 250 * 0.3 = 75, so
  // it follows when kBox1Far moves.
  return {.name = "s20_msklvl", .kind = ObjectKind::kPicture, .at = at, .look = "gauge-solved-20", .hidden = true};
}
// The flag is also the first one s20_1box tests, so the bars show as solved exactly when a tap on
// the box opens it instead of leading to the lock in 371.
constexpr ShowIf kBarsSet{.flag = "ilvl_20", .object = "s20_msklvl"};
constexpr ObjectRow codeSet(const Rect& at) {
  // The counterpart of barsSet() for box 2, at kBoxLock in 377 and kBox2LockFar in the main view.
  // The look shows the solved digits, so it has to change along with the code that s20_enter2
  // checks.
  return {.name = "s20_mskcode", .kind = ObjectKind::kPicture, .at = at, .look = "wheels-solved-20", .hidden = true};
}
// Shares its flag with s20_2box, which leads to the lock in 380 until icode_20 is set.
constexpr ShowIf kCodeSet{.flag = "icode_20", .object = "s20_mskcode"};

// The plain way back, naming no scene. The two lock views and the panel's views use their own
// buttons instead, because those give the scene to return to.
constexpr ObjectRow back() {
  return backButton("s20_back1", goBack_fnc{});
}
// The panel's way back leads to the tunnel as it stands, lit or not.
constexpr ObjectRow backToTunnel() {
  // Only the dark tunnel, 381, is named here, with the flag that tells whether the lights are on.
  // The lit tunnel is the next number, 382, so keep the two side by side when renumbering.
  return backButton("s20_back4", goBack_fnc3{.flag = "ihit_20", .scene = 381});
}
// Until sd_test_20 is set the tap leads to the screwed cover in 383, afterwards to the safe in
// 384. Both tunnel scenes use this row, so the panel stays reachable after the lights go on.
constexpr ObjectRow toPanel() {
  return {.name = "s20_goelec", .at = kPanelFar, .tap = GoToCo1_fnc{.flag = "sd_test_20", .a = 383, .b = 384}};
}
// Returns from either turned view, 375 or 376, to the straight wheel in 374. Turning it again
// picks the view afresh by wire_pos_20, so the hollow is empty once the wire has been taken.
constexpr ObjectRow turnBack() {
  return {.name = "s20_wheel2", .at = kSteering, .tap = GoToNo_fnc{.scene = 374, .sound = "Car"}};
}

// The level bars fill their tubes upwards; a tap anywhere on a tube fills its bar.
constexpr lvlBtn_fnc kBarStep{.start = 5, .steps = 4, .end = 137};
// Counts k from 1, so the tubes start at x 250, 420, 590 and 760. A tube runs from y 373 to 530,
// which leaves 10 above a full bar and 10 below its foot, so the whole height takes the tap even
// while the bar is low.
constexpr ObjectRow tube(std::string_view name, int k) {
  return {.name = name, .at = levelTube(k), .tap = kBarStep};
}
// A bar starts as a strip 5 high resting on y 520. Four steps from 5 to 137 make 33 each: 38, 71,
// 104, 137. It shares the tube's tap because it lies on top of the tube. The same start, steps and
// end appear in s20_enter1 and, as kBarStart and kBarFull, in the places; change them together or
// the check and the drawing part ways.
constexpr ObjectRow bar(std::string_view name, int k) {
  return {.name = name, .at = levelBar(k), .look = "level-bar", .tap = kBarStep};
}

// Shows the digit of wheel k, counted from 1, on the same rectangle the matching drum row takes
// its taps from.
constexpr ObjectRow digitWindow(std::string_view name, int k) {
  ObjectRow row = letterWindowRow(name, digitWheel(k));
  // The row comes from the letter wheels' helper, so its text is replaced to make the wheel begin
  // at a digit.
  row.text = "0";
  return row;
}

}  // namespace

// Progress lives in the flags, and a place that changes is often two scenes picked by one: 372 and
// 373 by the nut, 381 and 382 by the light, 385 and 386 by the wire. A _pos_ flag marks an item as
// taken, a _test_ flag as used. Rows, entries, clues, route and kWords refer to each other by
// plain strings and scene numbers, so a rename must reach them all. The codes are repeated as
// well: 4323 and 255 stand in the enter buttons, the clues and the words, and are drawn in the
// pictures.
const RoomTable kTable{
    .code = "20",
    .items = {{.name = "wrench", .slot = 1},
              {.name = "sd", .slot = 2},
              {.name = "rem", .slot = 3},
              {.name = "wire", .slot = 4},
              {.name = "key2", .slot = 5}},
    .flags = {"wrench_pos_20", "sd_pos_20", "rem_pos_20", "wire_pos_20", "key2_pos_20",
              "wrench_test_20", "rem_test_20", "sd_test_20", "wire_test_20", "key2_test_20",
              "ilvl_20", "icode_20", "ihit_20"},
    .scenes =
        {{.number = 367, .label = "T", .look = "room20-main",
          .objects =
              {{.name = "s20_msktunnel", .kind = ObjectKind::kPicture, .at = kTunnelFar, .look = "tunnel-lit-20", .hidden = true},
               {.name = "s20_mskdoor", .kind = ObjectKind::kPicture, .at = kDoorFar, .look = "door-open", .hidden = true},
               {.name = "s20_msknut", .kind = ObjectKind::kPicture, .at = kFrontWheelFar, .look = "wheel-bare-20", .hidden = true},
               barsSet(kBox1LockFar), codeSet(kBox2LockFar),
               lyingWrench(kWrenchFar),
               {.name = "s20_gobox1", .at = kBox1Way, .tap = GoToNo_fnc{.scene = 368}},
               {.name = "s20_gobox2", .at = kBox2Far, .tap = GoToNo_fnc{.scene = 377}},
               {.name = "s20_godoor", .at = kDoorFar, .tap = GoToNo_fnc{.scene = 387}},
               {.name = "s20_gotunnel", .at = kTunnelFar, .tap = GoToCo1_fnc{.flag = "ihit_20", .a = 381, .b = 382}},
               {.name = "s20_gocar", .at = kCarFar, .tap = GoToCo1_fnc{.flag = "wrench_test_20", .a = 372, .b = 373}}},
          .entry = {ShowIf{.flag = "ihit_20", .object = "s20_msktunnel"}, ShowIf{.flag = "key2_test_20", .object = "s20_mskdoor"}, ShowIf{.flag = "wrench_test_20", .object = "s20_msknut"}, kBarsSet, kCodeSet, kWrenchTaken, RoomEntry{}}},
         {.number = 368, .look = "room20-box1",
          .objects = {lyingWrench(), takeWrench(), back(), barsSet(kBoxLock),
                      {.name = "s20_1box", .at = kBox, .tap = openDC_fnc3{.f1 = "ilvl_20", .f2 = "rem_pos_20", .a = 371, .b = 369, .c = 370}}},
          .entry = {kWrenchTaken, kBarsSet}},
         {.number = 369, .look = "room20-box1-open",
          .objects = {lyingWrench(), takeWrench(), back(),
                      {.name = "s20_xbox", .at = kBoxLid, .tap = CloseDC_fnc{.scene = 368}},
                      {.name = "s20_getrem", .at = kInBox, .look = "rem", .tap = getItem_fnc{}}},
          .entry = {kWrenchTaken}},
         {.number = 370, .look = "room20-box1-open",
          .objects = {lyingWrench(), takeWrench(), back(),
                      {.name = "s20_xbox", .at = kBoxLid, .tap = CloseDC_fnc{.scene = 368}}},
          .entry = {kWrenchTaken}},
         {.number = 371, .look = "room20-level-lock",
          .objects = {backButton("s20_back2", goBack_fnc2{.scene = 368}),
                      tube("s20_tube1", 1), tube("s20_tube2", 2), tube("s20_tube3", 3), tube("s20_tube4", 4),
                      bar("s20_lvl1", 1), bar("s20_lvl2", 2), bar("s20_lvl3", 3), bar("s20_lvl4", 4),
                      {.name = "s20_enter1", .at = kLevelEnter, .look = "enter", .tap = checkLvl_fnc{.solution = "4323", .start = 5, .steps = 4, .end = 137, .sound = "Openbox", .scene = 369}}}},
         {.number = 372, .look = "room20-car",
          .objects = {back(), {.name = "s20_usewrench", .at = kCarNut, .tap = useItem_fncx{.sound = "Tick"}}}},
         {.number = 373, .look = "room20-car-nut-off",
          .objects = {back(), {.name = "s20_userem", .at = kCarDoor, .tap = useItem_fnc2{.sound = "Horn"}}}},
         {.number = 374, .look = "room20-car-inside",
          .objects = {back(), {.name = "s20_wheel", .at = kSteering, .tap = GoToCo1_fnc{.flag = "wire_pos_20", .a = 375, .b = 376, .sound = "Car"}}}},
         {.number = 375, .look = "room20-car-turned",
          .objects = {back(), turnBack(), {.name = "s20_getwire", .at = kWire, .look = "wire", .tap = getItem_fnc{}}}},
         {.number = 376, .look = "room20-car-turned",
          .objects = {back(), turnBack()}},
         {.number = 377, .look = "room20-box2",
          .objects = {lyingSd(), takeSd(), back(), codeSet(kBoxLock),
                      {.name = "s20_2box", .at = kBox, .tap = openDC_fnc3{.f1 = "icode_20", .f2 = "key2_pos_20", .a = 380, .b = 378, .c = 379}}},
          .entry = {kSdTaken, kCodeSet}},
         {.number = 378, .look = "room20-box2-open",
          .objects = {lyingSd(), takeSd(), back(),
                      {.name = "s20_cbox", .at = kBoxLid, .tap = CloseDC_fnc{.scene = 377}},
                      {.name = "s20_getkey2", .at = kInBox, .look = "key2", .tap = getItem_fnc{}}},
          .entry = {kSdTaken}},
         {.number = 379, .look = "room20-box2-open",
          .objects = {lyingSd(), takeSd(), back(),
                      {.name = "s20_cbox", .at = kBoxLid, .tap = CloseDC_fnc{.scene = 377}}},
          .entry = {kSdTaken}},
         {.number = 380, .look = "room20-digit-lock",
          .objects = {backButton("s20_back3", goBack_fnc2{.scene = 377}),
                      letterDrumRow("s20_lock1", digitWheel(1), LockBtn_fnc{}), letterDrumRow("s20_lock2", digitWheel(2), LockBtn_fnc{}), letterDrumRow("s20_lock3", digitWheel(3), LockBtn_fnc{}),
                      digitWindow("locktxt1_20", 1), digitWindow("locktxt2_20", 2), digitWindow("locktxt3_20", 3),
                      {.name = "s20_enter2", .at = kDigitEnter, .look = "enter", .tap = checkCode_fnc1{.scene = 378, .code = "255", .sound = "Openbox"}}}},
         {.number = 381, .look = "room20-tunnel",
          .objects = {panelOpen(), cable(kTunnelCable), back(), toPanel(),
                      {.name = "s20_swit", .at = kSwitch, .look = "switch-20", .hidden = true, .tap = activHit_fnc{.scene = 382, .sound = "Lock"}}},
          .entry = {kPanelOpen, kWired, ShowIf{.flag = "wire_test_20", .object = "s20_swit"}}},
         {.number = 382, .look = "room20-tunnel-lit",
          .objects = {panelOpen(), cable(kTunnelCable), back(), toPanel()},
          .entry = {kPanelOpen, kWired}},
         {.number = 383, .look = "room20-panel",
          .objects = {backToTunnel(), {.name = "s20_usesd", .at = kPanelScrew, .tap = useItem_fncx{.sound = "Tick"}}}},
         {.number = 384, .look = "room20-safe",
          .objects = {cable(kSafeCable), backToTunnel(), {.name = "s20_1safe", .at = kSafe, .tap = openDC_fnc1{.flag = "wire_test_20", .a = 385, .b = 386}}},
          .entry = {kWired}},
         {.number = 385, .look = "room20-safe-open",
          .objects = {backToTunnel(), {.name = "s20_usewire", .at = kSafeSocket, .tap = useItem_fnc{.sound = "Zip"}},
                      {.name = "s20_xsafe", .at = kSafeDoorOpen, .tap = CloseDC_fnc{.scene = 384}}}},
         {.number = 386, .look = "room20-safe-wired",
          .objects = {backToTunnel(), {.name = "s20_xsafe", .at = kSafeDoorOpen, .tap = CloseDC_fnc{.scene = 384}}}},
         {.number = 387, .look = "room20-door",
          .objects = {back(), {.name = "s20_opendoor", .at = kDoor, .look = "door-lock", .tap = openDoor_fnc1{}}}},
         {.number = 388, .look = "room20-door",
          .objects = {back(), {.name = "s20_endlevel", .at = kDoor, .look = "exit", .tap = endLevel_fnc{}}}}},
    .clues = {{.lock = "s20_enter1", .scene = 372, .reads = "4323"},
              {.lock = "s20_enter2", .scene = 382, .reads = "255"}},
    .route =
        {{.flags = {"wrench_pos_20"}, .nudge = "Something useful lies on the floor beside the left-hand box.", .tap = "s20_getwrench"},
         {.flags = {"wrench_test_20"}, .nudge = "The car's front wheel has a loose-looking nut.", .tap = "s20_usewrench", .item = "wrench"},
         {.flags = {"ilvl_20"}, .nudge = "The left-hand box fills four tubes. Have a look at the car's number plate.", .tap = "s20_enter1"},
         {.flags = {"rem_pos_20"}, .nudge = "The box is open. What is inside?", .tap = "s20_getrem"},
         {.flags = {"rem_test_20"}, .nudge = "The car stays locked. You hold something that opens cars from afar.", .tap = "s20_userem", .item = "rem"},
         {.flags = {"wire_pos_20"}, .nudge = "The car is open. Give its steering wheel a turn and see what drops out.", .tap = "s20_getwire"},
         {.flags = {"sd_pos_20"}, .nudge = "A tool lies on the floor beside the right-hand box.", .tap = "s20_getsd"},
         {.flags = {"sd_test_20"}, .nudge = "The panel in the tunnel is screwed shut.", .tap = "s20_usesd", .item = "sd"},
         {.flags = {"wire_test_20"}, .nudge = "Behind the panel stands a little safe with an empty socket in it.", .tap = "s20_usewire", .item = "wire"},
         {.flags = {"ihit_20"}, .nudge = "The tunnel has power now. Find a switch.", .tap = "s20_swit"},
         {.flags = {"icode_20"}, .nudge = "The right-hand box wants three digits. The lit tunnel shows something on its far wall.", .tap = "s20_enter2"},
         {.flags = {"key2_pos_20"}, .nudge = "The box is open. What is inside?", .tap = "s20_getkey2"},
         {.flags = {"key2_test_20"}, .nudge = "The exit door is locked, and you have its key now.", .tap = "s20_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s20_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room20() {
  // Built from the table on the first call and kept until the program ends, so later calls return
  // the same room and callers may hold the reference without owning it. The language makes this
  // first build happen once even if several threads call together. It reads kTable, so call it
  // only after the globals have been initialised, not from another global's initialiser.
  static const Room room = buildRoom(kTable);
  return room;
}
