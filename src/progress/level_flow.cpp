/*
 * Moves the player between rooms and records which levels are open. Entering a room clears all
 * level flags and then sets the room's own; the exit turns the room's label into the next level
 * number, which is opened, saved and shown. The rate screen comes before level 4 and the end
 * screen after the last level. Resuming reads the same flags, while the store carries open levels
 * over to the next run.
 */
#include "progress/level_flow.h"

#include <string>

#include "content/handler.h"
#include "progress/settings.h"
#include "progress/walkthrough_dialog.h"
#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

// The room state a level starts without: no close-up, no item held or selected, no room flag.
void clearRoomState(GameStage& stage) {
  stage.hideObj();
  stage.focreset();
  stage.varReset();
}

void showLevel(GameStage& stage, int level) {
  stage.showLabel(GameStage::kLvlOrder[level - 1]);
}

// resetLevels_fnc: a room has been played, and it is no longer the tutorial nor another level.
void resetLevels(GameStage& stage) {
  StateStore& state = stage.state();
  state.setFlag("iplayed", true);
  state.setFlag("itut", false);
  for (int n = 1; n <= kLevelCount; ++n)
    state.setFlag(names::levelFlag(n), false);
  terminateWt_fnc(stage);
}

// setLevel_fnc: marks the level of the current room, picks its video and shows its number.
void setLevel(GameStage& stage) {
  const int level = levelOfLabel(stage.currentLevel);
  // A label that belongs to no level leaves the video and the displayed number as they were.
  if (level == 0) return;
  stage.state().setFlag(names::levelFlag(level), true);
  stage.videoLink = stage.content().settings->videoIds[level - 1];
  if (DisplayObject* text = stage.object("lvl_txt")) text->text = std::to_string(level);
}

}  // namespace

int levelOfLabel(std::string_view label) {
  for (int n = 1; n <= kLevelCount; ++n) {
    if (GameStage::kLvlOrder[n - 1] == label) return n;
  }
  return 0;
}

void enter(GameStage& stage, DisplayObject&, const RoomEntry&) {
  static const Handler kMenu{gotomm_fnc{}};
  if (DisplayObject* menu = stage.object("menu_btn")) GameStage::bind(*menu, kMenu);
  // The reset must come before setLevel, whose flag it would otherwise wipe; currentLevel is
  // stored in between because setLevel reads it.
  resetLevels(stage);
  stage.currentLevel = std::string(stage.currentLabel());
  setLevel(stage);
  stage.state().setFlag("itut", false);
}

void run(GameStage& stage, const Tapped&, const endLevel_fnc&) {
  stage.nxtGlobal = levelOfLabel(stage.currentLevel) + 1;
  clearRoomState(stage);
  gonxtLevel_fnc(stage);
}

void gonxtLevel_fnc(GameStage& stage) {
  const int next = stage.nxtGlobal;
  if (next > kLevelCount) {
    stage.showLabel("end");
    return;
  }
  // The exit of a room with an unknown label arrives here with 0 + 1 = 1.
  if (next < 2) return;  // no room was entered: there is no next level
  openLevel(stage, next);
  // Level 4 is already open and saved; the rate screen's "Rate now" and "Not now" buttons lead on
  // to its room.
  if (next == 4) {
    stage.showLabel("rate");
  } else {
    showLevel(stage, next);
  }
}

void run(GameStage& stage, const Tapped& tapped, const GoLevel_fnc&) {
  const int level = names::buttonLevel(tapped.name);
  // The open flag is not tested here: a closed level's button lies under its lock overlay. The
  // range check keeps the kLvlOrder index valid.
  if (level < 1 || level > kLevelCount) return;
  stage.play("Btn");
  clearRoomState(stage);
  // Level 1 always passes the tutorial, whose second step leads straight to room 01.
  if (level == 1) {
    stage.showLabel("tut");
  } else {
    showLevel(stage, level);
  }
}

void run(GameStage& stage, const Tapped&, const resume_fnc&) {
  stage.play("Btn");
  resumeGame(stage);
}

void resumeGame(GameStage& stage) {
  if (stage.state().flag("itut")) {
    stage.showLabel("tut");
    return;
  }
  // A room's entry leaves at most one level flag set, so the first match is that room.
  for (int n = 1; n <= kLevelCount; ++n) {
    if (stage.state().flag(names::levelFlag(n))) {
      showLevel(stage, n);
      return;
    }
  }
}

void openLevel(GameStage& stage, int level) {
  stage.state().setFlag(names::openFlag(level), true);
  stage.platform().store.set(names::levelKey(level), "true");
  stage.platform().store.flush();
}

void loadSavedProgress(GameStage& stage) {
  StateStore& state = stage.state();
  const auto saved = stage.platform().store.load();
  auto read = [&](const std::string& key) {
    auto found = saved.find(key);
    return found != saved.end() && found->second == "true";
  };
  // An empty store leaves the flags alone; once it holds anything, a missing key reads as false.
  if (!saved.empty()) {
    for (int n = 2; n <= kLevelCount; ++n)
      state.setFlag(names::openFlag(n), read(names::levelKey(n)));
    state.setFlag("isound", read("isnd"));
    state.setFlag("imusic", read("imsc"));
  }
  // Set after the saved values, so that a missing key cannot close these levels.
  for (int n : {12, 15, 18})
    state.setFlag(names::openFlag(n), true);
}

void openAllLevels(GameStage& stage) {
  for (int n = 2; n <= kLevelCount; ++n)
    stage.state().setFlag(names::openFlag(n), true);
}
