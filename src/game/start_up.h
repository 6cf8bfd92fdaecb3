// The loading screen, scene 1, and the start-up that its entry rule runs.
#pragma once

#include "shell/entry_rules.h"
#include "shell/scene_def.h"

class GameStage;
struct DisplayObject;

const StateDef& loadingScene();
void enter(GameStage& stage, DisplayObject& scope, const StartUp& rule);
