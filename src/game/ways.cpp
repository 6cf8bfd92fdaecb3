/*
 * Foretells where a tap would lead, without carrying it out. wayOf turns one binding into a Place,
 * or into nothing, by reading the flags and item buttons that bear on its handler;
 * scenesOneTapAway asks it about the objects on screen and keeps the answers that land in another
 * scene. Nothing is stored between calls, so an answer holds only until a flag, an item or the
 * view changes. The branches repeat conditions that the handlers' own run functions apply, so the
 * two must be changed together.
 */
#include "game/ways.h"

#include <algorithm>
#include <string>

#include "shell/game_stage.h"
#include "shell/names.h"
#include "shell/navigation.h"
#include "shell/stage_tree.h"

// `name` matters only to useItem_fnc3, which reads its item from it, and `entry` only to
// goBack_fnc. The other branches work from the handler, `from`, `room` and the stage's state.
std::optional<Place> wayOf(GameStage& stage, std::string_view name, const Handler& handler,
                           Place from, std::string_view room, int entry) {
  // A way to a scene ends with no close-up over it, whatever `from` had open.
  auto scene = [](int number) { return std::optional<Place>(Place{number, 0}); };
  // Steps count from the close-up state in `from`: with scene 3 and state 4, step(2) gives scene
  // 3, state 6.
  auto step = [&](int by) { return std::optional<Place>(Place{from.scene, from.closeUp + by}); };
  const StateStore& state = stage.state();
  auto flag = [&](std::string_view flag) { return state.flag(std::string(flag)); };
  // Held means that the item's button is shown in the bar; it need not be selected.
  auto held = [&](std::string_view item) {
    const DisplayObject* button = stage.itemButton(names::itemButton(room, item));
    return button && button->visible;
  };
  // The last, generic lambda catches each handler type without a branch of its own, so a new type
  // compiles here unnoticed and counts as no way until it is given one.
  return std::visit(
      Overloaded{[&](const GoToNo_fnc& h) { return scene(h.scene); },
                 [&](const GoToLa_fnc& h) -> std::optional<Place> {
                   // Number 0 is taken as no scene of that label, so it must not become a Place.
                   if (const int number = stage.sceneLabelled(h.label)) return scene(number);
                   return std::nullopt;
                 },
                 [&](const GoToCo1_fnc& h) { return scene(destination(state, h)); },
                 [&](const GoToCo2_fnc& h) { return scene(destination(state, h)); },
                 [&](const GoToCo3_fnc& h) { return scene(destination(state, h)); },
                 [&](const goBack_fnc&) { return scene(entry); },
                 [&](const goBack_fnc2& h) { return scene(h.scene); },
                 [&](const goBack_fnc3& h) { return scene(destination(state, h)); },
                 [&](const openDC_fnc1& h) { return scene(destination(state, h)); },
                 [&](const openDC_fnc2& h) -> std::optional<Place> {
                   // Without key1 used there is no way at all; once it is, the handler's flag
                   // chooses scene b when set and scene a when clear.
                   if (!flag(names::used("key1", room))) return std::nullopt;
                   return scene(flag(h.flag) ? h.b : h.a);
                 },
                 [&](const openDC_fnc3& h) { return scene(destination(state, h)); },
                 [&](const CloseDC_fnc& h) { return scene(h.scene); },
                 [&](const openDoor_fnc1&) -> std::optional<Place> {
                   // The scene behind this door is the next by number: from scene 7 it is 8.
                   // Scenes joined this way must stay numbered in sequence.
                   if (!flag(names::used("key2", room))) return std::nullopt;
                   return scene(from.scene + 1);
                 },
                 [&](const openDoor_fnc2& h) -> std::optional<Place> {
                   if (!flag(names::used("key2", room))) return std::nullopt;
                   return scene(h.scene);
                 },
                 [&](const close1&) { return scene(from.scene); },
                 [&](const CloseUpStep& h) { return step(h.by); },
                 [&](const CloseUpKey& h) -> std::optional<Place> {
                   // The first use of the key spends it and so changes the game; only the taps
                   // after that, with the used flag set, are a plain way.
                   if (!flag(names::used(h.key, room))) return std::nullopt;
                   return step(1);
                 },
                 [&](const f04_obag& h) { return step(flag(h.solved) ? 1 : 2); },
                 // A close-up worked on in stages (the soap scrubbed, then warmed) has no flag
                 // for each stage: a use that steps on is a way to the next, for as long as its
                 // item is held.
                 [&](const CloseUpUse& h) -> std::optional<Place> {
                   // An empty `needs` asks for no item. Otherwise being held is enough here, while
                   // the tap itself also wants the item selected, so whoever follows this way must
                   // select it first.
                   if (!h.step || (!h.needs.empty() && !held(h.needs))) return std::nullopt;
                   return step(1);
                 },
                 [&](const f10_obear& h) -> std::optional<Place> {
                   // The bear opens only while its flag is clear, the reverse of the key's test
                   // above.
                   if (flag(h.used)) return std::nullopt;
                   return step(1);
                 },
                 [&](const f10_gomobile& h) {
                   return std::optional<Place>(Place{from.scene, h.state});
                 },
                 // Before the mobile has been in the bear, the tap changes it: no way.
                 [&](const f10_omobile& h) -> std::optional<Place> {
                   if (!flag(h.used)) return std::nullopt;
                   return step(2);
                 },
                 // The item is laid down and kept: a way on for as long as it is held.
                 [&](const useItem_fnc3&) -> std::optional<Place> {
                   // As with CloseUpUse, the item still has to be selected before the tap works.
                   if (!held(names::hotspotItem(name))) return std::nullopt;
                   return scene(from.scene + 1);
                 },
                 // Everything else takes, uses, turns or leaves: no way within the room.
                 [](const auto&) -> std::optional<Place> { return std::nullopt; }},
      handler.call);
}

std::vector<int> scenesOneTapAway(GameStage& stage) {
  // The state counts only while a close-up is shown; otherwise 0 stands for none and the scene's
  // own objects are asked.
  const Place here{stage.scene(), stage.closeUpShown() ? stage.closeUpState() : 0};
  const int entry = stage.sceneLabelled(stage.currentLabel());
  const DisplayObject& taps = here.closeUp ? stage.closeUp() : stage.root();
  std::vector<int> back;
  std::vector<int> others;
  stage::forEachShown(taps, [&](const DisplayObject& object) {
    if (!object.onTap || !object.takesTaps()) return;
    // The room code comes from the object's own name, so its flags and items are looked up under
    // the room that name carries.
    const auto to =
        wayOf(stage, object.name, *object.onTap, here, names::roomCode(object.name), entry);
    // Drops steps inside a close-up, which have a state other than 0, and ways that end in the
    // scene already shown, such as close1.
    if (!to || to->closeUp != 0 || to->scene == here.scene) return;
    const bool isBack = std::holds_alternative<goBack_fnc>(object.onTap->call) ||
                        std::holds_alternative<goBack_fnc2>(object.onTap->call) ||
                        std::holds_alternative<goBack_fnc3>(object.onTap->call);
    (isBack ? back : others).push_back(to->scene);
  });
  // Back ways go first and the first mention of a scene wins: back {3} and others {5, 3, 6} give
  // 3, 5, 6.
  back.insert(back.end(), others.begin(), others.end());
  std::vector<int> once;
  for (const int scene : back)
    if (std::find(once.begin(), once.end(), scene) == once.end()) once.push_back(scene);
  return once;
}
