// The navigation handlers: moves between views, back buttons, furniture with and without keys,
// the exit door, activation hotspots and the room's menu button. Each plays its sound before
// it moves.
#pragma once

#include "shell/navigation_handlers.h"
#include "shell/tapped.h"

class GameStage;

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
