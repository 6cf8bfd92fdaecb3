// The control of a lock a player taps next on the way to its solution, for the hints: the
// button of the first wheel that shows another value than the solution's, then the enter
// button; for a lock entered as a sequence of arrows, the arrow the entry wants next. Kinds of lock
// whose wheels are not read here get no finer hint than their enter button, and the data check
// refuses a hint step on one.
#pragma once

#include <string>

#include "content/handler.h"
#include "shell/tapped.h"

class GameStage;

// Whether nextControl reads the wheels of the lock that `check` checks.
bool readsWheels(const Handler& check);

// `enter` is the lock's enter button, bound to `check`, in the clip that shows the lock.
std::string nextControl(GameStage& stage, const Tapped& enter, const Handler& check);
