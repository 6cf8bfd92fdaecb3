// The whole game as one Content: the loading screen, the menus and every room, with the item
// buttons, the room flags and the dispatcher.
#pragma once

#include <vector>

#include "rooms/room.h"
#include "shell/content.h"

Content gameContent();
// The game with `rooms` in place of the game's rooms of their codes, the other rooms there only
// as far as their entry views: for tests on one room or a small fixture room.
Content contentWith(const std::vector<const Room*>& rooms);
