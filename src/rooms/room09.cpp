// Room 09, level 16: a cloakroom with a navy hall stand. A clock with two faces stands on the
// rack; set both its hands as the screen beside the exit door shows them, and its foot gives up
// a small key, which opens the rack's drawer on a nail. The shoe bench's labels give the three
// symbols of the wardrobe, which holds a shirt and a pair of scissors. The nail unpicks the
// patch on the shirt's chest, and three numerals are stitched under it; they open the hall
// stand's drawer, and the present in it, cut free with the scissors, holds the door key.
#include "rooms/room09_places.h"
#include "rooms/room09_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

using namespace places09;

namespace {

// A symbol wheel's picture: six states, the symbol's number plus one.
const ClipDef kSymbolWheel{.states = std::vector<const StateDef*>(6)};

// The drum a tap turns, and what shows in its window: the picture takes no taps, so a tap
// anywhere on the wheel turns it.
constexpr ObjectRow symbolDrum(std::string_view name, int k) {
  // The handler is given no wheel number, so the three drums of a lock differ only in name and
  // rectangle. Scene 161 numbers both rows of a wheel alike, s09_mov1 with s09_sym1, so renumber
  // them together.
  return {.name = name, .at = symWheel(k), .look = "wheel", .tap = SymBtn_fnc{}};
}
// With each state one above its symbol's number, the six states cover symbols 0 to 5: the solution
// 125 stands on states 2, 3 and 6, the last there is. A symbol numbered 6 would need a longer
// vector in kSymbolWheel.
constexpr ObjectRow symbol(std::string_view name, int k) {
  const Rect w = symWheel(k);
  // The inset and the size are fixed numbers and don't follow the wheel's own size: a wheel at
  // 100, 200 puts its symbol at 135, 290, however wide it is. The clip is held by address, so
  // kSymbolWheel has to outlive the rows, which it does at namespace scope.
  return {.name = name, .kind = ObjectKind::kClip, .at = {w.x + 35, w.y + 90, 130, 140}, .look = "symbol", .clip = &kSymbolWheel};
}
constexpr ObjectRow numeralDrum(std::string_view name, int k) {
  return {.name = name, .at = romWheel(k), .look = "wheel", .tap = romBtn_fnc{}};
}
// A text row instead of a clip, since this lock's solution is a list of strings, III, II and IX,
// where the symbol lock's is a string of digits.
constexpr ObjectRow numeral(std::string_view name, int k) {
  const Rect w = romWheel(k);
  // The text box is cut from the drum, 20 in from each side and 70 from top and bottom: a drum 200
  // by 320 leaves 160 by 180. A drum must stay wider than 40 and higher than 140, or no box is
  // left. The single space keeps the window blank until a numeral is put in it.
  return {.name = name, .kind = ObjectKind::kText, .at = {w.x + 20, w.y + 70, w.w - 40, w.h - 140}, .look = "wheel-text", .text = " "};
}

// The clock on the rack, in the rack's views and the main view; taken without leaving the view.
constexpr ObjectRow clockOnRack(const Rect& at) {
  // Takes a finished rectangle, not a zoom, because the rack's own views use kClockOnRack as it
  // stands and only the main view maps it through kRackInMain. The row has no tap of its own;
  // takeClock lies over it in the rack's views, so the main view shows the clock but offers no way
  // to take it.
  return {.name = "s09_mskclock", .kind = ObjectKind::kPicture, .at = at, .look = "clock"};
}
// Finds the picture by name, so the name here must match clockOnRack's. Each scene that lists the
// picture needs this among its entries too, or the clock would be back on the rack after it was
// taken.
constexpr HideIf kClockTaken{.flag = "clock_pos_09", .object = "s09_mskclock"};
constexpr ObjectRow takeClock() {
  return {.name = "s09_getclock", .at = kClockOnRack, .tap = getItem_fnc4{}};
}
// Used by both open views, 156 with the nail and 157 without it. Both shut to scene 155, whose
// drawer row chooses between them again by nail_pos_09, so nothing has to remember which one was
// open.
constexpr ObjectRow closeRackDrawer() {
  return {.name = "s09_xdrwr", .at = pulledOut(kRackDrawer), .tap = CloseDC_fnc{.scene = 155}};
}

// The locks once opened show what opened them, in every view of them; a key, once turned,
// stays in its lock.
constexpr ObjectRow symbolsSet(const Zoom& z) {
  // Starts hidden, the other way round from the clock: the plate appears once isym_09 is set. The
  // plate is measured on the wall, so the same rectangle serves the main view and the wardrobe's
  // view, each through its own zoom.
  return {.name = "s09_msksym", .kind = ObjectKind::kPicture, .at = z(kSymPlate), .look = "sym-plate-set", .hidden = true};
}
// Goes with symbolsSet in scenes 153 and 158. A view given the picture without this entry would
// keep it hidden even after the lock was solved.
constexpr ShowIf kSymbolsSet{.flag = "isym_09", .object = "s09_msksym"};
// The hall stand's plate also shows in the wardrobe's views, shut and open, so it is listed there
// as well as in the main view and scene 162. The views with the drawer pulled out, 163 and 164,
// leave it out.
constexpr ObjectRow numeralsSet(const Zoom& z) {
  return {.name = "s09_mskrom", .kind = ObjectKind::kPicture, .at = z(kRomPlate), .look = "rom-plate-set", .hidden = true};
}
constexpr ShowIf kNumeralsSet{.flag = "irom_09", .object = "s09_mskrom"};
// Listed in the main view and at the shut door, scene 167, but not in 168, where the door stands
// open.
constexpr ObjectRow keyInDoor(const Zoom& z) {
  return {.name = "s09_mskkey2", .kind = ObjectKind::kPicture, .at = z(kKeyInDoor), .look = "key2-in-door", .hidden = true};
}
constexpr ShowIf kKeyTurned{.flag = "key2_test_09", .object = "s09_mskkey2"};
// Takes a rectangle for the same reason as clockOnRack: the keyhole is placed in the rack's own
// view, and the main view zooms it. The open drawer's views, 156 and 157, don't list it.
constexpr ObjectRow keyInDrawer(const Rect& at) {
  return {.name = "s09_mskkey1", .kind = ObjectKind::kPicture, .at = at, .look = "key1-in-drawer", .hidden = true};
}
constexpr ShowIf kDrawerUnlocked{.flag = "key1_test_09", .object = "s09_mskkey1"};

// The ways along the long wall, each where the next thing shows at the view's edge. The screen
// is small on the main view's far wall, but it carries the clock's clue: a tap on it there goes
// straight to it, as it does from beside the door.
constexpr ObjectRow toTree(const Zoom& z) {
  // Leads to the shut drawer, scene 162, even if it was last left open. One tap on the drawer
  // there sorts out the rest: the lock at 165 while irom_09 is unset, then 163 with the present or
  // 164 without it.
  return {.name = "s09_gotree", .at = wayIn(z, kTree), .tap = GoToNo_fnc{.scene = 162}};
}
// Needs no zoom argument, as only the hall stand's views use it. It leads to the shut door, 167,
// even when the door has been opened before; the turned key then shows in its lock.
constexpr ObjectRow toDoor() {
  return {.name = "s09_godoor", .at = wayIn(kTreeView, kDoor), .tap = GoToNo_fnc{.scene = 167}};
}
// Scene 166 has a fixed way back, to 167, so a player who came straight from the main view steps
// back to the door and not to where they started.
constexpr ObjectRow toScreen(const Zoom& z) {
  return {.name = "s09_goscreen", .at = wayIn(z, kScreen), .tap = GoToNo_fnc{.scene = 166}};
}

// The open wardrobe: the scissors on its shelf, taken without leaving the view.
constexpr ObjectRow scissorsOnShelf() {
  // The scissors go by a flag while the shirt has a scene of its own for each case, 159 with it
  // and 160 without. The two can be taken in either order, and this way two open scenes cover all
  // four cases.
  return {.name = "s09_mskscissors", .kind = ObjectKind::kPicture, .at = kWardrobeView(kScissors), .look = "scissors"};
}
constexpr ObjectRow takeScissors() {
  return {.name = "s09_getscissors", .at = kWardrobeView(kScissors), .tap = getItem_fnc4{}};
}
// Belongs in the entries of both 159 and 160, since taking the shirt moves the player from one to
// the other with the scissors either there or gone.
constexpr HideIf kScissorsTaken{.flag = "scissors_pos_09", .object = "s09_mskscissors"};
constexpr ObjectRow closeWardrobe() {
  // Back at 158, a tap on the wardrobe goes to the lock at 161 only while isym_09 is unset; after
  // that it opens on 159 or 160 by shirt_pos_09.
  return {.name = "s09_xwd", .at = kWardrobeView(kOpenDoorLeft), .tap = CloseDC_fnc{.scene = 158}};
}
constexpr ObjectRow closeTreeDrawer() {
  // The drawer is pulled out in the wall's measure first and zoomed after, so the pull grows with
  // the view. The rack's drawer needs no zoom, being placed in its own view.
  return {.name = "s09_cdrwr", .at = kTreeView(pulledOut(kTreeDrawer)), .tap = CloseDC_fnc{.scene = 162}};
}

}  // namespace

// Each solution is written twice, in its lock's row and in the clues, and the two must change
// together: 125, then III, II, IX, then 180, 180. Things that turn into one another share a slot,
// as only one is carried at a time: clock, clock2 and key1 in slot 1, shirt and shirt2 in 4, gift
// and gift2 in 5. The close-ups make these swaps by hiding one name and showing the next. Scenes,
// flags and objects are tied by plain numbers and strings, so a renamed one has to be changed
// wherever it is used, the route's steps included.
const RoomTable kTable{
    .code = "09",
    .items = {{.name = "clock", .slot = 1, .closeUp = true},
              {.name = "clock2", .slot = 1, .closeUp = true},
              {.name = "key1", .slot = 1},
              {.name = "nail", .slot = 2},
              {.name = "scissors", .slot = 3},
              {.name = "shirt", .slot = 4, .closeUp = true},
              {.name = "shirt2", .slot = 4, .closeUp = true},
              {.name = "gift", .slot = 5, .closeUp = true},
              {.name = "gift2", .slot = 5, .closeUp = true},
              {.name = "key2", .slot = 6}},
    .flags = {"clock_pos_09", "nail_pos_09", "scissors_pos_09", "shirt_pos_09", "gift_pos_09",
              "key1_test_09", "key2_test_09", "isym_09", "irom_09"},
    .scenes =
        {{.number = 153, .label = "I", .look = "room09-main",
          .objects =
              {clockOnRack(kRackInMain(kClockOnRack)), keyInDrawer(kRackInMain(kRackKeyhole)), symbolsSet(kWallInMain), numeralsSet(kWallInMain), keyInDoor(kWallInMain),
               {.name = "s09_goshoes", .at = kShoesInMain(kShoeGroup), .tap = GoToNo_fnc{.scene = 154}},
               {.name = "s09_gorack", .at = kRackInMain(kRackGroup), .tap = GoToNo_fnc{.scene = 155}},
               {.name = "s09_gowd", .at = kWallInMain(kWardrobe), .tap = GoToNo_fnc{.scene = 158}},
               {.name = "s09_gotree", .at = kWallInMain(kTree), .tap = GoToNo_fnc{.scene = 162}},
               {.name = "s09_godoor", .at = kWallInMain(kDoor), .tap = GoToNo_fnc{.scene = 167}},
               toScreen(kWallInMain)},
          .entry = {kClockTaken, kDrawerUnlocked, kSymbolsSet, kNumeralsSet, kKeyTurned, RoomEntry{}}},
         {.number = 154, .look = "room09-shoes",
          .objects = {backButton("s09_back1", goBack_fnc{})}},
         {.number = 155, .look = "room09-rack",
          .objects = {clockOnRack(kClockOnRack), keyInDrawer(kRackKeyhole), backButton("s09_back1", goBack_fnc{}), takeClock(),
                      {.name = "s09_1drwr", .at = kRackDrawer, .tap = openDC_fnc2{.flag = "nail_pos_09", .a = 156, .b = 157}}},
          .entry = {kClockTaken, kDrawerUnlocked}},
         {.number = 156, .look = "room09-rack-open",
          .objects = {clockOnRack(kClockOnRack), backButton("s09_back1", goBack_fnc{}), takeClock(), closeRackDrawer(),
                      {.name = "s09_getnail", .at = kNail, .look = "nail", .tap = getItem_fnc{}}},
          .entry = {kClockTaken}},
         {.number = 157, .look = "room09-rack-open",
          .objects = {clockOnRack(kClockOnRack), backButton("s09_back1", goBack_fnc{}), takeClock(), closeRackDrawer()},
          .entry = {kClockTaken}},
         {.number = 158, .look = "room09-wardrobe",
          .objects = {symbolsSet(kWardrobeView), numeralsSet(kWardrobeView), backButton("s09_back1", goBack_fnc{}), toTree(kWardrobeView),
                      {.name = "s09_1wd", .at = kWardrobeView(kWardrobe), .tap = openDC_fnc3{.f1 = "isym_09", .f2 = "shirt_pos_09", .a = 161, .b = 159, .c = 160}}},
          .entry = {kSymbolsSet, kNumeralsSet}},
         {.number = 159, .look = "room09-wardrobe-open",
          .objects = {numeralsSet(kWardrobeView), scissorsOnShelf(), backButton("s09_back1", goBack_fnc{}), toTree(kWardrobeView), takeScissors(), closeWardrobe(),
                      {.name = "s09_getshirt", .at = kWardrobeView(kShirtHanging), .look = "shirt", .tap = getItem_fnc{}}},
          .entry = {kScissorsTaken, kNumeralsSet}},
         {.number = 160, .look = "room09-wardrobe-open",
          .objects = {numeralsSet(kWardrobeView), scissorsOnShelf(), backButton("s09_back1", goBack_fnc{}), toTree(kWardrobeView), takeScissors(), closeWardrobe()},
          .entry = {kScissorsTaken, kNumeralsSet}},
         {.number = 161, .look = "room09-sym-lock",
          .objects = {backButton("s09_back2", goBack_fnc2{.scene = 158}),
                      symbolDrum("s09_mov1", 1), symbol("s09_sym1", 1),
                      symbolDrum("s09_mov2", 2), symbol("s09_sym2", 2),
                      symbolDrum("s09_mov3", 3), symbol("s09_sym3", 3),
                      {.name = "s09_enter1", .at = kLockEnter, .look = "enter", .tap = checkSym_fnc1{.scene = 159, .solution = "125", .sound = "Opensafe"}}},
          .entry = {SetNumber{.name = "is1_09"}, SetNumber{.name = "is2_09"}, SetNumber{.name = "is3_09"}}},
         {.number = 162, .look = "room09-tree",
          .objects = {numeralsSet(kTreeView), backButton("s09_back1", goBack_fnc{}), toDoor(),
                      {.name = "s09_2drwr", .at = kTreeView(kTreeDrawer), .tap = openDC_fnc3{.f1 = "irom_09", .f2 = "gift_pos_09", .a = 165, .b = 163, .c = 164}}},
          .entry = {kNumeralsSet}},
         {.number = 163, .look = "room09-tree-open",
          .objects = {backButton("s09_back1", goBack_fnc{}), toDoor(), closeTreeDrawer(),
                      {.name = "s09_getgift", .at = kTreeView(kGift), .look = "gift", .tap = getItem_fnc{}}}},
         {.number = 164, .look = "room09-tree-open",
          .objects = {backButton("s09_back1", goBack_fnc{}), toDoor(), closeTreeDrawer()}},
         {.number = 165, .look = "room09-rom-lock",
          .objects = {backButton("s09_back3", goBack_fnc2{.scene = 162}),
                      numeralDrum("s09_rom1", 1), numeralDrum("s09_rom2", 2), numeralDrum("s09_rom3", 3),
                      numeral("romtxt1_09", 1), numeral("romtxt2_09", 2), numeral("romtxt3_09", 3),
                      {.name = "s09_enter2", .at = kLockEnter, .look = "enter", .tap = checkRom_fnc{.solution = {"III", "II", "IX"}, .sound = "Opendrwr", .hide = "shirt2", .scene = 163}}}},
         {.number = 166, .look = "room09-screen",
          .objects = {backButton("s09_back4", goBack_fnc2{.scene = 167})}},
         {.number = 167, .look = "room09-door",
          .objects = {keyInDoor(kDoorView), backButton("s09_back1", goBack_fnc{}), toTree(kDoorView), toScreen(kDoorView),
                      {.name = "s09_opendoor", .at = kDoorView(kDoor), .tap = openDoor_fnc1{}}},
          .entry = {kKeyTurned}},
         {.number = 168, .look = "room09-door-open",
          .objects = {backButton("s09_back1", goBack_fnc{}), toTree(kDoorView), toScreen(kDoorView),
                      {.name = "s09_endlevel", .at = kDoorView(kDoor), .look = "exit", .tap = endLevel_fnc{}}}}},
    .closeUps =
        {{.number = 52, .label = "shirt_09", .look = "shirt-patched",
          .objects = {{.name = "s09_usenail", .at = kShirtCard, .tap = CloseUpUse{.fnc = "f09_usenail", .needs = "nail", .sounds = {"Spill"}, .hide = {"nail", "shirt"}, .show = {"shirt2"}}}}},
         {.number = 53, .label = "shirt2_09", .look = "shirt2-unpicked"},
         {.number = 54, .label = "gift_09", .look = "gift-wrapped",
          .objects = {{.name = "s09_usescissors", .at = kGiftCard, .tap = CloseUpUse{.fnc = "f09_usescissors", .needs = "scissors", .sounds = {"Blade"}, .hide = {"scissors", "gift"}, .show = {"gift2"}}}}},
         {.number = 55, .label = "gift2_09", .look = "gift2-closed",
          .objects = {{.name = "s09_ogift", .at = kGiftCard, .tap = f02_ovase}}},
         {.number = 56, .look = "gift2-open",
          .objects = {{.name = "s09_getkey2", .at = kKey2InGift, .look = "key2", .tap = CloseUpTake{.fnc = "f09_getkey2", .examined = "gift2"}}}},
         {.number = 57, .label = "clock_09", .look = "clock-faces",
          .objects = {{.name = "s09_ang1", .at = clockFace(1), .look = "clock-hand", .tap = DialPairTurn{.fnc = "angBtn_fnc09"}},
                      {.name = "s09_ang2", .at = clockFace(2), .look = "clock-hand", .tap = DialPairTurn{.fnc = "angBtn_fnc09"}},
                      {.name = "s09_enter3", .at = kClockEnter, .look = "enter", .tap = DialPairCheck{.fnc = "checkAng_fnc09", .solution = {180, 180}, .hide = {"clock"}, .show = {"clock2"}, .by = 2}}}},
         {.number = 58, .label = "clock2_09", .look = "clock2-closed",
          .objects = {{.name = "s09_oclock", .at = kClockBody, .tap = f02_ovase}}},
         {.number = 59, .look = "clock2-open",
          .objects = {{.name = "s09_getkey1", .at = kKey1InClock, .look = "key1", .tap = CloseUpTake{.fnc = "f09_getkey1", .examined = "clock2"}}}}},
    .clues = {{.lock = "s09_enter1", .scene = 154, .reads = "125"},
              {.lock = "s09_enter2", .closeUp = 53, .reads = "III,II,IX"},
              {.lock = "s09_enter3", .scene = 166, .reads = "180,180"}},
    .route =
        {{.flags = {"clock_pos_09"}, .nudge = "A little clock stands on the rack. Take it along.", .tap = "s09_getclock"},
         {.flags = {"key1_test_09"}, .held = {"clock2", "key1"}, .nudge = "The clock's hands can be turned. The screen beside the exit door shows a clock too.", .tap = "s09_enter3"},
         {.flags = {"key1_test_09"}, .held = {"key1"}, .nudge = "The clock is set. Its foot has a little drawer.", .tap = "s09_getkey1"},
         {.flags = {"key1_test_09"}, .nudge = "The rack's drawer has a keyhole, just right for a small key.", .tap = "s09_1drwr", .item = "key1"},
         {.flags = {"nail_pos_09"}, .nudge = "The rack's drawer is open. Something sharp lies in it.", .tap = "s09_getnail"},
         {.flags = {"isym_09"}, .nudge = "The wardrobe wants three symbols. The shoe bench has labels under its shoes.", .tap = "s09_enter1"},
         {.flags = {"shirt_pos_09"}, .nudge = "A shirt hangs in the wardrobe.", .tap = "s09_getshirt"},
         {.flags = {"scissors_pos_09"}, .nudge = "Something lies on the wardrobe's shelf.", .tap = "s09_getscissors"},
         {.flags = {"irom_09"}, .held = {"shirt2"}, .nudge = "A patch is sewn across the shirt. Something sharp could unpick it.", .tap = "s09_usenail", .item = "nail"},
         {.flags = {"irom_09"}, .nudge = "The hall stand's drawer wants three numerals. What was under the patch?", .tap = "s09_enter2"},
         {.flags = {"gift_pos_09"}, .nudge = "The hall stand's drawer is open. A present waits in it.", .tap = "s09_getgift"},
         {.flags = {"key2_test_09"}, .held = {"gift2", "key2"}, .nudge = "The present is tied up tight. Cut it free.", .tap = "s09_usescissors", .item = "scissors"},
         {.flags = {"key2_test_09"}, .held = {"key2"}, .nudge = "Nothing holds the present shut now. Open it.", .tap = "s09_getkey2"},
         {.flags = {"key2_test_09"}, .nudge = "The exit door is locked, and you carry its key.", .tap = "s09_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s09_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room09() {
  // Built on the first call and kept until the program ends, so later calls cost nothing and the
  // reference stays good. The table is filled during start-up, so a first call from another file's
  // static initializer could come too early.
  static const Room room = buildRoom(kTable);
  return room;
}
