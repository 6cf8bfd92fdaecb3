// The whole game as one Content: the loading screen, the menus and every room, with the item
// buttons, the room flags and the dispatcher.
#pragma once

#include <vector>

#include "rooms/room.h"
#include "shell/content.h"

Content gameContent();
// The same with each of `rooms` in place of the game's room of its code: for tests on small
// fixture rooms.
Content contentWith(const std::vector<const Room*>& rooms);
