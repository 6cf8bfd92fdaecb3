/*
 * Opens walkthrough videos and the store page in the device's browser. Each address passes through
 * one check, and one that is neither http nor https is logged instead of opened.
 */
#include "progress/outside_links.h"

#include <string>

#include "progress/settings.h"
#include "progress/warning.h"
#include "shell/game_stage.h"
#include "shell/names.h"

void openWebAddress(GameStage& stage, std::string_view address) {
  if (isWebAddress(address)) {
    stage.platform().browser.open(address);
  } else {
    warn("roomlock: not opening " + quotedAddress(address) + ": not an http or https address\n");
  }
}

std::string quotedAddress(std::string_view address) {
  return quotedText(address, 200);
}

void playVid_fnc(GameStage& stage) {
  openWebAddress(stage, stage.content().settings->watchPrefix + stage.videoLink);
}

void run(GameStage& stage, const Tapped& tapped, const watchvideo_fnc&) {
  const int level = names::buttonLevel(tapped.name);
  if (level < 1 || level > kLevelCount) return;
  // playVid_fnc takes its video from videoLink, so this must be set before the call.
  stage.videoLink = stage.content().settings->videoIds[level - 1];
  playVid_fnc(stage);
}

void run(GameStage& stage, const Tapped&, const ratenow_fnc&) {
  stage.play("Btn");
  openWebAddress(stage, stage.content().settings->storePage);
}

void run(GameStage& stage, const Tapped&, const rate_fnc&) {
  stage.play("Btn");
  openWebAddress(stage, stage.content().settings->storePage);
  // The game moves on to level 4 whether or not the page was opened.
  stage.showLabel(GameStage::kLvlOrder[3]);
}
