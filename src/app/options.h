// The command line of build/roomlock.
#pragma once

#include <optional>
#include <string>

struct Options {
  bool headless = false;       // --headless: the console on standard input
  std::string saveDir;         // --save-dir DIR
  unsigned seed = 1;           // --seed N: the random source of the tile boards
  std::string exportSounds;    // --export-sounds DIR: write the sounds as WAV files and quit
  std::string settingsFile;    // --settings FILE: addresses and video ids over the built-in ones
  bool allLevelsOpen = false;  // --all-levels-open: every level open for this run, nothing saved
  std::string renderDir;       // --render DIR: a PNG of every scene and close-up state, then quit
  bool hotspots = false;       // --hotspots: --render outlines every tappable rectangle
  int windowWidth = 1280;      // --window WxH: the window's size in pixels
  int windowHeight = 720;
  bool fullscreen = false;  // --fullscreen: the whole screen, the stage letterboxed on it
  bool bench = false;       // --bench: print when the first frame is shown (bench/window_bench.sh)
};

// Parses argv; on a bad command line returns nothing and sets `error` to a one-line message.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
