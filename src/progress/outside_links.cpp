#include "progress/outside_links.h"

#include <iostream>
#include <string>

#include "progress/settings.h"
#include "shell/game_stage.h"
#include "shell/names.h"

void openWebAddress(GameStage& stage, std::string_view address) {
  if (isWebAddress(address)) {
    stage.platform().browser.open(address);
  } else {
    std::cerr << "roomlock: not opening " << quotedAddress(address)
              << ": not an http or https address\n";
  }
}

std::string quotedAddress(std::string_view address) {
  constexpr std::size_t kShown = 200;
  std::string quoted = "\"";
  for (const char c : address.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\') {
      constexpr char kHex[] = "0123456789ABCDEF";
      quoted += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      quoted += c;
    }
  }
  quoted += address.size() > kShown ? "\"..." : "\"";
  return quoted;
}

void playVid_fnc(GameStage& stage) {
  openWebAddress(stage, stage.content().settings->watchPrefix + stage.videoLink);
}

void run(GameStage& stage, const Tapped& tapped, const watchvideo_fnc&) {
  const int level = names::buttonLevel(tapped.name);
  if (level < 1 || level > kLevelCount) return;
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
  stage.showLabel(GameStage::kLvlOrder[3]);
}
