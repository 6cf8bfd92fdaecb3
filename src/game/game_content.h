// The whole game as one Content: the loading screen, the menus and every room, with the item
// buttons, the room flags and the dispatcher.
#pragma once

#include "shell/content.h"

Content gameContent();
