// Room 19: an archer's den with a target painted on the wall. The tablet on the chest of
// drawers holds a picture in pieces; put right, it shows how the lower drawer's sliders stand
// and in which order the wardrobe drawer's six pictures are pressed. The desk's upper drawer
// gives a sandwitch with the wardrobe's key in it; the wardrobe holds a bow and a drum, its
// drawer an arrow. The bow, strung with the arrow, shoots the drum open on a piggy bank, and
// the chest's hammer breaks it on a note whose three digits open the desk's lower drawer and
// its laser. The laser cuts the bag from the chest open on the door key.
#include "puzzles/tile_board.h"
#include "rooms/room19_places.h"
#include "rooms/room19_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places19;

// The tablet's puzzle, shown in close-up 124. The table keeps the address of this board's clip, so
// the board must live as long as the table and be defined above it: constants in one file are
// initialised from top to bottom. The solved flag ijig_19 must also stand in the table's flags,
// and the route sends the player to s19_folder1 until that flag is set.
const TileBoard kBoard{{.folder = "s19_folder1", .tiles = "s19_jig", .solved = "ijig_19", .folderFnc = "f19_folder1", .tileFnc = "f19_jig"}};

// The tablet lies on the chest until it is taken, seen from the main view and the chest's.
constexpr HideIf kTabTakenFar{.flag = "tab_pos_19", .object = "s19_msk1"};
// The tablet is drawn in five chest views, 347 to 351, and each has this in its entry. A new chest
// view that lists tabOnChest() needs it too, or the tablet would lie there again after it was
// taken.
constexpr HideIf kTabTaken{.flag = "tab_pos_19", .object = "s19_msktab"};
// Works with the hidden mark on s19_mskdoor in scene 346: the ajar door starts out of sight, and
// this brings it up on entry once key2_test_19 is set. Without the mark the door would look open
// from the start.
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_19", .object = "s19_mskdoor"};

// The chest's views: the tablet on top, taken in place, and the two drawers.
constexpr ObjectRow tabOnChest() {
  // Picture only, with no tap of its own; takeTab() lays the hotspot over the same rectangle.
  // Keeping both on kTabOnChest makes the tap land on what is drawn.
  return {.name = "s19_msktab", .kind = ObjectKind::kPicture, .at = kTabOnChest, .look = "tab"};
}
constexpr ObjectRow takeTab() {
  // The tablet, the bow and the drum are taken with getItem_fnc4, and their pictures are hidden by
  // a flag while the view stays the same. Things lying in drawers use getItem_fnc instead, and
  // there a second scene shows the drawer without the item.
  return {.name = "s19_gettab", .at = kTabOnChest, .tap = getItem_fnc4{}};
}
// Listed where the upper drawer is shut: 347, and 350 and 351 with the lower one open. In 348 and
// 349 closeUpper() takes its place.
constexpr ObjectRow drawer1() {
  // Scene a still holds the hammer and b is the same look without it, chosen by whether
  // hammer_pos_19 is set. Swapping 348 and 349 would show an empty drawer first and the hammer
  // after it was taken.
  return {.name = "s19_1drwr", .at = kUpperDrawer, .tap = openDC_fnc1{.flag = "hammer_pos_19", .a = 348, .b = 349}};
}
constexpr ObjectRow closeUpper() {
  // Goes to the chest with both drawers shut. The name s19_xdrwr is shared with closeLower(),
  // which works because no scene lists both rows; a view with both drawers open would need two
  // names.
  return {.name = "s19_xdrwr", .at = kUpperOpen, .tap = CloseDC_fnc{.scene = 347}};
}
constexpr ObjectRow closeLower() {
  // Scenes 350 and 351 list this beside drawer1(), so from an open lower drawer the player can
  // shut it or go straight to the upper one. Opening the upper one changes the scene, so the two
  // are not seen open together.
  return {.name = "s19_xdrwr", .at = kLowerOpen, .tap = CloseDC_fnc{.scene = 347}};
}

// The desk's views.
constexpr ObjectRow drawer3() {
  // Same pattern as drawer1(): 354 holds the sandwitch, 355 is the emptied drawer. The desk reuses
  // the chest's drawer rectangles, so moving kUpperDrawer moves the hotspot in both pieces of
  // furniture.
  return {.name = "s19_3drwr", .at = kUpperDrawer, .tap = openDC_fnc1{.flag = "sandwitch_pos_19", .a = 354, .b = 355}};
}
// Both desk drawers close to the same view, 353, so one row serves them and only the rectangle
// differs: scenes 354 and 355 pass kUpperOpen, 356 and 357 pass kLowerOpen.
constexpr ObjectRow closeDesk(const Rect& at) {
  return {.name = "s19_cdrwr", .at = at, .tap = CloseDC_fnc{.scene = 353}};
}

// The wardrobe's views.
constexpr ObjectRow wardrobe() {
  // Both targets are 360 because the open wardrobe has a single view, whatever has been taken from
  // it; its entry hides the bow and the drum one by one. The key is not named in this row: the
  // route pairs this tap with the item key1 and the flag key1_test_19.
  return {.name = "s19_1wd", .at = kWardrobe, .tap = openDC_fnc2{.flag = "drum_pos_19", .a = 360, .b = 360}};
}
constexpr ObjectRow drawer5() {
  // Three-way choice, used for the locked drawers: a is the lock, b the drawer with its item, c
  // the emptied drawer. While iord_19 is unset the tap leads to the lock in 363; with it set and
  // arrow_pos_19 unset, to the arrow in 361; with both set, to 362. The chest's lower drawer does
  // the same with 352, 350 and 351, the desk's with 358, 356 and 357.
  return {.name = "s19_5drwr", .at = kFootDrawer, .tap = openDC_fnc3{.f1 = "iord_19", .f2 = "arrow_pos_19", .a = 363, .b = 361, .c = 362}};
}
constexpr ObjectRow closeFoot() {
  // Leads back to the shut wardrobe, 359, from both 361 and 362, so the full and the emptied
  // drawer close alike.
  return {.name = "s19_zdrwr", .at = kFootDrawerOpen, .tap = CloseDC_fnc{.scene = 359}};
}

// The bow and the drum stand in the open wardrobe until they are taken.
constexpr HideIf kBowTaken{.flag = "bow_pos_19", .object = "s19_mskbow"};
// Has its own flag, apart from the bow's, so the two can be taken in either order. Scene 360 lists
// both rules and so covers all four cases: both there, bow gone, drum gone, both gone.
constexpr HideIf kDrumTaken{.flag = "drum_pos_19", .object = "s19_mskdrum"};

// The locks' controls.
constexpr ObjectRow handle(std::string_view name, int k) {
  // The start, steps and end here must be the ones s19_enter1 is given in scene 352, since the
  // check reads the handles against the same track. Changing them in one place alone would make a
  // handle's place and the digit read from it disagree. The solution 312 has one digit for each of
  // the three handles.
  return {.name = name, .at = slider(k), .look = "slider", .tap = indBtn_fnc1{.start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd}};
}
constexpr ObjectRow wheelText(std::string_view name, int k) {
  const Rect w = wheel(k);
  // The text box sits centred in its wheel, 20 in from each side and 50 from top and bottom. A
  // wheel 180 wide and 200 high, for example, would give a box of 140 by 100. A wheel must be
  // wider than 40 and higher than 100, or the box has no size left.
  return {.name = name, .kind = ObjectKind::kText, .at = {w.x + 20, w.y + 50, w.w - 40, w.h - 100}, .look = "wheel-text", .text = "0"};
}
constexpr ObjectRow wheelButton(std::string_view name, int k) {
  // The tap is given neither a digit nor the text it belongs to. Scene 358 pairs s19_lock1 with
  // locktxt1_19 and so on by passing the same k to both rows, so keep names and numbers in step.
  // The three wheels match the three digits of the code 290.
  return {.name = name, .at = wheel(k), .look = "wheel", .tap = LockBtn_fnc{}};
}
// An order button is its own picture's lit frame, shown only while it was the last tapped.
constexpr ObjectRow orderButton(std::string_view name, int k) {
  // The places19 prefix is needed: this function has the same name and hides the rectangle's one,
  // so a bare orderButton(k) would not compile. The count of 6 goes with the six rows in scene 363
  // and with the 6 that s19_enter3 requires; change them together.
  return {.name = name, .at = places19::orderButton(k), .look = "order-lit", .opacity = 0, .tap = ordBtn_fnc1{.count = 6}};
}

}  // namespace

// Items sharing a slot follow one another, so one must be gone before the next comes. Slot 5 runs
// from drum through drum2, pig and pig2 to hint, and s19_enter2 hides the hint before the laser
// can be taken. Scenes 350 and 361 hide s19_tab on the other lock's flag, so the tablet stays
// until both locks it explains are open. Route steps with the same flag are told apart by held:
// the icode_19 steps drop bow2, then drum2, then pig, as the player moves on.
const RoomTable kTable{
    .code = "19",
    .items = {{.name = "tab", .slot = 1, .closeUp = true},
              {.name = "hammer", .slot = 2},
              {.name = "sandwitch", .slot = 3, .closeUp = true},
              {.name = "key1", .slot = 3},
              {.name = "bow", .slot = 3, .closeUp = true},
              {.name = "bow2", .slot = 3},
              {.name = "arrow", .slot = 4},
              {.name = "drum", .slot = 5, .closeUp = true},
              {.name = "drum2", .slot = 5, .closeUp = true},
              {.name = "pig", .slot = 5, .closeUp = true},
              {.name = "pig2", .slot = 5, .closeUp = true},
              {.name = "hint", .slot = 5, .closeUp = true},
              {.name = "laser", .slot = 5},
              {.name = "bag", .slot = 6, .closeUp = true},
              {.name = "bag2", .slot = 6, .closeUp = true},
              {.name = "key2", .slot = 6}},
    .flags = {"tab_pos_19", "bag_pos_19", "hammer_pos_19", "sandwitch_pos_19", "bow_pos_19", "arrow_pos_19", "drum_pos_19", "laser_pos_19",
              "key1_test_19", "key2_test_19", "iind_19", "icode_19", "iord_19", "ijig_19"},
    .scenes =
        {{.number = 346, .label = "S", .look = "room19-main",
          .objects =
              {{.name = "s19_msk1", .kind = ObjectKind::kPicture, .at = kTabFar, .look = "tab"},
               {.name = "s19_mskdoor", .kind = ObjectKind::kPicture, .at = kDoorFar, .look = "door-ajar", .hidden = true},
               {.name = "s19_godrwrs", .at = kGoChest, .tap = GoToNo_fnc{.scene = 347}},
               {.name = "s19_godesk", .at = kGoDesk, .tap = GoToNo_fnc{.scene = 353}},
               {.name = "s19_gowd", .at = kGoWardrobe, .tap = GoToNo_fnc{.scene = 359}},
               {.name = "s19_godoor", .at = kDoorFar, .tap = GoToNo_fnc{.scene = 364}}},
          .entry = {kTabTakenFar, kDoorUnlocked, RoomEntry{}}},
         {.number = 347, .look = "room19-chest",
          .objects = {tabOnChest(), takeTab(), backButton("s19_back1", goBack_fnc{}), drawer1(),
                      {.name = "s19_2drwr", .at = kLowerDrawer, .tap = openDC_fnc3{.f1 = "iind_19", .f2 = "bag_pos_19", .a = 352, .b = 350, .c = 351}}},
          .entry = {kTabTaken}},
         {.number = 348, .look = "room19-chest-upper",
          .objects = {tabOnChest(), takeTab(), backButton("s19_back1", goBack_fnc{}), closeUpper(),
                      {.name = "s19_gethammer", .at = kInUpper, .look = "hammer", .tap = getItem_fnc{}}},
          .entry = {kTabTaken}},
         {.number = 349, .look = "room19-chest-upper",
          .objects = {tabOnChest(), takeTab(), backButton("s19_back1", goBack_fnc{}), closeUpper()},
          .entry = {kTabTaken}},
         {.number = 350, .look = "room19-chest-lower",
          .objects = {tabOnChest(), takeTab(), backButton("s19_back1", goBack_fnc{}), drawer1(), closeLower(),
                      {.name = "s19_getbag", .at = kInLower, .look = "bag", .tap = getItem_fnc{}}},
          .entry = {HideIf{.flag = "iord_19", .object = "s19_tab"}, kTabTaken}},
         {.number = 351, .look = "room19-chest-lower",
          .objects = {tabOnChest(), takeTab(), backButton("s19_back1", goBack_fnc{}), drawer1(), closeLower()},
          .entry = {kTabTaken}},
         {.number = 352, .look = "room19-slider-lock",
          .objects = {backButton("s19_back2", goBack_fnc2{.scene = 347}),
                      handle("s19_ind1", 1), handle("s19_ind2", 2), handle("s19_ind3", 3),
                      {.name = "s19_enter1", .at = kSliderEnter, .look = "button", .text = "Open", .tap = checkInd_fnc1{.solution = "312", .start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd, .sound = "Opendrwr", .scene = 350}}}},
         {.number = 353, .look = "room19-desk",
          .objects = {backButton("s19_back1", goBack_fnc{}), drawer3(),
                      {.name = "s19_4drwr", .at = kLowerDrawer, .tap = openDC_fnc3{.f1 = "icode_19", .f2 = "laser_pos_19", .a = 358, .b = 356, .c = 357}}}},
         {.number = 354, .look = "room19-desk-upper",
          .objects = {backButton("s19_back1", goBack_fnc{}), closeDesk(kUpperOpen),
                      {.name = "s19_getsandwitch", .at = kInUpper, .look = "sandwitch", .tap = getItem_fnc{}}}},
         {.number = 355, .look = "room19-desk-upper",
          .objects = {backButton("s19_back1", goBack_fnc{}), closeDesk(kUpperOpen)}},
         {.number = 356, .look = "room19-desk-lower",
          .objects = {backButton("s19_back1", goBack_fnc{}), drawer3(), closeDesk(kLowerOpen),
                      {.name = "s19_getlaser", .at = kInLower, .look = "laser", .tap = getItem_fnc{}}}},
         {.number = 357, .look = "room19-desk-lower",
          .objects = {backButton("s19_back1", goBack_fnc{}), drawer3(), closeDesk(kLowerOpen)}},
         {.number = 358, .look = "room19-digit-lock",
          .objects = {backButton("s19_back3", goBack_fnc2{.scene = 353}),
                      wheelButton("s19_lock1", 1), wheelButton("s19_lock2", 2), wheelButton("s19_lock3", 3),
                      wheelText("locktxt1_19", 1), wheelText("locktxt2_19", 2), wheelText("locktxt3_19", 3),
                      {.name = "s19_enter2", .at = kWheelsEnter, .look = "button", .text = "Open", .tap = checkCode_fnc1{.scene = 356, .code = "290", .sound = "Opendrwr", .hide = "hint"}}}},
         {.number = 359, .look = "room19-wardrobe",
          .objects = {backButton("s19_back1", goBack_fnc{}), wardrobe(), drawer5()}},
         {.number = 360, .look = "room19-wardrobe-open",
          .objects = {{.name = "s19_mskbow", .kind = ObjectKind::kPicture, .at = kBowInWardrobe, .look = "bow"},
                      {.name = "s19_mskdrum", .kind = ObjectKind::kPicture, .at = kDrumInWardrobe, .look = "drum"},
                      backButton("s19_back1", goBack_fnc{}), drawer5(),
                      {.name = "s19_getbow", .at = kBowInWardrobe, .tap = getItem_fnc4{}},
                      {.name = "s19_getdrum", .at = kDrumInWardrobe, .tap = getItem_fnc4{}},
                      {.name = "s19_xwd", .at = kRightDoorOpen, .tap = CloseDC_fnc{.scene = 359}}},
          .entry = {kBowTaken, kDrumTaken}},
         {.number = 361, .look = "room19-wardrobe-drawer",
          .objects = {backButton("s19_back1", goBack_fnc{}), wardrobe(), closeFoot(),
                      {.name = "s19_getarrow", .at = kArrowInDrawer, .look = "arrow", .tap = getItem_fnc{}}},
          .entry = {HideIf{.flag = "iind_19", .object = "s19_tab"}}},
         {.number = 362, .look = "room19-wardrobe-drawer",
          .objects = {backButton("s19_back1", goBack_fnc{}), wardrobe(), closeFoot()}},
         {.number = 363, .look = "room19-order-lock",
          .objects = {backButton("s19_back4", goBack_fnc2{.scene = 359}),
                      orderButton("s19_ord1", 1), orderButton("s19_ord2", 2), orderButton("s19_ord3", 3), orderButton("s19_ord4", 4), orderButton("s19_ord5", 5), orderButton("s19_ord6", 6),
                      {.name = "s19_enter3", .at = kOrderEnter, .look = "button", .text = "Open", .tap = checkOrd_fnc1{.required = 6, .sound = "Opendrwr", .scene = 361}}},
          .entry = {SetNumber{.name = "ch_19"}}},
         {.number = 364, .look = "room19-door",
          .objects = {backButton("s19_back1", goBack_fnc{}),
                      {.name = "s19_opendoor", .at = kDoorNear, .look = "door-lock", .tap = openDoor_fnc1{}}}},
         {.number = 365, .look = "room19-door",
          .objects = {backButton("s19_back1", goBack_fnc{}),
                      {.name = "s19_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}}}},
    .closeUps =
        {{.number = 115, .label = "sandwitch_19", .look = "sandwitch-whole",
          .objects = {{.name = "s19_osandwitch", .at = kCard, .tap = f13_obulb}}},
         {.number = 116, .look = "sandwitch-open",
          .objects = {{.name = "s19_getkey1", .at = kKeyOnCard, .look = "key1", .tap = CloseUpTake{.fnc = "f19_getkey1", .examined = "sandwitch"}}}},
         {.number = 117, .label = "bow_19", .look = "bow-unstrung",
          .objects = {{.name = "s19_usearrow", .at = kCard, .tap = CloseUpUse{.fnc = "f19_usearrow", .needs = "arrow", .sounds = {"Zip"}, .hide = {"arrow", "bow"}, .show = {"bow2"}}}}},
         {.number = 118, .look = "bow-fitted"},
         {.number = 119, .label = "bag_19", .look = "bag-whole",
          .objects = {{.name = "s19_uselaser", .at = kCard, .tap = CloseUpUse{.fnc = "f19_uselaser", .needs = "laser", .sounds = {"Lap1", "Crash"}, .hide = {"laser", "bag"}, .show = {"bag2"}}}}},
         {.number = 120, .label = "bag2_19", .look = "bag-cut",
          .objects = {{.name = "s19_obag", .at = kCard, .tap = f02_ovase}}},
         {.number = 121, .look = "bag-open",
          .objects = {{.name = "s19_getkey2", .at = kKeyOnCard, .look = "key2", .tap = CloseUpTake{.fnc = "f19_getkey2", .examined = "bag2"}}}},
         {.number = 122, .label = "pig_19", .look = "pig-whole",
          .objects = {{.name = "s19_usehammer", .at = kCard, .tap = CloseUpUse{.fnc = "f19_usehammer", .needs = "hammer", .sounds = {"Crash"}, .hide = {"hammer", "pig"}, .show = {"pig2"}}}}},
         {.number = 123, .label = "pig2_19", .look = "pig-broken",
          .objects = {{.name = "s19_gethint", .at = kKeyOnCard, .look = "hint", .tap = CloseUpTake{.fnc = "f19_gethint", .examined = "pig2"}}}},
         // The table's 255 is room 14's scene; 124 is the room's own free state.
         {.number = 124, .label = "tab_19", .look = "tab-board",
          .objects = {{.name = "s19_tabmc", .kind = ObjectKind::kClip, .at = layout::kCloseUp, .clip = &kBoard.clip()}}},
         {.number = 125, .label = "hint_19", .look = "hint-note-19"},
         {.number = 126, .label = "drum_19", .look = "drum-whole",
          .objects = {{.name = "s19_usebow2", .at = kCard, .tap = CloseUpUse{.fnc = "f19_usebow2", .needs = "bow2", .sounds = {"Crash"}, .hide = {"bow2", "drum"}, .show = {"drum2"}}}}},
         {.number = 127, .label = "drum2_19", .look = "drum-shot",
          .objects = {{.name = "s19_getpig", .at = kKeyOnCard, .look = "pig", .tap = CloseUpTake{.fnc = "f19_getpig", .examined = "drum2"}}}}},
    .clues = {{.lock = "s19_enter1", .closeUp = 124, .reads = "312"},
              {.lock = "s19_enter2", .closeUp = 125, .reads = "290"},
              {.lock = "s19_enter3", .closeUp = 124, .reads = "6"}},
    .route =
        {{.flags = {"tab_pos_19"}, .nudge = "A tablet lies on the chest of drawers. Take it along.", .tap = "s19_gettab"},
         {.flags = {"hammer_pos_19"}, .nudge = "The chest's upper drawer is not locked.", .tap = "s19_gethammer"},
         {.flags = {"sandwitch_pos_19"}, .nudge = "The desk's upper drawer is not locked.", .tap = "s19_getsandwitch"},
         {.flags = {"key1_test_19"}, .held = {"key1"}, .nudge = "Look at the sandwich closely. Something hard is inside it.", .tap = "s19_getkey1"},
         {.flags = {"key1_test_19"}, .nudge = "The wardrobe is locked, and you have a little key now.", .tap = "s19_1wd", .item = "key1"},
         {.flags = {"bow_pos_19"}, .nudge = "Something for an archer stands in the wardrobe.", .tap = "s19_getbow"},
         {.flags = {"drum_pos_19"}, .nudge = "The wardrobe holds something else too.", .tap = "s19_getdrum"},
         {.flags = {"ijig_19"}, .nudge = "The tablet's picture is in pieces. Turn every piece until it stands upright.", .tap = "s19_folder1"},
         {.flags = {"iind_19"}, .nudge = "The chest's lower drawer has three sliders. The tablet's picture shows how they stand.", .tap = "s19_enter1"},
         {.flags = {"bag_pos_19"}, .nudge = "The chest's lower drawer is open. What is inside?", .tap = "s19_getbag"},
         {.flags = {"iord_19"}, .nudge = "The wardrobe's drawer wants six pictures pressed in turn. The tablet's picture shows them in order.", .tap = "s19_enter3"},
         {.flags = {"arrow_pos_19"}, .nudge = "The wardrobe's drawer is open. What is inside?", .tap = "s19_getarrow"},
         {.flags = {"icode_19"}, .held = {"bow2", "drum2", "pig", "pig2", "hint"}, .nudge = "Look at the bow closely. It wants something to shoot.", .tap = "s19_usearrow", .item = "arrow"},
         {.flags = {"icode_19"}, .held = {"drum2", "pig", "pig2", "hint"}, .nudge = "Look at the drum closely. A good shot would open it.", .tap = "s19_usebow2", .item = "bow2"},
         {.flags = {"icode_19"}, .held = {"pig", "pig2", "hint"}, .nudge = "Something sits inside the burst drum.", .tap = "s19_getpig"},
         {.flags = {"icode_19"}, .held = {"pig2", "hint"}, .nudge = "Look at the piggy bank closely. Only a knock will open it.", .tap = "s19_usehammer", .item = "hammer"},
         {.flags = {"icode_19"}, .held = {"hint"}, .nudge = "A note lies among the pieces of the piggy bank.", .tap = "s19_gethint"},
         {.flags = {"icode_19"}, .nudge = "The desk's lower drawer wants three digits. Read the note from the piggy bank.", .tap = "s19_enter2"},
         {.flags = {"laser_pos_19"}, .nudge = "The desk's lower drawer is open. What is inside?", .tap = "s19_getlaser"},
         {.flags = {"key2_test_19"}, .held = {"bag2", "key2"}, .nudge = "Look at the bag closely. It is sewn shut, and you carry something that cuts.", .tap = "s19_uselaser", .item = "laser"},
         {.flags = {"key2_test_19"}, .held = {"key2"}, .nudge = "The bag is cut open. Look inside.", .tap = "s19_getkey2"},
         {.flags = {"key2_test_19"}, .nudge = "The door is locked, and you have its key now.", .tap = "s19_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s19_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room19() {
  // Built on the first call and kept, so later calls skip the work. The build reads kTable, which
  // is set up at program start, so another file's start-up code must not call this: the table
  // might not be ready yet.
  static const Room room = buildRoom(kTable);
  // The caller gets a reference to the one shared room, which lasts until the program ends and is
  // not the caller's to free.
  return room;
}
