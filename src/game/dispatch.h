// The one place that turns a handler or entry-rule value into the call it stands for.
#pragma once

#include "content/handler.h"
#include "shell/tapped.h"

class GameStage;
struct DisplayObject;

void runHandler(GameStage& stage, const Handler& handler, const Tapped& tapped);
void runEntryRule(GameStage& stage, const EntryRule& rule, DisplayObject& scope);
