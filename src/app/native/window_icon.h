// The game's icon for the window's title bar and the task bar: the same drawing as the browser
// build's home-screen icon.
#pragma once

#include <SDL.h>

// The icon, 128 pixels a side, or null with SDL_GetError() saying why. The caller frees it.
SDL_Surface* windowIcon();
