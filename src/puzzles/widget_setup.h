// The entry rules that set puzzle values up each time their scene or clip state is shown: a
// number of the store, a new empty list, and a clip state that gives way to another.
#pragma once

#include "content/clip_handlers.h"
#include "content/puzzle_handlers.h"

class GameStage;
struct DisplayObject;

void enter(GameStage& stage, DisplayObject& scope, const SetNumber& rule);
void enter(GameStage& stage, DisplayObject& scope, const EmptyList& rule);
// `scope` is the clip whose state runs the rule; it moves on to rule.state.
void enter(GameStage& stage, DisplayObject& scope, const EnterStateIf& rule);
