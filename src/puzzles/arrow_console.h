// Room 15's arrow console s15_psmc: a clip of three states hosted in the ps's close-up. The
// play button (state 1) opens the arrows (state 2), where the player enters a sequence shown
// as symbols in arrtxt_15; the right five arrows show the solved picture (state 3), which the
// console keeps from then on. A wrong entry only clears the sequence.
#pragma once

#include "content/clip_handlers.h"
#include "shell/scene_def.h"
#include "shell/tapped.h"

class GameStage;

const ClipDef& arrowConsole();

void run(GameStage& stage, const Tapped& tapped, const f15_play& h);
void run(GameStage& stage, const Tapped& tapped, const arrBtn_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const checkArr_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const rstArr_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const f15_exit& h);
