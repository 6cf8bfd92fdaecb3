// The visibility entry rules: an object of the scene or close-up state hidden or shown by a flag.
#pragma once

#include "shell/entry_rules.h"

class GameStage;
struct DisplayObject;

void enter(GameStage& stage, DisplayObject& scope, const HideIf& rule);
void enter(GameStage& stage, DisplayObject& scope, const ShowIf& rule);
