// Room 18, a toy workshop. The bottle on the rack, poured into the cup from the open safe,
// floats key1 up; key1 opens the dresser's upper drawer on a toy copter whose four rotors show
// the lower drawer's dials. The lower drawer keeps a laser, which switched on breaks the robot
// from the rack's drawer (its two arrow keys pressed as the card beside the rack shows) and
// frees the door key.
#include "rooms/room18_places.h"
#include "rooms/room18_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places18;

// The bottle on the rack's top shelf, seen from every view of the rack until it is taken.
constexpr ObjectRow bottleOnRack(const Rect& at) {
  // Unlike the solved locks, this picture starts visible and is taken away by a rule. It receives
  // a finished rectangle and not a view, because the near and the far bottle have places of their
  // own: kBottleNear in the rack's scenes, kBottleFar in the main view, and kBottleFar moved by
  // kAtDoor at the door.
  return {.name = "s18_mskbottle", .kind = ObjectKind::kPicture, .at = at, .look = "bottle"};
}
// Belongs in the entry of each scene that lists bottleOnRack; left out of one, the bottle would
// still be drawn there after the player had taken it.
constexpr HideIf kBottleTaken{.flag = "bottle_pos_18", .object = "s18_mskbottle"};

// The exit standing open once its key has turned, as each view of the far wall sees it.
constexpr ObjectRow doorOpen(WallView v) {
  // kDoor is given in far wall coordinates, so one rectangle serves both the main view and the
  // door's view, each moving it with its own WallView. The picture is hidden until kDoorUnlocked
  // shows it.
  return {.name = "s18_mskdoor", .kind = ObjectKind::kPicture, .at = v(kDoor), .look = "door-open", .hidden = true};
}
// The main view's tap on the door leads to 343 whether or not the key has turned. The rule is
// therefore needed in 343 as well as in 329, so that a player who unlocked the door and walked
// away finds it open on coming back.
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_18", .object = "s18_mskdoor"};

// Drawer 3's dials, once solved, stay where they were set whenever the drawer is shut.
constexpr ObjectRow dialsSet(const Rect& at) {
  // Listed in the main view, the shut dresser and the two door scenes. The scenes with a dresser
  // drawer pulled out leave it away. It takes a rectangle since the strip has one place on the
  // near dresser and another on the far wall.
  return {.name = "s18_mskdials", .kind = ObjectKind::kPicture, .at = at, .look = "dials-set-18", .hidden = true};
}
// iang_18 is also the first flag that drawer 3's tap tests, so the dials show as solved exactly
// when that tap no longer leads to the dial screen, 342.
constexpr ShowIf kDialsSet{.flag = "iang_18", .object = "s18_mskdials"};

// For the scenes below the main view other than the two lock screens. Those name their target
// through goBack_fnc2: 330 from the arrow keys, 337 from the dials.
constexpr ObjectRow back() {
  return backButton("s18_back1", goBack_fnc{});
}
// The dresser can be reached from the main view and from beside the door, since both door scenes
// show it too. kGoDresser is a far wall rectangle, and the view passed in moves the tap area to
// where that scene draws the dresser.
constexpr ObjectRow toDresser(WallView v) {
  return {.name = "s18_godresser", .at = v(kGoDresser), .tap = GoToNo_fnc{.scene = 337}};
}

// The rack near, in each of its three looks.
constexpr ObjectRow getBottle() {
  // Only the tap area; the drawing is the separate s18_mskbottle on the same rectangle. The bottle
  // has no twin scene without it, as the robot has in 332, because it can be taken with the rack's
  // drawer shut, open and full, or open and empty. The row's name is the only thing in it that
  // says which item is meant.
  return {.name = "s18_getbottle", .at = kBottleNear, .tap = getItem_fnc4{}};
}
constexpr ObjectRow closeRackDrawer() {
  // Both open looks, 331 with the robot and 332 without, close to 330, where the next tap on the
  // drawer chooses again by iarr_18 and robot_pos_18.
  return {.name = "s18_xdrwr", .at = kRackDrawerOpen, .tap = CloseDC_fnc{.scene = 330}};
}

constexpr ObjectRow closeSafe() {
  // The tap area is the door swung aside and not the safe's front, which leaves the cup inside
  // free to be tapped in 335. Closing leads to 334; as the safe has no lock, opening it again
  // tests cup_pos_18 alone.
  return {.name = "s18_xsafe", .at = kSafeDoorSwung, .tap = CloseDC_fnc{.scene = 334}};
}

// The dresser: drawer 2 stays free while drawer 3 is out below it, not the other way round.
constexpr ObjectRow drawer2() {
  // The route gives key1 as the item for this drawer and key1_test_18 as the flag it earns; the
  // row holds only the choice of contents, 338 with the copter or 339 without. Tapped while drawer
  // 3 is out, it leads to a scene that shows drawer 2 alone open.
  return {.name = "s18_2drwr", .at = dresserDrawer(2), .tap = openDC_fnc2{.flag = "copter_pos_18", .a = 338, .b = 339}};
}
// k is the drawer's number, 2 or 3, the same one dresserDrawer and inDresser take. A scene must
// use one number for the front and for the item inside.
constexpr ObjectRow closeDresser(int k) {
  // Both drawers close to 337, the one scene where drawer 3 can be tapped open.
  return {.name = "s18_cdrwr", .at = dresserPulled(k), .tap = CloseDC_fnc{.scene = 337}};
}

constexpr ObjectRow arrowKey(std::string_view name, int k, std::string_view look) {
  // The places18 prefix is needed because this function hides the rectangle helper of the same
  // name. The tap carries no number of its own, so the digit ending the row's name has to agree
  // with k. In the solution 1, 1, 2, 2 the first key is up and the second down: up twice, then
  // down twice. Scene 333 empties the list x_18 on entry, so presses left from an earlier visit do
  // not count.
  return {.name = name, .at = places18::arrowKey(k), .look = look, .tap = arrBtn_fnc1{}};
}
constexpr ObjectRow dialKnob(std::string_view name, int k) {
  // Steps of 45 degrees give eight positions in a full turn. A solution for s18_enter2 must be
  // made of multiples of 45, or no number of taps would reach it. The present one, 90, 0, 45, 135,
  // is two, no, one and three steps away from zero, dial by dial.
  return {.name = name, .at = dial(k), .look = "dial", .tap = angBtn_fnc2{.step = 45}};
}

}  // namespace

// Slot 6 carries robot, robot2 and key2 in turn, so the laser turns one into the next without
// needing more room. Close-ups 109 and 111 have no label: they are what 108 and 110 change into at
// a tap. The clue texts repeat the solutions of s18_enter1 and s18_enter2 and must change with
// them. In the route, held names the items a step leads to, such as cup2 and key1 for filling the
// cup, where no flag marks the progress yet. kTable is const at namespace scope and so private to
// this file, which lets each room use the same name.
const RoomTable kTable{
    .code = "18",
    .items = {{.name = "bottle", .slot = 1},
              {.name = "cup", .slot = 2, .closeUp = true},
              {.name = "cup2", .slot = 2, .closeUp = true},
              {.name = "key1", .slot = 3},
              {.name = "copter", .slot = 4, .closeUp = true},
              {.name = "laser", .slot = 5, .closeUp = true},
              {.name = "laser2", .slot = 5},
              {.name = "robot", .slot = 6, .closeUp = true},
              {.name = "robot2", .slot = 6, .closeUp = true},
              {.name = "key2", .slot = 6}},
    .flags = {"bottle_pos_18", "cup_pos_18", "copter_pos_18", "laser_pos_18", "robot_pos_18", "key1_test_18", "key2_test_18", "iarr_18", "iang_18"},
    .scenes =
        {{.number = 329, .label = "R", .look = "room18-main",
          .objects =
              {bottleOnRack(kBottleFar), dialsSet(kDialStripFar), doorOpen(kMainView),
               {.name = "s18_gorack", .at = kGoRack, .tap = GoToNo_fnc{.scene = 330}},
               toDresser(kMainView),
               {.name = "s18_gobox", .at = kGoSafe, .tap = GoToNo_fnc{.scene = 334}},
               {.name = "s18_godoor", .at = kMainView(kDoor), .tap = GoToNo_fnc{.scene = 343}}},
          .entry = {kBottleTaken, kDialsSet, kDoorUnlocked, RoomEntry{}}},
         {.number = 330, .look = "room18-rack",
          .objects = {bottleOnRack(kBottleNear), getBottle(), back(),
                      {.name = "s18_1drwr", .at = kRackDrawerNear, .tap = openDC_fnc3{.f1 = "iarr_18", .f2 = "robot_pos_18", .a = 333, .b = 331, .c = 332}}},
          .entry = {kBottleTaken}},
         {.number = 331, .look = "room18-rack-open",
          .objects = {bottleOnRack(kBottleNear), getBottle(), back(), closeRackDrawer(),
                      {.name = "s18_getrobot", .at = kRobotInDrawer, .look = "robot", .tap = getItem_fnc{}}},
          .entry = {kBottleTaken}},
         {.number = 332, .look = "room18-rack-open",
          .objects = {bottleOnRack(kBottleNear), getBottle(), back(), closeRackDrawer()},
          .entry = {kBottleTaken}},
         {.number = 333, .look = "room18-arrows",
          .objects = {backButton("s18_back2", goBack_fnc2{.scene = 330}),
                      {.name = "arrtxt_18", .kind = ObjectKind::kText, .at = kArrowScreen, .look = "arrow-screen"},
                      arrowKey("s18_arr1", 1, "arrow-up"), arrowKey("s18_arr2", 2, "arrow-down"),
                      {.name = "s18_enter1", .at = kArrowEnter, .look = "enter", .tap = checkArr_fnc1{.solution = {1, 1, 2, 2}, .sound = "Opendrwr", .scene = 331}}},
          .entry = {EmptyList{.name = "x_18"}}},
         {.number = 334, .look = "room18-safe",
          .objects = {back(),
                      {.name = "s18_1safe", .at = kSafe, .tap = openDC_fnc1{.flag = "cup_pos_18", .a = 335, .b = 336}}}},
         {.number = 335, .look = "room18-safe-open",
          .objects = {back(), closeSafe(),
                      {.name = "s18_getcup", .at = kCupInSafe, .look = "cup", .tap = getItem_fnc{}}}},
         {.number = 336, .look = "room18-safe-open",
          .objects = {back(), closeSafe()}},
         {.number = 337, .look = "room18-dresser",
          .objects = {dialsSet(kDialStrip), back(), drawer2(),
                      {.name = "s18_3drwr", .at = dresserDrawer(3), .tap = openDC_fnc3{.f1 = "iang_18", .f2 = "laser_pos_18", .a = 342, .b = 340, .c = 341}}},
          .entry = {kDialsSet}},
         {.number = 338, .look = "room18-dresser-open2",
          .objects = {back(), closeDresser(2),
                      {.name = "s18_getcopter", .at = inDresser(2), .look = "copter", .tap = getItem_fnc{}}}},
         {.number = 339, .look = "room18-dresser-open2",
          .objects = {back(), closeDresser(2)}},
         {.number = 340, .look = "room18-dresser-open3",
          .objects = {back(), drawer2(), closeDresser(3),
                      {.name = "s18_getlaser", .at = inDresser(3), .look = "laser", .tap = getItem_fnc{}}}},
         {.number = 341, .look = "room18-dresser-open3",
          .objects = {back(), drawer2(), closeDresser(3)}},
         {.number = 342, .look = "room18-dials",
          .objects = {backButton("s18_back3", goBack_fnc2{.scene = 337}),
                      dialKnob("s18_ang1", 1), dialKnob("s18_ang2", 2), dialKnob("s18_ang3", 3), dialKnob("s18_ang4", 4),
                      {.name = "s18_enter2", .at = kDialEnter, .look = "enter", .tap = checkAng_fnc2{.solution = {90, 0, 45, 135}, .sound = "Opendrwr", .hide = "copter", .scene = 340}}}},
         {.number = 343, .look = "room18-door",
          .objects = {bottleOnRack(kAtDoor(kBottleFar)), dialsSet(kAtDoor(kDialStripFar)), back(), toDresser(kAtDoor),
                      {.name = "s18_opendoor", .at = kDoorNear, .look = "door-lock", .tap = openDoor_fnc1{}}, doorOpen(kAtDoor)},
          .entry = {kBottleTaken, kDialsSet, kDoorUnlocked}},
         {.number = 344, .look = "room18-door",
          .objects = {bottleOnRack(kAtDoor(kBottleFar)), dialsSet(kAtDoor(kDialStripFar)), back(), toDresser(kAtDoor),
                      {.name = "s18_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kBottleTaken, kDialsSet}}},
    .closeUps =
        {{.number = 107, .label = "cup_18", .look = "cup-empty-18",
          .objects = {{.name = "s18_usebottle", .at = kCard, .tap = CloseUpUse{.fnc = "f18_usebottle", .needs = "bottle", .sounds = {"Water1"}, .hide = {"bottle", "cup"}, .show = {"cup2"}}}}},
         {.number = 108, .label = "cup2_18", .look = "cup-filled-18",
          .objects = {{.name = "s18_ocup", .at = kCard, .tap = f13_obulb}}},
         {.number = 109, .look = "cup-key-18",
          .objects = {{.name = "s18_getkey1", .at = kCard, .tap = CloseUpTake{.fnc = "f18_getkey1", .examined = "cup2"}}}},
         {.number = 110, .label = "laser_18", .look = "laser-off-18",
          .objects = {{.name = "s18_olaser", .at = kWideCard, .tap = CloseUpChange{.fnc = "f18_olaser", .sound = "Lap1", .examined = "laser", .becomes = "laser2"}}}},
         {.number = 111, .look = "laser-on-18"},
         {.number = 112, .label = "robot_18", .look = "robot-whole-18",
          .objects = {{.name = "s18_uselaser2", .at = kCard, .tap = CloseUpUse{.fnc = "f18_uselaser2", .needs = "laser2", .sounds = {"Lap1", "Crash"}, .hide = {"laser2", "robot"}, .show = {"robot2"}}}}},
         {.number = 113, .label = "robot2_18", .look = "robot-broken-18",
          .objects = {{.name = "s18_getkey2", .at = kCard, .tap = CloseUpTake{.fnc = "f18_getkey2", .examined = "robot2"}}}},
         {.number = 114, .label = "copter_18", .look = "copter-rotors-18"}},
    .clues = {{.lock = "s18_enter1", .scene = 330, .reads = "1,1,2,2"},
              {.lock = "s18_enter2", .closeUp = 114, .reads = "90,0,45,135"}},
    .route =
        {{.flags = {"bottle_pos_18"}, .nudge = "Something to drink stands on the rack's top shelf.", .tap = "s18_getbottle"},
         {.flags = {"cup_pos_18"}, .nudge = "The safe in the corner is not even locked.", .tap = "s18_getcup"},
         {.flags = {"key1_test_18"}, .held = {"cup2", "key1"}, .nudge = "The cup from the safe is empty. What could you fill it with?", .tap = "s18_usebottle", .item = "bottle"},
         {.flags = {"key1_test_18"}, .held = {"key1"}, .nudge = "Something has floated up in the cup. Look at it closely.", .tap = "s18_getkey1"},
         {.flags = {"key1_test_18"}, .nudge = "The dresser's upper drawer has a keyhole, and you carry a key.", .tap = "s18_2drwr", .item = "key1"},
         {.flags = {"copter_pos_18"}, .nudge = "The upper drawer is open. What is inside?", .tap = "s18_getcopter"},
         {.flags = {"iang_18"}, .nudge = "The lower drawer has four dials. Look closely at the toy copter's rotors.", .tap = "s18_enter2"},
         {.flags = {"laser_pos_18"}, .nudge = "The lower drawer is open. What is inside?", .tap = "s18_getlaser"},
         {.flags = {"key2_test_18"}, .held = {"laser2", "robot2", "key2"}, .nudge = "Look at the laser closely. Is it on?", .tap = "s18_olaser"},
         {.flags = {"iarr_18"}, .nudge = "The rack's drawer has two arrow keys. A card is pinned beside the rack.", .tap = "s18_enter1"},
         {.flags = {"robot_pos_18"}, .nudge = "The rack's drawer is open. What is inside?", .tap = "s18_getrobot"},
         {.flags = {"key2_test_18"}, .held = {"robot2", "key2"}, .nudge = "The toy robot is tough, but your laser is on.", .tap = "s18_uselaser2", .item = "laser2"},
         {.flags = {"key2_test_18"}, .held = {"key2"}, .nudge = "The broken robot has something inside. Look at it closely.", .tap = "s18_getkey2"},
         {.flags = {"key2_test_18"}, .nudge = "The exit door is locked, and you have its key now.", .tap = "s18_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s18_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room18() {
  // The room is built when first asked for and the same object is returned from then on, so a
  // later call costs no second build. kTable is read only during that first call, which must come
  // after this file's globals have been initialised.
  static const Room room = buildRoom(kTable);
  return room;
}
