// How long a frame takes to draw at the stage's own size, 1280 x 720, for the busiest screens:
// room 01's main view with two items in the bar and the crate's close-up open over it, the
// plain main view, the level select, the tutorial's close-up step with its pointer, and the
// loading screen with its bar half full. The window draws only when
// something changed, so this is the cost of one change.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "art/cairo/stage_image.h"
#include "game/game_content.h"
#include "shell/game_stage.h"
#include "shell/stage_tree.h"

namespace {

struct Game {
  Game() { stage.start(); }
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

// state.range(0): 1 draws as the window does, keeping backdrops between frames (a redraw of
// the same scene: a selection, a highlight, the loading animation); 0 draws everything anew (the
// first frame of a scene).
void drawFrames(benchmark::State& state, GameStage& stage) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 720);
  art::CairoPictureCache cache;
  art::CairoPictureCache* keep = state.range(0) ? &cache : nullptr;
  for (auto _ : state)
    art::paintFitted(surface, stage.root(), keep);
  cairo_surface_destroy(surface);
}

void DrawCloseUpOverMainView(benchmark::State& state) {
  Game game;
  game.stage.advance(GameStage::kLoadingMs);
  game.stage.showLabel("A");
  game.stage.itemButton("s01_hammer")->visible = true;
  game.stage.itemButton("s01_box")->visible = true;
  game.tap("s01_box");
  drawFrames(state, game.stage);
}
BENCHMARK(DrawCloseUpOverMainView)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void DrawMainView(benchmark::State& state) {
  Game game;
  game.stage.advance(GameStage::kLoadingMs);
  game.stage.showLabel("A");
  drawFrames(state, game.stage);
}
BENCHMARK(DrawMainView)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Twenty tiles, sixteen of them under padlocks: the busiest menu.
void DrawLevelSelect(benchmark::State& state) {
  Game game;
  game.stage.advance(GameStage::kLoadingMs);
  game.stage.showLabel("lvls");
  drawFrames(state, game.stage);
}
BENCHMARK(DrawLevelSelect)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The tutorial's close-up step: the veiled room, the crate's card, two items in the bar and
// the pointer with its hand and words.
void DrawTutorialCloseUp(benchmark::State& state) {
  Game game;
  game.stage.advance(GameStage::kLoadingMs);
  game.stage.showLabel("tut");
  for (const char* step : {"tut_btn0", "tut_yes", "tut_btn2", "tut_btn4", "tut_btn5", "tut_btn6",
                           "tut_btn7", "tut_btn8", "tut_btn10"})
    game.tap(step);
  drawFrames(state, game.stage);
}
BENCHMARK(DrawTutorialCloseUp)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void DrawLoadingScreen(benchmark::State& state) {
  Game game;
  game.stage.advance(80);
  drawFrames(state, game.stage);
}
BENCHMARK(DrawLoadingScreen)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
