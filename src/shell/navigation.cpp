/*
 * Carries out taps on navigation hotspots: the run overloads play whatever sound applies, then
 * have the stage show a scene or label. Where flags decide the target, most of them ask a
 * destination overload, which only reads the store, so the choice can be computed without moving.
 * Key locks go through unlockWithKey, which records the opening under a flag built from the key
 * and the tapped object's room code.
 */
#include "shell/navigation.h"

#include <string>

#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

bool flag(const StateStore& state, std::string_view name) {
  return state.flag(std::string(name));
}

void playIfAny(GameStage& stage, std::string_view sound) {
  if (!sound.empty()) stage.play(sound);
}

// The tail of the object's name picks the sound: "s01_1Box" gives "OpenBox". Its letter case has
// to match the sound bank.
std::string openSound(const Tapped& tapped) {
  return "Open" + std::string(names::thing(tapped.name));
}

// A key lock opens for good on the first tap made while its key is selected; the key is used
// up there. Returns whether the lock is open now; a refused tap has played sndClosed.
bool unlockWithKey(GameStage& stage, const Tapped& tapped, std::string_view key,
                   std::string_view sound) {
  const std::string room(tapped.room());
  StateStore& state = stage.state();
  const std::string usedFlag = names::used(key, room);
  // Tested before the selection, so a lock that is already open needs no key and changes no state.
  if (state.flag(usedFlag)) {
    stage.play(sound);
    return true;
  }
  if (state.flag(names::selected(key, room))) {
    stage.play(sound);
    // This flag keeps the lock open on later taps. For "key1" in room "01" it is "key1_test_01",
    // while the selection read above is "key1_foc_01".
    state.setFlag(usedFlag, true);
    stage.focreset();
    stage.setItemShown(room, key, false);
    return true;
  }
  stage.play("Closed");
  return false;
}

}  // namespace

int destination(const StateStore& state, const GoToCo1_fnc& h) {
  return flag(state, h.flag) ? h.b : h.a;
}
// The second flag counts only together with the first: with f2 set and f1 clear the result is
// still a.
int destination(const StateStore& state, const GoToCo2_fnc& h) {
  const bool f1 = flag(state, h.f1);
  return f1 && flag(state, h.f2) ? h.c : f1 ? h.b : h.a;
}
// Tested from the last flag to the first, so f3 alone gives d even while f1 and f2 are clear.
int destination(const StateStore& state, const GoToCo3_fnc& h) {
  return flag(state, h.f3) ? h.d : flag(state, h.f2) ? h.c : flag(state, h.f1) ? h.b : h.a;
}
// The two variants must be neighbouring scenes: scene 4 leads to 5 once the flag is set.
int destination(const StateStore& state, const goBack_fnc3& h) {
  return flag(state, h.flag) ? h.scene + 1 : h.scene;
}
int destination(const StateStore& state, const openDC_fnc1& h) {
  return flag(state, h.flag) ? h.b : h.a;
}
// While f1 is clear the puzzle view a wins, whatever f2 says.
int destination(const StateStore& state, const openDC_fnc3& h) {
  return !flag(state, h.f1) ? h.a : flag(state, h.f2) ? h.c : h.b;
}

void run(GameStage& stage, const Tapped&, const GoToNo_fnc& h) {
  playIfAny(stage, h.sound);
  stage.showScene(h.scene);
}

void run(GameStage& stage, const Tapped&, const GoToLa_fnc& h) {
  playIfAny(stage, h.sound);
  stage.showLabel(h.label);
}

void run(GameStage& stage, const Tapped&, const GoToCo1_fnc& h) {
  playIfAny(stage, h.sound);
  stage.showScene(destination(stage.state(), h));
}

void run(GameStage& stage, const Tapped&, const GoToCo2_fnc& h) {
  playIfAny(stage, h.sound);
  stage.showScene(destination(stage.state(), h));
}

void run(GameStage& stage, const Tapped&, const GoToCo3_fnc& h) {
  playIfAny(stage, h.sound);
  stage.showScene(destination(stage.state(), h));
}

// The target is the stage's own current label, not an argument of the binding.
void run(GameStage& stage, const Tapped&, const goBack_fnc&) {
  stage.closeCloseUp();
  stage.showLabel(stage.currentLabel());
}

void run(GameStage& stage, const Tapped&, const goBack_fnc2& h) {
  stage.closeCloseUp();
  stage.showScene(h.scene);
}

void run(GameStage& stage, const Tapped&, const goBack_fnc3& h) {
  stage.closeCloseUp();
  stage.showScene(destination(stage.state(), h));
}

void run(GameStage& stage, const Tapped& tapped, const openDC_fnc1& h) {
  stage.play(openSound(tapped));
  stage.showScene(destination(stage.state(), h));
}

void run(GameStage& stage, const Tapped& tapped, const openDC_fnc2& h) {
  // Read before unlockWithKey, because that call sets this very flag; read afterwards, it would be
  // true on the first opening too.
  const bool openedBefore = stage.state().flag(names::used("key1", tapped.room()));
  if (!unlockWithKey(stage, tapped, "key1", openSound(tapped))) return;
  // The first opening shows the thing as it was locked away, whatever the flag says.
  stage.showScene(openedBefore && flag(stage.state(), h.flag) ? h.b : h.a);
}

// Unlike a key lock, a locked tap here still moves: it plays "Closed" and goes on to the puzzle's
// view.
void run(GameStage& stage, const Tapped& tapped, const openDC_fnc3& h) {
  stage.play(flag(stage.state(), h.f1) ? openSound(tapped) : "Closed");
  stage.showScene(destination(stage.state(), h));
}

void run(GameStage& stage, const Tapped& tapped, const CloseDC_fnc& h) {
  stage.play("Close" + std::string(names::thing(tapped.name)));
  stage.showScene(h.scene);
}

// Opening and leaving are one tap, and later taps leave again without the key. A refused tap stays
// in the current scene.
void run(GameStage& stage, const Tapped& tapped, const openDoor_fnc1&) {
  if (unlockWithKey(stage, tapped, "key2", "Opendoor")) stage.showNextScene();
}

void run(GameStage& stage, const Tapped& tapped, const openDoor_fnc2& h) {
  if (unlockWithKey(stage, tapped, "key2", "Opendoor")) stage.showScene(h.scene);
}

void run(GameStage& stage, const Tapped& tapped, const activHit_fnc& h) {
  stage.play(h.sound);
  // Set before the scene is shown, so whatever reads it during the showing finds it set. The name
  // holds only the room, "ihit_01" for room "01", so activation hotspots of one room share the
  // flag.
  stage.state().setFlag(names::solved("hit", tapped.room()), true);
  stage.showScene(h.scene);
}

void run(GameStage& stage, const Tapped&, const gotomm_fnc&) {
  stage.play("Btn");
  stage.closeCloseUp();
  stage.showLabel("mm");
}
