// build/roomlock: the game in a window. With --headless it is the console that drives the core
// for tests.
#include <iostream>

#include "app/export_sounds.h"
#include "app/headless/render_scenes.h"
#include "app/native/run_window.h"
#include "app/options.h"
#include "app/run_console.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "roomlock: " << error << "\n"
              << "usage: roomlock [--headless] [--save-dir DIR] [--settings FILE] "
                 "[--all-levels-open] [--seed N] [--export-sounds DIR] [--render DIR]\n"
                 "       [--hotspots] [--window WxH] [--fullscreen] [--bench]\n";
    // Bad options exit with 2, which keeps them apart from the 1 of a failed expect or render.
    return 2;
  }
  // The one-shot jobs are tested before the front-ends, so the first match wins: --render with
  // --headless only renders, and --export-sounds with --render only exports.
  if (!options->exportSounds.empty()) return exportSounds(options->exportSounds, std::cerr);
  if (!options->renderDir.empty())
    return renderScenes(options->renderDir, options->hotspots, std::cerr);
  if (options->headless) return runConsole(*options);
  return runWindow(*options);
}
