// Room 06, level 4: a lilac smoking parlour with a gramophone on its table. Take the gramophone,
// the crank handle off the armchair, the powder off the tea table, and the lighter and the cigar
// off the smoking stand beside the closet. Fit the handle to the gramophone and wind it twice: a
// drawer in its base springs open on a key. Dust the cigar with the powder and light it: its
// smoke rises in three rings, which set the closet's three rings. The closet holds a bag, the key
// opens the bag, and the bag holds the door key.
#include "rooms/room06_places.h"
#include "rooms/room06_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places06;

// The far wall's masks, each as a view of the wall sees it: the gramophone on its table until
// it is taken, the lighter and the cigar on the stand until they are. A view lists those that
// fall inside it, with their rules before its own.
constexpr ObjectRow gramoOnTable(WallView v) {
  return {.name = "s06_msk2", .kind = ObjectKind::kPicture, .at = v(kGramo), .look = "gramo"};
}
constexpr ObjectRow lighterOnStand(WallView v) {
  return {.name = "s06_msklighter", .kind = ObjectKind::kPicture, .at = v(kLighter), .look = "lighter"};
}
constexpr ObjectRow cigarOnStand(WallView v) {
  return {.name = "s06_mskcigar", .kind = ObjectKind::kPicture, .at = v(kCigar), .look = "cigar"};
}
constexpr HideIf kGramoTaken{.flag = "gramo_pos_06", .object = "s06_msk2"};
constexpr HideIf kLighterTaken{.flag = "lighter_pos_06", .object = "s06_msklighter"};
constexpr HideIf kCigarTaken{.flag = "cigar_pos_06", .object = "s06_mskcigar"};

// The exit, once its key has turned, stands open in every view of it.
constexpr ObjectRow doorOpen(WallView v) {
  return {.name = "s06_mskdoor", .kind = ObjectKind::kPicture, .at = v(kDoor), .look = "door-ajar", .hidden = true};
}
constexpr ShowIf kDoorUnlocked{.flag = "key2_test_06", .object = "s06_mskdoor"};

// The ways to the far wall's parts, from the main view and from the views near the wall.
constexpr ObjectRow toCloset(WallView v) {
  return {.name = "s06_gobox", .at = wayIn(v, kGoClosetMain), .tap = GoToNo_fnc{.scene = 109}};
}
constexpr ObjectRow toTable(WallView v) {
  return {.name = "s06_gotable", .at = wayIn(v, kGoTableMain), .tap = GoToCo1_fnc{.flag = "gramo_pos_06", .a = 103, .b = 104}};
}
constexpr ObjectRow toDoor(WallView v) {
  return {.name = "s06_godoor", .at = wayIn(v, kGoDoorMain), .tap = GoToNo_fnc{.scene = 113}};
}

// The closet's lock, once solved, shows its rings where they were set.
constexpr ObjectRow ringsSet(WallView v) {
  return {.name = "s06_msklock", .kind = ObjectKind::kPicture, .at = v(kSizePlate), .look = "rings-set", .hidden = true};
}
constexpr ShowIf kRingsSet{.flag = "isiz_06", .object = "s06_msklock"};

// The lighter and the cigar are picked up where they lie, the view staying as it is.
constexpr ObjectRow getLighter() {
  return {.name = "s06_getlighter", .at = kLighterHit, .tap = getItem_fnc4{}};
}
constexpr ObjectRow getCigar() {
  return {.name = "s06_getcigar", .at = kCigarHit, .tap = getItem_fnc4{}};
}
// From the gramophone's table, round to the tea table behind the player.
constexpr ObjectRow toMid() {
  return {.name = "s06_gomid", .at = kGoMid, .tap = GoToCo1_fnc{.flag = "powder_pos_06", .a = 107, .b = 108}};
}

// The closet's three rings and their buttons.
constexpr ObjectRow ring(std::string_view name, int k) {
  return {.name = name, .kind = ObjectKind::kPicture, .at = sizeShape(k), .look = "size-ring"};
}
constexpr ObjectRow ringButton(std::string_view name, int k) {
  return {.name = name, .at = sizeButton(k), .look = "ring-button", .tap = sizBtn_fnc{.start = kSizeStart, .steps = kSizeSteps, .end = kSizeEnd}};
}

// Winding the gramophone: one turn of the handle a tap, two before its drawer springs.
constexpr CloseUpStep kWind{.fnc = "f06_ogramo", .sound = "Click"};

}  // namespace

const RoomTable kTable{
    .code = "06",
    .items = {{.name = "handle", .slot = 1},
              {.name = "lighter", .slot = 2},
              {.name = "powder", .slot = 3},
              {.name = "gramo", .slot = 4, .closeUp = true},
              {.name = "gramo2", .slot = 4, .closeUp = true},
              {.name = "key1", .slot = 4},
              {.name = "cigar", .slot = 5, .closeUp = true},
              {.name = "cigar2", .slot = 5, .closeUp = true},
              {.name = "cigar3", .slot = 5, .closeUp = true},
              {.name = "bag", .slot = 6, .closeUp = true},
              {.name = "key2", .slot = 6}},
    .flags = {"handle_pos_06", "lighter_pos_06", "powder_pos_06", "gramo_pos_06", "cigar_pos_06", "bag_pos_06",
              "key1_test_06", "key2_test_06", "isiz_06"},
    .scenes =
        {{.number = 102, .label = "F", .look = "room06-main",
          .objects =
              {gramoOnTable(kMainView), lighterOnStand(kMainView), cigarOnStand(kMainView), ringsSet(kMainView), doorOpen(kMainView),
               {.name = "s06_msk1", .kind = ObjectKind::kPicture, .at = kPowderOnTea, .look = "powder"},
               {.name = "s06_msk3", .kind = ObjectKind::kPicture, .at = kHandleOnChair, .look = "handle"},
               toCloset(kMainView), toTable(kMainView),
               {.name = "s06_gomid", .at = {410, 564, 240, 152}, .tap = GoToCo1_fnc{.flag = "powder_pos_06", .a = 107, .b = 108}},
               {.name = "s06_goright", .at = {890, 430, 265, 285}, .tap = GoToCo1_fnc{.flag = "handle_pos_06", .a = 105, .b = 106}},
               toDoor(kMainView)},
          .entry = {HideIf{.flag = "powder_pos_06", .object = "s06_msk1"}, kGramoTaken, kLighterTaken, kCigarTaken, kRingsSet, kDoorUnlocked,
                    HideIf{.flag = "handle_pos_06", .object = "s06_msk3"}, RoomEntry{}}},
         {.number = 103, .look = "room06-table",
          .objects = {lighterOnStand(kAtTable), cigarOnStand(kAtTable), ringsSet(kAtTable), doorOpen(kAtTable), backButton("s06_back1", goBack_fnc{}), toMid(),
                      toCloset(kAtTable), toDoor(kAtTable),
                      {.name = "s06_getgramo", .at = kAtTable(kGramo), .look = "gramo", .tap = getItem_fnc{}}},
          .entry = {kLighterTaken, kCigarTaken, kRingsSet, kDoorUnlocked}},
         {.number = 104, .look = "room06-table",
          .objects = {lighterOnStand(kAtTable), cigarOnStand(kAtTable), ringsSet(kAtTable), doorOpen(kAtTable), backButton("s06_back1", goBack_fnc{}), toMid(),
                      toCloset(kAtTable), toDoor(kAtTable)},
          .entry = {kLighterTaken, kCigarTaken, kRingsSet, kDoorUnlocked}},
         {.number = 105, .look = "room06-right",
          .objects = {backButton("s06_back1", goBack_fnc{}),
                      {.name = "s06_gethandle", .at = kHandleNear, .look = "handle", .tap = getItem_fnc{}}}},
         {.number = 106, .look = "room06-right",
          .objects = {backButton("s06_back1", goBack_fnc{})}},
         {.number = 107, .look = "room06-mid",
          .objects = {backButton("s06_back1", goBack_fnc{}),
                      {.name = "s06_getpowder", .at = kPowderNear, .look = "powder", .tap = getItem_fnc{}}}},
         {.number = 108, .look = "room06-mid",
          .objects = {backButton("s06_back1", goBack_fnc{})}},
         {.number = 109, .look = "room06-closet",
          .objects = {lighterOnStand(kAtCloset), cigarOnStand(kAtCloset), gramoOnTable(kAtCloset), ringsSet(kAtCloset), doorOpen(kAtCloset),
                      backButton("s06_back1", goBack_fnc{}), getLighter(), getCigar(), toTable(kAtCloset), toDoor(kAtCloset),
                      {.name = "s06_1closet", .at = kClosetNear, .tap = openDC_fnc3{.f1 = "isiz_06", .f2 = "bag_pos_06", .a = 112, .b = 110, .c = 111}}},
          .entry = {kLighterTaken, kCigarTaken, kGramoTaken, kRingsSet, kDoorUnlocked}},
         {.number = 110, .look = "room06-closet-open",
          .objects = {lighterOnStand(kAtCloset), cigarOnStand(kAtCloset), gramoOnTable(kAtCloset), doorOpen(kAtCloset),
                      backButton("s06_back1", goBack_fnc{}), getLighter(), getCigar(), toTable(kAtCloset), toDoor(kAtCloset),
                      {.name = "s06_xcloset", .at = kClosetDoorOpen, .tap = CloseDC_fnc{.scene = 109}},
                      {.name = "s06_getbag", .at = kBagInCloset, .look = "bag", .tap = getItem_fnc{}}},
          .entry = {kLighterTaken, kCigarTaken, kGramoTaken, kDoorUnlocked}},
         {.number = 111, .look = "room06-closet-open",
          .objects = {lighterOnStand(kAtCloset), cigarOnStand(kAtCloset), gramoOnTable(kAtCloset), doorOpen(kAtCloset),
                      backButton("s06_back1", goBack_fnc{}), getLighter(), getCigar(), toTable(kAtCloset), toDoor(kAtCloset),
                      {.name = "s06_xcloset", .at = kClosetDoorOpen, .tap = CloseDC_fnc{.scene = 109}}},
          .entry = {kLighterTaken, kCigarTaken, kGramoTaken, kDoorUnlocked}},
         {.number = 112, .look = "room06-lock",
          .objects = {backButton("s06_back2", goBack_fnc2{.scene = 109}),
                      ring("s06_siz1", 1), ring("s06_siz2", 2), ring("s06_siz3", 3),
                      ringButton("s06_sbt1", 1), ringButton("s06_sbt2", 2), ringButton("s06_sbt3", 3),
                      {.name = "s06_enter1", .at = kSizeEnter, .look = "button", .text = "Open", .tap = checkSiz_fnc{.solution = "102", .start = kSizeStart, .steps = kSizeSteps, .end = kSizeEnd, .sound = "Opencloset", .hide = "cigar3", .scene = 110}}}},
         {.number = 113, .look = "room06-door",
          .objects = {gramoOnTable(kAtDoor), lighterOnStand(kAtDoor), cigarOnStand(kAtDoor), ringsSet(kAtDoor), backButton("s06_back1", goBack_fnc{}),
                      toCloset(kAtDoor), toTable(kAtDoor),
                      {.name = "s06_opendoor", .at = kAtDoor(kDoor), .look = "door-lock", .tap = openDoor_fnc1{}}, doorOpen(kAtDoor)},
          .entry = {kGramoTaken, kLighterTaken, kCigarTaken, kRingsSet, kDoorUnlocked}},
         {.number = 114, .look = "room06-door",
          .objects = {gramoOnTable(kAtDoor), lighterOnStand(kAtDoor), cigarOnStand(kAtDoor), ringsSet(kAtDoor), backButton("s06_back1", goBack_fnc{}),
                      toCloset(kAtDoor), toTable(kAtDoor),
                      {.name = "s06_endlevel", .at = kAtDoor(kDoor), .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kGramoTaken, kLighterTaken, kCigarTaken, kRingsSet}}},
    .closeUps =
        {{.number = 28, .label = "gramo_06", .look = "gramo-bare",
          .objects = {{.name = "s06_usehandle", .at = kGramoCard, .tap = CloseUpUse{.fnc = "f06_usehandle", .needs = "handle", .sounds = {"Tick"}, .hide = {"handle", "gramo"}, .show = {"gramo2"}}}}},
         {.number = 29, .label = "gramo2_06", .look = "gramo-crank",
          .objects = {{.name = "s06_ogramo", .at = kCrankSocket, .tap = kWind}}},
         {.number = 30, .look = "gramo-wound",
          .objects = {{.name = "s06_ogramo", .at = kCrankSocket, .tap = kWind}}},
         {.number = 31, .look = "gramo-drawer",
          .objects = {{.name = "s06_getkey1", .at = kKeyInDrawer, .look = "key1", .tap = CloseUpTake{.fnc = "f06_getkey1", .examined = "gramo2"}}}},
         {.number = 32, .label = "bag_06", .look = "bag-locked",
          .objects = {{.name = "s06_usekey1", .at = kBagCard, .tap = CloseUpKey{.fnc = "f06_usekey1", .key = "key1", .sound = "Openbox"}}}},
         {.number = 33, .look = "bag-opened",
          .objects = {{.name = "s06_xbag", .at = kBagBody, .tap = f03_xbag},
                      {.name = "s06_getkey2", .at = kKey2InBag, .look = "key2", .tap = CloseUpTake{.fnc = "f06_getkey2", .examined = "bag"}}}},
         {.number = 34, .label = "cigar_06", .look = "cigar-plain",
          .objects = {{.name = "s06_usepowder", .at = kCigarCard, .tap = CloseUpUse{.fnc = "f06_usepowder", .needs = "powder", .sounds = {"Zip"}, .hide = {"powder", "cigar"}, .show = {"cigar2"}}}}},
         {.number = 35, .label = "cigar2_06", .look = "cigar-powdered",
          .objects = {{.name = "s06_uselighter", .at = kCigarCard, .tap = CloseUpUse{.fnc = "f06_uselighter", .needs = "lighter", .sounds = {"Lighter"}, .hide = {"lighter", "cigar2"}, .show = {"cigar3"}}}}},
         {.number = 36, .label = "cigar3_06", .look = "cigar-smoking"}},
    .clues = {{.lock = "s06_enter1", .closeUp = 36, .reads = "102"}},
    .route =
        {{.flags = {"gramo_pos_06"}, .nudge = "The gramophone on the table is small enough to carry.", .tap = "s06_getgramo"},
         {.flags = {"handle_pos_06"}, .nudge = "Something has been left lying on the armchair.", .tap = "s06_gethandle"},
         {.flags = {"powder_pos_06"}, .nudge = "The tea table in the middle of the room has something on it.", .tap = "s06_getpowder"},
         {.flags = {"lighter_pos_06"}, .nudge = "The little stand beside the closet holds a smoker's things.", .tap = "s06_getlighter"},
         {.flags = {"cigar_pos_06"}, .nudge = "There is more on the stand's lower board.", .tap = "s06_getcigar"},
         {.flags = {"key1_test_06"}, .held = {"gramo2", "key1"}, .nudge = "Look at the gramophone closely. It has a hole at its side, and you carry what fits it.", .tap = "s06_usehandle", .item = "handle"},
         {.flags = {"key1_test_06"}, .held = {"key1"}, .nudge = "A gramophone wants winding before it plays, and this one keeps more in its base than music.", .tap = "s06_getkey1"},
         {.flags = {"isiz_06"}, .held = {"cigar2", "cigar3"}, .nudge = "Look at the cigar closely. It would burn better with a pinch of something on it.", .tap = "s06_usepowder", .item = "powder"},
         {.flags = {"isiz_06"}, .held = {"cigar3"}, .nudge = "The cigar is ready. Light it.", .tap = "s06_uselighter", .item = "lighter"},
         {.flags = {"isiz_06"}, .nudge = "The closet's lock has three rings that grow. Watch the smoke of the cigar closely.", .tap = "s06_enter1"},
         {.flags = {"bag_pos_06"}, .nudge = "The closet is open. What is inside?", .tap = "s06_getbag"},
         {.flags = {"key1_test_06"}, .nudge = "The bag is locked, and you found a key in the gramophone.", .tap = "s06_usekey1", .item = "key1"},
         {.flags = {"key2_test_06"}, .held = {"key2"}, .nudge = "The bag is open. What is inside?", .tap = "s06_getkey2"},
         {.flags = {"key2_test_06"}, .nudge = "The door ahead is locked, and you have its key now.", .tap = "s06_opendoor", .item = "key2"},
         {.nudge = "The door is open. Out you go!", .tap = "s06_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room06() {
  static const Room room = buildRoom(kTable);
  return room;
}
