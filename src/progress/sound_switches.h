// The handlers of the sound switch soundfx_mc and the music switch musicfx_mc: two-state clips
// whose state 1 holds the button that switches off and state 2 the one that switches back on.
// Each tap saves its switch at once.
#pragma once

#include "content/menu_handlers.h"
#include "shell/tapped.h"

class GameStage;
struct DisplayObject;

void enter(GameStage& stage, DisplayObject& scope, const ShowSwitch& rule);
void run(GameStage& stage, const Tapped& tapped, const soundoff& h);
void run(GameStage& stage, const Tapped& tapped, const soundon& h);
void run(GameStage& stage, const Tapped& tapped, const musicoff& h);
void run(GameStage& stage, const Tapped& tapped, const musicon& h);
