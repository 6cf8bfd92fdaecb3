#include "game/start_up.h"

#include "content/handler.h"
#include "progress/level_flow.h"
#include "shell/game_stage.h"
#include "shell/names.h"

// clang-format off
const StateDef& loadingScene() {
  static const StateDef scene{
      .number = 1,
      .look = "loading",
      .objects = {{.name = "loading_bar_mc", .kind = ObjectKind::kPicture, .at = {390, 560, 500, 28}, .look = "loading-bar"},
                  {.name = "loadmsk_mc", .kind = ObjectKind::kPicture, .at = {390, 560, 500, 28}, .look = "loading-fill"},
                  {.name = "gear", .kind = ObjectKind::kPicture, .at = {600, 440, 80, 80}, .look = "gear"}},
      .entry = {StartUp{}},
  };
  return scene;
}

// clang-format on

// The steps run in this order so that a saved "sound off" mutes the very first sound and no item
// or close-up is ever seen before the player has earned it.
void enter(GameStage& stage, DisplayObject&, const StartUp&) {
  StateStore& state = stage.state();
  stage.startLoadingAnimation();
  state.setFlag("isound", false);
  state.setFlag("imusic", false);
  stage.soundVal = 0.6;
  state.setFlag("iplayed", false);
  stage.currentLevel.clear();
  stage.nxtGlobal = 0;
  stage.videoLink.clear();
  stage.hideObj();
  stage.focreset();
  stage.varReset();
  state.setFlag("itut", false);
  for (int n = 1; n <= 20; ++n) {
    state.setFlag(names::levelFlag(n), false);
    if (n >= 2) state.setFlag(names::openFlag(n), false);
  }
  loadSavedProgress(stage);
  stage.applyVolume();
  stage.varReset();
  stage.startLoadingTimer();
}
