// The command line of build/roomlock.
#pragma once

#include <optional>
#include <string>

struct Options {
  bool headless = false;  // --headless: the console on standard input
  std::string saveDir;    // --save-dir DIR
  unsigned seed = 1;      // --seed N: the random source of the tile boards
};

// Parses argv; on a bad command line returns nothing and sets `error` to a one-line message.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
