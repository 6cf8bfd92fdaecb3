// How long one tap takes from the finger to the end of its handler: an item selected in the
// bar (hitItem_fnc1) and a move between views (GoToCo1_fnc, with the scene's entry rules).
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "game/game_content.h"
#include "shell/game_stage.h"
#include "shell/stage_tree.h"

namespace {

struct Game {
  Game() {
    stage.start();
    stage.advance(GameStage::kLoadingMs);
    stage.showLabel("A");
  }
  void tap(const char* name) {
    DisplayObject* object = stage::findShown(stage.root(), name);
    const double x = object->rect.centreX(), y = object->rect.centreY();
    stage.touchDown(x, y);
    stage.touchUp(x, y);
  }
  std::ostringstream out;
  MemoryStore memory;
  LoggedStore store{out, memory};
  HeadlessPlatform platform{out, store, 1};
  GameStage stage{gameContent(), platform.platform()};
};

void TapPlainItem(benchmark::State& state) {
  Game game;
  game.stage.itemButton("s01_hammer")->visible = true;
  for (auto _ : state) {
    game.tap("s01_hammer");
    game.out.str("");
  }
}
BENCHMARK(TapPlainItem);

void TapToAnotherView(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.tap("s01_goright");  // scene 21
    game.tap("s01_back1");    // back to the entry scene, whose rules run again
    game.out.str("");
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(TapToAnotherView);

}  // namespace

BENCHMARK_MAIN();
