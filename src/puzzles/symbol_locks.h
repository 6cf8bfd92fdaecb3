// The symbol locks: digit, letter, roman-numeral and symbol wheels, each stepped by a tap
// through its cycle, and their checks, plus room 04's digit lock inside a close-up. A wheel
// at its last value wraps to its first; a text that is no value of the cycle (nothing the
// game writes) steps to the first value too.
#pragma once

#include "content/puzzle_handlers.h"
#include "shell/tapped.h"

class GameStage;

void run(GameStage& stage, const Tapped& tapped, const LockBtn_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const charBtn_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const charBtn_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const romBtn_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const SymBtn_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const checkCode_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const checkChar_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const checkRom_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const checkSym_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const LockBtn_fnc04& h);
void run(GameStage& stage, const Tapped& tapped, const checkCode_fnc04& h);

// The first place, counted from 1, whose wheel shows another value than the solution's; 0 once
// every wheel shows it. For the hints, which point at that wheel.
int wrongPlace(GameStage& stage, const Tapped& enter, const checkSym_fnc1& h);
int wrongPlace(GameStage& stage, const Tapped& enter, const checkCode_fnc1& h);
int wrongPlace(GameStage& stage, const Tapped& enter, const checkCode_fnc04& h);
int wrongPlace(GameStage& stage, const Tapped& enter, const checkChar_fnc1& h);
int wrongPlace(GameStage& stage, const Tapped& enter, const checkRom_fnc& h);
