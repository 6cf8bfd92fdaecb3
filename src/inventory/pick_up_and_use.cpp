/*
 * Handles taps on hotspots that give an item or accept one. HotspotItem derives the room, the item
 * and the flag names from the hotspot's name; pickUp and useUp do the shared work and return
 * whether it happened, and the run overloads then decide what the view does. An item's progress
 * lives in its picked-up, selected and used flags and in its bar button.
 */
#include "inventory/pick_up_and_use.h"

#include <string>

#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

// The item of a get or use hotspot, and the names built from it.
struct HotspotItem {
  // The hotspot's name is the only source of the item, so renaming a hotspot changes which flags
  // and which button it works on.
  explicit HotspotItem(const Tapped& tapped)
      : room(tapped.room()), item(names::hotspotItem(tapped.name)) {}

  std::string pickedUp() const { return names::pickedUp(item, room); }
  std::string selected() const { return names::selected(item, room); }
  std::string used() const { return names::used(item, room); }

  std::string room;
  std::string item;
};

// Takes the item into the bar; false if it had been taken before.
bool pickUp(GameStage& stage, const HotspotItem& hot) {
  // The flag, not the button, decides: an item taken and since used up has no button, yet must not
  // be given again.
  if (stage.state().flag(hot.pickedUp())) return false;
  stage.play("Getitem");
  stage.state().setFlag(hot.pickedUp(), true);
  stage.setItemShown(hot.room, hot.item, true);
  return true;
}

// The shared successful use: sound, used flag, deselection, the button leaves the bar.
bool useUp(GameStage& stage, const HotspotItem& hot, std::string_view sound) {
  // Nothing is changed before this test, so on false a caller may still play another sound or do
  // nothing.
  if (!stage.state().flag(hot.selected())) return false;
  stage.play(sound);
  stage.state().setFlag(hot.used(), true);
  stage.focreset();
  stage.setItemShown(hot.room, hot.item, false);
  return true;
}

}  // namespace

void run(GameStage& stage, const Tapped& tapped, const getItem_fnc&) {
  // The scene moves on only on the first taking; a later tap has no effect.
  if (pickUp(stage, HotspotItem(tapped))) stage.showNextScene();
}

void run(GameStage& stage, const Tapped& tapped, const getItem_fnc4&) {
  HotspotItem hot(tapped);
  if (!pickUp(stage, hot)) return;
  // The view stays, so the item's mask and the hotspot itself are hidden, both within the scope
  // that was tapped.
  stage.setShown(names::mask(hot.room, hot.item), false, tapped.scope);
  stage.setShown(tapped.name, false, tapped.scope);
}

void run(GameStage& stage, const Tapped& tapped, const useItem_fnc& h) {
  if (useUp(stage, HotspotItem(tapped), h.sound)) stage.showNextScene();
}

void run(GameStage& stage, const Tapped& tapped, const useItem_fncx& h) {
  // False means that the item was not selected, which includes taps after it was used up, so those
  // also play "Closed".
  if (useUp(stage, HotspotItem(tapped), h.sound)) {
    stage.showNextScene();
  } else {
    stage.play("Closed");
  }
}

void run(GameStage& stage, const Tapped& tapped, const useItem_fnc2& h) {
  HotspotItem hot(tapped);
  // Checked first so that the way stays open: after the first use the item is gone from the bar,
  // and useUp would refuse.
  if (stage.state().flag(hot.used())) {
    stage.play(h.sound);
    stage.showNextScene();
  } else if (useUp(stage, hot, h.sound)) {
    stage.showNextScene();
  }
}

void run(GameStage& stage, const Tapped& tapped, const useItem_fnc3& h) {
  HotspotItem hot(tapped);
  // Does not go through useUp, because the item stays in the bar and no used flag is set; each
  // later tap needs it selected again.
  if (!stage.state().flag(hot.selected())) return;
  stage.play(h.sound);
  stage.focreset();
  stage.showNextScene();
}

void run(GameStage& stage, const Tapped& tapped, const useItem_fncb2& h) {
  HotspotItem hot(tapped);
  // Shows the placed item's mask and one more object of the room in the same view, and only after
  // a successful use.
  if (!useUp(stage, hot, h.sound)) return;
  stage.setShown(names::mask(hot.room, hot.item), true, tapped.scope);
  stage.setShown(names::roomObject(hot.room, h.object), true, tapped.scope);
}

void run(GameStage& stage, const Tapped& tapped, const f12_dove& h) {
  const std::string room(tapped.room());
  stage.play(h.sound);
  stage.setShown(names::mask(room, h.blown), false, tapped.scope);
  // What was covered may be taken already; stopping here keeps its mask and pick-up hotspot from
  // appearing again.
  if (stage.state().flag(names::pickedUp(h.uncovers, room))) return;
  stage.setShown(names::mask(room, h.uncovers), true, tapped.scope);
  stage.setShown(names::pickUpHotspot(room, h.uncovers), true, tapped.scope);
}
