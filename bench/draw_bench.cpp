// How long a frame takes to draw at the stage's own size, 1280 x 720, for the busiest screens:
// room 01's main view with two items in the bar and the crate's close-up open over it, the
// plain main view, the level select, the tutorial's close-up step with its pointer, and the
// loading screen with its bar half full. The window draws only when
// something changed, so this is the cost of one change. Then a tap that changes the view, to the
// frame that answers it, with the views one tap away drawn ahead as the window draws them while
// it waits, and without.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "art/cairo/stage_image.h"
#include "game/game_content.h"
#include "game/ways.h"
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

// One tap each, from room 01's main view to its right-hand view and back. state.range(0): 1
// draws the views one tap away ahead after each frame, untimed, as the window does while it
// waits; 0 keeps nothing, so the answer's backdrop is drawn anew (a view's first showing). Counts
// the memory the kept pictures hold once the main view's ways are drawn ahead.
void TapToAnotherViewsFrame(benchmark::State& state) {
  Game game;
  game.stage.advance(GameStage::kLoadingMs);
  game.stage.showLabel("A");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 720);
  auto cache = std::make_unique<art::CairoPictureCache>();
  const bool ahead = state.range(0);
  auto frame = [&] {
    if (!ahead) cache = std::make_unique<art::CairoPictureCache>();
    cache->newFrame(game.stage.scene(), 0);
    art::paintFitted(surface, game.stage.root(), cache.get());
  };
  auto keepAhead = [&] {
    if (!ahead) return;
    const std::vector<int> scenes = scenesOneTapAway(game.stage);
    for (const auto missing : {art::Canvas::Missing::kLeave, art::Canvas::Missing::kDraw}) {
      for (const int scene : scenes) {
        cache->keepFor(scene);
        art::keepSceneFitted(1280, 720, game.stage.root(), scene, *cache, missing);
      }
      cache->letGoOfTheRest(scenes);
    }
  };
  auto drawAhead = [&] {
    state.PauseTiming();
    keepAhead();
    state.ResumeTiming();
  };
  frame();
  keepAhead();
  const double mainViewKept = static_cast<double>(cache->bytesHeld());
  bool there = false;  // on scene 21, the main view's right-hand way
  for (auto _ : state) {
    game.tap(there ? "s01_back1" : "s01_goright");
    frame();
    drawAhead();
    there = !there;
    game.out.str("");
  }
  state.counters["keptMB"] = mainViewKept / (1024 * 1024);
  cairo_surface_destroy(surface);
}
BENCHMARK(TapToAnotherViewsFrame)->ArgName("ahead")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void DrawLoadingScreen(benchmark::State& state) {
  Game game;
  game.stage.advance(80);
  drawFrames(state, game.stage);
}
BENCHMARK(DrawLoadingScreen)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
