/*
 * Ends a solved lock: the short overload only packs the tapped room's names into a LockSolved and
 * passes it to the full one, which does all the work on the stage.
 */
#include "puzzles/lock_success.h"

#include "shell/game_stage.h"
#include "shell/names.h"

void lockSolved(GameStage& stage, const LockSolved& solved) {
  if (!solved.flag.empty()) stage.state().setFlag(solved.flag, true);
  stage.play(solved.sound);
  stage.focreset();
  for (std::string_view item : solved.hide)
    stage.setItemShown(solved.room, item, false);
  // Runs after the hiding, so an item named in both lists ends up shown.
  for (std::string_view item : solved.show)
    stage.setItemShown(solved.room, item, true);
  if (const auto* next = std::get_if<ShowScene>(&solved.then)) {
    stage.showScene(next->scene);
  } else {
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
