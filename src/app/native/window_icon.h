// The game's icon for the window's title bar and the task bar: the same drawing as the browser
// build's home-screen icon.
#pragma once

#include <SDL.h>

// The icon at `size` x `size` pixels, or null with SDL_GetError() saying why. The caller frees it.
SDL_Surface* windowIcon(int size);
