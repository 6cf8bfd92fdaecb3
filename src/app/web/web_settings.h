// The settings of the browser build: the text of settings.txt beside the page (index.html
// fetches it before the game starts), read by the settings file's own reader. No file, or an
// empty one, gives the built-in settings; a line it gets wrong is reported on the console and
// keeps its built-in value, as natively.
#pragma once

#include "progress/settings.h"

namespace web {

Settings pageSettings();

}  // namespace web
