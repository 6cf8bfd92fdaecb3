// Taking items where they lie (s<LL>_get<item>) and using them where they belong
// (s<LL>_use<item>). A use hotspot accepts only its own item, and only while it is selected.
#pragma once

#include "content/item_handlers.h"
#include "shell/tapped.h"

class GameStage;

void run(GameStage& stage, const Tapped& tapped, const getItem_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const getItem_fnc4& h);
void run(GameStage& stage, const Tapped& tapped, const useItem_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const useItem_fncx& h);
void run(GameStage& stage, const Tapped& tapped, const useItem_fnc2& h);
void run(GameStage& stage, const Tapped& tapped, const useItem_fnc3& h);
void run(GameStage& stage, const Tapped& tapped, const useItem_fncb2& h);
void run(GameStage& stage, const Tapped& tapped, const f12_dove& h);
