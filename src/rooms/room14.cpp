// Room 14, level 13: a farmhouse kitchen with a mouse living in a crate on its table. Fill the
// mug from the tree with the milk from the top drawer and a key turns up at its bottom; the key
// opens the next drawer on the eggs. The pan from the closet goes on the cooker, is lit and
// takes the eggs. The plates on the wall open the bottom drawer on a cheese board, the recipe in
// the dish opens the closet's other door on a knife, and the cut cheese left on the table brings
// the mouse out: it leaves the door key in its crate.
#include "rooms/room14_places.h"
#include "rooms/room14_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places14;

// The main view's masks: what each piece of the far wall holds now.
constexpr HideIf kMugTaken{.flag = "mug_pos_14", .object = "s14_mskmug"};
// The picture's row in scene 239 is declared hidden, so this entry is what brings the pan out. The
// object string must match that row's name. The same flag is the first one the cooker's hotspot
// passes on, so picture and near view change together.
constexpr ShowIf kPanPlaced{.flag = "pan_test_14", .object = "s14_msk1"};
// The eggs' rectangle lies wholly inside the pan's: x 270 to 330 within 265 to 377, y 358 to 378
// within 346 to 388. Their row therefore stays after the pan's in scene 239, so they are drawn
// over it.
constexpr ShowIf kEggsIn{.flag = "eggs_test_14", .object = "s14_msk2"};
// This changes the look of the main view alone: the door's hotspot there leads to scene 267
// whether or not the flag is set.
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_14", .object = "s14_mskdoor"};
// Shows the fed crate, the picture that kMouseGone hides again, so the two entries have to be read
// as a pair.
constexpr ShowIf kCheesePlaced{.flag = "cheese_test_14", .object = "s14_mskcheese"};
// Once the mouse has opened its crate the main view shows it open and the mouse gone, as the
// table does.
constexpr ShowIf kCrateOpened{.flag = "ihit_14", .object = "s14_mskcrate"};
// Once the crate is open, cheese_test_14 and ihit_14 both hold, and kCheesePlaced and this entry
// pull the same object opposite ways. Keep this one later in the scene's entry list so that the
// hide has the last word; otherwise the fed crate would stay up along with the open one.
constexpr HideIf kMouseGone{.flag = "ihit_14", .object = "s14_mskcheese"};
// Goes together with a lockSet row: scenes 239, 256, 259 and 260 have both. Scenes 257 and 258
// have neither, because there the right-hand door that carries the lock stands open.
constexpr ShowIf kLockSet{.flag = "icode_14", .object = "s14_msklock"};

// The ways out of the main view and the views beside it.
constexpr ObjectRow toTable(const Rect& at) {
  // The flags stand in the order play sets them, and the scenes follow the same progress: 262 has
  // the plate waiting for cheese, 264 the fed crate to tap, 265 the open crate with the key, 266
  // the open crate without it. With just the cheese given, for example, the way leads to 264.
  // Scene 263, the cheese still on its plate, is not among the four.
  return {.name = "s14_gotable", .at = at, .tap = GoToCo3_fnc{.f1 = "cheese_test_14", .f2 = "ihit_14", .f3 = "key2_pos_14", .a = 262, .b = 264, .c = 265, .d = 266}};
}
// Shared by the main view and the closet's views, which differ in the rectangle they pass. It
// names scene 246 outright, so the player finds the dish and the drawers shut, whatever was open
// on the last visit.
constexpr ObjectRow toDrawers(const Rect& at) {
  return {.name = "s14_godrwrs", .at = at, .tap = GoToNo_fnc{.scene = 246}};
}
// Like toDrawers, it leads to the shut view, 256. An open door is a scene of its own and not a
// flag, so leaving and returning closes it.
constexpr ObjectRow toCloset(const Rect& at) {
  return {.name = "s14_gocloset", .at = at, .tap = GoToNo_fnc{.scene = 256}};
}
// Not for the two lock panels: 255 and 261 have buttons with names of their own and goBack_fnc2,
// which is told the scene to return to, the chest or the closet.
constexpr ObjectRow back() {
  return backButton("s14_back1", goBack_fnc{});
}

// The chest: its dish and its three drawers, each bound only where the open one leaves it free.
constexpr ObjectRow openDish() {
  // Scene 247 still has the recipe in the dish, 248 has it taken. This row also stands in the
  // drawer scenes, and since 247 and 248 show no open drawer, lifting the lid there shuts the
  // drawer.
  return {.name = "s14_odish", .at = kDish, .tap = GoToCo1_fnc{.flag = "hint_pos_14", .a = 247, .b = 248, .sound = "Click"}};
}
// The lid's rectangle ends at x 580, where the dish's begins, and the recipe starts at 620, so a
// tap on the lid cannot take the recipe.
constexpr ObjectRow closeDish() {
  return {.name = "s14_xdish", .at = kDishLid, .tap = GoToNo_fnc{.scene = 246, .sound = "Click"}};
}
constexpr ObjectRow drawer1() {
  // This drawer has no lock, so the one flag tells the drawer with the milk, 249, from the empty
  // one, 250.
  return {.name = "s14_1drwr", .at = drawerSpot(1), .tap = openDC_fnc1{.flag = "milk_pos_14", .a = 249, .b = 250}};
}
constexpr ObjectRow drawer2() {
  // The flag again picks between full, 251, and empty, 252, but this drawer is locked. The route
  // opens it with key1 and counts that step by key1_test_14, a flag not named in this row.
  return {.name = "s14_2drwr", .at = drawerSpot(2), .tap = openDC_fnc2{.flag = "eggs_pos_14", .a = 251, .b = 252}};
}
constexpr ObjectRow drawer3() {
  // Mind the order: a is the lock panel, 255, shown until isiz_14 is set; b is the drawer with the
  // board, 253; c is the empty one, 254. The panel's own check also names 253, so renumbering that
  // scene means changing both places.
  return {.name = "s14_3drwr", .at = drawerSpot(3), .tap = openDC_fnc3{.f1 = "isiz_14", .f2 = "board_pos_14", .a = 255, .b = 253, .c = 254}};
}
// The three drawers share this name, which works because a scene has one drawer open at most.
// Scenes leave out the shut drawers below the open one: with drawer 1 open neither 2 nor 3 is
// bound, with drawer 2 open only drawer 1 is.
constexpr ObjectRow closeDrawer(int k) {
  return {.name = "s14_xdrwr", .at = drawerPulled(k), .tap = CloseDC_fnc{.scene = 246}};
}
// The item reaches up over the drawer above. For k = 2 it spans y 339 to 435, while drawer 1's
// hotspot runs from 300 to 390. Where rectangles overlap the later row gets the tap, so keep this
// row after the drawer rows, or a tap on the item's upper half would open the other drawer.
constexpr ObjectRow takeFromDrawer(std::string_view name, int k, std::string_view item) {
  // The tap carries no arguments, so the name and the look are what tell one take from another.
  // The route refers to these hotspots by name too, for example s14_getmilk.
  return {.name = name, .at = inDrawer(k), .look = item, .tap = getItem_fnc{}};
}

// The closet's doors.
constexpr ObjectRow closet1() {
  // The unlocked door: 259 shows the pan, 260 the closet without it.
  return {.name = "s14_1closet", .at = closetDoor(1), .tap = openDC_fnc1{.flag = "pan_pos_14", .a = 259, .b = 260}};
}
constexpr ObjectRow closet2() {
  // As with the bottom drawer, a is the lock panel, here 261, then come the scene with the knife,
  // 257, and the one without, 258. The panel's check names 257 as well, so the two must agree.
  return {.name = "s14_2closet", .at = closetDoor(2), .tap = openDC_fnc3{.f1 = "icode_14", .f2 = "knife_pos_14", .a = 261, .b = 257, .c = 258}};
}
// The swung leaf lies clear of both doorways: door 1's covers x 150 to 290 and door 2's 840 to
// 980, while the doorways span 300 to 830. The other door thus stays free to tap. Its scene shows
// that door open alone, so opening one shuts the other.
constexpr ObjectRow closeCloset(int k) {
  return {.name = "s14_xcloset", .at = closetDoorSwung(k), .tap = CloseDC_fnc{.scene = 256}};
}
// The lock on the right-hand door shows the code it was opened with.
constexpr ObjectRow lockSet(const Rect& at) {
  // It starts hidden, so a scene that lists this row needs kLockSet in its entry too, or the set
  // lock would not appear. The rectangle is passed in because the main view draws the lock
  // smaller, 40 by 22 against 70 by 60.
  return {.name = "s14_msklock", .kind = ObjectKind::kPicture, .at = at, .look = "closet-lock-set", .hidden = true};
}

// The table: the crate the mouse lives in, the key in it once it came out.
constexpr ObjectRow crate(std::string_view look) {
  // Unlike the main view's picture of the same name, this one is not hidden and no entry touches
  // it. The scene number already stands for the crate's state, so each table scene passes the look
  // it needs: shut, fed or open.
  return {.name = "s14_mskcrate", .kind = ObjectKind::kPicture, .at = kCrateNear, .look = look};
}

// The door view, and the door's ways to the table and the closet.
constexpr ObjectRow doorWays() {
  // Holds the way to the table; scenes 267 and 268 add the closet's way themselves. The two
  // rectangles meet at x 170 without overlapping.
  return toTable(kTableCorner);
}

// The drawer's lock and the closet's lock.
constexpr ObjectRow disc(std::string_view name, int k) {
  // Drawn at its starting size, 30 across, in the corner of its well. Two even steps of 50 give
  // three sizes, 30, 80 and 130, which fits the digits 0 to 2 in the solution. Read as taps for
  // each disc, "102" means 80, 30 and 130.
  return {.name = name, .kind = ObjectKind::kPicture, .at = sizeShape(k), .look = "size-shape"};
}
constexpr ObjectRow discButton(std::string_view name, int k) {
  // Start, steps and end must be the same values that s14_enter1 gets, or the sizes the taps reach
  // and the sizes the check expects would part. Nothing in the tap says which disc it grows:
  // button and disc share just the number in their names, as s14_sbt2 and s14_siz2 do.
  return {.name = name, .at = sizeButton(k), .look = "button", .text = "+", .tap = sizBtn_fnc{.start = kSizeStart, .steps = kSizeSteps, .end = kSizeEnd}};
}
constexpr ObjectRow wheelText(std::string_view name, int k) {
  // The text box is the wheel's rectangle drawn in by 20 at the sides and 50 at top and bottom.
  // Wheel 1, at 310, 180 and 160 by 300, gives 330, 230 and 120 by 200.
  const Rect w = wheel(k);
  // The digit sits over the drum, so scene 261 lists the texts after the wheels. The three start
  // at "0", away from the code "425", so the lock is never met already solved.
  return {.name = name, .kind = ObjectKind::kText, .at = {w.x + 20, w.y + 50, w.w - 40, w.h - 100}, .look = "wheel-text", .text = "0"};
}
// The whole drum takes the tap, the part under its digit included. As with the discs, the tap has
// no index, and the wheel is tied to its text by number alone: s14_lock1 and locktxt1_14.
constexpr ObjectRow wheelButton(std::string_view name, int k) {
  return {.name = name, .at = wheel(k), .look = "wheel", .tap = LockBtn_fnc{}};
}

}  // namespace

// Rows refer to each other by strings and scene numbers, so a rename has to reach the flags,
// entries, clues and route alike. Items share a slot where one must be used up before the next can
// be had: the mug is swapped for the filled mug, which gives key1, which opens the drawer on the
// eggs. A route step with no flag of its own lists in held the items that prove it done, as mug2
// or key1 does for pouring the milk. Being const at namespace scope, kTable is private to its
// source file, so another room can use the name.
const RoomTable kTable{
    .code = "14",
    .items = {{.name = "mug", .slot = 1, .closeUp = true},
              {.name = "mug2", .slot = 1, .closeUp = true},
              {.name = "key1", .slot = 1},
              {.name = "eggs", .slot = 1},
              {.name = "pan", .slot = 2},
              {.name = "hint", .slot = 3, .closeUp = true},
              {.name = "milk", .slot = 4},
              {.name = "knife", .slot = 5},
              {.name = "board", .slot = 6, .closeUp = true},
              {.name = "board2", .slot = 6, .closeUp = true},
              {.name = "cheese", .slot = 6},
              {.name = "key2", .slot = 6}},
    .flags = {"mug_pos_14", "eggs_pos_14", "pan_pos_14", "hint_pos_14", "milk_pos_14", "knife_pos_14", "board_pos_14", "key2_pos_14",
              "pan_test_14", "eggs_test_14", "cheese_test_14", "key1_test_14", "key2_test_14", "isiz_14", "icode_14", "ihit_14"},
    .scenes =
        {{.number = 239, .label = "N", .look = "room14-main",
          .objects =
              {{.name = "s14_mskmug", .kind = ObjectKind::kPicture, .at = kMugOnTree, .look = "mug"},
               {.name = "s14_msk1", .kind = ObjectKind::kPicture, .at = kPanOnCooker, .look = "pan", .hidden = true},
               {.name = "s14_msk2", .kind = ObjectKind::kPicture, .at = kEggsInPan, .look = "eggs-fried", .hidden = true},
               {.name = "s14_mskcheese", .kind = ObjectKind::kPicture, .at = kCrateOnTable, .look = "crate-fed", .hidden = true},
               {.name = "s14_mskcrate", .kind = ObjectKind::kPicture, .at = kCrateOnTable, .look = "crate-open", .hidden = true},
               lockSet(kClosetLockFar),
               {.name = "s14_mskdoor", .kind = ObjectKind::kPicture, .at = kDoor, .look = "door-ajar", .hidden = true},
               {.name = "s14_gotree", .at = kTree, .tap = GoToCo1_fnc{.flag = "mug_pos_14", .a = 240, .b = 241}},
               {.name = "s14_gocook", .at = kCooker, .tap = GoToCo2_fnc{.f1 = "pan_test_14", .f2 = "eggs_test_14", .a = 242, .b = 243, .c = 245}},
               // The table comes last: its tap reaches over the foot of the chest and the closet.
               toDrawers(kChestTapFar), toCloset(kCloset), toTable(kTableTapFar),
               {.name = "s14_godoor", .at = kDoor, .tap = GoToNo_fnc{.scene = 267}}},
          .entry = {kMugTaken, kPanPlaced, kEggsIn, kCheesePlaced, kCrateOpened, kMouseGone, kLockSet, kDoorUnlocked, RoomEntry{}}},
         {.number = 240, .look = "room14-tree",
          .objects = {back(), {.name = "s14_getmug", .at = kMugNear, .look = "mug", .tap = getItem_fnc{}}}},
         {.number = 241, .look = "room14-tree", .objects = {back()}},
         {.number = 242, .look = "room14-cooker",
          .objects = {back(), {.name = "s14_usepan", .at = kHob, .tap = useItem_fnc{.sound = "Lock"}}}},
         {.number = 243, .look = "room14-cooker",
          .objects = {back(), {.name = "s14_mskpan", .kind = ObjectKind::kPicture, .at = kPanNear, .look = "pan"},
                      {.name = "s14_cook", .at = kKnob, .tap = GoToNo_fnc{.scene = 244, .sound = "Lighter"}}}},
         {.number = 244, .look = "room14-cooker-lit",
          .objects = {back(), {.name = "s14_mskpan", .kind = ObjectKind::kPicture, .at = kPanNear, .look = "pan"},
                      {.name = "s14_useeggs", .at = kPanNear, .tap = useItem_fnc{.sound = "Spill"}}}},
         {.number = 245, .look = "room14-cooker-lit",
          .objects = {back(), {.name = "s14_mskpan", .kind = ObjectKind::kPicture, .at = kPanNear, .look = "pan-eggs"}}},
         {.number = 246, .look = "room14-chest",
          .objects = {back(), openDish(), drawer1(), drawer2(), drawer3(), toCloset(kToClosetEdge)}},
         {.number = 247, .look = "room14-chest-dish",
          .objects = {back(), drawer1(), drawer2(), drawer3(), closeDish(), toCloset(kToClosetEdge),
                      {.name = "s14_gethint", .at = kHintInDish, .look = "hint", .tap = getItem_fnc{}}}},
         {.number = 248, .look = "room14-chest-dish",
          .objects = {back(), drawer1(), drawer2(), drawer3(), closeDish(), toCloset(kToClosetEdge)}},
         {.number = 249, .look = "room14-chest-drawer1",
          .objects = {back(), openDish(), closeDrawer(1), toCloset(kToClosetEdge), takeFromDrawer("s14_getmilk", 1, "milk")}},
         {.number = 250, .look = "room14-chest-drawer1",
          .objects = {back(), openDish(), closeDrawer(1), toCloset(kToClosetEdge)}},
         {.number = 251, .look = "room14-chest-drawer2",
          .objects = {back(), openDish(), drawer1(), closeDrawer(2), toCloset(kToClosetEdge), takeFromDrawer("s14_geteggs", 2, "eggs")}},
         {.number = 252, .look = "room14-chest-drawer2",
          .objects = {back(), openDish(), drawer1(), closeDrawer(2), toCloset(kToClosetEdge)}},
         {.number = 253, .look = "room14-chest-drawer3",
          .objects = {back(), openDish(), drawer1(), drawer2(), closeDrawer(3), toCloset(kToClosetEdge), takeFromDrawer("s14_getboard", 3, "board")}},
         {.number = 254, .look = "room14-chest-drawer3",
          .objects = {back(), openDish(), drawer1(), drawer2(), closeDrawer(3), toCloset(kToClosetEdge)}},
         {.number = 255, .look = "room14-size-lock",
          .objects = {backButton("s14_back2", goBack_fnc2{.scene = 246}),
                      disc("s14_siz1", 1), disc("s14_siz2", 2), disc("s14_siz3", 3),
                      discButton("s14_sbt1", 1), discButton("s14_sbt2", 2), discButton("s14_sbt3", 3),
                      {.name = "s14_enter1", .at = kSizeEnter, .look = "button", .text = "Open", .tap = checkSiz_fnc{.solution = "102", .start = kSizeStart, .steps = kSizeSteps, .end = kSizeEnd, .sound = "Opendrwr", .scene = 253}}}},
         {.number = 256, .look = "room14-closet",
          .objects = {back(), lockSet(kClosetLock), toDrawers(kToDrawersEdge), closet1(), closet2()},
          .entry = {kLockSet}},
         {.number = 257, .look = "room14-closet-door2",
          .objects = {back(), toDrawers(kToDrawersEdge), closet1(), closeCloset(2),
                      {.name = "s14_getknife", .at = kKnifeInCloset, .look = "knife", .tap = getItem_fnc{}}}},
         {.number = 258, .look = "room14-closet-door2",
          .objects = {back(), toDrawers(kToDrawersEdge), closet1(), closeCloset(2)}},
         {.number = 259, .look = "room14-closet-door1",
          .objects = {back(), lockSet(kClosetLock), toDrawers(kToDrawersEdge), closet2(), closeCloset(1),
                      {.name = "s14_getpan", .at = kPanInCloset, .look = "pan", .tap = getItem_fnc{}}},
          .entry = {kLockSet}},
         {.number = 260, .look = "room14-closet-door1",
          .objects = {back(), lockSet(kClosetLock), toDrawers(kToDrawersEdge), closet2(), closeCloset(1)},
          .entry = {kLockSet}},
         {.number = 261, .look = "room14-wheels",
          .objects = {backButton("s14_back3", goBack_fnc2{.scene = 256}),
                      wheelButton("s14_lock1", 1), wheelButton("s14_lock2", 2), wheelButton("s14_lock3", 3),
                      wheelText("locktxt1_14", 1), wheelText("locktxt2_14", 2), wheelText("locktxt3_14", 3),
                      {.name = "s14_enter2", .at = kWheelsEnter, .look = "button", .text = "Open", .tap = checkCode_fnc1{.scene = 257, .code = "425", .sound = "Opencloset", .hide = "hint"}}}},
         {.number = 262, .look = "room14-table",
          .objects = {back(), crate("crate"), {.name = "s14_usecheese", .at = kPlateNear, .tap = useItem_fnc{.sound = "Tick"}}}},
         {.number = 263, .look = "room14-table",
          .objects = {back(), crate("crate"), {.name = "s14_mskcheese", .kind = ObjectKind::kPicture, .at = kPlateNear, .look = "cheese"}}},
         {.number = 264, .look = "room14-table",
          .objects = {back(), crate("crate-fed"), {.name = "s14_activ", .at = kCrateNear, .tap = activHit_fnc{.scene = 265, .sound = "Closebox"}}}},
         {.number = 265, .look = "room14-table",
          .objects = {back(), crate("crate-open"), {.name = "s14_getkey2", .at = kKey2InCrate, .look = "key2", .tap = getItem_fnc{}}}},
         {.number = 266, .look = "room14-table", .objects = {back(), crate("crate-open")}},
         {.number = 267, .look = "room14-door",
          .objects = {back(), doorWays(), toCloset(kClosetEdge), {.name = "s14_opendoor", .at = kDoorNear, .look = "door-lock", .tap = openDoor_fnc1{}}}},
         {.number = 268, .look = "room14-door",
          .objects = {back(), doorWays(), toCloset(kClosetEdge), {.name = "s14_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}}}},
    .closeUps =
        {{.number = 89, .label = "mug_14", .look = "mug-empty",
          .objects = {{.name = "s14_usemilk", .at = kMugCard, .tap = CloseUpUse{.fnc = "f14_usemilk", .needs = "milk", .sounds = {"Spill"}, .hide = {"milk", "mug"}, .show = {"mug2"}}}}},
         {.number = 90, .label = "mug2_14", .look = "mug-milk",
          .objects = {{.name = "s14_omug", .at = kMugCard, .tap = f13_obulb}}},
         {.number = 91, .look = "mug-key",
          .objects = {{.name = "s14_getkey1", .at = kKeyInMug, .look = "key1", .tap = CloseUpTake{.fnc = "f14_getkey1", .examined = "mug2"}}}},
         {.number = 92, .label = "board_14", .look = "board-whole",
          .objects = {{.name = "s14_useknife", .at = kBoardCard, .tap = CloseUpUse{.fnc = "f14_useknife", .needs = "knife", .sounds = {"Blade"}, .hide = {"knife", "board"}, .show = {"board2"}}}}},
         {.number = 93, .label = "board2_14", .look = "board-cut",
          .objects = {{.name = "s14_getcheese", .at = kCheeseOnBoard, .look = "cheese", .tap = CloseUpTake{.fnc = "f14_getcheese", .examined = "board2"}}}},
         {.number = 94, .label = "hint_14", .look = "recipe"}},
    .clues = {{.lock = "s14_enter1", .scene = 246, .reads = "102"},
              {.lock = "s14_enter2", .closeUp = 94, .reads = "425"}},
    .route =
        {{.flags = {"mug_pos_14"}, .nudge = "A mug hangs on the little tree by the wall.", .tap = "s14_getmug"},
         {.flags = {"milk_pos_14"}, .nudge = "The top drawer of the chest is not locked.", .tap = "s14_getmilk"},
         {.flags = {"key1_test_14"}, .held = {"mug2", "key1"}, .nudge = "Look at the mug closely. It wants filling, and you carry something to fill it with.", .tap = "s14_usemilk", .item = "milk"},
         {.flags = {"key1_test_14"}, .held = {"key1"}, .nudge = "Something glints under the milk. Look deeper into the mug.", .tap = "s14_getkey1"},
         {.flags = {"key1_test_14"}, .nudge = "The middle drawer is locked. Your little key may fit it.", .tap = "s14_2drwr", .item = "key1"},
         {.flags = {"eggs_pos_14"}, .nudge = "The middle drawer is open. What is inside?", .tap = "s14_geteggs"},
         {.flags = {"pan_pos_14"}, .nudge = "The closet's left-hand door is not locked.", .tap = "s14_getpan"},
         {.flags = {"pan_test_14"}, .nudge = "A pan belongs on the cooker.", .tap = "s14_usepan", .item = "pan"},
         // The flame is not kept: the step is the eggs, and the way to them lights the cooker first.
         {.flags = {"eggs_test_14"}, .nudge = "The pan sits on a cold cooker. Light it, and cook something you carry.", .tap = "s14_useeggs", .item = "eggs"},
         {.flags = {"hint_pos_14"}, .nudge = "The dish on the chest has a lid. Lift it.", .tap = "s14_gethint"},
         {.flags = {"isiz_14"}, .nudge = "The bottom drawer's lock has three discs that grow. Compare them with the tiles on the wall above.", .tap = "s14_enter1"},
         {.flags = {"board_pos_14"}, .nudge = "The bottom drawer is open. What is inside?", .tap = "s14_getboard"},
         {.flags = {"icode_14"}, .nudge = "The closet's right-hand door wants three digits. Read the recipe you found in the dish.", .tap = "s14_enter2"},
         {.flags = {"knife_pos_14"}, .nudge = "The right-hand door is open. What is inside?", .tap = "s14_getknife"},
         {.flags = {"cheese_test_14"}, .held = {"board2", "cheese"}, .nudge = "Look at the board closely. The cheese on it wants cutting.", .tap = "s14_useknife", .item = "knife"},
         {.flags = {"cheese_test_14"}, .held = {"cheese"}, .nudge = "A piece of cheese is cut. Take it.", .tap = "s14_getcheese"},
         {.flags = {"cheese_test_14"}, .nudge = "Somebody small lives in the crate on the table. Leave it something to eat on the plate.", .tap = "s14_usecheese", .item = "cheese"},
         {.flags = {"ihit_14"}, .nudge = "The mouse has eaten. Look into its crate.", .tap = "s14_activ"},
         {.flags = {"key2_pos_14"}, .nudge = "The mouse left something shiny in its crate.", .tap = "s14_getkey2"},
         {.flags = {"key2_test_14"}, .nudge = "The door is locked, and you have its key now.", .tap = "s14_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s14_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room14() {
  // Built from kTable on the first call and kept until the program ends. Later calls return the
  // same object, so callers may hold the reference and must not free it.
  static const Room room = buildRoom(kTable);
  return room;
}
