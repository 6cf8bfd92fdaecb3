#include "app/headless/render_scenes.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/headless/headless_platform.h"
#include "app/headless/memory_store.h"
#include "art/cairo/stage_image.h"
#include "game/game_content.h"
#include "rooms/room_ranges.h"
#include "shell/game_stage.h"
#include "shell/stage_tree.h"

namespace {

std::string fileName(const char* kind, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s-%03d.png", kind, number);
  return name;
}

// The entry scene of the room whose close-ups include `state`: what a close-up is seen over.
int sceneBehind(int state) {
  for (const RoomRange& range : kRoomRanges) {
    if (state >= range.firstCloseUp && state <= range.lastCloseUp) return range.firstScene;
  }
  return 0;
}

// A room's views are only ever reached through its entry, which sets the level badge; showing
// one straight away would leave the badge empty, as no player sees it.
void showAsPlayed(GameStage& stage, int scene) {
  for (const RoomRange& range : kRoomRanges) {
    if (scene > range.firstScene && scene <= range.lastScene) stage.showScene(range.firstScene);
  }
  stage.showScene(scene);
}

// Taps the shown object called `name` at its middle, as a finger would.
void tap(GameStage& stage, std::string_view name) {
  if (const DisplayObject* object = stage::findShown(stage.root(), name)) {
    stage.touchDown(object->rect.centreX(), object->rect.centreY());
    stage.touchUp(object->rect.centreX(), object->rect.centreY());
  }
}

// The hint control over room 01 as a stuck player meets it: pressed `presses` times after
// playing `taps` from the entry.
auto hinted(std::vector<std::string_view> taps, int presses) {
  return [taps, presses](GameStage& stage) {
    stage.showLabel("A");
    for (std::string_view name : taps)
      tap(stage, name);
    for (int n = 0; n < presses; ++n)
      tap(stage, "hint_btn");
  };
}

// A fresh run, shown as `show` leaves it, written to `path`.
bool renderFresh(const std::function<void(GameStage&)>& show, const std::filesystem::path& path,
                 bool hotspots, std::ostream& errors) {
  std::ostream quiet(nullptr);
  MemoryStore memory;
  HeadlessPlatform platform(quiet, memory, 1);
  GameStage stage(gameContent(), platform.platform());
  stage.start();
  show(stage);
  std::string error;
  if (art::writeStagePng(stage.root(), path.string(), error, hotspots)) return true;
  errors << "roomlock: cannot write " << path.string() << ": " << error << "\n";
  return false;
}

}  // namespace

int renderScenes(const std::string& directory, bool hotspots, std::ostream& errors) {
  const std::filesystem::path dir(directory);
  std::error_code failure;
  std::filesystem::create_directories(dir, failure);
  if (failure) {
    errors << "roomlock: cannot make " << directory << ": " << failure.message() << "\n";
    return 1;
  }
  const Content content = gameContent();
  for (int n = 1; n <= kSceneCount; ++n) {
    if (!content.scenes[n - 1]) continue;
    if (!renderFresh([n](GameStage& stage) { showAsPlayed(stage, n); }, dir / fileName("scene", n),
                     hotspots, errors)) {
      return 1;
    }
  }
  for (int n = 1; n <= kCloseUpStates; ++n) {
    if (!content.closeUps.states[n - 1]) continue;
    auto show = [n](GameStage& stage) {
      stage.showScene(sceneBehind(n));
      stage.closeUp().visible = true;
      stage.closeUpGoTo(n);
    };
    if (!renderFresh(show, dir / fileName("overlay", n), hotspots, errors)) return 1;
  }
  // Told; shown the way; shown the item to select, in the bar.
  const std::function<void(GameStage&)> hints[] = {
      hinted({}, 1), hinted({}, 2),
      hinted({"s01_goright", "s01_gethammer", "s01_back1", "s01_goleft", "s01_getbox", "s01_back1",
              "s01_box"},
             2)};
  for (int n = 1; n <= 3; ++n) {
    if (!renderFresh(hints[n - 1], dir / fileName("hint", n), hotspots, errors)) return 1;
  }
  return 0;
}
