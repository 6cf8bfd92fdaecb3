// The CloseUpOverlay's handlers, family by family: applying an item to the examined one,
// taking an item out, stepping between views, changing form, key locks and the steps that
// depend on a flag. Puzzle clips hosted in a close-up state bring their own handlers.
#pragma once

#include "content/close_up_handlers.h"
#include "shell/tapped.h"

class GameStage;

void run(GameStage& stage, const Tapped& tapped, const close1& h);
void run(GameStage& stage, const Tapped& tapped, const CloseUpUse& h);
void run(GameStage& stage, const Tapped& tapped, const CloseUpTake& h);
void run(GameStage& stage, const Tapped& tapped, const CloseUpStep& h);
void run(GameStage& stage, const Tapped& tapped, const CloseUpChange& h);
void run(GameStage& stage, const Tapped& tapped, const CloseUpKey& h);
void run(GameStage& stage, const Tapped& tapped, const f04_obag& h);
void run(GameStage& stage, const Tapped& tapped, const f10_omobile& h);
void run(GameStage& stage, const Tapped& tapped, const f10_obear& h);
void run(GameStage& stage, const Tapped& tapped, const f10_gomobile& h);
