// Where saved progress lives on a desktop: the directory given with --save-dir, else
// $XDG_DATA_HOME/roomlock, else ~/.local/share/roomlock.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// `option` is the --save-dir value (empty if not given); `dataHome` and `home` are the values
// of XDG_DATA_HOME and HOME, null when unset. Relative values of either are ignored, as the XDG
// rules ask. Nothing, and `error` set, when there is nowhere to go.
std::optional<std::filesystem::path> saveDirectory(const std::string& option, const char* dataHome,
                                                   const char* home, std::string& error);
// The same with this process's environment, falling back on the user's home directory of the
// password database when HOME is unset.
std::optional<std::filesystem::path> saveDirectory(const std::string& option, std::string& error);
