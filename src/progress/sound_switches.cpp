#include "progress/sound_switches.h"

#include <string>

#include "shell/game_stage.h"

namespace {

// isound and imusic are true while their switch is off; each is saved under its own key and
// made durable before anything else happens.
void save(GameStage& stage, const std::string& flag, const std::string& key, bool off) {
  stage.state().setFlag(flag, off);
  stage.platform().store.set(key, off ? "true" : "false");
  stage.platform().store.flush();
}

}  // namespace

void enter(GameStage& stage, DisplayObject& scope, const ShowSwitch& rule) {
  if (DisplayObject* clip = stage.object(rule.clip, scope)) {
    stage.enterClipState(*clip, stage.state().flag(std::string(rule.offFlag)) ? 2 : 1);
  }
}

void run(GameStage& stage, const Tapped& tapped, const soundoff&) {
  save(stage, "isound", "isnd", true);
  stage.applyVolume();
  stage.enterClipState(tapped.scope, 2);
}

void run(GameStage& stage, const Tapped& tapped, const soundon&) {
  // Heard, since the volume comes back in the same step.
  stage.play("Beep");
  save(stage, "isound", "isnd", false);
  stage.applyVolume();
  stage.enterClipState(tapped.scope, 1);
}

void run(GameStage& stage, const Tapped& tapped, const musicoff&) {
  save(stage, "imusic", "imsc", true);
  stage.stopMusic();
  stage.enterClipState(tapped.scope, 2);
}

void run(GameStage& stage, const Tapped& tapped, const musicon&) {
  save(stage, "imusic", "imsc", false);
  // From its beginning: the music does not resume where it stopped.
  stage.restartMusic();
  stage.enterClipState(tapped.scope, 1);
}
