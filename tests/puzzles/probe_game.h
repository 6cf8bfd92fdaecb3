// A game whose sounds and random draws the test owns. Every sound, scene and close-up move is
// logged together with what `look` says about the game at that moment, so a test sees the order
// of a handler's effects; the random source gives the draws the test scripted, then 0.
#pragma once

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/console.h"
#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "game/game_content.h"
#include "platform/offline_network.h"
#include "shell/game_stage.h"

class ProbeGame : public platform::Audio, public platform::Random, public platform::StageListener {
 public:
  explicit ProbeGame(Content content)
      : store_(out_, memory_),
        headless_(out_, store_, 1),
        stage_(std::move(content), {*this, store_, headless_, *this, *this, offline_, offline_}),
        console_(stage_, out_) {
    stage_.start();
    stage_.advance(GameStage::kLoadingMs);
    log.clear();
  }

  // Runs console lines; what they print is left to the log.
  void run(std::string_view lines) {
    std::istringstream in{std::string(lines)};
    for (std::string line; std::getline(in, line);)
      console_.runLine(line);
  }
  GameStage& stage() { return stage_; }

  std::function<std::string()> look = [] { return std::string(); };
  std::vector<std::string> log;
  std::deque<int> draws;

  platform::PlaybackId play(int, std::string_view member, int) override {
    note(std::string(member));
    return ++playbacks_;
  }
  void stop(platform::PlaybackId, std::string_view) override {}
  void setVolume(double) override {}
  int below(int bound) override {
    if (draws.empty()) return 0;
    const int draw = draws.front();
    draws.pop_front();
    return draw % bound;
  }
  void sceneShown(int scene) override { note("scene " + std::to_string(scene)); }
  void overlayShown(int state) override { note("overlay " + std::to_string(state)); }

 private:
  void note(std::string event) {
    const std::string seen = look();
    log.push_back(seen.empty() ? event : event + ": " + seen);
  }

  std::ostringstream out_;
  MemoryStore memory_;
  LoggedStore store_;
  HeadlessPlatform headless_;
  platform::OfflineNetwork offline_;
  GameStage stage_;
  Console console_;
  platform::PlaybackId playbacks_ = 0;
};
