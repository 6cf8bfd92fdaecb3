// The arrow console: a clip of three states that a room hosts in a close-up and lays out in its
// data (room 15's s15_psmc). The play button (state 1) opens the arrows (state 2), where the
// player enters a sequence shown as symbols on the display arrtxt_<LL>; the right arrows show the
// solved picture (state 3), which the console keeps from then on. A wrong entry only clears the
// sequence.
#pragma once

#include "content/clip_handlers.h"
#include "shell/tapped.h"

class GameStage;

void run(GameStage& stage, const Tapped& tapped, const f15_play& h);
void run(GameStage& stage, const Tapped& tapped, const arrBtn_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const checkArr_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const rstArr_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const f15_exit& h);
