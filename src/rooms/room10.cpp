// Room 10, level 8: a tiled washroom in sea-green, with a low chest, a wall closet beside a
// towel rack, and the exit door. Take the towel, the soap and the brush off the rack, and the
// bear and the perfume out of the chest's free drawer. The perfume on the towel brings out
// three lamps, lit as the closet's lamps must be lit; the closet holds a lighter. Scrub the soap
// with the brush and melt it with the lighter: the key inside opens the chest's other drawer on
// a mobile. Switched on and laid in the opened bear, the mobile wakes to show four digits, which
// open the door.
#include "rooms/room10_places.h"
#include "rooms/room10_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places10;

// The three things lying on the rack, each until it is taken, and their pick-ups: the view
// stays as it is.
constexpr ObjectRow onRack(std::string_view mask, const Rect& at, std::string_view item) {
  return {.name = mask, .kind = ObjectKind::kPicture, .at = at, .look = item};
}
constexpr HideIf kTowelTaken{.flag = "towel_pos_10", .object = "s10_msktowel"};
constexpr HideIf kSoapTaken{.flag = "soap_pos_10", .object = "s10_msksoap"};
constexpr HideIf kBrushTaken{.flag = "brush_pos_10", .object = "s10_mskbrush"};
constexpr ObjectRow takeFromRack(std::string_view name, const Rect& at) {
  return {.name = name, .at = at, .tap = getItem_fnc4{}};
}

// The closet's lamps, once set, stay lit as they were set, in every view that shows them.
constexpr ObjectRow lampsSet(const Rect& at) {
  return {.name = "s10_msklamps", .kind = ObjectKind::kPicture, .at = at, .look = "lamps-set", .hidden = true};
}
constexpr ShowIf kLampsSet{.flag = "idrk_10", .object = "s10_msklamps"};

// The door, once its digits are found, stands ajar in every view that shows it shut.
constexpr ObjectRow doorAjar(const Rect& at) {
  return {.name = "s10_mskdoor", .kind = ObjectKind::kPicture, .at = at, .look = "door-ajar", .hidden = true};
}
constexpr ShowIf kDoorUnlocked{.flag = "icode_10", .object = "s10_mskdoor"};

// The rack's three views share the rack and the way back; they differ in the closet.
constexpr ObjectRow closeCloset() {
  return {.name = "s10_xcloset", .at = kClosetDoorSwung, .tap = CloseDC_fnc{.scene = 171}};
}

// The chest: the first drawer wants key1, the second opens freely; either open drawer closes
// at a tap on it.
constexpr ObjectRow openDrawer1() {
  return {.name = "s10_1drwr", .at = kDrawer1, .tap = openDC_fnc2{.flag = "mobile_pos_10", .a = 176, .b = 177}};
}
constexpr ObjectRow openDrawer2() {
  return {.name = "s10_2drwr", .at = kDrawer2, .tap = GoToCo2_fnc{.f1 = "bear_pos_10", .f2 = "perfume_pos_10", .a = 178, .b = 179, .c = 180, .sound = "Opendrwr"}};
}
constexpr ObjectRow closeDrawer(const Rect& drawer) {
  return {.name = "s10_xdrwr", .at = pulledOut(drawer), .tap = CloseDC_fnc{.scene = 175}};
}

// The closet's lock: a lamp each, dark when the lock is shown.
constexpr ObjectRow lampCell(std::string_view name, int k) {
  return {.name = name, .at = lamp(k), .look = "bright-cell", .opacity = 0, .tap = drkBtn_fnc2{}};
}

// The door's lock: each wheel's digit in its window, and the wheel taken as its button.
constexpr ObjectRow wheelText(std::string_view name, int k) {
  return {.name = name, .kind = ObjectKind::kText, .at = wheel(k), .look = "door-wheel", .text = "0"};
}
constexpr ObjectRow wheelButton(std::string_view name, int k) {
  return {.name = name, .at = wheel(k), .tap = LockBtn_fnc{}};
}

}  // namespace

const RoomTable kTable{
    .code = "10",
    .items = {{.name = "towel", .slot = 1, .closeUp = true},
              {.name = "towel2", .slot = 1, .closeUp = true},
              {.name = "brush", .slot = 2},
              {.name = "lighter", .slot = 3},
              {.name = "bear", .slot = 4, .closeUp = true},
              {.name = "perfume", .slot = 5},
              {.name = "soap", .slot = 6, .closeUp = true},
              {.name = "soap2", .slot = 6, .closeUp = true},
              {.name = "key1", .slot = 6},
              {.name = "mobile", .slot = 6, .closeUp = true, .after = {.flag = "mobile_test_10", .look = "mobile-lit-item"}},
              {.name = "mobile2", .slot = 6}},
    .flags = {"towel_pos_10", "brush_pos_10", "lighter_pos_10", "bear_pos_10", "perfume_pos_10", "soap_pos_10", "mobile_pos_10",
              "key1_test_10", "mobile_test_10", "idrk_10", "icode_10"},
    .scenes =
        {{.number = 170, .label = "J", .look = "room10-main",
          .objects =
              {onRack("s10_msktowel", kRackFar(kTowel), "towel"), onRack("s10_msksoap", kRackFar(kSoap), "soap"),
               onRack("s10_mskbrush", kRackFar(kBrush), "brush"), lampsSet(kRackFar(kClosetLamps)), doorAjar(kDoorFar(kDoor)),
               {.name = "s10_godrwrs", .at = kGoDrawers, .tap = GoToNo_fnc{.scene = 175}},
               {.name = "s10_gorack", .at = kGoRack, .tap = GoToNo_fnc{.scene = 171}},
               {.name = "s10_godoor", .at = kGoDoor, .tap = GoToNo_fnc{.scene = 182}}},
          .entry = {kTowelTaken, kSoapTaken, kBrushTaken, kLampsSet, kDoorUnlocked, RoomEntry{}}},
         {.number = 171, .look = "room10-rack",
          .objects = {onRack("s10_msktowel", kTowel, "towel"), onRack("s10_msksoap", kSoap, "soap"), onRack("s10_mskbrush", kBrush, "brush"),
                      lampsSet(kClosetLamps), backButton("s10_back1", goBack_fnc{}),
                      takeFromRack("s10_getbrush", kBrush), takeFromRack("s10_getsoap", kSoap), takeFromRack("s10_gettowel", kTowel),
                      {.name = "s10_1closet", .at = kCloset, .tap = openDC_fnc3{.f1 = "idrk_10", .f2 = "lighter_pos_10", .a = 174, .b = 172, .c = 173}}},
          .entry = {kBrushTaken, kSoapTaken, kTowelTaken, kLampsSet}},
         {.number = 172, .look = "room10-rack-open",
          .objects = {onRack("s10_msktowel", kTowel, "towel"), onRack("s10_msksoap", kSoap, "soap"), onRack("s10_mskbrush", kBrush, "brush"),
                      backButton("s10_back1", goBack_fnc{}),
                      takeFromRack("s10_getbrush", kBrush), takeFromRack("s10_getsoap", kSoap), takeFromRack("s10_gettowel", kTowel),
                      closeCloset(),
                      {.name = "s10_getlighter", .at = kLighterInCloset, .look = "lighter", .tap = getItem_fnc{}}},
          .entry = {kBrushTaken, kSoapTaken, kTowelTaken}},
         {.number = 173, .look = "room10-rack-open",
          .objects = {onRack("s10_msktowel", kTowel, "towel"), onRack("s10_msksoap", kSoap, "soap"), onRack("s10_mskbrush", kBrush, "brush"),
                      backButton("s10_back1", goBack_fnc{}),
                      takeFromRack("s10_getbrush", kBrush), takeFromRack("s10_getsoap", kSoap), takeFromRack("s10_gettowel", kTowel),
                      closeCloset()},
          .entry = {kBrushTaken, kSoapTaken, kTowelTaken}},
         {.number = 174, .look = "room10-lamps",
          .objects = {backButton("s10_back2", goBack_fnc2{.scene = 171}),
                      lampCell("s10_drk1", 1), lampCell("s10_drk2", 2), lampCell("s10_drk3", 3),
                      {.name = "s10_enter1", .at = kLampsEnter, .look = "button", .text = "Open", .tap = checkDrk_fnc2{.scene = 172, .solution = "312", .sound = "Opencloset", .hide = "towel2"}}}},
         {.number = 175, .look = "room10-chest",
          .objects = {backButton("s10_back1", goBack_fnc{}), openDrawer1(), openDrawer2()}},
         {.number = 176, .look = "room10-chest-drawer1",
          .objects = {backButton("s10_back1", goBack_fnc{}), closeDrawer(kDrawer1),
                      {.name = "s10_getmobile", .at = kMobileInDrawer, .look = "mobile", .tap = getItem_fnc{}}}},
         {.number = 177, .look = "room10-chest-drawer1",
          .objects = {backButton("s10_back1", goBack_fnc{}), closeDrawer(kDrawer1)}},
         {.number = 178, .look = "room10-chest-drawer2",
          .objects = {backButton("s10_back1", goBack_fnc{}), openDrawer1(), closeDrawer(kDrawer2),
                      {.name = "s10_mskperfume", .kind = ObjectKind::kPicture, .at = kPerfumeInDrawer, .look = "perfume"},
                      {.name = "s10_getbear", .at = kBearInDrawer, .look = "bear", .tap = getItem_fnc{}}}},
         {.number = 179, .look = "room10-chest-drawer2",
          .objects = {backButton("s10_back1", goBack_fnc{}), openDrawer1(), closeDrawer(kDrawer2),
                      {.name = "s10_getperfume", .at = kPerfumeInDrawer, .look = "perfume", .tap = getItem_fnc{}}}},
         {.number = 180, .look = "room10-chest-drawer2",
          .objects = {backButton("s10_back1", goBack_fnc{}), openDrawer1(), closeDrawer(kDrawer2)}},
         {.number = 181, .look = "room10-wheels",
          .objects = {backButton("s10_back3", goBack_fnc2{.scene = 182}),
                      wheelText("locktxt1_10", 1), wheelText("locktxt2_10", 2), wheelText("locktxt3_10", 3), wheelText("locktxt4_10", 4),
                      wheelButton("s10_lock1", 1), wheelButton("s10_lock2", 2), wheelButton("s10_lock3", 3), wheelButton("s10_lock4", 4),
                      {.name = "s10_enter2", .at = kWheelsEnter, .look = "button", .text = "Open", .tap = checkCode_fnc1{.scene = 183, .code = "3516", .sound = "Opendoor", .hide = "bear"}}}},
         {.number = 182, .look = "room10-door",
          .objects = {backButton("s10_back1", goBack_fnc{}),
                      {.name = "s10_1door", .at = kDoor, .tap = openDC_fnc3{.f1 = "icode_10", .f2 = "icode_10", .a = 181, .b = 183, .c = 183}},
                      doorAjar(kDoor)},
          .entry = {kDoorUnlocked}},
         // However the door was opened, the mobile is left behind: neither form goes through.
         // The door shows this view only once its lock is solved, so the rules always hide.
         {.number = 183, .look = "room10-door",
          .objects = {backButton("s10_back1", goBack_fnc{}),
                      {.name = "s10_endlevel", .at = kDoor, .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {HideIf{.flag = "icode_10", .object = "s10_mobile"}, HideIf{.flag = "icode_10", .object = "s10_mobile2"}}}},
    .closeUps =
        {{.number = 60, .label = "towel_10", .look = "towel-plain",
          .objects = {{.name = "s10_useperfume", .at = kCard, .tap = CloseUpUse{.fnc = "f10_useperfume", .needs = "perfume", .sounds = {"Spill"}, .hide = {"perfume", "towel"}, .show = {"towel2"}}}}},
         {.number = 61, .label = "towel2_10", .look = "towel-lamps"},
         {.number = 62, .label = "bear_10", .look = "bear-closed",
          .objects = {{.name = "s10_obear", .at = kCard, .tap = f10_obear{.used = "mobile_test_10"}}}},
         {.number = 63, .look = "bear-open",
          .objects = {{.name = "s10_usemobile", .at = kBearTummy, .tap = CloseUpUse{.fnc = "f10_usemobile", .needs = "mobile2", .sounds = {"Beep"}, .hide = {"mobile2"}, .show = {"mobile"}, .setUsed = "mobile"}}}},
         {.number = 64, .look = "bear-mobile",
          .objects = {{.name = "s10_gomobile", .at = kBearTummy, .tap = f10_gomobile{.state = 71}}}},
         {.number = 65, .label = "soap_10", .look = "soap-plain",
          .objects = {{.name = "s10_usebrush", .at = kCard, .tap = CloseUpUse{.fnc = "f10_usebrush", .needs = "brush", .sounds = {"Move1"}}}}},
         {.number = 66, .look = "soap-scrubbed",
          .objects = {{.name = "s10_uselighter", .at = kCard, .tap = CloseUpUse{.fnc = "f10_uselighter", .needs = "lighter", .sounds = {"Lighter"}}}}},
         {.number = 67, .look = "soap-melting",
          .objects = {{.name = "s10_uselighter2", .at = kCard, .tap = CloseUpUse{.fnc = "f10_uselighter2", .sounds = {"Spill"}, .hide = {"brush", "lighter", "soap"}, .show = {"soap2"}}}}},
         {.number = 68, .label = "soap2_10", .look = "soap-key",
          .objects = {{.name = "s10_getkey1", .at = kKeyInSoap, .look = "key1", .tap = CloseUpTake{.fnc = "f10_getkey1", .examined = "soap2"}}}},
         {.number = 69, .label = "mobile_10", .look = "mobile-off",
          .objects = {{.name = "s10_omobile", .at = kCard, .tap = f10_omobile{.used = "mobile_test_10"}}}},
         {.number = 70, .look = "mobile-on"},
         {.number = 71, .look = "mobile-digits"}},
    .clues = {{.lock = "s10_enter1", .closeUp = 61, .reads = "312"},
              {.lock = "s10_enter2", .closeUp = 71, .reads = "3516"}},
    .route =
        {{.flags = {"towel_pos_10"}, .nudge = "A towel hangs on the rail beside the closet.", .tap = "s10_gettowel"},
         {.flags = {"soap_pos_10"}, .nudge = "The shelf under the towel rail has a bar of soap on it.", .tap = "s10_getsoap"},
         {.flags = {"brush_pos_10"}, .nudge = "There is a brush on that shelf too.", .tap = "s10_getbrush"},
         {.flags = {"bear_pos_10"}, .nudge = "One of the chest's drawers is not locked. Someone left a toy in it.", .tap = "s10_getbear"},
         {.flags = {"perfume_pos_10"}, .nudge = "Something was hiding behind the toy in that drawer.", .tap = "s10_getperfume"},
         {.flags = {"idrk_10"}, .held = {"towel2"}, .nudge = "Look at the towel closely. It could do with a nicer smell.", .tap = "s10_useperfume", .item = "perfume"},
         {.flags = {"idrk_10"}, .nudge = "The closet has three lamps for a lock. Something you carry shows how bright each must glow.", .tap = "s10_enter1"},
         {.flags = {"lighter_pos_10"}, .nudge = "The closet is open. What is inside?", .tap = "s10_getlighter"},
         {.flags = {"key1_test_10"}, .held = {"soap2", "key1"}, .nudge = "Look at the soap closely. Something hard is inside; scrub it, then warm it.", .tap = "s10_uselighter2"},
         {.flags = {"key1_test_10"}, .held = {"key1"}, .nudge = "The soap has melted away from something.", .tap = "s10_getkey1"},
         {.flags = {"key1_test_10"}, .nudge = "The chest's other drawer has a keyhole, and you have a key now.", .tap = "s10_1drwr", .item = "key1"},
         {.flags = {"mobile_pos_10"}, .nudge = "The drawer is open. What is inside?", .tap = "s10_getmobile"},
         {.flags = {"mobile_test_10"}, .held = {"mobile2"}, .nudge = "Look at the mobile closely. Try switching it on.", .tap = "s10_omobile"},
         {.flags = {"mobile_test_10"}, .nudge = "The mobile wants charging. The bear opens at the back, and something fits inside.", .tap = "s10_usemobile", .item = "mobile2"},
         {.flags = {"icode_10"}, .nudge = "The door's lock wants four digits. The mobile has woken up; look at its screen.", .tap = "s10_enter2"},
         {.nudge = "The door is open. Out you go!", .tap = "s10_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room10() {
  static const Room room = buildRoom(kTable);
  return room;
}
