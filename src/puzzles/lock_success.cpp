/*
 * Applies everything a solved lock changes, in a fixed order, from one description of flag, sound,
 * items and what to show next. Checks with a single item and a scene use the shorter overload,
 * which fills in that description and passes it on.
 */
#include "puzzles/lock_success.h"

#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

void setItemShown(GameStage& stage, std::string_view room, std::string_view item, bool shown) {
  // A lock with no item to hide still passes one empty name, which ends here.
  if (item.empty()) return;
  // Only the button changes: the item's own flags stay as they are.
  if (DisplayObject* button = stage.itemButton(names::itemButton(room, item))) {
    button->visible = shown;
  }
}

}  // namespace

void lockSolved(GameStage& stage, const LockSolved& solved) {
  if (!solved.flag.empty()) stage.state().setFlag(solved.flag, true);
  stage.play(solved.sound);
  stage.focreset();
  for (std::string_view item : solved.hide)
    setItemShown(stage, solved.room, item, false);
  for (std::string_view item : solved.show)
    setItemShown(stage, solved.room, item, true);
  if (const auto* next = std::get_if<ShowScene>(&solved.then)) {
    stage.showScene(next->scene);
  } else {
    // The variant has just two alternatives, so what is not a scene must be a close-up step.
    stage.stepCloseUp(std::get<StepCloseUp>(solved.then).by);
  }
}

void lockSolved(GameStage& stage, const Tapped& tapped, std::string_view kind,
                std::string_view sound, std::string_view hide, int scene) {
  lockSolved(stage, {.flag = names::solved(kind, tapped.room()),
                     .sound = sound,
                     .room = tapped.room(),
                     .hide = {hide},
                     .then = ShowScene{scene}});
}
