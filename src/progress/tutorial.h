// The tutorial (scene 19, "tut"): a guided tour of room 01 in sixteen steps, one clip state
// each, every step waiting for its button. It mimics room 01's chain of actions with the same
// sounds and slot highlights but changes no room flag; finishing it counts as completing level 1.
#pragma once

#include "content/tutorial_handlers.h"
#include "shell/scene_def.h"
#include "shell/tapped.h"

class GameStage;
struct DisplayObject;

const StateDef& tutorialScene();

void enter(GameStage& stage, DisplayObject& scope, const TutorialEntry& rule);
void run(GameStage& stage, const Tapped& tapped, const ft_det& h);
void run(GameStage& stage, const Tapped& tapped, const ft_get& h);
void run(GameStage& stage, const Tapped& tapped, const ft_set& h);
void run(GameStage& stage, const Tapped& tapped, const ft_bet& h);
void run(GameStage& stage, const Tapped& tapped, const ft_oet& h);
void run(GameStage& stage, const Tapped& tapped, const ft_yes& h);
void run(GameStage& stage, const Tapped& tapped, const ft_no& h);
void run(GameStage& stage, const Tapped& tapped, const ft_ret& h);
