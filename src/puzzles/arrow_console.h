// The arrow console: a clip of three states that a room hosts in a close-up and lays out in its
// data (room 15's s15_psmc). The play button (state 1) opens the arrows (state 2), where the
// player enters a sequence shown as symbols on the display arrtxt_<LL>; the right arrows show the
// solved picture (state 3), which the console keeps from then on. A wrong entry only clears the
// sequence.
#pragma once

#include <string>

#include "content/clip_handlers.h"
#include "shell/tapped.h"

class GameStage;

void run(GameStage& stage, const Tapped& tapped, const f15_play& h);
void run(GameStage& stage, const Tapped& tapped, const arrBtn_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const checkArr_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const rstArr_fnc15& h);
void run(GameStage& stage, const Tapped& tapped, const f15_exit& h);

// For the hints: the control of the console showing `enter` a player taps next on the way to the
// solved picture: the play button while it is off, the next arrow while the entry so far is
// right, the reset button once it has gone wrong, and `enter` once it is complete.
std::string nextArrow(GameStage& stage, const Tapped& enter, const checkArr_fnc15& h);
