// Room 03, level 3: a pink attic room with a slider lock on its exit. Open the wooden crate on
// the left for a rock, take the ball out of the carton on the right and the ladder leaning on
// the left wall; set the ladder up under the high shelf and fetch the lantern from it. Look at
// the lantern and smash its glass with the rock; look at the ball and cut it open with the
// broken glass: a key was inside. Turn round for the bag, unlock it with the key and take the
// balloon out; blow the balloon up and read the three sliders printed on it. Set the door's
// sliders to match and leave through the open door.
#include <algorithm>

#include "rooms/room03_places.h"
#include "rooms/room03_words.h"
#include "rooms/rooms.h"
#include "shell/content.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places03;

// The door lock's sliders: each tap lifts an indicator one of four steps up its track. Its
// handle's top is the value.
constexpr ObjectRow slider(std::string_view name, int k) {
  return {.name = name, .at = places03::slider(k), .look = "slider", .tap = indBtn_fnc1{.start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd}};
}

// The ways to the door and round to the bag, offered on the crate's and the shelf's views too.
constexpr ObjectRow toDoor() {
  return {.name = "s03_godoor", .at = kToDoor, .tap = GoToNo_fnc{.scene = 57}};
}
constexpr ObjectRow toBehind() {
  return {.name = "s03_gobehind", .at = kBehind, .tap = GoToCo1_fnc{.flag = "bag_pos_03", .a = 54, .b = 55}};
}

// The far wall's masks, each as a view of the wall sees it: the ladder leaning in its place
// until it is taken, set up under the shelf, the lantern on the shelf until it is taken, the
// door open and its sliders set once the lock is solved. A view lists those that fall inside
// it (the frame covers the rest), with their rules before its own.
constexpr ObjectRow ladderLeaning(WallView v) {
  return {.name = "s03_msk1", .kind = ObjectKind::kPicture, .at = v(kLadderLeaning), .look = "ladder"};
}
constexpr ObjectRow ladderUp(WallView v) {
  return {.name = "s03_msk2", .kind = ObjectKind::kPicture, .at = v(kLadderUp), .look = "ladder", .hidden = true};
}
constexpr ObjectRow lampOnShelf(WallView v) {
  return {.name = "s03_msk3", .kind = ObjectKind::kPicture, .at = v(kLamp), .look = "lamp"};
}
constexpr ObjectRow doorOpen(WallView v) {
  return {.name = "s03_msk4", .kind = ObjectKind::kPicture, .at = v(kDoor), .look = "door-open", .hidden = true};
}
constexpr ObjectRow slidersSet(WallView v) {
  return {.name = "s03_msk5", .kind = ObjectKind::kPicture, .at = v(kSliders), .look = "sliders-set", .hidden = true};
}
constexpr HideIf kLadderTaken{.flag = "ladder_pos_03", .object = "s03_msk1"};
constexpr ShowIf kLadderSetUp{.flag = "ladder_test_03", .object = "s03_msk2"};
constexpr HideIf kLampTaken{.flag = "lamp_pos_03", .object = "s03_msk3"};
constexpr ShowIf kDoorOpened{.flag = "iind_03", .object = "s03_msk4"};
constexpr ShowIf kSlidersSet{.flag = "iind_03", .object = "s03_msk5"};

// The crate, once opened and emptied, stays open wherever it is seen.
constexpr ObjectRow crateOpened(const Rect& at) {
  return {.name = "s03_msk6", .kind = ObjectKind::kPicture, .at = at, .look = "crate-open", .hidden = true};
}
constexpr ShowIf kCrateOpenedRule{.flag = "rock_pos_03", .object = "s03_msk6"};

}  // namespace

const RoomTable kTable{
    .code = "03",
    .items = {{.name = "rock", .slot = 1},
              {.name = "ball", .slot = 2, .closeUp = true},
              {.name = "ball2", .slot = 2, .closeUp = true},
              {.name = "key1", .slot = 2},
              {.name = "ladder", .slot = 3},
              {.name = "lamp", .slot = 4, .closeUp = true},
              {.name = "lamp2", .slot = 4},
              {.name = "bag", .slot = 5, .closeUp = true},
              {.name = "ballon", .slot = 6, .closeUp = true},
              {.name = "ballon2", .slot = 6, .closeUp = true}},
    .flags = {"rock_pos_03", "ball_pos_03", "ladder_pos_03", "lamp_pos_03", "bag_pos_03", "ladder_test_03", "key1_test_03", "iind_03"},
    .scenes =
        {{.number = 41, .label = "C", .look = "room03-main",
          .objects =
              {ladderLeaning(kMainView), ladderUp(kMainView), lampOnShelf(kMainView), doorOpen(kMainView), slidersSet(kMainView), crateOpened(kCrateCorner),
               {.name = "s03_godoor", .at = kDoorWay, .tap = GoToNo_fnc{.scene = 57}},
               {.name = "s03_gowood", .at = kCrateCorner, .tap = GoToNo_fnc{.scene = 42}},
               {.name = "s03_gocarton", .at = kCartonCorner, .tap = GoToCo1_fnc{.flag = "ball_pos_03", .a = 45, .b = 46}},
               {.name = "s03_goladder", .at = kLadderLeaning, .tap = GoToCo1_fnc{.flag = "ladder_pos_03", .a = 47, .b = 48}},
               {.name = "s03_goup", .at = kShelfReach, .tap = GoToCo2_fnc{.f1 = "ladder_test_03", .f2 = "lamp_pos_03", .a = 49, .b = 50, .c = 51}},
               toBehind()},
          .entry = {kLadderTaken, kLadderSetUp, kLampTaken, kDoorOpened, kSlidersSet, kCrateOpenedRule, RoomEntry{}}},
         {.number = 42, .look = "room03-wood",
          .objects = {backButton("s03_back1", goBack_fnc{}),
                      {.name = "s03_owood", .at = kCrateNear, .look = "crate-closed", .tap = GoToCo1_fnc{.flag = "rock_pos_03", .a = 43, .b = 44}},
                      crateOpened(kCrateNear)},
          .entry = {kCrateOpenedRule}},
         {.number = 43, .look = "room03-wood-open",
          .objects = {backButton("s03_back2", goBack_fnc2{.scene = 42}), toDoor(), toBehind(),
                      {.name = "s03_getrock", .at = kRock, .look = "rock", .tap = getItem_fnc{}}}},
         {.number = 44, .look = "room03-wood-open",
          .objects = {backButton("s03_back2", goBack_fnc2{.scene = 42}), toDoor(), toBehind()}},
         {.number = 45, .look = "room03-carton",
          .objects = {backButton("s03_back1", goBack_fnc{}),
                      {.name = "s03_getball", .at = kBall, .look = "ball", .tap = getItem_fnc{}}}},
         {.number = 46, .look = "room03-carton",
          .objects = {backButton("s03_back1", goBack_fnc{})}},
         {.number = 47, .look = "room03-ladder-place",
          .objects = {ladderLeaning(kAtLadder), doorOpen(kAtLadder), backButton("s03_back1", goBack_fnc{}),
                      {.name = "s03_getladder", .at = kAtLadder(kLadderLeaning), .look = "ladder", .tap = getItem_fnc{}}},
          .entry = {kLadderTaken, kDoorOpened}},
         {.number = 48, .look = "room03-ladder-place",
          .objects = {ladderLeaning(kAtLadder), doorOpen(kAtLadder), backButton("s03_back1", goBack_fnc{})},
          .entry = {kLadderTaken, kDoorOpened}},
         {.number = 49, .look = "room03-up",
          .objects = {ladderLeaning(kUnderShelf), ladderUp(kUnderShelf), lampOnShelf(kUnderShelf), doorOpen(kUnderShelf), slidersSet(kUnderShelf), backButton("s03_back1", goBack_fnc{}), toBehind(),
                      {.name = "s03_useladder", .at = kUnderShelf(kUnderShelfReach), .tap = useItem_fnc{.sound = "Movechair"}}},
          .entry = {kLadderTaken, kLadderSetUp, kLampTaken, kDoorOpened, kSlidersSet}},
         {.number = 50, .look = "room03-up",
          .objects = {ladderLeaning(kUnderShelf), ladderUp(kUnderShelf), lampOnShelf(kUnderShelf), doorOpen(kUnderShelf), slidersSet(kUnderShelf), backButton("s03_back1", goBack_fnc{}), toBehind(),
                      {.name = "s03_golamp", .at = kUnderShelf(kUnderShelfReach), .tap = GoToNo_fnc{.scene = 52, .sound = "Move1"}}},
          .entry = {kLadderTaken, kLadderSetUp, kLampTaken, kDoorOpened, kSlidersSet}},
         {.number = 51, .look = "room03-up",
          .objects = {ladderLeaning(kUnderShelf), ladderUp(kUnderShelf), lampOnShelf(kUnderShelf), doorOpen(kUnderShelf), slidersSet(kUnderShelf), backButton("s03_back1", goBack_fnc{}), toBehind(),
                      {.name = "s03_golamp2", .at = kUnderShelf(kUnderShelfReach), .tap = GoToNo_fnc{.scene = 53, .sound = "Move1"}}},
          .entry = {kLadderTaken, kLadderSetUp, kLampTaken, kDoorOpened, kSlidersSet}},
         {.number = 52, .look = "room03-shelf",
          .objects = {backButton("s03_back3", goBack_fnc2{.scene = 50}),
                      {.name = "s03_getlamp", .at = kLampNear, .look = "lamp", .tap = getItem_fnc{}}}},
         {.number = 53, .look = "room03-shelf",
          .objects = {backButton("s03_back4", goBack_fnc2{.scene = 51})}},
         {.number = 54, .look = "room03-behind",
          .objects = {backButton("s03_back1", goBack_fnc{}),
                      {.name = "s03_getbag", .at = kBag, .look = "bag", .tap = getItem_fnc{}}}},
         {.number = 55, .look = "room03-behind",
          .objects = {backButton("s03_back1", goBack_fnc{})}},
         {.number = 56, .look = "room03-lock",
          .objects = {backButton("s03_back5", goBack_fnc2{.scene = 57}),
                      slider("s03_ind1", 0), slider("s03_ind2", 1), slider("s03_ind3", 2),
                      {.name = "s03_enter1", .at = {900, 200, 150, 150}, .look = "enter", .tap = checkInd_fnc1{.solution = "231", .start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd, .sound = "Opendoor", .hide = "ballon2", .scene = 58}}}},
         {.number = 57, .look = "room03-door",
          .objects = {ladderLeaning(kAtDoor), ladderUp(kAtDoor), doorOpen(kAtDoor), slidersSet(kAtDoor), backButton("s03_back1", goBack_fnc{}),
                      {.name = "s03_1door", .at = kAtDoor(kDoorWay), .tap = openDC_fnc3{.f1 = "iind_03", .f2 = "iind_03", .a = 56, .b = 58, .c = 58}}},
          .entry = {kLadderTaken, kLadderSetUp, kDoorOpened, kSlidersSet}},
         {.number = 58, .look = "room03-door",
          .objects = {ladderLeaning(kAtDoor), ladderUp(kAtDoor), doorOpen(kAtDoor), slidersSet(kAtDoor), backButton("s03_back1", goBack_fnc{}),
                      {.name = "s03_endlevel", .at = kAtDoor(kDoor), .look = "exit", .tap = endLevel_fnc{}}},
          .entry = {kLadderTaken, kLadderSetUp, kDoorOpened, kSlidersSet}}},
    .closeUps =
        {{.number = 8, .label = "ball_03", .look = "ball-whole",
          .objects = {{.name = "s03_uselamp2", .at = {420, 160, 420, 400}, .tap = CloseUpUse{.fnc = "f03_uselamp2", .needs = "lamp2", .sounds = {"Whip"}, .hide = {"lamp2", "ball"}, .show = {"ball2"}}}}},
         {.number = 9, .label = "ball2_03", .look = "ball-cut",
          .objects = {{.name = "s03_getkey1", .at = {490, 280, 260, 110}, .look = "key1", .tap = CloseUpTake{.fnc = "f03_getkey1", .examined = "ball2"}}}},
         {.number = 10, .label = "bag_03", .look = "bag-locked",
          .objects = {{.name = "s03_usekey1", .at = {420, 160, 420, 420}, .tap = CloseUpKey{.fnc = "f03_usekey1", .key = "key1", .sound = "Openbox"}}}},
         {.number = 11, .look = "bag-opened",
          .objects = {{.name = "s03_xbag", .at = kBagBody, .tap = f03_xbag},
                      {.name = "s03_getballon", .at = kBalloonInBag, .look = "ballon", .tap = CloseUpTake{.fnc = "f03_getballon", .examined = "bag"}}}},
         {.number = 12, .label = "ballon_03", .look = "ballon-flat",
          .objects = {{.name = "s03_oballon", .at = {420, 160, 420, 420}, .tap = CloseUpChange{.fnc = "f03_oballon", .sound = "Whip", .examined = "ballon", .becomes = "ballon2"}}}},
         {.number = 13, .label = "ballon2_03", .look = "ballon2-blown"},
         {.number = 14, .label = "lamp_03", .look = "lamp-whole",
          .objects = {{.name = "s03_userock", .at = {420, 160, 420, 420}, .tap = CloseUpUse{.fnc = "f03_userock", .needs = "rock", .sounds = {"Glass"}, .hide = {"rock", "lamp"}, .show = {"lamp2"}}}}},
         {.number = 15, .look = "lamp-broken"}},
    .clues = {{.lock = "s03_enter1", .closeUp = 13, .reads = "231"}},
    .route =
        {{.flags = {"rock_pos_03"}, .nudge = "The wooden crate in the corner is not nailed shut.", .tap = "s03_getrock"},
         {.flags = {"ball_pos_03"}, .nudge = "Something round is resting in the carton.", .tap = "s03_getball"},
         {.flags = {"ladder_pos_03"}, .nudge = "Something is leaning against the left wall. It could take you higher.", .tap = "s03_getladder"},
         {.flags = {"ladder_test_03"}, .nudge = "The high shelf is out of reach from the floor. You carry what would take you up there.", .tap = "s03_useladder", .item = "ladder"},
         {.flags = {"lamp_pos_03"}, .nudge = "Now the shelf is within reach. What is standing on it?", .tap = "s03_getlamp"},
         {.flags = {"key1_test_03"}, .held = {"lamp2", "ball2", "key1"}, .nudge = "Look at the lantern closely. Its glass could break, if something hard hit it.", .tap = "s03_userock", .item = "rock"},
         {.flags = {"key1_test_03"}, .held = {"ball2", "key1"}, .nudge = "The ball sounds as if something is inside. Broken glass is sharp.", .tap = "s03_uselamp2", .item = "lamp2"},
         {.flags = {"key1_test_03"}, .held = {"key1"}, .nudge = "The ball is cut open. Look inside it.", .tap = "s03_getkey1"},
         {.flags = {"bag_pos_03"}, .nudge = "Turn round: there is more behind you.", .tap = "s03_getbag"},
         {.flags = {"key1_test_03"}, .nudge = "The bag is locked. Something you found inside another thing might open it.", .tap = "s03_usekey1", .item = "key1"},
         {.flags = {"iind_03"}, .held = {"ballon", "ballon2"}, .nudge = "The bag is open. What is inside?", .tap = "s03_getballon"},
         {.flags = {"iind_03"}, .held = {"ballon2"}, .nudge = "The balloon is flat. Look at it closely: there may be more to it.", .tap = "s03_oballon"},
         {.flags = {"iind_03"}, .nudge = "The door has three sliders. Somewhere in this room, three marks are printed.", .tap = "s03_enter1"},
         {.nudge = "The door is open. Out you go!", .tap = "s03_endlevel"}},
    .words = kWords,
};

// clang-format on

const Room& room03() {
  static const Room room = buildRoom(kTable);
  return room;
}
