// What both desktop front-ends need before a game can start: where saved progress lives and
// the settings over the built-in ones.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "progress/settings.h"

struct DesktopStart {
  std::filesystem::path saveDir;
  Settings settings;
};

// `saveDirOption` and `settingsFile` are the --save-dir and --settings values (empty if not
// given). Nothing, with the reason on `errors`, when either cannot be had: a game that could
// not save, or that would talk to the wrong servers, is better not started.
std::optional<DesktopStart> readDesktopStart(const std::string& saveDirOption,
                                             const std::string& settingsFile, std::ostream& errors);
