// Room 17: a rehearsal bedroom. The rack's first drawer gives a clock; the guitar behind the
// wardrobe's left door wears four coloured stickers, which open the rack's second drawer, and
// the cup in it, filled with the coke from the com's lower drawer, floats three ice cubes whose
// sizes open the com's upper drawer. Sprayed inside, that drawer shows a note: the clock's hands
// as they must be set. The set clock gives the key to the wardrobe's right door, behind which
// lies the gun that shoots the exit door's lock away.
#include "rooms/room17_places.h"
#include "rooms/room17_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places17;

// The far wall's furniture, each laid out once in its own near view and seen from the main view
// through these.
constexpr double kRackScale = kRackFar.w / kRackNear.w;
// The scale comes from the widths alone, 190 / 480 or about 0.396, and the offset then lays the
// near rack's top left corner on the far one's: x is 70 - 340 * 0.396, about -64.6, and y is 330 -
// 120 * 0.396, about 282.5. The colour lock, at 460, 552 in the near view, so lands at about
// 117.5, 501 in the main view.
constexpr WallView kRackFromMain{kRackFar.x - kRackNear.x * kRackScale, kRackFar.y - kRackNear.y * kRackScale, kRackScale};
// 210 / 560 gives 0.375. One factor serves both axes, so the lock seen through it keeps its
// proportions.
constexpr double kComScale = kComFar.w / kComNear.w;
// The offsets are 300 - 300 * 0.375 = 187.5 and 460 - 260 * 0.375 = 362.5. The size lock, 220 wide
// at 470, 330 near, becomes 82.5 wide at 363.75, 486.25. Moving either com rectangle moves the
// lock's picture in the main view and in the door's views too.
constexpr WallView kComFromMain{kComFar.x - kComNear.x * kComScale, kComFar.y - kComNear.y * kComScale, kComScale};
// The view that changes nothing, for scenes whose rectangles are already in near coordinates. It
// lets one row helper serve the near and the far views alike.
constexpr WallView kNear{0, 0, 1};
// The door's view sees the com at its left edge, through the main view.
constexpr WallView kComFromDoor{kAtDoor.x + kComFromMain.x * kAtDoor.s, kAtDoor.y + kComFromMain.y * kAtDoor.s, kComFromMain.s * kAtDoor.s};

// The locks once opened show what opened them, in every view of them; the shot door shows its
// lock blown away.
constexpr ObjectRow coloursSet(WallView v) {
  // The picture starts hidden, and only an entry rule naming s17_mskcol brings it out. A scene
  // that lists this row therefore needs kColoursSet in its entry as well, or the solved lock would
  // stay unseen there.
  return {.name = "s17_mskcol", .kind = ObjectKind::kPicture, .at = v(kColourLockOn), .look = "colours-set-17", .hidden = true};
}
// The same flag is the first one drawer 2's tap tests, so the solved colours appear from the
// moment that drawer stops leading to the lock screen. The object string must match the name in
// coloursSet letter for letter.
constexpr ShowIf kColoursSet{.flag = "icol_17", .object = "s17_mskcol"};
constexpr ObjectRow sizesSet(WallView v) {
  // Used through three views: the main one, the com's own and the door's. From the door the scale
  // is 0.375 * 1.6 = 0.6, which puts the lock at 114, 548 with a size of 132 by 36. Like the
  // colours, it stays hidden until its entry rule shows it.
  return {.name = "s17_msksiz", .kind = ObjectKind::kPicture, .at = v(kSizeLockOn), .look = "sizes-set-17", .hidden = true};
}
// Goes into the entry of each scene that lists sizesSet. The scenes with drawer 3 pulled out, 317
// and 318, have neither, as the lock's front is not in its shut place there.
constexpr ShowIf kSizesSet{.flag = "isiz_17", .object = "s17_msksiz"};
constexpr ObjectRow doorShot(WallView v) {
  // kDoorLock is measured on the far wall as the main view shows it, so the view passed in must be
  // one of that wall, such as kMainView, and not one of the near furniture views.
  return {.name = "s17_mskdoor", .kind = ObjectKind::kPicture, .at = v(kDoorLock), .look = "lock-shot-17", .hidden = true};
}
// The flag that shows the broken lock also steers the tap on the door in the main view: 325 while
// the gun has not been used, 326 afterwards. Picture and destination so change together.
constexpr ShowIf kDoorShot{.flag = "gun_test_17", .object = "s17_mskdoor"};

// Shared by the scenes below the main view, except the two lock screens. Those use goBack_fnc2
// with a fixed scene, so that leaving the colour lock ends at the rack, 305, and leaving the size
// lock at the com, 316.
constexpr ObjectRow back() {
  return backButton("s17_back1", goBack_fnc{});
}

// The rack: with drawer 1 pulled out, drawer 2 lies behind its front and takes no tap.
constexpr ObjectRow drawer1() {
  // This drawer has no lock, so one flag is enough: 306 holds the clock, and 307 is the same
  // picture without it, for when clock_pos_17 is set. The row is also listed while drawer 2 is
  // open; a tap then goes to a scene where only drawer 1 is out.
  return {.name = "s17_1drwr", .at = kDrawer1, .tap = openDC_fnc1{.flag = "clock_pos_17", .a = 306, .b = 307}};
}
// Takes the rectangle of the shut drawer; drawerFront with true turns it into the place of the
// pulled-out front, which is what the player taps to push it in.
constexpr ObjectRow closeRackDrawer(const Rect& drawer) {
  // The target is 305, the rack with both drawers shut, whichever drawer was open and whether or
  // not it still held its item.
  return {.name = "s17_xdrwr", .at = drawerFront(drawer, true), .tap = CloseDC_fnc{.scene = 305}};
}

// The com: with drawer 3 pulled out, drawer 4 takes no tap.
constexpr ObjectRow drawer3() {
  // The choice has three ends: 321, the lock screen, until isiz_17 is set; then 317, the drawer
  // that looks empty, until spray_test_17 is set; then 318 with the note brought out. The second
  // flag is about the spray and not about the note being taken, so 318 has to deal with a taken
  // note itself, through its entry rules.
  return {.name = "s17_3drwr", .at = kDrawer3, .tap = openDC_fnc3{.f1 = "isiz_17", .f2 = "spray_test_17", .a = 321, .b = 317, .c = 318}};
}
// Works as closeRackDrawer does but returns to the shut com, 316. Its own object name keeps the
// two kinds of drawer apart.
constexpr ObjectRow closeComDrawer(const Rect& drawer) {
  return {.name = "s17_cdrwr", .at = drawerFront(drawer, true), .tap = CloseDC_fnc{.scene = 316}};
}

// The wardrobe: with one door open, only the other door and the open leaf are bound.
constexpr ObjectRow wdDoor1() {
  // The left door has no lock: 312 shows the guitar, 313 the same space after guitar_pos_17 is
  // set. The guitar's place lies within this door's rectangle, so the door must not be listed in
  // the scenes where it stands open, or the two would claim the same taps.
  return {.name = "s17_1wd", .at = kWdDoor1, .tap = openDC_fnc1{.flag = "guitar_pos_17", .a = 312, .b = 313}};
}
constexpr ObjectRow wdDoor2() {
  // The right door needs a key, which is why it uses a different tap from the left one. The row
  // does not name the key; the route does, with key1 as the item and key1_test_17 as the flag. 314
  // holds the gun and 315 is the same shelf without it.
  return {.name = "s17_2wd", .at = kWdDoor2, .tap = openDC_fnc2{.flag = "gun_pos_17", .a = 314, .b = 315}};
}
// The leaf is the open door standing beside the body. Leaf 1 ends at x 310, where door 1 begins,
// and leaf 2 begins at x 850, where door 2 ends, so a tap on a leaf cannot fall on an item inside.
constexpr ObjectRow closeWd(const Rect& leaf) {
  return {.name = "s17_xwd", .at = leaf, .tap = CloseDC_fnc{.scene = 311}};
}

constexpr ObjectRow putPillowBack() {
  // The lifted pillow spans x 170 to 300 and the spray starts at 320, so putting the pillow back
  // and taking the spray have separate places. Lifting it again from 322 chooses between 323 and
  // 324 by spray_pos_17.
  return {.name = "s17_xpil", .at = kPillowUp, .tap = GoToNo_fnc{.scene = 322}};
}

constexpr ObjectRow cell(std::string_view name, int k) {
  // The order of the cycle decides how many taps a colour takes: from red, cyan is two taps on and
  // yellow three. Each colour in the solution of s17_enter1 has to be in this list, or the lock
  // could not be opened. Green is in the cycle but not in the solution.
  return {.name = name, .at = colourCell(k), .look = "colour-cell", .tap = colBtn_fnc1{.cycle = {colRed, colPink, colCyan, colYellow, colGreen}}};
}
constexpr ObjectRow sizeShape(std::string_view name, int k) {
  // The qualified name is needed: inside this namespace the two-argument sizeShape hides the one
  // from places17, and a plain call with k alone would not compile. The shape starts as a 60 by 60
  // square in the corner of its 100 by 100 well, which leaves it room to grow to its end size.
  return {.name = name, .kind = ObjectKind::kPicture, .at = places17::sizeShape(k), .look = "size-shape"};
}
constexpr ObjectRow sizeButton(std::string_view name, int k) {
  // The tap does not say which shape it grows; the two rows share only the number k and the digit
  // that ends their names, so keep those in step. Start, steps and end must equal the ones given
  // to checkSiz_fnc. The solution 120 then means one step for the first square, two for the
  // second, which is the full 100, and none for the third, which stays at 60.
  return {.name = name, .at = places17::sizeButton(k), .look = "button", .text = "+", .tap = sizBtn_fnc{.start = kSizeStart, .steps = kSizeSteps, .end = kSizeEnd}};
}

constexpr ObjectRow hintInDrawer() {
  // Only the picture of the note; s17_gethint lies on the same rectangle and takes the tap. Scene
  // 318 hides both by hint_pos_17, since hiding one alone would leave either a note that cannot be
  // taken or a tap area over a bare drawer.
  return {.name = "s17_mskhint", .kind = ObjectKind::kPicture, .at = kHintInDrawer, .look = "hint"};
}

}  // namespace

// Flags, scenes and objects are joined here by plain strings and numbers, so a rename must reach
// the entries, clues and route too. Items in one slot follow each other in play, as clock, clock2
// and key1 do in slot 2. The clues repeat the solutions as text: a new solution for s17_enter2
// means changing 120 in both places. Solving a lock hides the item that gave its clue. The route
// stands in playing order, and its last step has no flag because nothing follows it.
const RoomTable kTable{
    .code = "17",
    .items = {{.name = "cup", .slot = 1, .closeUp = true},
              {.name = "cup2", .slot = 1, .closeUp = true},
              {.name = "clock", .slot = 2, .closeUp = true},
              {.name = "clock2", .slot = 2, .closeUp = true},
              {.name = "key1", .slot = 2},
              {.name = "guitar", .slot = 3, .closeUp = true},
              {.name = "coke", .slot = 4},
              {.name = "spray", .slot = 5},
              {.name = "hint", .slot = 5, .closeUp = true},
              {.name = "gun", .slot = 6}},
    .flags = {"cup_pos_17", "clock_pos_17", "guitar_pos_17", "coke_pos_17", "spray_pos_17", "hint_pos_17", "gun_pos_17",
              "spray_test_17", "gun_test_17", "key1_test_17", "icol_17", "isiz_17", "iang_17"},
    .scenes =
        {{.number = 304, .label = "Q", .look = "room17-main",
          .objects =
              {coloursSet(kRackFromMain), sizesSet(kComFromMain), doorShot(kMainView),
               {.name = "s17_gorack", .at = kGoRack, .tap = GoToNo_fnc{.scene = 305}},
               {.name = "s17_gocom", .at = kGoCom, .tap = GoToNo_fnc{.scene = 316}},
               {.name = "s17_gobed", .at = kBedFar, .tap = GoToNo_fnc{.scene = 322}},
               {.name = "s17_gowd", .at = kWardrobeFar, .tap = GoToNo_fnc{.scene = 311}},
               {.name = "s17_godoor", .at = kDoor, .tap = GoToCo1_fnc{.flag = "gun_test_17", .a = 325, .b = 326}}},
          .entry = {kColoursSet, kSizesSet, kDoorShot, RoomEntry{}}},
         {.number = 305, .look = "room17-rack",
          .objects = {coloursSet(kNear), back(), drawer1(),
                      {.name = "s17_2drwr", .at = kDrawer2, .tap = openDC_fnc3{.f1 = "icol_17", .f2 = "cup_pos_17", .a = 310, .b = 308, .c = 309}}},
          .entry = {kColoursSet}},
         {.number = 306, .look = "room17-rack-open1",
          .objects = {coloursSet(kNear), back(), closeRackDrawer(kDrawer1),
                      {.name = "s17_getclock", .at = kClockInDrawer, .look = "clock", .tap = getItem_fnc{}}},
          .entry = {kColoursSet}},
         {.number = 307, .look = "room17-rack-open1",
          .objects = {coloursSet(kNear), back(), closeRackDrawer(kDrawer1)},
          .entry = {kColoursSet}},
         {.number = 308, .look = "room17-rack-open2",
          .objects = {back(), drawer1(), closeRackDrawer(kDrawer2),
                      {.name = "s17_getcup", .at = kCupInDrawer, .look = "cup", .tap = getItem_fnc{}}}},
         {.number = 309, .look = "room17-rack-open2",
          .objects = {back(), drawer1(), closeRackDrawer(kDrawer2)}},
         {.number = 310, .look = "room17-colour-lock",
          .objects = {backButton("s17_back2", goBack_fnc2{.scene = 305}),
                      cell("s17_col1", 1), cell("s17_col2", 2), cell("s17_col3", 3), cell("s17_col4", 4),
                      {.name = "s17_enter1", .at = kColourEnter, .look = "enter", .tap = checkCol_fnc1{.solution = {colCyan, colRed, colYellow, colPink}, .sound = "Opendrwr", .hide = "guitar", .scene = 308}}}},
         {.number = 311, .look = "room17-wardrobe",
          .objects = {back(), wdDoor1(), wdDoor2()}},
         {.number = 312, .look = "room17-wardrobe-open1",
          .objects = {back(), wdDoor2(), closeWd(kWdLeaf1),
                      {.name = "s17_getguitar", .at = kGuitarInWd, .look = "guitar", .tap = getItem_fnc{}}}},
         {.number = 313, .look = "room17-wardrobe-open1",
          .objects = {back(), wdDoor2(), closeWd(kWdLeaf1)}},
         {.number = 314, .look = "room17-wardrobe-open2",
          .objects = {back(), wdDoor1(), closeWd(kWdLeaf2),
                      {.name = "s17_getgun", .at = kGunInWd, .look = "gun", .tap = getItem_fnc{}}}},
         {.number = 315, .look = "room17-wardrobe-open2",
          .objects = {back(), wdDoor1(), closeWd(kWdLeaf2)}},
         {.number = 316, .look = "room17-com",
          .objects = {sizesSet(kNear), back(),
                      {.name = "s17_4drwr", .at = kDrawer4, .tap = openDC_fnc1{.flag = "coke_pos_17", .a = 319, .b = 320}},
                      drawer3()},
          .entry = {kSizesSet}},
         {.number = 317, .look = "room17-com-open3",
          .objects = {back(), closeComDrawer(kDrawer3),
                      {.name = "s17_usespray", .at = kDrawer3Inside, .tap = useItem_fnc{.sound = "Spray"}}}},
         {.number = 318, .look = "room17-com-sprayed",
          .objects = {hintInDrawer(), back(), closeComDrawer(kDrawer3),
                      {.name = "s17_gethint", .at = kHintInDrawer, .tap = getItem_fnc4{}}},
          .entry = {HideIf{.flag = "hint_pos_17", .object = "s17_mskhint"}, HideIf{.flag = "hint_pos_17", .object = "s17_gethint"}}},
         {.number = 319, .look = "room17-com-open4",
          .objects = {sizesSet(kNear), back(), closeComDrawer(kDrawer4), drawer3(),
                      {.name = "s17_getcoke", .at = kCokeInDrawer, .look = "coke", .tap = getItem_fnc{}}},
          .entry = {kSizesSet}},
         {.number = 320, .look = "room17-com-open4",
          .objects = {sizesSet(kNear), back(), closeComDrawer(kDrawer4), drawer3()},
          .entry = {kSizesSet}},
         {.number = 321, .look = "room17-size-lock",
          .objects = {backButton("s17_back3", goBack_fnc2{.scene = 316}),
                      sizeShape("s17_siz1", 1), sizeShape("s17_siz2", 2), sizeShape("s17_siz3", 3),
                      sizeButton("s17_sbt1", 1), sizeButton("s17_sbt2", 2), sizeButton("s17_sbt3", 3),
                      {.name = "s17_enter2", .at = kSizeEnter, .look = "button", .text = "Open", .tap = checkSiz_fnc{.solution = "120", .start = kSizeStart, .steps = kSizeSteps, .end = kSizeEnd, .sound = "Opendrwr", .hide = "cup2", .scene = 317}}}},
         {.number = 322, .look = "room17-bed",
          .objects = {back(), {.name = "s17_mpil", .at = kPillow, .tap = GoToCo1_fnc{.flag = "spray_pos_17", .a = 323, .b = 324}}}},
         {.number = 323, .look = "room17-bed-lifted",
          .objects = {back(), putPillowBack(),
                      {.name = "s17_getspray", .at = kSprayOnBed, .look = "spray", .tap = getItem_fnc{}}}},
         {.number = 324, .look = "room17-bed-lifted",
          .objects = {back(), putPillowBack()}},
         {.number = 325, .look = "room17-door",
          .objects = {sizesSet(kComFromDoor), back(), {.name = "s17_usegun", .at = kDoorNear, .tap = useItem_fncx{.sound = "Gun"}}},
          .entry = {kSizesSet}},
         {.number = 326, .look = "room17-door-shot",
          .objects = {sizesSet(kComFromDoor), back(), {.name = "s17_opendoor", .at = kDoorNear, .tap = GoToNo_fnc{.scene = 327, .sound = "Opendoor"}}},
          .entry = {kSizesSet}},
         {.number = 327, .look = "room17-door-open",
          .objects = {sizesSet(kComFromDoor), back(), {.name = "s17_endlevel", .at = kDoorNear, .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kSizesSet}}},
    .closeUps =
        {{.number = 101, .label = "guitar_17", .look = "guitar-stickers-17"},
         {.number = 102, .label = "hint_17", .look = "hint-clock-17"},
         {.number = 103, .label = "cup_17", .look = "cup-empty-17",
          .objects = {{.name = "s17_usecoke", .at = kCard, .tap = CloseUpUse{.fnc = "f17_usecoke", .needs = "coke", .sounds = {"Water1"}, .hide = {"coke", "cup"}, .show = {"cup2"}}}}},
         {.number = 104, .label = "cup2_17", .look = "cup-ice-17"},
         {.number = 105, .label = "clock_17", .look = "clock-face-17",
          .objects = {{.name = "s17_ang1", .at = clockFace(1), .look = "hour-hand-17", .tap = DialPairTurn{.fnc = "angBtn_fnc17"}},
                      {.name = "s17_ang2", .at = clockFace(2), .look = "minute-hand-17", .tap = DialPairTurn{.fnc = "angBtn_fnc17"}},
                      {.name = "s17_enter3", .at = kClockEnter, .look = "enter", .tap = DialPairCheck{.fnc = "checkAng_fnc17", .solution = {30, 90}, .solved = "iang_17", .hide = {"hint", "clock"}, .show = {"clock2"}}}}},
         {.number = 106, .label = "clock2_17", .look = "clock-set-17",
          .objects = {{.name = "s17_getkey1", .at = kKey1InClock, .look = "key1", .tap = CloseUpTake{.fnc = "f17_getkey1", .examined = "clock2"}}}}},
    .clues = {{.lock = "s17_enter1", .closeUp = 101, .reads = "#6FD3FF,#FF0000,#FFCC00,#FF6699"},
              {.lock = "s17_enter2", .closeUp = 104, .reads = "120"},
              {.lock = "s17_enter3", .closeUp = 102, .reads = "30,90"}},
    .route =
        {{.flags = {"clock_pos_17"}, .nudge = "The rack by the wall has two drawers. The upper one is not locked.", .tap = "s17_getclock"},
         {.flags = {"guitar_pos_17"}, .nudge = "The wardrobe's left door opens freely. Someone left an instrument in there.", .tap = "s17_getguitar"},
         {.flags = {"icol_17"}, .nudge = "The rack's lower drawer wants four colours. Has anything you carry got colours stuck on it?", .tap = "s17_enter1"},
         {.flags = {"cup_pos_17"}, .nudge = "The drawer is open. What is inside?", .tap = "s17_getcup"},
         {.flags = {"coke_pos_17"}, .nudge = "The com's lower drawer is not locked. Something to drink is in there.", .tap = "s17_getcoke"},
         {.flags = {"isiz_17"}, .held = {"cup2"}, .nudge = "An empty cup and a bottle of coke. Look at the cup closely.", .tap = "s17_usecoke", .item = "coke"},
         {.flags = {"isiz_17"}, .nudge = "The com's upper drawer wants three sizes. Something floats in the filled cup.", .tap = "s17_enter2"},
         {.flags = {"spray_pos_17"}, .nudge = "The bed's pillow lies a little crooked. Lift it.", .tap = "s17_getspray"},
         {.flags = {"spray_test_17"}, .nudge = "The drawer looks empty, but something may be written where you cannot see it. Try the spray.", .tap = "s17_usespray", .item = "spray"},
         {.flags = {"hint_pos_17"}, .nudge = "The spray brought out a note. Take it.", .tap = "s17_gethint"},
         {.flags = {"iang_17"}, .held = {"clock2", "key1"}, .nudge = "The clock's two hands can be turned. The note shows a clock too.", .tap = "s17_enter3"},
         {.flags = {"key1_test_17"}, .held = {"key1"}, .nudge = "The clock is set. Look at it again.", .tap = "s17_getkey1"},
         {.flags = {"key1_test_17"}, .nudge = "The wardrobe's right door has a keyhole, and you have a small key.", .tap = "s17_2wd", .item = "key1"},
         {.flags = {"gun_pos_17"}, .nudge = "The wardrobe's right door is open. Something lies on the shelf.", .tap = "s17_getgun"},
         {.flags = {"gun_test_17"}, .nudge = "The exit door has no key. Its lock will not stand up to what you carry now.", .tap = "s17_usegun", .item = "gun"},
         {.nudge = "The lock is shot away. Push the door open and out you go!", .tap = "s17_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room17() {
  // Built from kTable on the first call and kept until the program ends, so callers may hold on to
  // the reference. The language runs this initialisation once even if several threads arrive
  // together. Do not call it from another file's global initialiser, as the order between files is
  // not fixed and kTable might not be ready.
  static const Room room = buildRoom(kTable);
  return room;
}
