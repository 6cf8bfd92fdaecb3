// Room 04, level 9. Pick the ball up off the floor. On the rack, the vase hides a key and the
// safe a bag; the basket holds a hint paper, and a closet sits behind the picture, locked with
// the key, with a knife inside. The knife cuts the ball open to a screwdriver; the hint paper's
// back gives the bag's four digits, and the bag holds a switch. The screwdriver opens the
// switch place beside the door, the switch goes into its box, and throwing it lets the door
// open.
#include "rooms/room04_places.h"
#include "rooms/room04_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

using namespace places04;

namespace {

// The switch place and the hint lying in the basket, drawn from their flags in every view of the
// back wall, with their rules.
constexpr ObjectRow plateMask(const Rect& at) {
  // Visible from the start, as hidden is not set; kPlateGone takes it away once sd_test_04 is set.
  // The name is the same in scenes 60, 77 and 78, so one rule serves all three, and only the place
  // differs: kSwitch itself in the main view, kDoorView(kSwitch) in the two door views.
  return {.name = "s04_mskplate", .kind = ObjectKind::kPicture, .at = at, .look = "switch-plate"};
}
// Each scene passes this the same rectangle as plateMask, so the box turns up exactly where the
// plate was. With two different places the switch place would jump when the flag is set.
constexpr ObjectRow boxMask(const Rect& at) {
  // Starts hidden, the opposite of the plate. Without this, plate and box would both be listed as
  // visible until sd_test_04 is set. A scene that lists this row also needs kBoxShown in its
  // .entry, since that rule is what reveals it.
  return {.name = "s04_mskbox", .kind = ObjectKind::kPicture, .at = at, .look = "switch-box", .hidden = true};
}
// The place is not zoomed from the main view: scene 60 passes kHintInBasket, while 77 and 78 pass
// kHintNear, and both rectangles are set by hand. Each must lie within its view's s04_gobasket
// hotspot for a tap on the paper to lead to the basket. In scene 60 the paper spans x 962 to 1052
// and y 574 to 610, inside the hotspot's 890 to 1130 and 560 to 710.
constexpr ObjectRow hintMask(const Rect& at) {
  // The row has no tap of its own, so the paper cannot be taken from these views; that is the work
  // of s04_gethint in scene 66.
  return {.name = "s04_mskhint", .kind = ObjectKind::kPicture, .at = at, .look = "hint"};
}
// The rule finds its picture by name, so .object must match the name in plateMask letter for
// letter. It stands in the .entry of each scene that lists the plate; a further view of this wall
// would need both the row and the rule.
constexpr HideIf kPlateGone{.flag = "sd_test_04", .object = "s04_mskplate"};
// Tests the same flag as kPlateGone, which makes the two a clean swap: plate alone before
// sd_test_04 is set, box alone after. A different flag on one of them would at times leave both on
// the wall, or neither.
constexpr ShowIf kBoxShown{.flag = "sd_test_04", .object = "s04_mskbox"};
// The s04_gobasket hotspots test this flag too, so the far picture and the near view agree: while
// it is unset the paper is drawn and the basket opens on scene 66; afterwards the paper is gone
// and the basket opens on 67.
constexpr HideIf kHintTaken{.flag = "hint_pos_04", .object = "s04_mskhint"};

// The ways on that the door view offers as the main view does.
constexpr ObjectRow toRack() {
  // Takes kRackEdge, x 0 to 215, because the door view shows just the near edge of the rack; the
  // main view's row of the same name covers x 20 to 230. It leads to scene 61, where vase and safe
  // are both shut, so nothing left open on an earlier visit is still open on the next.
  return {.name = "s04_gorack", .at = kRackEdge, .tap = GoToNo_fnc{.scene = 61}};
}
// Scenes 77 and 78 both call this, so the basket is reached in the same way whether the door is
// shut or open.
constexpr ObjectRow toBasket() {
  // The hotspot is larger than kBasketNear, which starts at y 590: it begins at y 560 so that it
  // also takes in the paper above, kHintNear at y 568. Scene 66 has the paper to take and 67 has
  // only the way back, so a is the view for an unset flag and b for a set one. Swapped, they would
  // offer the paper again after it was taken.
  return {.name = "s04_gobasket", .at = {930, 560, 220, 150}, .tap = GoToCo1_fnc{.flag = "hint_pos_04", .a = 66, .b = 67}};
}
// Uses the very rectangle the plate and box are drawn in. The main view's row instead leaves a
// margin of 20 on each side of kSwitch: x is 710 - 20 = 690 and the width is 70 + 2 * 20 = 110.
constexpr ObjectRow toSwitch() {
  // Scene 72 shows the plate still screwed on, 73 the box behind it. The way back from either is
  // fixed to scene 77, even for a player who came from 78; once ihit_04 is set, a tap on the door
  // in 77 leads on to 78 again.
  return {.name = "s04_goswitch", .at = kDoorView(kSwitch), .tap = GoToCo1_fnc{.flag = "sd_test_04", .a = 72, .b = 73}};
}

}  // namespace

// Rows refer to one another by scene number and name, so renaming or renumbering one means
// following it through taps, rules, clues and route. What a container holds is told by a choice of
// scene: 62 has the key, 63 does not. No scene has vase and safe both open, so opening one shuts
// the other. The door tests ihit_04 twice, staying on 77 while it is unset and going to 78 after.
// The digits 4753 stand in s04_enter2 and in .clues and must agree. Cutting the ball has no flag,
// so its route step names ball2 and sd as held.
const RoomTable kTable{
    .code = "04",
    .items = {{.name = "ball", .slot = 1, .closeUp = true},
              {.name = "ball2", .slot = 1, .closeUp = true},
              {.name = "sd", .slot = 1},
              {.name = "key1", .slot = 2},
              {.name = "bag", .slot = 3, .closeUp = true, .after = {.flag = "icode_04", .look = "bag-open-item"}},
              {.name = "hint", .slot = 4, .closeUp = true},
              {.name = "knife", .slot = 5},
              {.name = "switch", .slot = 6}},
    .flags = {"ball_pos_04", "key1_pos_04", "bag_pos_04", "hint_pos_04", "knife_pos_04",
              "key1_test_04", "sd_test_04", "switch_test_04", "icode_04", "ihit_04"},
    .scenes =
        {{.number = 60, .label = "D", .look = "room04-main",
          .objects =
              {{.name = "s04_mskball", .kind = ObjectKind::kPicture, .at = {360, 610, 96, 96}, .look = "ball"},
               plateMask(kSwitch), boxMask(kSwitch), hintMask(kHintInBasket),
               {.name = "s04_getball", .at = {350, 600, 116, 116}, .tap = getItem_fnc4{}},
               {.name = "s04_gorack", .at = {20, 230, 210, 440}, .tap = GoToNo_fnc{.scene = 61}},
               {.name = "s04_gopic", .at = {280, 195, 180, 145}, .tap = GoToNo_fnc{.scene = 68}},
               {.name = "s04_gobasket", .at = {890, 560, 240, 150}, .tap = GoToCo1_fnc{.flag = "hint_pos_04", .a = 66, .b = 67}},
               {.name = "s04_goswitch", .at = {690, 315, 110, 124}, .tap = GoToCo1_fnc{.flag = "sd_test_04", .a = 72, .b = 73}},
               {.name = "s04_godoor", .at = {480, 220, 200, 370}, .tap = GoToNo_fnc{.scene = 77}}},
          .entry = {HideIf{.flag = "ball_pos_04", .object = "s04_mskball"}, kPlateGone, kBoxShown, kHintTaken, RoomEntry{}}},
         {.number = 61, .look = "room04-rack",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_ovase", .at = kVase, .tap = GoToCo1_fnc{.flag = "key1_pos_04", .a = 62, .b = 63, .sound = "Openbox"}},
                      {.name = "s04_1safe", .at = kSafe, .tap = openDC_fnc1{.flag = "bag_pos_04", .a = 64, .b = 65}}}},
         {.number = 62, .look = "room04-rack-vase-key",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_1safe", .at = kSafe, .tap = openDC_fnc1{.flag = "bag_pos_04", .a = 64, .b = 65}},
                      {.name = "s04_xvase", .at = kVase, .tap = GoToNo_fnc{.scene = 61, .sound = "Closebox"}},
                      {.name = "s04_getkey1", .at = kKey, .look = "key1", .tap = getItem_fnc{}}}},
         {.number = 63, .look = "room04-rack-vase",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_1safe", .at = kSafe, .tap = openDC_fnc1{.flag = "bag_pos_04", .a = 64, .b = 65}},
                      {.name = "s04_xvase", .at = kVase, .tap = GoToNo_fnc{.scene = 61, .sound = "Closebox"}}}},
         {.number = 64, .look = "room04-rack-safe-bag",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_ovase", .at = kVase, .tap = GoToCo1_fnc{.flag = "key1_pos_04", .a = 62, .b = 63, .sound = "Openbox"}},
                      {.name = "s04_xsafe", .at = kSafeDoor, .tap = CloseDC_fnc{.scene = 61}},
                      {.name = "s04_getbag", .at = kBagInSafe, .look = "bag", .tap = getItem_fnc{}}}},
         {.number = 65, .look = "room04-rack-safe",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_ovase", .at = kVase, .tap = GoToCo1_fnc{.flag = "key1_pos_04", .a = 62, .b = 63, .sound = "Openbox"}},
                      {.name = "s04_xsafe", .at = kSafeDoor, .tap = CloseDC_fnc{.scene = 61}}}},
         {.number = 66, .look = "room04-basket-hint",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_gethint", .at = {480, 370, 200, 130}, .look = "hint", .tap = getItem_fnc{}}}},
         {.number = 67, .look = "room04-basket",
          .objects = {backButton("s04_back1", goBack_fnc{})}},
         {.number = 68, .look = "room04-picture",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_opic", .at = kPictureView(kWallPicture), .tap = GoToNo_fnc{.scene = 69, .sound = "Move1"}}}},
         {.number = 69, .look = "room04-closet",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_1closet", .at = kCloset, .tap = openDC_fnc2{.flag = "knife_pos_04", .a = 70, .b = 71}}}},
         {.number = 70, .look = "room04-closet-knife",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_xcloset", .at = kClosetDoor, .tap = CloseDC_fnc{.scene = 69}},
                      {.name = "s04_getknife", .at = {480, 300, 200, 90}, .look = "knife", .tap = getItem_fnc{}}}},
         {.number = 71, .look = "room04-closet-open",
          .objects = {backButton("s04_back1", goBack_fnc{}),
                      {.name = "s04_xcloset", .at = kClosetDoor, .tap = CloseDC_fnc{.scene = 69}}}},
         {.number = 72, .look = "room04-switch-screwed",
          .objects = {backButton("s04_back2", goBack_fnc2{.scene = 77}),
                      {.name = "s04_usesd", .at = kBox, .tap = useItem_fnc{.sound = "Tick"}}}},
         {.number = 73, .look = "room04-switch-box",
          .objects = {backButton("s04_back2", goBack_fnc2{.scene = 77}),
                      {.name = "s04_1box", .at = kBox, .tap = GoToCo2_fnc{.f1 = "switch_test_04", .f2 = "ihit_04", .a = 74, .b = 75, .c = 76, .sound = "Openbox"}}}},
         {.number = 74, .look = "room04-switch-empty",
          .objects = {backButton("s04_back2", goBack_fnc2{.scene = 77}),
                      {.name = "s04_xbox", .at = kBoxDoor, .tap = CloseDC_fnc{.scene = 73}},
                      {.name = "s04_useswitch", .at = kSocket, .tap = useItem_fnc{.sound = "Click"}}}},
         {.number = 75, .look = "room04-switch-fitted",
          .objects = {backButton("s04_back2", goBack_fnc2{.scene = 77}),
                      {.name = "s04_xbox", .at = kBoxDoor, .tap = CloseDC_fnc{.scene = 73}},
                      {.name = "s04_act", .at = kSocket, .tap = activHit_fnc{.scene = 76, .sound = "Lock"}}}},
         {.number = 76, .look = "room04-switch-thrown",
          .objects = {backButton("s04_back2", goBack_fnc2{.scene = 77}),
                      {.name = "s04_xbox", .at = kBoxDoor, .tap = CloseDC_fnc{.scene = 73}}}},
         {.number = 77, .look = "room04-door",
          .objects = {plateMask(kDoorView(kSwitch)), boxMask(kDoorView(kSwitch)), hintMask(kHintNear),
                      backButton("s04_back1", goBack_fnc{}), toRack(), toBasket(), toSwitch(),
                      {.name = "s04_1door", .at = kDoorView(kDoor), .look = "door-closed", .tap = openDC_fnc3{.f1 = "ihit_04", .f2 = "ihit_04", .a = 77, .b = 78, .c = 78}}},
          .entry = {kPlateGone, kBoxShown, kHintTaken}},
         {.number = 78, .look = "room04-door",
          .objects = {plateMask(kDoorView(kSwitch)), boxMask(kDoorView(kSwitch)), hintMask(kHintNear),
                      backButton("s04_back1", goBack_fnc{}), toRack(), toBasket(), toSwitch(),
                      {.name = "s04_endlevel", .at = kDoorView(kDoor), .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kPlateGone, kBoxShown, kHintTaken}}},
    .closeUps =
        {{.number = 16, .label = "ball_04", .look = "ball-whole",
          .objects = {{.name = "s04_useknife", .at = {400, 160, 440, 400}, .tap = CloseUpUse{.fnc = "f04_useknife", .needs = "knife", .sounds = {"Whip"}, .hide = {"knife", "ball"}, .show = {"ball2"}}}}},
         {.number = 17, .label = "ball2_04", .look = "ball-cut",
          .objects = {{.name = "s04_getsd", .at = {450, 300, 340, 120}, .look = "sd", .tap = CloseUpTake{.fnc = "f04_getsd", .examined = "ball2"}}}},
         {.number = 18, .label = "bag_04", .look = "bag-closed",
          .objects = {{.name = "s04_obag", .at = {400, 160, 440, 400}, .tap = f04_obag{.solved = "icode_04"}}}},
         {.number = 19, .look = "bag-open",
          .objects = {{.name = "s04_xbag", .at = {400, 150, 440, 130}, .tap = f03_xbag},
                      {.name = "s04_getswitch", .at = kSwitchInBag, .look = "switch", .tap = CloseUpTake{.fnc = "f04_getswitch", .examined = "bag"}}}},
         {.number = 20, .look = "bag-lock",
          .objects = {{.name = "locktxt1_04", .kind = ObjectKind::kText, .at = wheel(1), .look = "bag-wheel", .text = "0"},
                      {.name = "locktxt2_04", .kind = ObjectKind::kText, .at = wheel(2), .look = "bag-wheel", .text = "0"},
                      {.name = "locktxt3_04", .kind = ObjectKind::kText, .at = wheel(3), .look = "bag-wheel", .text = "0"},
                      {.name = "locktxt4_04", .kind = ObjectKind::kText, .at = wheel(4), .look = "bag-wheel", .text = "0"},
                      {.name = "s04_lock1", .at = wheel(1), .tap = LockBtn_fnc04{}},
                      {.name = "s04_lock2", .at = wheel(2), .tap = LockBtn_fnc04{}},
                      {.name = "s04_lock3", .at = wheel(3), .tap = LockBtn_fnc04{}},
                      {.name = "s04_lock4", .at = wheel(4), .tap = LockBtn_fnc04{}},
                      {.name = "s04_enter2", .at = {480, 496, 200, 88}, .look = "button", .text = "Open", .tap = checkCode_fnc04{.code = "4753", .sound = "Openbox", .hide = "hint"}}}},
         {.number = 21, .label = "hint_04", .look = "hint-front",
          .objects = {{.name = "s04_ohint", .at = kHintPaper, .tap = f04_ohint}}},
         {.number = 22, .look = "hint-back",
          .objects = {{.name = "s04_xhint", .at = kHintPaper, .tap = f04_xhint}}}},
    .clues = {{.lock = "s04_enter2", .closeUp = 22, .reads = "4753"}},
    .route =
        {{.flags = {"ball_pos_04"}, .nudge = "Something round lies on the floor, in plain sight.", .tap = "s04_getball"},
         {.flags = {"key1_pos_04"}, .nudge = "The rack on the left holds a vase. Vases can hold more than flowers.", .tap = "s04_getkey1"},
         {.flags = {"bag_pos_04"}, .nudge = "The rack has a safe, and it is not locked.", .tap = "s04_getbag"},
         {.flags = {"hint_pos_04"}, .nudge = "Have a look in the basket.", .tap = "s04_gethint"},
         {.flags = {"key1_test_04"}, .nudge = "A key is for a lock. Not everything on these walls is only there to be looked at.", .tap = "s04_1closet", .item = "key1"},
         {.flags = {"knife_pos_04"}, .nudge = "The closet is open. What is inside?", .tap = "s04_getknife"},
         {.flags = {"sd_test_04"}, .held = {"ball2", "sd"}, .nudge = "Look at the ball closely. Something sharp could open it.", .tap = "s04_useknife", .item = "knife"},
         {.flags = {"sd_test_04"}, .held = {"sd"}, .nudge = "The ball is cut open. Look inside it.", .tap = "s04_getsd"},
         {.flags = {"icode_04"}, .nudge = "The bag has a lock of four digits. The paper from the basket has two sides.", .tap = "s04_enter2"},
         {.flags = {"switch_test_04"}, .held = {"switch"}, .nudge = "The bag is open. What is inside?", .tap = "s04_getswitch"},
         {.flags = {"sd_test_04"}, .nudge = "Something beside the door is fastened shut. Look at what you carry.", .tap = "s04_usesd", .item = "sd"},
         {.flags = {"switch_test_04"}, .nudge = "The box behind the plate has an empty socket. Something you carry fits it.", .tap = "s04_useswitch", .item = "switch"},
         {.flags = {"ihit_04"}, .nudge = "The switch is in its place. Switches are for throwing.", .tap = "s04_act"},
         {.nudge = "The door is open. Out you go!", .tap = "s04_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room04() {
  // Built from kTable on the first call and kept; later calls skip the building. The language lets
  // one thread do this while others wait, and if buildRoom threw, the next call would try again.
  // Call it after static initialisation has finished: another file's initialiser might run before
  // kTable is ready.
  static const Room room = buildRoom(kTable);
  // Every call hands out the same object, which lives until the program ends, so callers may keep
  // the reference and must not delete it.
  return room;
}
