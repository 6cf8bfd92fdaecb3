// The native front-end: the game in a window, its progress saved in the save directory.
#pragma once

#include "app/options.h"

int runWindow(const Options& options);
