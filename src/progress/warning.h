// Warnings for the player's terminal or the browser's console: written to standard error
// without iostreams, whose locale machinery would add tens of kilobytes to the browser's
// download for a few lines nobody reads on a phone.
#pragma once

#include <cstdio>
#include <string_view>

inline void warn(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}
