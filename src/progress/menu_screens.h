// The screens around the rooms: the main menu, options, how to play, more games, the level
// select and walkthrough list, the end and rate screens and the tutorial's scene, each one
// labelled scene; and the controls every room scene shares.
#pragma once

#include <vector>

#include "content/menu_handlers.h"
#include "shell/scene_def.h"
#include "shell/tapped.h"

class GameStage;
struct DisplayObject;

// The menu scenes, each with its number and label.
const std::vector<StateDef>& menuScenes();
// menu_btn, lvl_txt, showwt_btn and hint_btn: persistent, shown on every room scene.
const std::vector<ObjectDef>& roomHud();

void enter(GameStage& stage, DisplayObject& scope, const ActiveIf& rule);
void enter(GameStage& stage, DisplayObject& scope, const LockOverlays& rule);
void run(GameStage& stage, const Tapped& tapped, const PlaySound& h);
