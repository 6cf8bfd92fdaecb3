// Room 08, level 10: a sage-green bedroom with a tall clock. The bedside lamp's little drawer
// holds a key and the pillow hides a book; the tablet stands on the rack. The open book gives
// the four letters of the rack's cupboard, which holds a locked cage; the tablet's tile board,
// put right, shows how the two dials on the clock's cupboard must stand, and that cupboard
// holds a second key. The first key opens the cage on an inner box, the second the box on a
// diamond, and the diamond set into the exit door unlocks it.
#include "puzzles/tile_board.h"
#include "rooms/letter_wheel.h"
#include "rooms/room08_places.h"
#include "rooms/room08_words.h"
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

using namespace places08;

namespace {

// The tablet's tile board: its tiles keep the name the board has always had in the tables.
const TileBoard kBoard{{.folder = "s08_folder1", .tiles = "s01_jig", .solved = "ijig_08", .folderFnc = "f08_folder1", .tileFnc = "f01_jig"}};

// The tablet, standing on the rack until it is taken, in the rack's view and the main view.
constexpr ObjectRow tabOnRack(const Rect& at) {
  return {.name = "s08_msktab", .kind = ObjectKind::kPicture, .at = at, .look = "tab"};
}
constexpr HideIf kTabTaken{.flag = "tab_pos_08", .object = "s08_msktab"};

// The diamond in the exit door's socket, once set, in every view that shows the far wall's door
// without a look of its own for it: the main view and the clock's.
constexpr ObjectRow diamondInSocket(const Rect& at) {
  return {.name = "s08_msk1", .kind = ObjectKind::kPicture, .at = at, .look = "dia-set", .hidden = true};
}
constexpr ShowIf kDiamondSet{.flag = "dia_test_08", .object = "s08_msk1"};

// The far wall's door and clock, each seen at the edge of the other's view, lead to their own
// view as they do from the main view. Seen from the clock, the socket is part of the door: the
// diamond stays selected on the way and the door's own view takes it, for a use shows the next
// scene, and the clock's next is its open cupboard.
constexpr ObjectRow toClock(const Zoom& view) {
  return {.name = "s08_goclock", .at = wayIn(view, kClock), .tap = GoToNo_fnc{.scene = 145}};
}
constexpr ObjectRow toDoor(const Zoom& view) {
  return {.name = "s08_godoor", .at = wayIn(view, kDoor), .tap = GoToCo1_fnc{.flag = "dia_test_08", .a = 149, .b = 150}};
}

// The ways to the pillow and the lamp, offered by every view of the bed.
constexpr ObjectRow openPillow() {
  return {.name = "s08_opil", .at = kPillow, .tap = GoToCo1_fnc{.flag = "book_pos_08", .a = 139, .b = 140, .sound = "Move1"}};
}
constexpr ObjectRow openLamp() {
  return {.name = "s08_olamp", .at = kLamp, .tap = GoToCo1_fnc{.flag = "key1_pos_08", .a = 137, .b = 138, .sound = "Move1"}};
}
constexpr ObjectRow closeLamp() {
  return {.name = "s08_xlamp", .at = kLamp, .tap = GoToNo_fnc{.scene = 136, .sound = "Closebox"}};
}
constexpr ObjectRow closePillow() {
  return {.name = "s08_xpil", .at = kPillowMoved, .tap = GoToNo_fnc{.scene = 136}};
}

// The rack's views: the tablet, taken without leaving the view, and the cupboard.
constexpr ObjectRow takeTab() {
  return {.name = "s08_gettab", .at = kTab, .tap = getItem_fnc4{}};
}
constexpr ObjectRow closeRackCloset() {
  return {.name = "s08_xcloset", .at = kRackDoor, .tap = CloseDC_fnc{.scene = 141}};
}
constexpr ObjectRow closeClockCloset() {
  return {.name = "s08_ccloset", .at = kClosetNearDoor, .tap = CloseDC_fnc{.scene = 145}};
}

}  // namespace

const RoomTable kTable{
    .code = "08",
    .items = {{.name = "key1", .slot = 1},
              {.name = "book", .slot = 2, .closeUp = true},
              {.name = "tab", .slot = 3, .closeUp = true},
              {.name = "key2", .slot = 4},
              {.name = "cage", .slot = 5, .closeUp = true, .after = {.flag = "key1_test_08", .look = "cage-open-item"}},
              {.name = "cage2", .slot = 5, .closeUp = true, .after = {.flag = "key2_test_08", .look = "cage2-open-item"}},
              {.name = "dia", .slot = 6}},
    .flags = {"key1_pos_08", "book_pos_08", "tab_pos_08", "key2_pos_08", "cage_pos_08",
              "key1_test_08", "key2_test_08", "dia_test_08", "ichar_08", "iang_08", "ijig_08"},
    .scenes =
        {{.number = 135, .label = "H", .look = "room08-main",
          .objects =
              {tabOnRack(kRackInMain(kTab)),
               diamondInSocket(kSocket),
               {.name = "s08_gobed", .at = kBedInMain(kBedGroup), .tap = GoToNo_fnc{.scene = 136}},
               {.name = "s08_gorack", .at = kRackInMain(kRack), .tap = GoToNo_fnc{.scene = 141}},
               toClock(kMainView), toDoor(kMainView)},
          .entry = {kDiamondSet, kTabTaken, RoomEntry{}}},
         {.number = 136, .look = "room08-bed",
          .objects = {backButton("s08_back1", goBack_fnc{}), openPillow(), openLamp()}},
         {.number = 137, .look = "room08-bed-lamp-open",
          .objects = {backButton("s08_back1", goBack_fnc{}), openPillow(), closeLamp(),
                      {.name = "s08_getkey1", .at = kKey1, .look = "key1", .tap = getItem_fnc{}}}},
         {.number = 138, .look = "room08-bed-lamp-open",
          .objects = {backButton("s08_back1", goBack_fnc{}), openPillow(), closeLamp()}},
         {.number = 139, .look = "room08-bed-pillow-moved",
          .objects = {backButton("s08_back1", goBack_fnc{}), openLamp(), closePillow(),
                      {.name = "s08_getbook", .at = kBook, .look = "book", .tap = getItem_fnc{}}}},
         {.number = 140, .look = "room08-bed-pillow-moved",
          .objects = {backButton("s08_back1", goBack_fnc{}), openLamp(), closePillow()}},
         {.number = 141, .look = "room08-rack",
          .objects = {tabOnRack(kTab), backButton("s08_back1", goBack_fnc{}), takeTab(),
                      {.name = "s08_1closet", .at = kRackCloset, .tap = openDC_fnc3{.f1 = "ichar_08", .f2 = "cage_pos_08", .a = 144, .b = 142, .c = 143}}},
          .entry = {kTabTaken}},
         {.number = 142, .look = "room08-rack-open",
          .objects = {tabOnRack(kTab), backButton("s08_back1", goBack_fnc{}), takeTab(), closeRackCloset(),
                      {.name = "s08_getcage", .at = kCage, .look = "cage", .tap = getItem_fnc{}}},
          .entry = {kTabTaken}},
         {.number = 143, .look = "room08-rack-open",
          .objects = {tabOnRack(kTab), backButton("s08_back1", goBack_fnc{}), takeTab(), closeRackCloset()},
          .entry = {kTabTaken}},
         {.number = 144, .look = "room08-letter-lock",
          .objects = {backButton("s08_back2", goBack_fnc2{.scene = 141}),
                      letterDrumRow("s08_char1", letterWheel(1), charBtn_fnc1{}), letterDrumRow("s08_char2", letterWheel(2), charBtn_fnc1{}), letterDrumRow("s08_char3", letterWheel(3), charBtn_fnc1{}), letterDrumRow("s08_char4", letterWheel(4), charBtn_fnc1{}),
                      letterWindowRow("chartxt1_08", letterWheel(1)), letterWindowRow("chartxt2_08", letterWheel(2)), letterWindowRow("chartxt3_08", letterWheel(3)), letterWindowRow("chartxt4_08", letterWheel(4)),
                      {.name = "s08_enter1", .at = kLetterEnter, .look = "enter", .tap = checkChar_fnc1{.solution = "EZKL", .sound = "Opencloset", .hide = "book", .scene = 142}}}},
         {.number = 145, .look = "room08-clock",
          .objects = {diamondInSocket(kClockView(kSocket)), backButton("s08_back1", goBack_fnc{}), toDoor(kClockView),
                      {.name = "s08_2closet", .at = kClosetNear, .tap = openDC_fnc3{.f1 = "iang_08", .f2 = "key2_pos_08", .a = 148, .b = 146, .c = 147}}},
          .entry = {kDiamondSet}},
         {.number = 146, .look = "room08-clock-open",
          .objects = {diamondInSocket(kClockView(kSocket)), backButton("s08_back1", goBack_fnc{}), toDoor(kClockView), closeClockCloset(),
                      {.name = "s08_getkey2", .at = kKey2, .look = "key2", .tap = getItem_fnc{}}},
          .entry = {kDiamondSet}},
         {.number = 147, .look = "room08-clock-open",
          .objects = {diamondInSocket(kClockView(kSocket)), backButton("s08_back1", goBack_fnc{}), toDoor(kClockView), closeClockCloset()},
          .entry = {kDiamondSet}},
         {.number = 148, .look = "room08-dial-lock",
          .objects = {backButton("s08_back3", goBack_fnc2{.scene = 145}),
                      {.name = "s08_ang1", .at = dial(1), .look = "dial", .tap = angBtn_fnc2{.step = 30}},
                      {.name = "s08_ang2", .at = dial(2), .look = "dial", .tap = angBtn_fnc2{.step = 30}},
                      {.name = "s08_enter2", .at = kDialEnter, .look = "enter", .tap = checkAng_fnc1{.solution = {-90, 120}, .sound = "Opencloset", .hide = "tab", .scene = 146}}}},
         {.number = 149, .look = "room08-door",
          .objects = {backButton("s08_back1", goBack_fnc{}), toClock(kDoorView),
                      {.name = "s08_usedia", .at = kDoorView(kSocket), .tap = useItem_fnc{.sound = "Lock"}}}},
         {.number = 150, .look = "room08-door-set",
          .objects = {backButton("s08_back1", goBack_fnc{}), toClock(kDoorView),
                      {.name = "s08_1door", .at = kDoorView(kDoor), .tap = GoToNo_fnc{.scene = 151, .sound = "Opendoor"}}}},
         {.number = 151, .look = "room08-door-set",
          .objects = {backButton("s08_back1", goBack_fnc{}), toClock(kDoorView),
                      {.name = "s08_endlevel", .at = kDoorView(kDoor), .look = "exit", .tap = endLevel_fnc{}}}}},
    .closeUps =
        {{.number = 45, .label = "book_08", .look = "book-closed",
          .objects = {{.name = "s08_obook", .at = kBookCover, .tap = CloseUpStep{.fnc = "f08_obook", .sound = "Openbook"}}}},
         {.number = 46, .look = "book-open",
          .objects = {{.name = "s08_xbook", .at = kBookOpen, .tap = CloseUpStep{.fnc = "f08_xbook", .sound = "Closebook", .by = -1}}}},
         {.number = 47, .label = "cage_08", .look = "cage-locked",
          .objects = {{.name = "s08_usekey1", .at = kCageBody, .tap = CloseUpKey{.fnc = "f08_usekey1", .key = "key1", .sound = "Opensafe"}}}},
         {.number = 48, .look = "cage-open",
          .objects = {{.name = "s08_xcage", .at = kCageDoor, .tap = f03_xbag},
                      {.name = "s08_getcage2", .at = kInnerBox, .look = "cage2", .tap = CloseUpTake{.fnc = "f08_getcage2", .examined = "cage"}}}},
         {.number = 49, .label = "cage2_08", .look = "cage2-locked",
          .objects = {{.name = "s08_usekey2", .at = kBoxBody, .tap = CloseUpKey{.fnc = "f08_usekey2", .key = "key2", .sound = "Openbox"}}}},
         {.number = 50, .look = "cage2-open",
          .objects = {{.name = "s08_qbox", .at = kBoxLid, .tap = f03_xbag},
                      {.name = "s08_getdia", .at = kDiamond, .look = "dia", .tap = CloseUpTake{.fnc = "f08_getdia", .examined = "cage2"}}}},
         {.number = 51, .label = "tab_08", .look = "tab-board",
          .objects = {{.name = "s08_tabmc", .kind = ObjectKind::kClip, .at = layout::kCloseUp, .clip = &kBoard.clip()}}}},
    .clues = {{.lock = "s08_enter1", .closeUp = 46, .reads = "EZKL"},
              {.lock = "s08_enter2", .closeUp = 51, .reads = "-90,120"}},
    .route =
        {{.flags = {"key1_pos_08"}, .nudge = "The bedside lamp has a little drawer in its foot.", .tap = "s08_getkey1"},
         {.flags = {"book_pos_08"}, .nudge = "Something flat makes a bump under the pillow.", .tap = "s08_getbook"},
         {.flags = {"tab_pos_08"}, .nudge = "A tablet stands on the rack. Take it along.", .tap = "s08_gettab"},
         {.flags = {"ichar_08"}, .nudge = "The book is worth opening. The rack's cupboard wants four letters.", .tap = "s08_enter1"},
         {.flags = {"cage_pos_08"}, .nudge = "The rack's cupboard is open. What is inside?", .tap = "s08_getcage"},
         {.flags = {"ijig_08"}, .nudge = "The tablet's picture is in pieces. Turn every piece until it stands upright.", .tap = "s08_folder1"},
         {.flags = {"iang_08"}, .nudge = "The clock's cupboard has two dials. The tablet's picture shows how they should point.", .tap = "s08_enter2"},
         {.flags = {"key2_pos_08"}, .nudge = "The clock's cupboard is open. What is inside?", .tap = "s08_getkey2"},
         {.flags = {"key1_test_08"}, .nudge = "The cage is locked, and the first key you found is small enough for it.", .tap = "s08_usekey1", .item = "key1"},
         {.flags = {"key2_test_08"}, .held = {"cage2", "dia"}, .nudge = "The cage is open. Take out what it holds.", .tap = "s08_getcage2"},
         {.flags = {"key2_test_08"}, .nudge = "The little box has a keyhole of its own. Try the other key.", .tap = "s08_usekey2", .item = "key2"},
         {.flags = {"dia_test_08"}, .held = {"dia"}, .nudge = "The box is open. Something sparkles inside.", .tap = "s08_getdia"},
         {.flags = {"dia_test_08"}, .nudge = "The exit door has an empty socket, just the shape of what you carry.", .tap = "s08_usedia", .item = "dia"},
         {.nudge = "The door is open. Out you go!", .tap = "s08_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room08() {
  static const Room room = buildRoom(kTable);
  return room;
}
