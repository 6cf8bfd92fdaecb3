// The saved progress as text: a version line, one line per key and an end line.
//
//   roomlock-save 1
//   isnd=true
//   level02=true
//   end
//
// '%', '=' and line breaks inside keys and values are written %25, %3D, %0A and %0D, so any text
// comes back as it went in. A text without its end line was cut short and does not read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

using SavedValues = std::map<std::string, std::string>;

std::string writeSaveText(const SavedValues& values);
// Nothing if `text` is not a whole save text of the version this game writes.
std::optional<SavedValues> readSaveText(std::string_view text);
