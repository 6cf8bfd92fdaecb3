// A whole game on the headless platform for tests: console lines in, printed lines out. The game
// is offline unless it is handed a network.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/console.h"
#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "game/game_content.h"
#include "shell/game_stage.h"
#include "shell/geometry.h"

// Console lines that tap `name` `times` times, to splice into a longer script.
inline std::string taps(std::string_view name, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i)
    lines += "tap " + std::string(name) + "\n";
  return lines;
}

// A console line that taps the middle of `r`, where a finger aims at the thing drawn there.
inline std::string tapAt(const Rect& r) {
  return "tapat " + std::to_string(r.centreX()) + " " + std::to_string(r.centreY()) + "\n";
}

class TestGame {
 public:
  // Starts the game and waits out the loading screen, so the main menu shows.
  explicit TestGame(Content content = gameContent(), unsigned seed = 1)
      : store_(out_, memory_),
        platform_(out_, store_, seed),
        stage_(std::move(content), platform_.platform()),
        console_(stage_, out_) {
    stage_.start();
    stage_.advance(GameStage::kLoadingMs);
    out_.str("");
  }
  // A game of `rooms` alone, whose routes `? hint` follows: for tests on fixture rooms.
  explicit TestGame(const std::vector<const Room*>& rooms, unsigned seed = 1)
      : store_(out_, memory_),
        platform_(out_, store_, seed),
        stage_(contentWith(rooms), platform_.platform()),
        console_(stage_, out_, nullptr, rooms) {
    stage_.start();
    stage_.advance(GameStage::kLoadingMs);
    out_.str("");
  }
  // A game on `network`, its feed read by `xml`; `netwait` waits for `waitFor`, if given.
  TestGame(Content content, platform::Network& network, platform::XmlReader& xml,
           NetworkWait* waitFor = nullptr)
      : store_(out_, memory_),
        platform_(out_, store_, 1, network, xml),
        stage_(std::move(content), platform_.platform()),
        console_(stage_, out_, waitFor) {
    stage_.start();
    stage_.advance(GameStage::kLoadingMs);
    out_.str("");
  }

  // Runs console lines (separated by newlines) and returns what they printed.
  std::string run(std::string_view lines) {
    out_.str("");
    std::istringstream in{std::string(lines)};
    for (std::string line; std::getline(in, line);)
      console_.runLine(line);
    return out_.str();
  }
  // Runs `handler` as a tap on an object called `object` would, and returns what it printed: for
  // handlers whose hotspot a test does not want to reach by playing.
  std::string runHandler(const Handler& handler, const std::string& object) {
    out_.str("");
    stage_.content().dispatch.run(stage_, handler, Tapped{object, stage_.root()});
    return out_.str();
  }
  // Hands the game the network reports that have arrived; returns what their handlers printed.
  std::string takeNetworkReports() {
    out_.str("");
    stage_.takeNetworkReports();
    return out_.str();
  }
  // The answer of one query: ask("flag hammer_pos_01") -> "flag hammer_pos_01 true".
  std::string ask(std::string_view query) {
    std::string answer = run("? " + std::string(query));
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
  }

  GameStage& stage() { return stage_; }
  MemoryStore& savedStore() { return memory_; }

 private:
  std::ostringstream out_;
  MemoryStore memory_;
  LoggedStore store_;
  HeadlessPlatform platform_;
  GameStage stage_;
  Console console_;
};
