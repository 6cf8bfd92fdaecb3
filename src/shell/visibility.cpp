/*
 * Applies a visibility rule on entry: a set flag hides or shows the object, a clear one changes
 * nothing.
 */
#include "shell/visibility.h"

#include <string>

#include "shell/game_stage.h"

void enter(GameStage& stage, DisplayObject& scope, const HideIf& rule) {
  if (stage.state().flag(std::string(rule.flag))) stage.setShown(rule.object, false, scope);
}

void enter(GameStage& stage, DisplayObject& scope, const ShowIf& rule) {
  if (stage.state().flag(std::string(rule.flag))) stage.setShown(rule.object, true, scope);
}
