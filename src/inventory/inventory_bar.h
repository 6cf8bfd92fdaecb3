// The InventoryBar's two selection handlers. An item is owned exactly while its button is
// shown; selecting one highlights its slot, and an item with a close-up opens it.
#pragma once

#include "content/item_handlers.h"
#include "shell/tapped.h"

class GameStage;

void run(GameStage& stage, const Tapped& tapped, const hitItem_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const hitItem_fnc2& h);
