// The geometric locks: rotation dials, sliders, size shapes, level bars and brightness cells,
// each keeping its value in a display property of its widget, and the close-up overlay's dial
// pairs. The arithmetic is the game's own, real-number steps included; the checks compare
// rounded values as each kind says, so a value a step's fraction off still reads right.
#pragma once

#include "content/puzzle_handlers.h"
#include "shell/tapped.h"

class GameStage;

// `angle` turned by `by` degrees, kept above -180 and up to 180.
double turned(double angle, double by);

void run(GameStage& stage, const Tapped& tapped, const angBtn_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const checkAng_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const checkAng_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const indBtn_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const checkInd_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const sizBtn_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const checkSiz_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const lvlBtn_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const checkLvl_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const drkBtn_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const checkDrk_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const DialPairTurn& h);
void run(GameStage& stage, const Tapped& tapped, const DialPairCheck& h);

// The first slider, counted from 1, that stands elsewhere than the solution puts it; 0 once every
// one stands right. For the hints, which point at that slider.
int wrongPlace(GameStage& stage, const Tapped& enter, const checkInd_fnc1& h);
// The same for the size shapes: the first that has another size than the solution gives it.
int wrongPlace(GameStage& stage, const Tapped& enter, const checkSiz_fnc& h);
// The first dial, counted from 1, that points elsewhere than the solution; 0 once both do.
int wrongPlace(GameStage& stage, const Tapped& enter, const checkAng_fnc1& h);
// The same read modulo a half turn, as the folded dials are checked.
int wrongPlace(GameStage& stage, const Tapped& enter, const checkAng_fnc2& h);
// The first lamp, counted from 1, that glows at another level than the solution's.
int wrongPlace(GameStage& stage, const Tapped& enter, const checkLvl_fnc& h);
int wrongPlace(GameStage& stage, const Tapped& enter, const checkDrk_fnc2& h);
int wrongPlace(GameStage& stage, const Tapped& enter, const DialPairCheck& h);
