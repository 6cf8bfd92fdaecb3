// The console on standard input and output, wired to the desktop's save store and network.
#pragma once

#include "app/options.h"

int runConsole(const Options& options);
