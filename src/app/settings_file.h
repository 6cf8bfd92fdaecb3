// The settings file given with --settings FILE: `key = value` lines over the built-in defaults
// (see progress/settings.h and README.md for the keys).
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "progress/settings.h"

// The built-in settings when `path` is empty, else those of the file. A line the file gets
// wrong is reported on `errors` with its number and ignored (the first 20 such lines, then how
// many more); a file that cannot be read at all, is not a regular file or is larger than
// kMaxSettingsBytes gives nothing and one line on `errors`.
std::optional<Settings> readSettings(const std::string& path, std::ostream& errors);
