// Room 03, level 3: a pink attic room with a slider lock on its exit. Open the wooden crate on
// the left for a rock, take the ball out of the carton on the right and the ladder leaning on
// the left wall; set the ladder up under the high shelf and fetch the lantern from it. Look at
// the lantern and smash its glass with the rock; look at the ball and cut it open with the
// broken glass: a key was inside. Turn round for the bag, unlock it with the key and take the
// balloon out; blow the balloon up and read the three sliders printed on it. Set the door's
// sliders to match and leave through the open door.
#include "rooms/rooms.h"

// The tables below keep one line per hotspot, as the room tables have them.
// clang-format off

namespace {

// The door lock's three sliders: each tap lifts an indicator one of four steps up its track.
// Its handle's top is the value; the art draws the tracks to match.
constexpr int kSliderStart = 290, kSliderEnd = 165;
constexpr unsigned kSliderSteps = 4;

ObjectDef slider(std::string_view name, double x) {
  return {.name = name, .at = {x, kSliderStart, 110, 44}, .look = "slider", .tap = indBtn_fnc1{.start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd}};
}

// The ways to the door and round to the bag, offered on the crate's and the shelf's views too.
ObjectDef toDoor() {
  return {.name = "s03_godoor", .at = {1060, 340, 90, 120}, .tap = GoToNo_fnc{.scene = 57}};
}
ObjectDef toBehind() {
  return {.name = "s03_gobehind", .at = {530, 630, 100, 80}, .tap = GoToCo1_fnc{.flag = "bag_pos_03", .a = 54, .b = 55}};
}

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
          {{.number = 41, .label = "C", .look = "room03-main",
            .objects =
                {{.name = "s03_msk1", .kind = ObjectKind::kPicture, .at = {266, 250, 96, 340}, .look = "ladder"},
                 {.name = "s03_msk2", .kind = ObjectKind::kPicture, .at = {774, 200, 100, 394}, .look = "ladder", .hidden = true},
                 {.name = "s03_msk3", .kind = ObjectKind::kPicture, .at = {784, 95, 72, 84}, .look = "lamp"},
                 {.name = "s03_godoor", .at = {466, 222, 228, 368}, .tap = GoToNo_fnc{.scene = 57}},
                 {.name = "s03_gowood", .at = {30, 570, 220, 150}, .tap = GoToNo_fnc{.scene = 42}},
                 {.name = "s03_gocarton", .at = {900, 560, 230, 150}, .tap = GoToCo1_fnc{.flag = "ball_pos_03", .a = 45, .b = 46}},
                 {.name = "s03_goladder", .at = {256, 240, 116, 360}, .tap = GoToCo1_fnc{.flag = "ladder_pos_03", .a = 47, .b = 48}},
                 {.name = "s03_goup", .at = {710, 120, 200, 100}, .tap = GoToCo2_fnc{.f1 = "ladder_test_03", .f2 = "lamp_pos_03", .a = 49, .b = 50, .c = 51}},
                 toBehind()},
            .entry = {HideIf{.flag = "ladder_pos_03", .object = "s03_msk1"}, ShowIf{.flag = "ladder_test_03", .object = "s03_msk2"}, HideIf{.flag = "lamp_pos_03", .object = "s03_msk3"}, RoomEntry{}}},
           {.number = 42, .look = "room03-wood",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_owood", .at = {380, 300, 400, 330}, .look = "crate-closed", .tap = GoToCo1_fnc{.flag = "rock_pos_03", .a = 43, .b = 44}}}},
           {.number = 43, .look = "room03-wood-open",
            .objects = {backButton("s03_back2", goBack_fnc2{.scene = 42}), toDoor(), toBehind(),
                        {.name = "s03_getrock", .at = {500, 280, 160, 100}, .look = "rock", .tap = getItem_fnc{}}}},
           {.number = 44, .look = "room03-wood-open",
            .objects = {backButton("s03_back2", goBack_fnc2{.scene = 42}), toDoor(), toBehind()}},
           {.number = 45, .look = "room03-carton",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_getball", .at = {505, 300, 150, 150}, .look = "ball", .tap = getItem_fnc{}}}},
           {.number = 46, .look = "room03-carton",
            .objects = {backButton("s03_back1", goBack_fnc{})}},
           {.number = 47, .look = "room03-ladder-place",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_getladder", .at = {470, 150, 220, 520}, .look = "ladder", .tap = getItem_fnc{}}}},
           {.number = 48, .look = "room03-ladder-place",
            .objects = {backButton("s03_back1", goBack_fnc{})}},
           {.number = 49, .look = "room03-up",
            .objects = {backButton("s03_back1", goBack_fnc{}), toBehind(),
                        {.name = "s03_useladder", .at = {620, 300, 280, 320}, .tap = useItem_fnc{.sound = "Movechair"}}}},
           {.number = 50, .look = "room03-up-ladder-lamp",
            .objects = {backButton("s03_back1", goBack_fnc{}), toBehind(),
                        {.name = "s03_golamp", .at = {650, 100, 220, 170}, .tap = GoToNo_fnc{.scene = 52, .sound = "Move1"}}}},
           {.number = 51, .look = "room03-up-ladder",
            .objects = {backButton("s03_back1", goBack_fnc{}), toBehind(),
                        {.name = "s03_golamp2", .at = {650, 100, 220, 170}, .tap = GoToNo_fnc{.scene = 53, .sound = "Move1"}}}},
           {.number = 52, .look = "room03-shelf",
            .objects = {backButton("s03_back3", goBack_fnc2{.scene = 50}),
                        {.name = "s03_getlamp", .at = {470, 170, 220, 300}, .look = "lamp", .tap = getItem_fnc{}}}},
           {.number = 53, .look = "room03-shelf",
            .objects = {backButton("s03_back4", goBack_fnc2{.scene = 51})}},
           {.number = 54, .look = "room03-behind",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_getbag", .at = {460, 440, 260, 210}, .look = "bag", .tap = getItem_fnc{}}}},
           {.number = 55, .look = "room03-behind",
            .objects = {backButton("s03_back1", goBack_fnc{})}},
           {.number = 56, .look = "room03-lock",
            .objects = {backButton("s03_back5", goBack_fnc2{.scene = 57}),
                        slider("s03_ind1", 355), slider("s03_ind2", 525), slider("s03_ind3", 695),
                        {.name = "s03_enter1", .at = {900, 200, 150, 150}, .look = "enter", .tap = checkInd_fnc1{.solution = "231", .start = kSliderStart, .steps = kSliderSteps, .end = kSliderEnd, .sound = "Opendoor", .hide = "ballon2", .scene = 58}}}},
           {.number = 57, .look = "room03-door",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_1door", .at = {420, 110, 320, 560}, .look = "door-closed", .tap = openDC_fnc3{.f1 = "iind_03", .f2 = "iind_03", .a = 56, .b = 58, .c = 58}}}},
           {.number = 58, .look = "room03-door",
            .objects = {backButton("s03_back1", goBack_fnc{}),
                        {.name = "s03_endlevel", .at = {420, 110, 320, 560}, .look = "exit", .tap = endLevel_fnc{}}}}},
      .closeUps =
          {{.number = 8, .label = "ball_03", .look = "ball-whole",
            .objects = {{.name = "s03_uselamp2", .at = {420, 160, 420, 400}, .tap = CloseUpUse{.fnc = "f03_uselamp2", .needs = "lamp2", .sounds = {"Whip"}, .hide = {"lamp2", "ball"}, .show = {"ball2"}}}}},
           {.number = 9, .label = "ball2_03", .look = "ball-cut",
            .objects = {{.name = "s03_getkey1", .at = {490, 280, 260, 110}, .look = "key1", .tap = CloseUpTake{.fnc = "f03_getkey1", .examined = "ball2"}}}},
           {.number = 10, .label = "bag_03", .look = "bag-locked",
            .objects = {{.name = "s03_usekey1", .at = {420, 160, 420, 420}, .tap = CloseUpKey{.fnc = "f03_usekey1", .key = "key1", .sound = "Openbox"}}}},
           {.number = 11, .look = "bag-opened",
            .objects = {{.name = "s03_xbag", .at = {420, 150, 420, 90}, .tap = CloseUpStep{.fnc = "f03_xbag", .sound = "Closebox", .by = -1}},
                        {.name = "s03_getballon", .at = {465, 175, 130, 155}, .look = "ballon", .tap = CloseUpTake{.fnc = "f03_getballon", .examined = "bag"}}}},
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
