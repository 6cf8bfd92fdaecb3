// The tour's pictures carry room 01's names (s01_hammer, s01_box, ...) inside the tutorial clip,
// where names are scoped to the clip: they are pictures, not room 01's objects, and taps on them
// do nothing. Each step's one active thing is its button, a pointer laid over what a player of
// room 01 would tap there.
#include "progress/tutorial.h"

#include <vector>

#include "content/handler.h"
#include "content/rows.h"
#include "progress/level_flow.h"
#include "progress/menu_looks.h"
#include "progress/room01_places.h"
#include "progress/screen_layout.h"
#include "shell/game_stage.h"

namespace {

// Runs from x = 340 to 1150 and y = 8 to 76, so it stays inside the strip along the top, right of
// the menu button, which ends at x = 162, and left of the bar at x = 1160.
constexpr Rect kCaption{340, 8, 810, 68};
// Centred on the whole stage's width: 490 + 300 / 2 = 640. The two buttons of step 2 keep the same
// centre, with a gap from x = 620 to 660.
constexpr Rect kMiddle{490, 320, 300, 90};

constexpr ObjectRow caption(std::string_view text) {
  return {.name = "tut_txt",
          .kind = ObjectKind::kText,
          .at = kCaption,
          .look = look::kCaption,
          .text = text};
}
// Sets no tap action, which is what keeps the tour's copies of room objects inert.
constexpr ObjectRow picture(std::string_view name, Rect at, std::string_view picture) {
  return {.name = name, .kind = ObjectKind::kPicture, .at = at, .look = picture};
}
constexpr ObjectRow button(std::string_view name, Rect at, std::string_view text, Handler action) {
  return {.name = name, .at = at, .look = look::kButton, .text = text, .tap = action};
}
// Differs from button() only in its look. Callers pass the rectangle of the thing to be tapped, so
// moving that place moves the pointer with it.
constexpr ObjectRow pointer(std::string_view name, Rect at, std::string_view text, Handler action) {
  return {.name = name, .at = at, .look = look::kPointer, .text = text, .tap = action};
}

// What the room shows around the step: the box still on the floor, the back button, the items
// in the bar and the box's close-up.
constexpr ObjectRow floorBox() {
  // Belongs to the main view only until step 7 takes the box: steps 1, 2, 3 and 6 list it, while
  // step 13 shows the same view without it.
  return picture("s01_msk1", places01::kBoxOnFloor, "box");
}
// Only the picture of a back button. In steps 5 and 12, where going back is the lesson, a pointer
// at the same layout::kBack does the work.
constexpr ObjectRow back() {
  ObjectRow button = picture("s01_back1", layout::kBack, look::kBack);
  button.text = "Back";
  return button;
}
// Slots count from 1, and an item keeps its slot from step to step: hammer 1, box 2, key 3. The
// broken box takes over slot 2 in step 11.
constexpr ObjectRow inBar(std::string_view name, int slot, std::string_view item) {
  return picture(name, layout::slot(slot), item);
}
// The box's close-up as the room shows it: the overlay's veil over the view, and the card of
// its state 1 (shut) or 2 (broken) as that state's look.
const StateDef kShut{.number = 1, .look = "box-closed"};
const StateDef kBroken{.number = 2, .look = "box-broken"};
// Holds pointers to the two states, so they must live as long as the clip does; all three are at
// namespace scope for that.
const ClipDef kBoxCards{.states = {&kShut, &kBroken}};
// `card` must be the number of a state in kBoxCards: 1 in steps 9 and 10, 2 once the box is broken
// in step 11.
constexpr ObjectRow closeUp(int card) {
  return {.name = "tut_closeup",
          .kind = ObjectKind::kClip,
          .at = layout::kCloseUp,
          .look = "closeup",
          .state = card,
          .clip = &kBoxCards};
}
// `form` is the picture for the door's condition: "door-lock" while the key is still needed in
// steps 14 and 15, "exit" in step 16.
constexpr ObjectRow door(std::string_view form) {
  return picture("s01_door", places01::kDoor, form);
}
constexpr ObjectRow closeButton() {
  return picture("close1_btn", layout::kCloseButton, "close");
}

// The tapped button's scope is the tour clip, whose state is the current step, so a tap in step 4
// enters step 5. This relies on step numbers having no gaps. Step 16 must not use it, as there is
// no step 17; its button runs ft_ret instead.
void nextStep(GameStage& stage, const Tapped& tapped) {
  stage.enterClipState(tapped.scope, tapped.scope.state + 1);
}

// Slot highlights are only pictures of a selection: nothing is selected in the store.
void highlight(GameStage& stage, int slot) {
  // Clearing comes first so that one slot at most is lit: step 9 puts out slot 2, lit by step 8,
  // before it lights slot 1. A slot number outside 1 to kSlotCount leaves none lit.
  stage.focreset();
  if (slot >= 1 && slot <= kSlotCount) stage.slot(slot).state = 2;
}

// clang-format off
const StateRow kSteps[] = {
    {.number = 1, .look = "room01-main",
     .objects = {caption("This is the first room, and its door is locked. Look around, take what you find and use it to open the exit."),
                 floorBox(), button("tut_btn0", kMiddle, "Go on", ft_det{})}},
    {.number = 2, .look = "room01-main",
     .objects = {caption("Shall we play through this room together, one step at a time?"),
                 floorBox(),
                 button("tut_yes", {330, 320, 290, 90}, "Yes, show me", ft_yes{}),
                 button("tut_no", {660, 320, 290, 90}, "No, I'll play", ft_no{})}},
    {.number = 3, .look = "room01-main",
     .objects = {caption("Tap a part of the room to look at it closely. Tap the right-hand side."),
                 floorBox(), pointer("tut_btn2", places01::kGoRight, "Look right", ft_det{})}},
    {.number = 4, .look = "room01-right-hammer",
     .objects = {caption("A hammer! Tap it to take it."),
                 back(), picture("s01_hammer", places01::kHammer, "hammer"),
                 pointer("tut_btn4", places01::kHammer, "Take the hammer", ft_get{})}},
    {.number = 5, .look = "room01-right",
     .objects = {caption("What you take goes into the bar on the right. The back button returns to the middle of the room."),
                 back(), inBar("s01_hammer", 1, "hammer"),
                 pointer("tut_btn5", layout::kBack, "Back", ft_det{})}},
    {.number = 6, .look = "room01-main",
     .objects = {caption("Now look at the left-hand side."),
                 floorBox(), inBar("s01_hammer", 1, "hammer"),
                 pointer("tut_btn6", places01::kGoLeft, "Look left", ft_det{})}},
    {.number = 7, .look = "room01-left-box",
     .objects = {caption("A box. Tap it to take it too."),
                 back(), inBar("s01_hammer", 1, "hammer"), picture("s01_box", places01::kBox, "box"),
                 pointer("tut_btn7", places01::kBox, "Take the box", ft_get{})}},
    {.number = 8, .look = "room01-left",
     .objects = {caption("Tap an item in the bar to select it. Some items, like this box, open up close so you can work on them."),
                 back(), inBar("s01_hammer", 1, "hammer"), inBar("s01_box", 2, "box"),
                 pointer("tut_btn8", layout::slot(2), "Select the box", ft_set{.slot = 2})}},
    {.number = 9, .look = "room01-left",
     .objects = {caption("The box is shut tight. Select the hammer: with a close-up open, the next item you select is used on it."),
                 inBar("s01_hammer", 1, "hammer"), inBar("s01_box", 2, "box"),
                 closeUp(1), closeButton(),
                 pointer("tut_btn10", layout::slot(1), "Select the hammer", ft_set{.slot = 1})}},
    {.number = 10, .look = "room01-left",
     .objects = {caption("Now tap the box to hit it with the hammer."),
                 inBar("s01_hammer", 1, "hammer"), inBar("s01_box", 2, "box"),
                 closeUp(1), closeButton(),
                 pointer("tut_btn11", places01::kBoxInCloseUp, "Break the box", ft_bet{})}},
    {.number = 11, .look = "room01-left",
     .objects = {caption("There was a key inside. Tap it to take it."),
                 inBar("s01_box2", 2, "box2"), closeUp(2), closeButton(),
                 picture("s01_key2", places01::kKeyInBox, "key2"),
                 pointer("tut_btn11b", places01::kKeyInBox, "Take the key", ft_get{})}},
    {.number = 12, .look = "room01-left",
     .objects = {caption("The key is in your bar. Back to the middle of the room."),
                 back(), inBar("s01_key2", 3, "key2"),
                 pointer("tut_btn12", layout::kBack, "Back", ft_det{})}},
    {.number = 13, .look = "room01-main",
     .objects = {caption("Tap the door to walk up to it."),
                 inBar("s01_key2", 3, "key2"),
                 pointer("tut_btn13", places01::kGoDoor, "Go to the door", ft_det{})}},
    {.number = 14, .look = "room01-door-closed",
     .objects = {caption("The door is locked. Select the key in your bar."),
                 back(), door("door-lock"), inBar("s01_key2", 3, "key2"),
                 pointer("tut_btn14", layout::slot(3), "Select the key", ft_set{.slot = 3})}},
    {.number = 15, .look = "room01-door-closed",
     .objects = {caption("With the key selected, tap the door to unlock it."),
                 back(), door("door-lock"), inBar("s01_key2", 3, "key2"),
                 pointer("tut_btn15", places01::kDoor, "Unlock the door", ft_oet{})}},
    {.number = 16, .look = "room01-door-open",
     .objects = {caption("The door is open. Tap it to leave: that is how every level ends. On to level 2!"),
                 back(), door("exit"), pointer("tut_btn19", places01::kDoor, "Leave the room", ft_ret{})}},
};

const ClipDef& tourClip() {
  // Built once, on the first call, and const from then on. The clip below points into this vector,
  // so it must never grow or be rebuilt.
  static const std::vector<StateDef> steps = [] {
    std::vector<StateDef> built;
    for (const StateRow& step : kSteps)
      built.push_back(buildState(step));
    return built;
  }();
  static const ClipDef clip{.states = [] {
    std::vector<const StateDef*> states;
    // The loop variable has to be a reference: the address of a copy would dangle as soon as the
    // loop moved on.
    for (const StateDef& step : steps)
      states.push_back(&step);
    return states;
  }()};
  return clip;
}

}  // namespace

const StateDef& tutorialScene() {
  // The menu button sits beside the tour clip, not inside it, so it stays through every step and
  // no step row has to repeat it.
  static const StateDef scene{
      .number = 19, .label = "tut", .look = look::kMenuScreen,
      .objects = {{.name = "tut_mc", .kind = ObjectKind::kClip, .at = {0, 0, kStageWidth, kStageHeight}, .clip = &tourClip()},
                  {.name = "menu_btn", .at = layout::kMenuButton, .look = look::kButton, .text = "Menu", .tap = gotomm_fnc{}}},
      .entry = {TutorialEntry{}},
  };
  return scene;
}
// clang-format on

// The tour starts again at its first step, which lights no slot; a highlight left by an earlier
// showing would otherwise follow the player into room 01 with nothing selected.
void enter(GameStage& stage, DisplayObject&, const TutorialEntry&) {
  // Set as soon as the tour is shown, not when it is finished, so leaving through the menu button
  // or ft_no counts as well.
  stage.state().setFlag("itut", true);
  stage.focreset();
}

// The silent step forward, for looking around and walking: steps 1, 3, 5, 6, 12 and 13.
void run(GameStage& stage, const Tapped& tapped, const ft_det&) {
  nextStep(stage, tapped);
}

// Takes nothing into the real inventory. The item appears in the bar because the next step's row
// draws it there, as step 5 does with the hammer.
void run(GameStage& stage, const Tapped& tapped, const ft_get&) {
  stage.play("Getitem");
  nextStep(stage, tapped);
}

// The light outlasts the step change: the slot lit here stays lit in the next step until another
// handler clears it.
void run(GameStage& stage, const Tapped& tapped, const ft_set& h) {
  highlight(stage, h.slot);
  nextStep(stage, tapped);
}

// Using the hammer ends its selection, so slot 1 goes dark before step 11 shows the bar without
// it.
void run(GameStage& stage, const Tapped& tapped, const ft_bet&) {
  stage.focreset();
  stage.play("Crash");
  nextStep(stage, tapped);
}

// The same for the key: slot 3 is cleared before step 16, whose bar is empty.
void run(GameStage& stage, const Tapped& tapped, const ft_oet&) {
  stage.focreset();
  stage.play("Opendoor");
  nextStep(stage, tapped);
}

void run(GameStage& stage, const Tapped& tapped, const ft_yes&) {
  stage.play("Btn");
  nextStep(stage, tapped);
}

// Leaves the tour for the first level, so the clip is not advanced. kLvlOrder counts from 0, so
// level 1 is at index 0.
void run(GameStage& stage, const Tapped&, const ft_no&) {
  stage.play("Btn");
  stage.showLabel(GameStage::kLvlOrder[0]);
}

// The tour stands in for playing room 01, so its end goes on to level 2, at index 1 of kLvlOrder.
// openLevel is called before the level's screen is shown.
void run(GameStage& stage, const Tapped&, const ft_ret&) {
  stage.play("Getitem");
  openLevel(stage, 2);
  stage.showLabel(GameStage::kLvlOrder[1]);
}
