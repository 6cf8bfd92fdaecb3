/*
 * Plays the game from text commands, through the same FileStore and CurlNetwork classes as the
 * window. Each object is handed to later ones by reference or pointer, so the order of declaration
 * matters: the stage and console are destroyed before what they use.
 */
#include "app/run_console.h"

#include <iostream>

#include "app/desktop_start.h"
#include "app/file_store.h"
#include "app/headless/console.h"
#include "app/headless/headless_platform.h"
#include "app/native/curl_network.h"
#include "app/native/feed_xml.h"
#include "game/game_content.h"
#include "progress/level_flow.h"
#include "shell/game_stage.h"

int runConsole(const Options& options) {
  auto desktop = readDesktopStart(options.saveDir, options.settingsFile, std::cerr);
  if (!desktop) return 2;
  Content content = gameContent();
  content.settings = std::make_shared<const Settings>(std::move(desktop->settings));

  FileStore saved(desktop->saveDir, std::cerr);
  LoggedStore store(std::cout, saved);
  // Reads the settings through `content`, so it must come before `content` is moved into the
  // stage.
  CurlNetwork network(content.settings->caFile, std::cerr);
  FeedXmlReader xml;
  HeadlessPlatform platform(std::cout, store, options.seed, network, xml);
  GameStage stage(std::move(content), platform.platform());
  Console console(stage, std::cout, &network);
  stage.start();
  if (options.allLevelsOpen) openAllLevels(stage);
  return console.runAll(std::cin);
}
