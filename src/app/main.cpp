// build/roomlock: the game. With --headless it is the console that drives the core for tests.
#include <iostream>

#include "app/headless/run_console.h"
#include "app/options.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "roomlock: " << error << "\n"
              << "usage: roomlock [--headless] [--save-dir DIR] [--seed N]\n";
    return 2;
  }
  return runConsole(*options);
}
