/*
 * Builds the game on an in-memory store and an offline platform, starts it and runs the console
 * over standard input.
 */
#include "app/headless/run_console.h"

#include <iostream>

#include "app/headless/console.h"
#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "game/game_content.h"
#include "shell/game_stage.h"

int runConsole(const Options& options) {
  // Later objects hold references to earlier ones, so keep this order.
  MemoryStore memory;
  LoggedStore store(std::cout, memory);
  HeadlessPlatform platform(std::cout, store, options.seed);
  GameStage stage(gameContent(), platform.platform());
  Console console(stage, std::cout);
  stage.start();
  return console.runAll(std::cin);
}
