// Room 13, level 11: an attic bedroom. The pot and the bulb lie on the brass bed, the pliers on
// the commode, the matches by the closet and the hammer by the door. The pliers draw the nails
// of a loose floorboard and the hammer knocks it up: under it a box holds the pyramid, whose
// faces carry the arrows of the commode drawer's lock. The drawer holds a dish; the pot fills
// it, and the bulb, filled and lit, throws the closet lock's three sizes. The closet holds the
// iron, stamped with the door's four digits.
#include "rooms/room13_places.h"
#include "rooms/room13_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places13;

// The main view's changes: the board knocked up shows the box below, the door stands open once
// its lock is solved.
constexpr ShowIf kBoxUncovered{.flag = "hammer_test_13", .object = "s13_mskfloor"};
// Works as a pair with the s13_mskdoor row in scene 220, which starts hidden: the picture stays
// unseen unless this rule shows it on entry. The same flag, icode_13, picks where a tap on the
// door in scene 236 leads, so the far view and the near one agree about the door.
constexpr ShowIf kDoorUnlocked{.flag = "icode_13", .object = "s13_mskdoor"};

// The things lying about, seen where they lie until they are taken: near in their own views,
// small in the main view.
constexpr ObjectRow mask(std::string_view name, Rect at, std::string_view look) {
  // Gives a picture with no tap, so the taking is done by a separate row laid over the same
  // rectangle in the near views. The picture starts visible, and a HideIf in the scene's entry
  // list must take it away. A thing keeps one name in its far and near views, which lets a single
  // HideIf serve both; change the name in one place and that view goes on showing a thing already
  // taken.
  return {.name = name, .kind = ObjectKind::kPicture, .at = at, .look = look};
}
// Listed in the entry of both scenes that picture the pot, 220 and 221. It names the picture, not
// the tap spot s13_getpot.
constexpr HideIf kPotTaken{.flag = "pot_pos_13", .object = "s13_mskpot"};
// Kept apart from the pot's rule though both lie on the bed, since either may be taken first. Its
// flag stays with the first bulb; bulb2 and bulb3 have no place in the room and need no such rule.
constexpr HideIf kBulbTaken{.flag = "bulb_pos_13", .object = "s13_mskbulb"};

// Shared by scenes 222, 223 and 224, the commode shut, open with the dish and open without it,
// because the pliers can be left lying through all three. A scene that uses this row also needs
// kPliersTaken in its entry.
constexpr ObjectRow pliersOnTop() {
  return mask("s13_mskpliers", kPliersOnTop, "pliers");
}
// Has no look of its own: what the player sees is the picture from pliersOnTop, and both use
// kPliersOnTop so that the tap lands on what is seen. Move one and the other must follow.
constexpr ObjectRow getPliers() {
  return {.name = "s13_getpliers", .at = kPliersOnTop, .tap = getItem_fnc4{}};
}
// Used in four scenes, the main view and the three commode views. It concerns the pliers lying in
// the room; the hiding of s13_pliers on entry to scene 232 is a different rule, tied to
// hammer_test_13.
constexpr HideIf kPliersTaken{.flag = "pliers_pos_13", .object = "s13_mskpliers"};
// Leads from either open view, 223 or 224, back to the shut commode. Closing does not lock it
// again: s13_1drwr in scene 222 goes by two flags, to the arrow lock 225 while iarr_13 is unset,
// then to 223 while the dish is still there, and to 224 once dish_pos_13 is set.
constexpr ObjectRow closeDrawer() {
  return {.name = "s13_xdrwr", .at = kDrawerOpen, .tap = CloseDC_fnc{.scene = 222}};
}

// Shared by the closet's three views, 226, 227 and 228, since opening the closet does not depend
// on the matches having been taken. Each of them lists kMatchesTaken to clear the picture.
constexpr ObjectRow matchesOnStool() {
  return mask("s13_mskmatches", kMatchesOnStool, "matches");
}
// The tap half of the matches, over the same rectangle as matchesOnStool. The iron needs no such
// pair: its row carries both look and tap, and the closet has a separate scene, 228, for when it
// is gone.
constexpr ObjectRow getMatches() {
  return {.name = "s13_getmatches", .at = kMatchesOnStool, .tap = getItem_fnc4{}};
}
// Goes with each scene that pictures the matches: the main view and the three closet views. Leave
// it out of one and the matches would seem to come back there.
constexpr HideIf kMatchesTaken{.flag = "matches_pos_13", .object = "s13_mskmatches"};
// Takes the whole closet as its spot, so in scene 227 it is listed before s13_getiron, whose place
// is inside the closet. From 226 a tap opens it again: the size lock 229 while isiz_13 is unset,
// 227 while the iron is there, 228 after it is taken.
constexpr ObjectRow closeCloset() {
  return {.name = "s13_xcloset", .at = kCloset, .tap = CloseDC_fnc{.scene = 226}};
}

// Returns to 234, the shut box under the raised board, and not to 230, where the board is still
// nailed. Opening the box again from 234 gives 232 with the pyramid or 233 without it, by
// pyramid_pos_13, so the pyramid is not offered twice.
constexpr ObjectRow closeBox() {
  return {.name = "s13_xbox", .at = kBoxLid, .tap = CloseDC_fnc{.scene = 234}};
}

// The hammer lies by the door until it is taken. It shares its slot with the dish, so once the
// dish is had (a drawer opened by a lucky guess) the hammer is gone from the door, and its spot
// with it: a tap there would put both in one slot.
constexpr ObjectRow hammerByDoor() {
  // Appears with the door shut (236) and open (237), because the door's code can be entered
  // without the hammer ever being picked up. Both scenes need the three hammer rules in their
  // entry.
  return mask("s13_mskhammer", kHammerNear, "hammer");
}
// Puts the hammer in slot 4, the slot the dish and the filled dish also use. That is why this row,
// unlike the pot's or the pliers', has a rule to remove it, kHammerGone.
constexpr ObjectRow getHammer() {
  return {.name = "s13_gethammer", .at = kHammerNear, .tap = getItem_fnc4{}};
}
// Covers the usual order of play, hammer first and dish later. The main view and both door views
// list it, as all three picture the hammer.
constexpr HideIf kHammerTaken{.flag = "hammer_pos_13", .object = "s13_mskhammer"};
// Hides the same picture as kHammerTaken but on another flag, so either one is enough. Losing the
// hammer this way does not block the player: it leads to the pyramid, whose arrows open the drawer
// the dish came out of.
constexpr HideIf kDishTaken{.flag = "dish_pos_13", .object = "s13_mskhammer"};
// Removes the tap spot, where kDishTaken removes the picture; the door views need both, or an
// unseen spot would still take taps. The main view lists only kDishTaken, having no s13_gethammer
// row.
constexpr HideIf kHammerGone{.flag = "dish_pos_13", .object = "s13_gethammer"};

// The places13:: is needed: this function has the same name as the one giving the rectangle and
// would hide it from an unqualified call. Keys 1 to 4 are up, right, down, left, so the solution
// 1,2,4,1,1,2,4,3 in scene 225 reads up, right, left, up, up, right, left, down. Reordering the
// keys means changing the solution and the pyramid's clue too.
constexpr ObjectRow arrowKey(std::string_view name, int k, std::string_view look) {
  return {.name = name, .at = places13::arrowKey(k), .look = look, .tap = arrBtn_fnc1{}};
}
// Only shows a shape; the tap that changes it belongs to the sizeButton with the same k. The
// qualified call avoids finding this function itself, as in arrowKey.
constexpr ObjectRow sizeShape(std::string_view name, int k) {
  return {.name = name, .kind = ObjectKind::kPicture, .at = places13::sizeShape(k), .look = "size-shape"};
}
// The start, steps and end given here must be the same as those given to checkSiz_fnc on
// s13_enter2, or the check would measure the shapes on another scale than the one the taps move
// them by; both take them from the kSize constants. The solution "210" has a digit for each shape:
// 2 for the first, 1 for the second, 0 for the third.
constexpr ObjectRow sizeButton(std::string_view name, int k) {
  return {.name = name, .at = places13::sizeButton(k), .look = "button", .text = "+", .tap = sizBtn_fnc{.start = kSizeStart, .steps = kSizeSteps, .end = kSizeEnd}};
}
// Shows one digit in the window of wheel k and takes no tap itself. The four start at "0", so the
// lock first reads 0000, against the code 1994. The names follow locktxt1_13 to locktxt4_13, in
// step with s13_lock1 to s13_lock4.
constexpr ObjectRow wheelText(std::string_view name, int k) {
  return {.name = name, .kind = ObjectKind::kText, .at = digitWindow(k), .look = "wheel-text", .text = "0"};
}
// The tap action is given no argument, so the four wheels differ in name and place alone. Keep the
// number in the name equal to k, so that a wheel and its window stay matched.
constexpr ObjectRow wheel(std::string_view name, int k) {
  return {.name = name, .at = digitWheel(k), .look = "wheel", .tap = LockBtn_fnc{}};
}

}  // namespace

// Names and scene numbers tie these rows together, so a renamed flag or object must change
// wherever it is used. Items sharing a slot must not be held together: bulb, bulb2 and bulb3
// replace one another in slot 2, while dish2 replaces the dish in slot 4. Four route steps wait on
// isiz_13, and their held lists tell them apart: dish2, bulb2, bulb3 for pouring, bulb2, bulb3 for
// filling the lamp, bulb3 for lighting it, and none for the lock. Each clue's reads must match the
// solution on its lock.
const RoomTable kTable{
    .code = "13",
    .items = {{.name = "pot", .slot = 1},
              {.name = "bulb", .slot = 2, .closeUp = true},
              {.name = "bulb2", .slot = 2, .closeUp = true},
              {.name = "bulb3", .slot = 2, .closeUp = true},
              {.name = "pliers", .slot = 3},
              {.name = "pyramid", .slot = 3, .closeUp = true},
              {.name = "hammer", .slot = 4},
              {.name = "dish", .slot = 4, .closeUp = true},
              {.name = "dish2", .slot = 4},
              {.name = "matches", .slot = 5},
              {.name = "iron", .slot = 6, .closeUp = true}},
    .flags = {"pot_pos_13", "bulb_pos_13", "pliers_pos_13", "hammer_pos_13", "pyramid_pos_13", "dish_pos_13", "matches_pos_13", "iron_pos_13",
              "hammer_test_13", "iarr_13", "isiz_13", "icode_13"},
    .scenes =
        {{.number = 220, .label = "M", .look = "room13-main",
          .objects =
              {{.name = "s13_mskfloor", .kind = ObjectKind::kPicture, .at = kBoardFar, .look = "floor-box-far", .hidden = true},
               {.name = "s13_mskdoor", .kind = ObjectKind::kPicture, .at = kDoorFar, .look = "door-open", .hidden = true},
               mask("s13_mskpot", kPotFar, "pot"), mask("s13_mskbulb", kBulbFar, "bulb"), mask("s13_mskpliers", kPliersFar, "pliers"),
               mask("s13_mskmatches", kMatchesFar, "matches"), mask("s13_mskhammer", kHammerFar, "hammer"),
               {.name = "s13_gofloor", .at = kGoFloor, .tap = GoToCo1_fnc{.flag = "hammer_test_13", .a = 230, .b = 234}},
               {.name = "s13_gobed", .at = kBedFar, .tap = GoToNo_fnc{.scene = 221}},
               {.name = "s13_gocommode", .at = kGoCommode, .tap = GoToNo_fnc{.scene = 222}},
               {.name = "s13_gobox", .at = kGoCloset, .tap = GoToNo_fnc{.scene = 226}},
               {.name = "s13_godoor", .at = kGoDoor, .tap = GoToNo_fnc{.scene = 236}}},
          .entry = {kBoxUncovered, kDoorUnlocked, kPotTaken, kBulbTaken, kPliersTaken, kMatchesTaken, kHammerTaken, kDishTaken, RoomEntry{}}},
         {.number = 221, .look = "room13-bed",
          .objects = {mask("s13_mskpot", kPotOnBed, "pot"), mask("s13_mskbulb", kBulbOnBed, "bulb"),
                      backButton("s13_back1", goBack_fnc{}),
                      {.name = "s13_getpot", .at = kPotOnBed, .tap = getItem_fnc4{}},
                      {.name = "s13_getbulb", .at = kBulbOnBed, .tap = getItem_fnc4{}}},
          .entry = {kPotTaken, kBulbTaken}},
         {.number = 222, .look = "room13-commode",
          .objects = {pliersOnTop(), backButton("s13_back1", goBack_fnc{}), getPliers(),
                      {.name = "s13_1drwr", .at = kTopDrawer, .tap = openDC_fnc3{.f1 = "iarr_13", .f2 = "dish_pos_13", .a = 225, .b = 223, .c = 224}}},
          .entry = {kPliersTaken}},
         {.number = 223, .look = "room13-commode-open",
          .objects = {pliersOnTop(), backButton("s13_back1", goBack_fnc{}), getPliers(), closeDrawer(),
                      {.name = "s13_getdish", .at = kDishInDrawer, .look = "dish", .tap = getItem_fnc{}}},
          .entry = {kPliersTaken}},
         {.number = 224, .look = "room13-commode-open",
          .objects = {pliersOnTop(), backButton("s13_back1", goBack_fnc{}), getPliers(), closeDrawer()},
          .entry = {kPliersTaken}},
         {.number = 225, .look = "room13-arrows",
          .objects = {backButton("s13_back2", goBack_fnc2{.scene = 222}),
                      {.name = "arrtxt_13", .kind = ObjectKind::kText, .at = kArrowScreen, .look = "arrow-screen"},
                      arrowKey("s13_arr1", 1, "arrow-up"), arrowKey("s13_arr2", 2, "arrow-right"),
                      arrowKey("s13_arr3", 3, "arrow-down"), arrowKey("s13_arr4", 4, "arrow-left"),
                      {.name = "s13_enter1", .at = kArrowEnter, .look = "enter", .tap = checkArr_fnc1{.solution = {1, 2, 4, 1, 1, 2, 4, 3}, .sound = "Opendrwr", .hide = "pyramid", .scene = 223}}},
          .entry = {EmptyList{.name = "x_13"}}},
         {.number = 226, .look = "room13-closet",
          .objects = {matchesOnStool(), backButton("s13_back1", goBack_fnc{}), getMatches(),
                      {.name = "s13_1closet", .at = kCloset, .tap = openDC_fnc3{.f1 = "isiz_13", .f2 = "iron_pos_13", .a = 229, .b = 227, .c = 228}}},
          .entry = {kMatchesTaken}},
         {.number = 227, .look = "room13-closet-open",
          .objects = {matchesOnStool(), backButton("s13_back1", goBack_fnc{}), getMatches(), closeCloset(),
                      {.name = "s13_getiron", .at = kIronInCloset, .look = "iron", .tap = getItem_fnc{}}},
          .entry = {kMatchesTaken}},
         {.number = 228, .look = "room13-closet-open",
          .objects = {matchesOnStool(), backButton("s13_back1", goBack_fnc{}), getMatches(), closeCloset()},
          .entry = {kMatchesTaken}},
         {.number = 229, .look = "room13-sizes",
          .objects = {backButton("s13_back3", goBack_fnc2{.scene = 226}),
                      sizeShape("s13_siz1", 1), sizeShape("s13_siz2", 2), sizeShape("s13_siz3", 3),
                      sizeButton("s13_sbt1", 1), sizeButton("s13_sbt2", 2), sizeButton("s13_sbt3", 3),
                      {.name = "s13_enter2", .at = kSizeEnter, .look = "button", .text = "Open", .tap = checkSiz_fnc{.solution = "210", .start = kSizeStart, .steps = kSizeSteps, .end = kSizeEnd, .sound = "Opencloset", .hide = "bulb3", .scene = 227}}}},
         {.number = 230, .look = "room13-floor-nailed",
          .objects = {backButton("s13_back1", goBack_fnc{}),
                      {.name = "s13_usepliers", .at = kBoard, .tap = useItem_fnc3{.sound = "Closebox"}}}},
         {.number = 231, .look = "room13-floor-loose",
          .objects = {backButton("s13_back1", goBack_fnc{}),
                      {.name = "s13_usehammer", .at = kBoard, .tap = useItem_fnc{.sound = "Movechair"}}}},
         {.number = 232, .look = "room13-floor-open",
          .objects = {backButton("s13_back1", goBack_fnc{}), closeBox(),
                      {.name = "s13_getpyramid", .at = kPyramidInBox, .look = "pyramid", .tap = getItem_fnc{}}},
          // Only the hammer, used, leads here: the pliers have done their work.
          .entry = {HideIf{.flag = "hammer_test_13", .object = "s13_pliers"}}},
         {.number = 233, .look = "room13-floor-open",
          .objects = {backButton("s13_back1", goBack_fnc{}), closeBox()}},
         {.number = 234, .look = "room13-floor-box",
          .objects = {backButton("s13_back1", goBack_fnc{}),
                      {.name = "s13_1box", .at = kFloorBox, .tap = openDC_fnc1{.flag = "pyramid_pos_13", .a = 232, .b = 233}}}},
         {.number = 235, .look = "room13-digits",
          .objects = {backButton("s13_back4", goBack_fnc2{.scene = 236}),
                      wheel("s13_lock1", 1), wheel("s13_lock2", 2), wheel("s13_lock3", 3), wheel("s13_lock4", 4),
                      wheelText("locktxt1_13", 1), wheelText("locktxt2_13", 2), wheelText("locktxt3_13", 3), wheelText("locktxt4_13", 4),
                      {.name = "s13_enter3", .at = kDigitEnter, .look = "button", .text = "Open", .tap = checkCode_fnc1{.scene = 237, .code = "1994", .sound = "Opendoor", .hide = "iron"}}}},
         {.number = 236, .look = "room13-door",
          .objects = {hammerByDoor(), backButton("s13_back1", goBack_fnc{}), getHammer(),
                      {.name = "s13_1door", .at = kDoorNear, .tap = openDC_fnc3{.f1 = "icode_13", .f2 = "icode_13", .a = 235, .b = 237, .c = 237}}},
          .entry = {kHammerTaken, kDishTaken, kHammerGone}},
         {.number = 237, .look = "room13-door-open",
          .objects = {hammerByDoor(), backButton("s13_back1", goBack_fnc{}), getHammer(),
                      {.name = "s13_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kHammerTaken, kDishTaken, kHammerGone}}},
    .closeUps =
        {{.number = 81, .label = "dish_13", .look = "dish-empty",
          .objects = {{.name = "s13_usepot", .at = kDishCard, .tap = CloseUpUse{.fnc = "f13_usepot", .needs = "pot", .sounds = {"Water1"}, .hide = {"pot", "dish"}, .show = {"dish2"}}}}},
         {.number = 82, .look = "dish-filled"},
         {.number = 83, .label = "pyramid_13", .look = "pyramid-arrows"},
         {.number = 84, .label = "iron_13", .look = "iron-stamped"},
         {.number = 85, .label = "bulb_13", .look = "bulb-dry",
          .objects = {{.name = "s13_usedish2", .at = kBulbCard, .tap = CloseUpUse{.fnc = "f13_usedish2", .needs = "dish2", .sounds = {"Lock"}, .hide = {"dish2", "bulb"}, .show = {"bulb2"}}}}},
         {.number = 86, .label = "bulb2_13", .look = "bulb-filled",
          .objects = {{.name = "s13_usematches", .at = kBulbCard, .tap = CloseUpUse{.fnc = "f13_usematches", .needs = "matches", .sounds = {"Lighter"}, .hide = {"matches", "bulb2"}, .show = {"bulb3"}}}}},
         {.number = 87, .label = "bulb3_13", .look = "bulb-lit",
          .objects = {{.name = "s13_obulb", .at = kBulbCard, .tap = f13_obulb}}},
         {.number = 88, .look = "bulb-shadows"}},
    .clues = {{.lock = "s13_enter1", .closeUp = 83, .reads = "1,2,4,1,1,2,4,3"},
              {.lock = "s13_enter2", .closeUp = 88, .reads = "210"},
              {.lock = "s13_enter3", .closeUp = 84, .reads = "1994"}},
    .route =
        {{.flags = {"pot_pos_13"}, .nudge = "Someone left more than a quilt on the bed.", .tap = "s13_getpot"},
         {.flags = {"bulb_pos_13"}, .nudge = "There is something glass lying on the bed as well.", .tap = "s13_getbulb"},
         {.flags = {"pliers_pos_13"}, .nudge = "A tool lies on top of the commode.", .tap = "s13_getpliers"},
         {.flags = {"matches_pos_13"}, .nudge = "Look beside the closet. The stool holds something small.", .tap = "s13_getmatches"},
         {.flags = {"hammer_pos_13"}, .nudge = "Something heavy lies on the floor by the door.", .tap = "s13_gethammer"},
         {.flags = {"hammer_test_13"}, .nudge = "One floorboard is nailed down apart from the rest. Nails come out with the right tool, and a stuck board wants a knock.", .tap = "s13_usehammer", .item = "hammer"},
         {.flags = {"pyramid_pos_13"}, .nudge = "There was a box under the board. What is inside?", .tap = "s13_getpyramid"},
         {.flags = {"iarr_13"}, .nudge = "The drawer's lock takes arrows, eight of them. Look at the pyramid closely, face after face.", .tap = "s13_enter1"},
         {.flags = {"dish_pos_13"}, .nudge = "The drawer is open. What is inside?", .tap = "s13_getdish"},
         {.flags = {"isiz_13"}, .held = {"dish2", "bulb2", "bulb3"}, .nudge = "Look at the dish closely. The pot from the bed holds something to pour.", .tap = "s13_usepot", .item = "pot"},
         {.flags = {"isiz_13"}, .held = {"bulb2", "bulb3"}, .nudge = "Look at the lamp closely. It is dry, and your dish is full.", .tap = "s13_usedish2", .item = "dish2"},
         {.flags = {"isiz_13"}, .held = {"bulb3"}, .nudge = "The lamp is filled. A lamp wants lighting.", .tap = "s13_usematches", .item = "matches"},
         {.flags = {"isiz_13"}, .nudge = "The closet's lock has three shapes that grow. A lit lamp casts shapes of its own.", .tap = "s13_enter2"},
         {.flags = {"iron_pos_13"}, .nudge = "The closet is open. What is inside?", .tap = "s13_getiron"},
         {.flags = {"icode_13"}, .nudge = "The door's lock wants four digits. Irons are stamped underneath.", .tap = "s13_enter3"},
         {.nudge = "The door is open. Out you go!", .tap = "s13_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room13() {
  // Built on the first call and kept until the program ends, so later calls return the same object
  // and callers may hold the reference. The language makes this first build happen once even if
  // several threads call together; if buildRoom throws, the next call tries again.
  static const Room room = buildRoom(kTable);
  return room;
}
