// The menus, the loading screen and the tutorial told in words (content/words.h). Their buttons
// say their own texts; these are the views, and the controls whose pictures carry no text.
#pragma once

#include "content/words.h"

const Words& menuWords();
