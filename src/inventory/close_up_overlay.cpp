/*
 * Carries out taps made on a close-up, with one run overload for each handler type. Conditions are
 * read from the stage's flags; what a tap changes is the items shown in the bar, the used flags
 * and the close-up's state. wayOf in ways.cpp predicts the moves of several of these handlers, so
 * a changed condition or step here needs the same change there.
 */
#include "inventory/close_up_overlay.h"

#include <string>

#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

// One item turns into the next: the old button leaves the bar and the new one joins it.
void replaceItem(GameStage& stage, std::string_view room, std::string_view from,
                 std::string_view to) {
  stage.setItemShown(room, from, false);
  stage.setItemShown(room, to, true);
}

bool flag(GameStage& stage, const std::string& name) {
  return stage.state().flag(name);
}

}  // namespace

void run(GameStage& stage, const Tapped&, const close1&) {
  stage.closeCloseUp();
}

void run(GameStage& stage, const Tapped& tapped, const CloseUpUse& h) {
  const std::string room(tapped.room());
  // With an empty `needs` the tap works unconditionally; otherwise a tap without the item selected
  // does nothing, not even a sound.
  if (!h.needs.empty() && !flag(stage, names::selected(h.needs, room))) return;
  for (std::string_view sound : h.sounds)
    stage.play(sound);
  if (!h.setUsed.empty()) stage.state().setFlag(names::used(h.setUsed, room), true);
  stage.focreset();
  // Hiding comes before showing, so an item in both lists ends up shown.
  for (std::string_view item : h.hide)
    stage.setItemShown(room, item, false);
  for (std::string_view item : h.show)
    stage.setItemShown(room, item, true);
  if (h.step) stage.stepCloseUp(1);
}

void run(GameStage& stage, const Tapped& tapped, const CloseUpTake& h) {
  stage.play("Getitem");
  stage.focreset();
  // The item gained is read from the hotspot's name, and it takes the place of the examined one.
  replaceItem(stage, tapped.room(), h.examined, names::hotspotItem(tapped.name));
  stage.closeCloseUp();
}

void run(GameStage& stage, const Tapped&, const CloseUpStep& h) {
  if (!h.sound.empty()) stage.play(h.sound);
  stage.stepCloseUp(h.by);
}

void run(GameStage& stage, const Tapped& tapped, const CloseUpChange& h) {
  stage.play(h.sound);
  stage.focreset();
  replaceItem(stage, tapped.room(), h.examined, h.becomes);
  stage.stepCloseUp(1);
}

void run(GameStage& stage, const Tapped& tapped, const CloseUpKey& h) {
  const std::string room(tapped.room());
  const std::string usedFlag = names::used(h.key, room);
  // Tested before the selection because the key leaves the bar on its first use and can't be
  // selected again; the flag lets later taps through.
  if (flag(stage, usedFlag)) {
    stage.play(h.sound);
    stage.stepCloseUp(1);
  } else if (flag(stage, names::selected(h.key, room))) {
    stage.play(h.sound);
    stage.focreset();
    stage.setItemShown(room, h.key, false);
    // This flag makes the unlocking last: without it, the next tap would find neither a used nor a
    // selected key and play "Closed".
    stage.state().setFlag(usedFlag, true);
    stage.stepCloseUp(1);
  } else {
    stage.play("Closed");
  }
}

void run(GameStage& stage, const Tapped&, const f04_obag& h) {
  // From state 4, a solved lock leads to state 5 and an unsolved one to state 6.
  if (flag(stage, std::string(h.solved))) {
    stage.play("Openbox");
    stage.stepCloseUp(1);
  } else {
    stage.stepCloseUp(2);  // the bag's code lock, silently
  }
}

void run(GameStage& stage, const Tapped& tapped, const f10_omobile& h) {
  stage.play("Beep");
  // Once the flag is set the tap only moves on, by two states; returning here keeps the item swap
  // below from running again.
  if (flag(stage, std::string(h.used))) {
    stage.stepCloseUp(2);
    return;
  }
  stage.focreset();
  replaceItem(stage, tapped.room(), "mobile", "mobile2");
  stage.stepCloseUp(1);
}

void run(GameStage& stage, const Tapped&, const f10_obear& h) {
  stage.play("Toy");
  // The sound plays on each tap, but the view steps on only while the flag is clear.
  if (!flag(stage, std::string(h.used))) stage.stepCloseUp(1);
}

void run(GameStage& stage, const Tapped&, const f10_gomobile& h) {
  stage.play("Beep");
  // Goes to a state given by its number, not counted from the one shown.
  stage.closeUpGoTo(h.state);
}
