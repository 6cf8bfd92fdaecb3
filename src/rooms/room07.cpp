// Room 07, level 6: a cream parlour with a teal carpet in the middle of its floor. Take the
// letter out of the book on the table, and the cleaner, the dish and the knife off the rack.
// Slit the letter open with the knife and unfold it: a hint paper shows three dial hands. Set
// the box's three dials to them and take the pipe out; fit it to the cleaner. Turn the carpet
// back: a coffee stain lies on the boards, and cleaned away it shows three letters. Set the
// cupboard's letter wheels on the wall shelf to them and take the chips; put them on the dish
// and the key they hid opens the exit door.
#include "rooms/letter_wheel.h"
#include "rooms/room07_places.h"
#include "rooms/room07_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

using namespace places07;

namespace {

// The rack's three items, each drawn in its place until it is taken: in the rack's own view and,
// small, on the rack wherever a view of the far wall shows it.
constexpr ObjectRow onRack(std::string_view mask, const Rect& at, std::string_view item) {
  // The row has no tap and only draws. In scene 120 a separate tap row lies on the same rectangle
  // for each item, while in the other views that show the rack, toRack answers for the whole of
  // it. The mask's name is what the HideIf rules below look for, and the item's name serves as the
  // picture's key too.
  return {.name = mask, .kind = ObjectKind::kPicture, .at = at, .look = item};
}
// kCleaner is measured in the rack's own view, scene 120, so drawing it elsewhere takes two steps:
// kRackInMain carries it to the main view's coordinates, then the given view carries it on from
// there. The order can't be swapped, because a Carry such as kCarpetView starts from main view
// coordinates, as its direct use on kDoor shows. Scene 120 needs neither step and hands kCleaner
// straight to onRack.
constexpr ObjectRow cleanerSeen(const Carry& view) {
  return onRack("s07_mskcleaner", view(kRackInMain(kCleaner)), "cleaner");
}
// Goes through the same two steps as the cleaner. A scene that lists one of the three rack masks
// lists all three, together with their three rules, so a new view of the rack needs six entries,
// not two.
constexpr ObjectRow dishSeen(const Carry& view) {
  return onRack("s07_mskdish", view(kRackInMain(kDish)), "dish");
}
constexpr ObjectRow knifeSeen(const Carry& view) {
  return onRack("s07_mskknife", view(kRackInMain(kKnife)), "knife");
}
// The rack's masks are drawn unless a rule hides them, so a scene that lists the mask must have
// this rule in its entry list too, or the cleaner would still hang there after being taken. Rule
// and row are tied only by the string s07_mskcleaner, and a misspelling still compiles.
constexpr HideIf kCleanerTaken{.flag = "cleaner_pos_07", .object = "s07_mskcleaner"};
// Each item has a flag of its own, so the three can be taken in any order. That makes 2 x 2 x 2 =
// 8 states of the rack, all drawn over one background, which is why scene 120 has no twin without
// the items, as the book has in 118 and 119.
constexpr HideIf kDishTaken{.flag = "dish_pos_07", .object = "s07_mskdish"};
// The rule reads the flag, not what the player holds. Slitting the letter in close-up 41 hides the
// knife item, but the rack stays bare for as long as knife_pos_07 is set.
constexpr HideIf kKnifeTaken{.flag = "knife_pos_07", .object = "s07_mskknife"};

// Once solved, a lock's plate shows what it was set to in every view of it, over the plate the
// view draws locked.
constexpr ObjectRow dialsSet(const Rect& plate) {
  // Unlike the rack's masks this row starts hidden, so a view that lacks its ShowIf rule goes on
  // showing the locked plate. The caller passes a rectangle already in its own view's coordinates:
  // scene 125 gives kDialPlate as it is, the main view gives kBoxInMain(kDialPlate). The open
  // box's scenes, 126 and 127, leave the row out.
  return {.name = "s07_mskdials", .kind = ObjectKind::kPicture, .at = plate, .look = "dials-set", .hidden = true};
}
// Takes the plate ready placed, so that the shelf's own view, scene 121, can pass kLetterPlate
// unchanged while the farther views come through wordSeen.
constexpr ObjectRow wordSet(const Rect& plate) {
  return {.name = "s07_mskword", .kind = ObjectKind::kPicture, .at = plate, .look = "word-set", .hidden = true};
}
// The plate is measured in the shelf's view, so it is carried to the main view first and from
// there to the view asked for, as the rack's items are.
constexpr ObjectRow wordSeen(const Carry& view) {
  return wordSet(view(kShelfInMain(kLetterPlate)));
}
// The box's tap in scene 125 reads this same flag as its f1, so the plate shows the set dials
// exactly when that tap no longer has to ask for the lock. Both must keep using iang_07, or the
// picture and the door would disagree.
constexpr ShowIf kDialsSet{.flag = "iang_07", .object = "s07_mskdials"};
// Pairs with ichar_07 in the cupboard's tap in scene 121. The row passes no letters to its
// picture, so if the solution HMQ changes, check the word-set look as well as the clue and the
// cleaned floor of scene 131.
constexpr ShowIf kWordSet{.flag = "ichar_07", .object = "s07_mskword"};

// The exit stands open in every view of it once the key has turned in it, over the door the view
// draws shut; cut to the view, as the door's own view has its light spill over the bar.
constexpr ObjectRow doorOpen(const Carry& view) {
  // kDoor is already in main view coordinates, so one step is enough here, where the rack and the
  // shelf plate need two. Scene 132 lists this row after s07_opendoor, the locked door's own row
  // on the same doorway.
  return {.name = "s07_mskdoor", .kind = ObjectKind::kPicture, .at = view(kDoor), .look = "door-ajar", .hidden = true};
}
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_07", .object = "s07_mskdoor"};

// The ways to the far wall's door, rack and shelf and to the carpet before it, from the main
// view and from the views that see them at their edges, where each answers as from afar.
constexpr ObjectRow toDoor(const Carry& view) {
  // The target is 132 whatever the door's state; no way in this table names 133. The tap area is
  // the door's own rectangle, cut to the view, so moving kDoor moves the picture and the tap
  // together.
  return {.name = "s07_godoor", .at = wayIn(view, kDoor), .tap = GoToNo_fnc{.scene = 132}};
}
// One fixed target is enough, since scene 120 shows what is left on the rack through its masks.
// The views that use this way are the main one, the three of the carpet and the two of the door.
constexpr ObjectRow toRack(const Carry& view) {
  return {.name = "s07_gorack", .at = wayIn(view, kRack), .tap = GoToNo_fnc{.scene = 120}};
}
// Leads to the shut cupboard even when it has been solved and emptied. The choice between the
// letter lock (124), the open cupboard with the chips (122) and the empty one (123) is left to the
// cupboard's tap in scene 121, so it is made in one place.
constexpr ObjectRow toShelf(const Carry& view) {
  return {.name = "s07_goshelf", .at = wayIn(view, kShelf), .tap = GoToNo_fnc{.scene = 121}};
}
// Leads to the carpet lying flat, never straight to the boards. The tap on the carpet in 129 then
// picks the stained floor, 130, or the clean one, 131, by cleaner2_test_07.
constexpr ObjectRow toCarpet(const Carry& view) {
  return {.name = "s07_gocarpet", .at = wayIn(view, kCarpet), .tap = GoToNo_fnc{.scene = 129}};
}
// Shared by 130 and 131, where the folded carpet lies in the same place. Going back to 129 loses
// nothing: the flag is read again the next time the carpet is turned, so a cleaned floor comes up
// clean.
constexpr ObjectRow foldBack() {
  return {.name = "s07_xcarpet", .at = kCarpetFolded, .tap = GoToNo_fnc{.scene = 129, .sound = "Closesafe"}};
}

// The number k picks the dial's place from the left of the solution list as well as its rectangle:
// s07_ang1 to s07_ang3 go with 1 to 3, and the clue reads its angles in that same order.
constexpr ObjectRow dialKnob(std::string_view name, int k) {
  // A step of 45 degrees gives 360 / 45 = 8 positions to a turn. The solution's angles are all
  // multiples of it: -90 is -2 steps, 45 is 1 and -135 is -3. With a step of 60, counted from
  // zero, none of the three could be reached.
  return {.name = name, .at = dial(k), .look = "dial", .tap = angBtn_fnc2{.step = 45}};
}

}  // namespace

// Being const at namespace scope, kTable is private to its source file, so room 06 can use the
// same name. A lock's answer stands twice, in its check and under .clues, and both must change
// together. Views come in pairs, with the thing and then without it: 118/119, 122/123, 126/127,
// 130/131. Every item marked closeUp has a close-up labelled with its name plus _07. Items that
// turn into one another share a slot, as letter, letter2 and hint do in slot 1, and the route's
// knife step lists both letter2 and hint as held because one replaces the other.
const RoomTable kTable{
    .code = "07",
    .items = {{.name = "letter", .slot = 1, .closeUp = true},
              {.name = "letter2", .slot = 1, .closeUp = true},
              {.name = "hint", .slot = 1, .closeUp = true},
              {.name = "knife", .slot = 2},
              {.name = "cleaner", .slot = 3, .closeUp = true},
              {.name = "cleaner2", .slot = 3},
              {.name = "pipe", .slot = 4},
              {.name = "chips", .slot = 5},
              {.name = "dish", .slot = 6, .closeUp = true},
              {.name = "dish2", .slot = 6, .closeUp = true},
              {.name = "key2", .slot = 6}},
    .flags = {"letter_pos_07", "knife_pos_07", "cleaner_pos_07", "pipe_pos_07", "chips_pos_07", "dish_pos_07",
              "cleaner2_test_07", "key2_test_07", "ichar_07", "iang_07"},
    .scenes =
        {{.number = 116, .label = "G", .look = "room07-main",
          .objects =
              {cleanerSeen(kMainView), dishSeen(kMainView), knifeSeen(kMainView), wordSeen(kMainView), dialsSet(kBoxInMain(kDialPlate)), doorOpen(kMainView),
               {.name = "s07_gotable", .at = kFrontTable, .tap = GoToNo_fnc{.scene = 117}},
               toRack(kMainView), toShelf(kMainView),
               {.name = "s07_gobox", .at = kBox, .tap = GoToNo_fnc{.scene = 125}},
               toCarpet(kMainView), toDoor(kMainView)},
          .entry = {kCleanerTaken, kDishTaken, kKnifeTaken, kWordSet, kDialsSet, kDoorUnlocked, RoomEntry{}}},
         {.number = 117, .look = "room07-table",
          .objects = {backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_obook", .at = kBook, .tap = GoToCo1_fnc{.flag = "letter_pos_07", .a = 118, .b = 119, .sound = "Closebook"}}}},
         {.number = 118, .look = "room07-table-book-letter",
          .objects = {backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_xbook", .at = kLeftPage, .tap = GoToNo_fnc{.scene = 117, .sound = "Closebook"}},
                      {.name = "s07_getletter", .at = kLetter, .look = "letter", .tap = getItem_fnc{}}}},
         {.number = 119, .look = "room07-table-book",
          .objects = {backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_xbook", .at = kBookOpen, .tap = GoToNo_fnc{.scene = 117, .sound = "Closebook"}}}},
         {.number = 120, .look = "room07-rack",
          .objects = {onRack("s07_mskcleaner", kCleaner, "cleaner"), onRack("s07_mskdish", kDish, "dish"), onRack("s07_mskknife", kKnife, "knife"),
                      backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_getcleaner", .at = kCleaner, .tap = getItem_fnc4{}},
                      {.name = "s07_getdish", .at = kDish, .tap = getItem_fnc4{}},
                      {.name = "s07_getknife", .at = kKnife, .tap = getItem_fnc4{}}},
          .entry = {kCleanerTaken, kDishTaken, kKnifeTaken}},
         {.number = 121, .look = "room07-shelf",
          .objects = {wordSet(kLetterPlate), backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_1closet", .at = kCupboard, .tap = openDC_fnc3{.f1 = "ichar_07", .f2 = "chips_pos_07", .a = 124, .b = 122, .c = 123}}},
          .entry = {kWordSet}},
         {.number = 122, .look = "room07-shelf-open",
          .objects = {backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_xcloset", .at = kCupboardDoor, .tap = CloseDC_fnc{.scene = 121}},
                      {.name = "s07_getchips", .at = kChips, .look = "chips", .tap = getItem_fnc{}}}},
         {.number = 123, .look = "room07-shelf-open",
          .objects = {backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_xcloset", .at = kCupboardDoor, .tap = CloseDC_fnc{.scene = 121}}}},
         // The table puts this lock at 255, which is room 14's; 124 is the room's own free scene.
         {.number = 124, .look = "room07-letter-lock",
          .objects = {backButton("s07_back2", goBack_fnc2{.scene = 121}),
                      letterDrumRow("s07_char1", letterWheel(1), charBtn_fnc2{}), letterDrumRow("s07_char2", letterWheel(2), charBtn_fnc2{}), letterDrumRow("s07_char3", letterWheel(3), charBtn_fnc2{}),
                      letterWindowRow("chartxt1_07", letterWheel(1)), letterWindowRow("chartxt2_07", letterWheel(2)), letterWindowRow("chartxt3_07", letterWheel(3)),
                      {.name = "s07_enter1", .at = kLetterEnter, .look = "enter", .tap = checkChar_fnc1{.solution = "HMQ", .sound = "Opendrwr", .scene = 122}}}},
         {.number = 125, .look = "room07-box",
          .objects = {dialsSet(kDialPlate), backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_2closet", .at = kBoxDoor, .tap = openDC_fnc3{.f1 = "iang_07", .f2 = "pipe_pos_07", .a = 128, .b = 126, .c = 127}}},
          .entry = {kDialsSet}},
         {.number = 126, .look = "room07-box-open",
          .objects = {backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_ccloset", .at = kBoxDoorOpen, .tap = CloseDC_fnc{.scene = 125}},
                      {.name = "s07_getpipe", .at = kPipe, .look = "pipe", .tap = getItem_fnc{}}}},
         {.number = 127, .look = "room07-box-open",
          .objects = {backButton("s07_back1", goBack_fnc{}),
                      {.name = "s07_ccloset", .at = kBoxDoorOpen, .tap = CloseDC_fnc{.scene = 125}}}},
         {.number = 128, .look = "room07-dial-lock",
          .objects = {backButton("s07_back3", goBack_fnc2{.scene = 125}),
                      dialKnob("s07_ang1", 1), dialKnob("s07_ang2", 2), dialKnob("s07_ang3", 3),
                      {.name = "s07_enter2", .at = kDialEnter, .look = "enter", .tap = checkAng_fnc1{.solution = {-90, 45, -135}, .sound = "Opencloset", .hide = "hint", .scene = 126}}}},
         {.number = 129, .look = "room07-carpet",
          .objects = {cleanerSeen(kCarpetView), dishSeen(kCarpetView), knifeSeen(kCarpetView), wordSeen(kCarpetView), doorOpen(kCarpetView), backButton("s07_back1", goBack_fnc{}), toDoor(kCarpetView), toRack(kCarpetView), toShelf(kCarpetView),
                      {.name = "s07_ocarpet", .at = kCarpetNear, .tap = GoToCo1_fnc{.flag = "cleaner2_test_07", .a = 130, .b = 131, .sound = "Move1"}}},
          .entry = {kCleanerTaken, kDishTaken, kKnifeTaken, kWordSet, kDoorUnlocked}},
         {.number = 130, .look = "room07-carpet-stain",
          .objects = {cleanerSeen(kCarpetView), dishSeen(kCarpetView), knifeSeen(kCarpetView), wordSeen(kCarpetView), doorOpen(kCarpetView), backButton("s07_back1", goBack_fnc{}), toDoor(kCarpetView), toRack(kCarpetView), toShelf(kCarpetView), foldBack(),
                      {.name = "s07_usecleaner2", .at = kStain, .tap = useItem_fnc{.sound = "Coffe"}}},
          .entry = {kCleanerTaken, kDishTaken, kKnifeTaken, kWordSet, kDoorUnlocked}},
         {.number = 131, .look = "room07-carpet-clean",
          .objects = {cleanerSeen(kCarpetView), dishSeen(kCarpetView), knifeSeen(kCarpetView), wordSeen(kCarpetView), doorOpen(kCarpetView), backButton("s07_back1", goBack_fnc{}), toDoor(kCarpetView), toRack(kCarpetView), toShelf(kCarpetView), foldBack()},
          .entry = {kCleanerTaken, kDishTaken, kKnifeTaken, kWordSet, kDoorUnlocked}},
         {.number = 132, .look = "room07-door",
          .objects = {cleanerSeen(kDoorView), dishSeen(kDoorView), knifeSeen(kDoorView), wordSeen(kDoorView), backButton("s07_back1", goBack_fnc{}),
                      toRack(kDoorView), toShelf(kDoorView), toCarpet(kDoorView),
                      {.name = "s07_opendoor", .at = kDoorNear, .look = "door-lock", .tap = openDoor_fnc1{}}, doorOpen(kDoorView)},
          .entry = {kCleanerTaken, kDishTaken, kKnifeTaken, kWordSet, kDoorUnlocked}},
         {.number = 133, .look = "room07-door",
          .objects = {cleanerSeen(kDoorView), dishSeen(kDoorView), knifeSeen(kDoorView), wordSeen(kDoorView), backButton("s07_back1", goBack_fnc{}),
                      toRack(kDoorView), toShelf(kDoorView), toCarpet(kDoorView),
                      {.name = "s07_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kCleanerTaken, kDishTaken, kKnifeTaken, kWordSet}}},
    .closeUps =
        {{.number = 37, .label = "dish_07", .look = "dish-empty",
          .objects = {{.name = "s07_usechips", .at = kSubject, .tap = CloseUpUse{.fnc = "f07_usechips", .needs = "chips", .sounds = {"Scratch"}, .hide = {"chips", "dish"}, .show = {"dish2"}}}}},
         {.number = 38, .label = "dish2_07", .look = "dish-chips",
          .objects = {{.name = "s07_getkey2", .at = kKeyOnDish, .look = "key2", .tap = CloseUpTake{.fnc = "f07_getkey2", .examined = "dish2"}}}},
         {.number = 39, .label = "cleaner_07", .look = "cleaner-bare",
          .objects = {{.name = "s07_usepipe", .at = kSubject, .tap = CloseUpUse{.fnc = "f07_usepipe", .needs = "pipe", .sounds = {"Lock"}, .hide = {"pipe", "cleaner"}, .show = {"cleaner2"}}}}},
         {.number = 40, .look = "cleaner-fitted"},
         {.number = 41, .label = "letter_07", .look = "letter-sealed",
          .objects = {{.name = "s07_useknife", .at = kSubject, .tap = CloseUpUse{.fnc = "f07_useknife", .needs = "knife", .sounds = {"Zip"}, .hide = {"knife", "letter"}, .show = {"letter2"}}}}},
         {.number = 42, .label = "letter2_07", .look = "letter-slit",
          .objects = {{.name = "s07_oletter", .at = kSubject, .tap = f04_ohint}}},
         {.number = 43, .look = "letter-unfolded",
          .objects = {{.name = "s07_gethint", .at = kHintInLetter, .look = "hint", .tap = CloseUpTake{.fnc = "f07_gethint", .examined = "letter2"}}}},
         {.number = 44, .label = "hint_07", .look = "hint-dials"}},
    .clues = {{.lock = "s07_enter1", .scene = 131, .reads = "HMQ"},
              {.lock = "s07_enter2", .closeUp = 44, .reads = "-90,45,-135"}},
    .route =
        {{.flags = {"letter_pos_07"}, .nudge = "A book lies on the table. Books keep more than words between their pages.", .tap = "s07_getletter"},
         {.flags = {"cleaner_pos_07"}, .nudge = "The rack on the wall holds a few useful things.", .tap = "s07_getcleaner"},
         {.flags = {"dish_pos_07"}, .nudge = "The rack still holds something to eat from.", .tap = "s07_getdish"},
         {.flags = {"knife_pos_07"}, .nudge = "Something sharp hangs on the rack.", .tap = "s07_getknife"},
         {.flags = {"iang_07"}, .held = {"letter2", "hint"}, .nudge = "The letter is sealed. Something sharp would open it.", .tap = "s07_useknife", .item = "knife"},
         {.flags = {"iang_07"}, .held = {"hint"}, .nudge = "The letter is open. Unfold it and see what it holds.", .tap = "s07_gethint"},
         {.flags = {"iang_07"}, .nudge = "The box has three dials. The paper from the letter shows three hands.", .tap = "s07_enter2"},
         {.flags = {"pipe_pos_07"}, .nudge = "The box is open. What is inside?", .tap = "s07_getpipe"},
         {.flags = {"cleaner2_test_07"}, .held = {"cleaner2"}, .nudge = "The cleaner is missing a part. You carry one that fits.", .tap = "s07_usepipe", .item = "pipe"},
         {.flags = {"cleaner2_test_07"}, .nudge = "Look under the carpet. Whatever was spilt there wants cleaning.", .tap = "s07_usecleaner2", .item = "cleaner2"},
         {.flags = {"ichar_07"}, .nudge = "The cupboard on the shelf wants three letters. The floor has been hiding some.", .tap = "s07_enter1"},
         {.flags = {"chips_pos_07"}, .nudge = "The cupboard is open. What is inside?", .tap = "s07_getchips"},
         {.flags = {"key2_test_07"}, .held = {"dish2", "key2"}, .nudge = "Look at the dish closely. It wants something on it.", .tap = "s07_usechips", .item = "chips"},
         {.flags = {"key2_test_07"}, .held = {"key2"}, .nudge = "Something shines under the chips.", .tap = "s07_getkey2"},
         {.flags = {"key2_test_07"}, .nudge = "The door is locked, and you have found its key.", .tap = "s07_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s07_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room07() {
  // The room is built on the first call and kept until the program ends, so later calls cost no
  // rebuild and the returned reference stays valid. The language makes this first build happen
  // once even if threads race for it; if buildRoom throws, nothing is kept and the next call tries
  // again.
  static const Room room = buildRoom(kTable);
  return room;
}
