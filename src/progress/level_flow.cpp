#include "progress/level_flow.h"

#include <string>

#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

constexpr int kLevels = 20;

// resetLevels_fnc: a room has been played, and it is no longer the tutorial nor another level.
void resetLevels(GameStage& stage) {
  StateStore& state = stage.state();
  state.setFlag("iplayed", true);
  state.setFlag("itut", false);
  for (int n = 1; n <= kLevels; ++n)
    state.setFlag(names::levelFlag(n), false);
}

// setLevel_fnc: marks the level of the current room and shows its number.
void setLevel(GameStage& stage) {
  const int level = levelOfLabel(stage.currentLevel);
  if (level == 0) return;
  stage.state().setFlag(names::levelFlag(level), true);
  if (DisplayObject* text = stage.object("lvl_txt")) text->text = std::to_string(level);
}

}  // namespace

int levelOfLabel(std::string_view label) {
  for (int n = 1; n <= kLevels; ++n) {
    if (GameStage::kLvlOrder[n - 1] == label) return n;
  }
  return 0;
}

void enter(GameStage& stage, DisplayObject&, const RoomEntry&) {
  static const Handler kMenu{gotomm_fnc{}};
  if (DisplayObject* menu = stage.object("menu_btn")) GameStage::bind(*menu, kMenu);
  resetLevels(stage);
  stage.currentLevel = std::string(stage.currentLabel());
  setLevel(stage);
  stage.state().setFlag("itut", false);
}

void run(GameStage& stage, const Tapped&, const endLevel_fnc&) {
  stage.nxtGlobal = levelOfLabel(stage.currentLevel) + 1;
  stage.hideObj();
  stage.focreset();
  stage.varReset();
  gonxtLevel_fnc(stage);
}

void gonxtLevel_fnc(GameStage& stage) {
  const int next = stage.nxtGlobal;
  if (next > kLevels) {
    stage.showLabel("end");
    return;
  }
  if (next < 2) return;  // no room was entered: there is no next level
  stage.state().setFlag(names::openFlag(next), true);
  stage.platform().store.set(names::levelKey(next), "true");
  stage.platform().store.flush();
  if (next == 4) {
    stage.showLabel("rate");
  } else {
    stage.showLabel(GameStage::kLvlOrder[next - 1]);
  }
}

void loadSavedProgress(GameStage& stage) {
  StateStore& state = stage.state();
  const auto saved = stage.platform().store.load();
  auto read = [&](const std::string& key) {
    auto found = saved.find(key);
    return found != saved.end() && found->second == "true";
  };
  if (!saved.empty()) {
    for (int n = 2; n <= kLevels; ++n)
      state.setFlag(names::openFlag(n), read(names::levelKey(n)));
    state.setFlag("isound", read("isnd"));
    state.setFlag("imusic", read("imsc"));
  }
  for (int n : {12, 15, 18})
    state.setFlag(names::openFlag(n), true);
}
