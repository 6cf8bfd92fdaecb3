// Level flow: the routine every room's entry scene ends with, the end of a level at a room's
// exit, and the saved progress read at start-up. Level n is played in the room whose entry
// scene carries the label kLvlOrder[n - 1].
#pragma once

#include <string_view>

#include "progress/flow_handlers.h"
#include "shell/tapped.h"

class GameStage;
struct DisplayObject;

// The level number (1 to 20) played in the room labelled `label`; 0 if no level is.
int levelOfLabel(std::string_view label);

void enter(GameStage& stage, DisplayObject& scope, const RoomEntry& rule);
void run(GameStage& stage, const Tapped& tapped, const endLevel_fnc& h);

// Opens, saves and enters the level numbered nxtGlobal (the end screen after the last).
void gonxtLevel_fnc(GameStage& stage);
// Reads the open levels and the two sound switches from the store.
void loadSavedProgress(GameStage& stage);
