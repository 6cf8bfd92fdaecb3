// The navigation handlers: moves between views, back buttons, furniture with and without keys,
// the exit door, activation hotspots and the room's menu button. Each plays its sound before
// it moves.
#pragma once

#include "shell/navigation_handlers.h"
#include "shell/tapped.h"

class GameStage;
class StateStore;

// Where a way whose scene depends on flags leads with the flags as they stand: the scene its
// handler shows (a locked openDC_fnc3 shows its puzzle). The hints follow the same ways.
int destination(const StateStore& state, const GoToCo1_fnc& h);
int destination(const StateStore& state, const GoToCo2_fnc& h);
int destination(const StateStore& state, const GoToCo3_fnc& h);
int destination(const StateStore& state, const goBack_fnc3& h);
int destination(const StateStore& state, const openDC_fnc1& h);
int destination(const StateStore& state, const openDC_fnc3& h);

void run(GameStage& stage, const Tapped& tapped, const GoToNo_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const GoToLa_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const GoToCo1_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const GoToCo2_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const GoToCo3_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const goBack_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const goBack_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const goBack_fnc3& h);
void run(GameStage& stage, const Tapped& tapped, const openDC_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const openDC_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const openDC_fnc3& h);
void run(GameStage& stage, const Tapped& tapped, const CloseDC_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const openDoor_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const openDoor_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const activHit_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const gotomm_fnc& h);
