#include "game/hints.h"

#include <deque>
#include <map>

#include "game/ways.h"
#include "puzzles/next_control.h"
#include "puzzles/tile_board.h"
#include "shell/game_stage.h"
#include "shell/names.h"
#include "shell/stage_tree.h"

namespace {

class Route {
 public:
  Route(GameStage& stage, const Room& room) : stage_(stage), room_(room) {}

  std::optional<Hint> hint() {
    const HintStep* step = currentStep();
    if (!step) return std::nullopt;
    Hint hint{.tap = std::string(step->tap), .nudge = step->nudge};
    if (isItemButton(step->tap)) return withItem(hint, *step);
    const Place here = where();
    const Clue* clue = clueOf(step->tap);
    // A way that leads elsewhere first; a goal out of reach leaves the step's own tap.
    if (clue && !clueSeen(*clue)) {
      auto hop = nextHop(here, [&](Place p) { return showsClue(p, *clue); });
      if (hop && !hop->empty()) {
        hint.tap = *hop;
        return hint;
      }
    }
    auto hop = nextHop(here, [&](Place p) { return holds(p, step->tap); });
    if (hop && !hop->empty()) {
      hint.tap = *hop;
      hint.item = itemInHand(here, *hop);
      return hint;
    }
    if (hop) {
      if (auto first = uncoverer(here, step->tap)) {
        hint.tap = *first;
        return hint;
      }
    }
    if (clue) {
      hint.tap = finest(here, step->tap);
    } else if (const ObjectDef* board = clipHolding(here, step->tap)) {
      hint.tap = onBoard(here, *board, step->tap);
    }
    return withItem(hint, *step);
  }

 private:
  bool flag(std::string_view name) const { return stage_.state().flag(std::string(name)); }

  bool held(std::string_view item) {
    const DisplayObject* button = stage_.itemButton(names::itemButton(room_.code, item));
    return button && button->visible;
  }

  bool done(const HintStep& step) {
    for (std::string_view f : step.flags)
      if (flag(f)) return true;
    for (std::string_view item : step.held)
      if (held(item)) return true;
    return false;
  }

  const HintStep* currentStep() {
    for (const HintStep& step : room_.route)
      if (!done(step)) return &step;
    return nullptr;
  }

  Hint withItem(Hint hint, const HintStep& step) const {
    if (!step.item.empty()) hint.item = names::itemButton(room_.code, step.item);
    return hint;
  }

  bool isItemButton(std::string_view name) const {
    for (const ItemDef& item : room_.items)
      if (names::itemButton(room_.code, item.name) == name) return true;
    return false;
  }

  Place where() const {
    return {stage_.scene(), stage_.closeUpShown() ? stage_.closeUpState() : 0};
  }

  const Clue* clueOf(std::string_view lock) const {
    for (const Clue& clue : room_.clues)
      if (clue.lock == lock) return &clue;
    return nullptr;
  }
  bool clueSeen(const Clue& clue) const {
    return clue.scene ? stage_.sceneSeen(clue.scene) : stage_.closeUpSeen(clue.closeUp);
  }
  static bool showsClue(Place p, const Clue& clue) {
    return clue.scene ? p.closeUp == 0 && p.scene == clue.scene : p.closeUp == clue.closeUp;
  }

  const StateDef* state(Place p) const {
    const auto& states = p.closeUp ? room_.closeUps : room_.scenes;
    const int number = p.closeUp ? p.closeUp : p.scene;
    for (const StateDef& s : states)
      if (s.number == number) return &s;
    return nullptr;
  }
  bool holds(Place p, std::string_view name) const {
    const StateDef* s = state(p);
    if (!s) return false;
    for (const ObjectDef& object : s->objects)
      if (object.name == name) return true;
    return clipHolding(p, name) != nullptr;
  }
  // The clip of place p that holds `name` in one of its states (a tile board's folder), or null.
  const ObjectDef* clipHolding(Place p, std::string_view name) const {
    const StateDef* s = state(p);
    if (!s) return nullptr;
    for (const ObjectDef& object : s->objects) {
      if (!object.clip) continue;
      for (const StateDef* inner : object.clip->states)
        if (inner)
          for (const ObjectDef& child : inner->objects)
            if (child.name == name) return &object;
    }
    return nullptr;
  }

  // What the player taps first where `tap` stands hidden until something here uncovers it (room
  // 12's dove, over the door key): the shown object bound to uncover it; none for a tap shown.
  std::optional<std::string> uncoverer(Place here, std::string_view tap) {
    DisplayObject& scope = here.closeUp ? stage_.closeUp() : stage_.root();
    const StateDef* s = state(here);
    if (!s || stage::findShown(scope, tap)) return std::nullopt;
    for (const ObjectDef& object : s->objects) {
      const auto* dove = object.tap ? std::get_if<f12_dove>(&object.tap->call) : nullptr;
      if (dove && names::pickUpHotspot(room_.code, dove->uncovers) == tap &&
          stage::findShown(scope, object.name))
        return std::string(object.name);
    }
    return std::nullopt;
  }

  // At a tile board: its folder, then the tile to turn.
  std::string onBoard(Place here, const ObjectDef& board, std::string_view folder) {
    DisplayObject& scope = here.closeUp ? stage_.closeUp() : stage_.root();
    const DisplayObject* shown = stage_.object(board.name, scope);
    return shown ? nextTile(*shown, folder) : std::string(folder);
  }

  // The item button a way from `here` through `tap` needs selected: a place the player lays an
  // item on and takes it back from, or a close-up's stage worked with an item, leads on only
  // with the item in hand. Empty for any other.
  std::string itemInHand(Place here, std::string_view tap) const {
    const StateDef* s = state(here);
    if (!s) return {};
    for (const ObjectDef& object : s->objects) {
      if (object.name != tap || !object.tap) continue;
      if (std::holds_alternative<useItem_fnc3>(object.tap->call))
        return names::itemButton(room_.code, names::hotspotItem(tap));
      if (const auto* use = std::get_if<CloseUpUse>(&object.tap->call); use && !use->needs.empty())
        return names::itemButton(room_.code, use->needs);
    }
    return {};
  }

  // The taps that lead on from `from`: the bindings of what it shows, and the close-ups of the
  // items held, opened from the bar.
  std::vector<std::pair<std::string, Place>> ways(Place from) {
    std::vector<std::pair<std::string, Place>> out;
    if (const StateDef* s = state(from)) {
      for (const ObjectDef& object : s->objects)
        if (object.tap)
          if (auto to = wayOf(stage_, object.name, *object.tap, from, room_.code,
                              room_.scenes.front().number))
            out.emplace_back(object.name, *to);
    }
    if (from.closeUp) out.emplace_back("close1_btn", Place{from.scene, 0});
    for (const ItemDef& item : room_.items) {
      if (!item.closeUp || !held(item.name)) continue;
      const std::string label = names::closeUpLabel(item.name, room_.code);
      for (const StateDef& s : room_.closeUps)
        if (s.label == label)
          out.emplace_back(names::itemButton(room_.code, item.name), Place{from.scene, s.number});
    }
    return out;
  }

  // The first tap on the shortest way from `from` to a place that passes `goal`: the goal's own
  // tap when `from` passes it already (returned as empty here), nothing when no way leads there.
  template <class Goal>
  std::optional<std::string> nextHop(Place from, Goal goal) {
    if (goal(from)) return std::string();
    std::map<Place, std::string> firstTap{{from, ""}};
    std::deque<Place> queue{from};
    while (!queue.empty()) {
      const Place p = queue.front();
      queue.pop_front();
      for (auto& [tap, to] : ways(p)) {
        if (firstTap.count(to)) continue;
        firstTap[to] = p == from ? tap : firstTap[p];
        if (goal(to)) return firstTap[to];
        queue.push_back(to);
      }
    }
    return std::nullopt;
  }

  // At the lock: the wheel to turn, or the enter button; the button alone where the lock is out
  // of reach from a place the room's tables do not hold.
  std::string finest(Place here, std::string_view enter) {
    const StateDef* s = state(here);
    if (!s) return std::string(enter);
    const std::string name(enter);
    DisplayObject& scope = here.closeUp ? stage_.closeUp() : stage_.root();
    for (const ObjectDef& object : s->objects) {
      if (object.name != enter || !object.tap) continue;
      return nextControl(stage_, Tapped{name, scope}, *object.tap);
    }
    // A lock inside a puzzle clip (the handheld's arrows) is read in the clip's own scope.
    if (const ObjectDef* clip = clipHolding(here, enter))
      if (DisplayObject* shown = stage_.object(clip->name, scope))
        for (const StateDef* inner : clip->clip->states)
          if (inner)
            for (const ObjectDef& object : inner->objects)
              if (object.name == enter && object.tap)
                return nextControl(stage_, Tapped{name, *shown}, *object.tap);
    return std::string(enter);
  }

  GameStage& stage_;
  const Room& room_;
};

}  // namespace

std::optional<Hint> currentHint(GameStage& stage, const std::vector<const Room*>& rooms) {
  if (!stage.isRoomScene(stage.scene())) return std::nullopt;
  for (const Room* room : rooms) {
    const auto& scenes = room->scenes;
    if (scenes.empty() || scenes.front().label != stage.currentLabel()) continue;
    return Route(stage, *room).hint();
  }
  return std::nullopt;
}
