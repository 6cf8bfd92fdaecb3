// Room 03, level 3: a pink attic room with a slider lock on its exit. Open the wooden crate on
// the left for a rock, take the ball out of the carton on the right and the ladder leaning on
// the left wall; set the ladder up under the high shelf and fetch the lantern from it. Look at
// the lantern and smash its glass with the rock; look at the ball and cut it open with the
// broken glass: a key was inside. Turn round for the bag, unlock it with the key and take the
// balloon out; blow the balloon up and read the three sliders printed on it. Set the door's
// sliders to match and leave through the open door.
#include <algorithm>

#include "rooms/room03_places.h"
#include "rooms/rooms.h"
#include "shell/content.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

using namespace places03;

// The door lock's sliders: each tap lifts an indicator one of four steps up its track. Its
// handle's top is the value.
ObjectDef slider(std::string_view name, int k) {
  return {.name = name, .at = places03::slider(k), .look = "slider", .tap = indBtn_fnc1{.start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd}};
}

// The ways to the door and round to the bag, offered on the crate's and the shelf's views too.
ObjectDef toDoor() {
  return {.name = "s03_godoor", .at = kToDoor, .tap = GoToNo_fnc{.scene = 57}};
}
ObjectDef toBehind() {
  return {.name = "s03_gobehind", .at = kBehind, .tap = GoToCo1_fnc{.flag = "bag_pos_03", .a = 54, .b = 55}};
}

// What changes on the far wall, drawn from its flags in every view that shows the wall: the
// ladder leaning in its place until it is taken, set up under the shelf, the lantern on the
// shelf until it is taken, the door open and its sliders set once the lock is solved.
struct Mask {
  std::string_view name;
  Rect at;  // on the far wall as the main view has it
  std::string_view look;
  bool hidden;  // at first, before the rule has run
  Bound<EntryRule> rule;
};
std::vector<Mask> farWallMasks() {
  return {{"s03_msk1", kLadderLeaning, "ladder", false, HideIf{.flag = "ladder_pos_03", .object = "s03_msk1"}},
          {"s03_msk2", kLadderUp, "ladder", true, ShowIf{.flag = "ladder_test_03", .object = "s03_msk2"}},
          {"s03_msk3", kLamp, "lamp", false, HideIf{.flag = "lamp_pos_03", .object = "s03_msk3"}},
          {"s03_msk4", kDoor, "door-open", true, ShowIf{.flag = "iind_03", .object = "s03_msk4"}},
          {"s03_msk5", kSliders, "sliders-set", true, ShowIf{.flag = "iind_03", .object = "s03_msk5"}}};
}

// A mask reaching into the top strip or the inventory column would be drawn over them: a view
// leaves it out, as the frame covers the backdrop there.
bool inView(const Rect& r) {
  return r.y >= layout::kCloseUp.y && r.x + r.w <= layout::kCloseUp.x + layout::kCloseUp.w;
}

// A scene of the far wall seen through v: its masks first, under the scene's own objects, and
// their rules before the scene's own.
StateDef farWall(StateDef scene, WallView v) {
  std::vector<ObjectDef> objects;
  std::vector<Bound<EntryRule>> rules;
  for (const Mask& m : farWallMasks()) {
    if (!inView(v(m.at))) continue;
    objects.push_back({.name = m.name, .kind = ObjectKind::kPicture, .at = v(m.at), .look = m.look, .hidden = m.hidden});
    rules.push_back(m.rule);
  }
  scene.objects.insert(scene.objects.begin(), objects.begin(), objects.end());
  scene.entry.insert(scene.entry.begin(), rules.begin(), rules.end());
  return scene;
}

// The crate, once opened and emptied, stays open wherever it is seen.
ObjectDef crateOpened(const Rect& at) {
  return {.name = "s03_msk6", .kind = ObjectKind::kPicture, .at = at, .look = "crate-open", .hidden = true};
}
constexpr ShowIf kCrateOpenedRule{.flag = "rock_pos_03", .object = "s03_msk6"};

}  // namespace

const Room& room03() {
  static const Room room{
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
          {farWall({.number = 41, .label = "C", .look = "room03-main",
            .objects =
                {crateOpened(kCrateCorner),
                 {.name = "s03_godoor", .at = kDoorWay, .tap = GoToNo_fnc{.scene = 57}},
                 {.name = "s03_gowood", .at = kCrateCorner, .tap = GoToNo_fnc{.scene = 42}},
                 {.name = "s03_gocarton", .at = kCartonCorner, .tap = GoToCo1_fnc{.flag = "ball_pos_03", .a = 45, .b = 46}},
                 {.name = "s03_goladder", .at = kLadderLeaning, .tap = GoToCo1_fnc{.flag = "ladder_pos_03", .a = 47, .b = 48}},
                 {.name = "s03_goup", .at = kShelfReach, .tap = GoToCo2_fnc{.f1 = "ladder_test_03", .f2 = "lamp_pos_03", .a = 49, .b = 50, .c = 51}},
                 toBehind()},
            .entry = {kCrateOpenedRule, RoomEntry{}}}, kMainView),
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
           farWall({.number = 47, .look = "room03-ladder-place",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_getladder", .at = kAtLadder(kLadderLeaning), .look = "ladder", .tap = getItem_fnc{}}}}, kAtLadder),
           farWall({.number = 48, .look = "room03-ladder-place",
            .objects = {backButton("s03_back1", goBack_fnc{})}}, kAtLadder),
           farWall({.number = 49, .look = "room03-up",
            .objects = {backButton("s03_back1", goBack_fnc{}), toBehind(),
                        {.name = "s03_useladder", .at = kUnderShelf(kUnderShelfReach), .tap = useItem_fnc{.sound = "Movechair"}}}}, kUnderShelf),
           farWall({.number = 50, .look = "room03-up",
            .objects = {backButton("s03_back1", goBack_fnc{}), toBehind(),
                        {.name = "s03_golamp", .at = kUnderShelf(kUnderShelfReach), .tap = GoToNo_fnc{.scene = 52, .sound = "Move1"}}}}, kUnderShelf),
           farWall({.number = 51, .look = "room03-up",
            .objects = {backButton("s03_back1", goBack_fnc{}), toBehind(),
                        {.name = "s03_golamp2", .at = kUnderShelf(kUnderShelfReach), .tap = GoToNo_fnc{.scene = 53, .sound = "Move1"}}}}, kUnderShelf),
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
           farWall({.number = 57, .look = "room03-door",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_1door", .at = kAtDoor(kDoorWay), .tap = openDC_fnc3{.f1 = "iind_03", .f2 = "iind_03", .a = 56, .b = 58, .c = 58}}}}, kAtDoor),
           farWall({.number = 58, .look = "room03-door",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_endlevel", .at = kAtDoor(kDoor), .look = "exit", .tap = endLevel_fnc{}}}}, kAtDoor)},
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
  };
  return room;
}
// clang-format on
