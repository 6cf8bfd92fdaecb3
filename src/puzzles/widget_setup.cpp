/*
 * Writes a rule's starting value into the store under the rule's name, or moves a clip on when the
 * rule's flag is set.
 */
#include "puzzles/widget_setup.h"

#include <string>

#include "shell/game_stage.h"

void enter(GameStage& stage, DisplayObject&, const SetNumber& rule) {
  stage.state().setNumber(std::string(rule.name), rule.value);
}

void enter(GameStage& stage, DisplayObject&, const EmptyList& rule) {
  stage.state().setList(std::string(rule.name), {});
}

void enter(GameStage& stage, DisplayObject& scope, const EnterStateIf& rule) {
  if (stage.state().flag(std::string(rule.flag))) stage.enterClipState(scope, rule.state);
}
