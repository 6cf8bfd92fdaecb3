// The headless front-end: the console on standard input and output.
#pragma once

#include "app/options.h"

int runConsole(const Options& options);
