// Random play by a player who taps anything: taps and touch-downs on whatever is shown and takes
// taps, taps anywhere, waits, and the game sent to the background and brought back. It reaches
// only what real taps reach (no scene is shown by number), and after every step it holds the game
// to the rules no play may break: at most one slot is lit, no slot holds two items, and a level
// once open never closes. Shared by the test (a short run) and the benchmark (a long one).
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "game/game_content.h"
#include "progress/level_flow.h"
#include "progress/settings.h"
#include "shell/game_stage.h"
#include "shell/names.h"
#include "shell/stage_tree.h"

struct MonkeyRun {
  long taps = 0;         // touch-downs, lifted or not
  long steps = 0;        // taps, waits and trips to the background
  std::set<int> scenes;  // every scene shown
  std::string fault;     // the first rule broken, with the step it broke at; empty: none
};

class Monkey {
 public:
  // `allLevelsOpen`: as --all-levels-open, so that taps reach every room's entry.
  Monkey(unsigned seed, bool allLevelsOpen)
      : random_(seed), platform_(out_, store_, seed), stage_(gameContent(), platform_.platform()) {
    stage_.start();
    if (allLevelsOpen) openAllLevels(stage_);
  }

  // Plays until `taps` touch-downs have been made or a rule is broken.
  MonkeyRun play(long taps) {
    MonkeyRun run;
    while (run.taps < taps && run.fault.empty()) {
      step(run);
      ++run.steps;
      run.scenes.insert(stage_.scene());
      out_.str("");
      check(run);
    }
    return run;
  }

 private:
  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  void step(MonkeyRun& run) {
    const int roll = below(100);
    if (roll < 15) {
      stage_.advance(below(4) == 0 ? below(6000) : below(300));
    } else if (roll < 18) {
      stage_.deactivate();
      if (below(2)) stage_.advance(below(2000));
      stage_.activate();
    } else if (roll < 28) {
      ++run.taps;
      const double x = below(1280), y = below(720);
      stage_.touchDown(x, y);
      stage_.touchUp(x, y);
    } else {
      std::vector<const DisplayObject*> targets;
      stage::forEachShown(stage_.root(), [&](const DisplayObject& object) {
        if (object.takesTaps()) targets.push_back(&object);
      });
      if (targets.empty()) return;
      const DisplayObject& target = *targets[below(static_cast<int>(targets.size()))];
      const double x = target.rect.centreX(), y = target.rect.centreY();
      ++run.taps;
      stage_.touchDown(x, y);
      if (roll >= 34) stage_.touchUp(x, y);  // else only a touch-down, lifted nowhere
    }
  }

  void check(MonkeyRun& run) {
    auto broke = [&](const std::string& rule) {
      run.fault = rule + " after step " + std::to_string(run.steps) + " in scene " +
                  std::to_string(stage_.scene());
    };
    int lit = 0;
    for (int n = 1; n <= kSlotCount; ++n)
      lit += stage_.slot(n).state == 2;
    if (lit > 1) return broke(std::to_string(lit) + " slots lit");
    std::array<int, kSlotCount + 1> held{};
    const auto& items = stage_.content().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (stage_.itemButtons()[i]->visible && ++held[items[i].item.slot] > 1)
        return broke("slot " + std::to_string(items[i].item.slot) + " holds two items");
    }
    for (int level = 2; level <= kLevelCount; ++level) {
      const bool open = stage_.state().flag(names::openFlag(level));
      if (opened_[level] && !open) return broke("level " + std::to_string(level) + " closed");
      opened_[level] = open;
    }
  }

  std::mt19937 random_;
  std::ostringstream out_;
  MemoryStore memory_;
  LoggedStore store_{out_, memory_};
  HeadlessPlatform platform_;
  GameStage stage_;
  std::array<bool, kLevelCount + 1> opened_{};
};
