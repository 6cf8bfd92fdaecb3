// Level flow: the routine every room's entry scene ends with, the end of a level at a room's
// exit, the start of a level from the level-select screen, resuming from the main menu and the
// saved progress read at start-up. Level n is played in the room whose entry scene carries the
// label kLvlOrder[n - 1].
#pragma once

#include <string_view>

#include "content/flow_handlers.h"
#include "shell/tapped.h"

class GameStage;
struct DisplayObject;

// The level number (1 to 20) played in the room labelled `label`; 0 if no level is.
int levelOfLabel(std::string_view label);

void enter(GameStage& stage, DisplayObject& scope, const RoomEntry& rule);
void run(GameStage& stage, const Tapped& tapped, const endLevel_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const GoLevel_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const resume_fnc& h);

// Opens, saves and enters the level numbered nxtGlobal (the end screen after the last).
void gonxtLevel_fnc(GameStage& stage);
// Back to the tutorial if it was the last place shown, else to the room last entered; with
// neither, nothing happens.
void resumeGame(GameStage& stage);
// Opens level `level` for good: its open flag, and its key written and flushed at once.
void openLevel(GameStage& stage, int level);
// Reads the open levels and the two sound switches from the store.
void loadSavedProgress(GameStage& stage);
// Every level open for this run only, for testing rooms: nothing is written for it.
void openAllLevels(GameStage& stage);
