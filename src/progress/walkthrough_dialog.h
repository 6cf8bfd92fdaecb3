// The walkthrough dialog of every room: showwt_btn in the room's top strip opens it over
// everything; watch now opens the level's video in the browser, watch later just closes it. It
// changes no flag and the room stays where it was.
#pragma once

#include <vector>

#include "content/link_handlers.h"
#include "shell/scene_def.h"
#include "shell/tapped.h"

class GameStage;

// wachstage_mc, watchnow_btn and watchlater_btn: persistent, closed until opened.
const std::vector<ObjectDef>& walkthroughDialog();

void run(GameStage& stage, const Tapped& tapped, const showwt_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const watchnow_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const watchlater_fnc& h);
// Closes the dialog; the room-entry routine starts every room with it closed.
void terminateWt_fnc(GameStage& stage);
