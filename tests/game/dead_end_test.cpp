// No dead ends: every state a player can reach in a built room must still lead to its exit.
// The search plays every tap on what each state shows, bare or with each item held selected
// first (close-ups open by their items' own taps), and enters each lock with its solution as
// one move; since the core keeps no copy of its state, it reaches each state by replaying its
// moves from the room's fresh start. A dead end fails with the moves that lead into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzles/next_control.h"
#include "puzzles/solution_text.h"
#include "rooms/rooms.h"
#include "shell/names.h"
#include "shell/stage_tree.h"
#include "support/every_room.h"
#include "support/test_game.h"

namespace {

// A tap that turns a lock's wheel: the search enters each lock whole instead.
bool turnsAWheel(const Handler& handler) {
  return std::visit(
      Overloaded{[](const LockBtn_fnc&) { return true; }, [](const charBtn_fnc1&) { return true; },
                 [](const charBtn_fnc2&) { return true; }, [](const romBtn_fnc&) { return true; },
                 [](const SymBtn_fnc&) { return true; }, [](const LockBtn_fnc04&) { return true; },
                 [](const ordBtn_fnc1&) { return true; }, [](const arrBtn_fnc1&) { return true; },
                 [](const colBtn_fnc1&) { return true; }, [](const angBtn_fnc2&) { return true; },
                 [](const indBtn_fnc1&) { return true; }, [](const sizBtn_fnc&) { return true; },
                 [](const lvlBtn_fnc&) { return true; }, [](const drkBtn_fnc2&) { return true; },
                 [](const DialPairTurn&) { return true; }, [](const auto&) { return false; }},
      handler.call);
}

// One move: `tap NAME`, `use ITEM NAME` (the item button tapped first) or `solve NAME` for a
// lock's enter button, its wheels set first.
using Move = std::string;
using Path = std::vector<Move>;

// The search on one game, put back to the room's fresh start before each replay as choosing
// the level does (every room flag cleared, the bar emptied). A selection is part of a move, and
// whatever a move leaves selected is put down after it, as tapping it again would: it keeps
// the states to what the room holds, not what the finger holds.
class Search {
 public:
  explicit Search(const Room& room)
      : game_({&room}),
        label_(room.scenes.front().label),
        prefix_("s" + std::string(room.code) + "_") {
    for (const ItemDef& item : room.items)
      if (!item.closeUp) plainItems_.push_back(names::itemButton(room.code, item.name));
  }

  // The paths to the reachable states from which the exit cannot be reached; `bounded` is set
  // when the search stopped at its bound before seeing every state.
  std::vector<Path> deadEnds(std::size_t bound, bool& bounded) {
    std::map<std::string, Path> paths;
    std::map<std::string, std::set<std::string>> from;  // state -> the states it leads to
    std::set<std::string> exits;                        // states one move from the exit
    std::deque<std::string> todo;
    replay({});
    paths[key()] = {};
    todo.push_back(key());
    bounded = false;
    while (!todo.empty()) {
      const std::string state = todo.front();
      todo.pop_front();
      const Path path = paths[state];
      replay(path);
      for (const Move& move : moves()) {
        replay(path);
        apply(move);
        if (!inRoom()) {
          exits.insert(state);
          continue;
        }
        const std::string next = key();
        from[state].insert(next);
        if (paths.count(next)) continue;
        if (paths.size() >= bound) {
          bounded = true;
          continue;
        }
        Path longer = path;
        longer.push_back(move);
        paths[next] = longer;
        todo.push_back(next);
      }
    }
    // The states that lead to the exit, found backwards from those beside it.
    std::set<std::string> leadOut = exits;
    for (bool grew = true; grew;) {
      grew = false;
      for (const auto& [state, nexts] : from) {
        if (leadOut.count(state)) continue;
        for (const std::string& next : nexts) {
          if (leadOut.count(next)) {
            leadOut.insert(state);
            grew = true;
            break;
          }
        }
      }
    }
    states_ = paths.size();
    std::vector<Path> stuck;
    for (const auto& [state, path] : paths)
      if (!leadOut.count(state)) stuck.push_back(path);
    return stuck;
  }

  std::size_t states() const { return states_; }

 private:
  void replay(const Path& path) {
    GameStage& stage = game_.stage();
    stage.hideObj();
    stage.focreset();
    stage.varReset();
    game_.run("goto 5\ngoto " + std::string(label_));
    for (const Move& move : path)
      apply(move);
  }
  bool inRoom() { return game_.ask("scene").ends_with(" " + std::string(label_)); }

  // Where the player stands and everything the room keeps: the flags set and the items held.
  // Room 12's dove changes what its view shows without a flag: it stands in the view until the
  // view is shown again, and a tap on it uncovers the key, so the dove and the key it uncovers
  // are part of the state while the dove shows.
  std::string key() {
    GameStage& stage = game_.stage();
    std::string key = std::to_string(stage.scene()) + "/" +
                      std::to_string(stage.closeUpShown() ? stage.closeUpState() : 0);
    for (const std::string& flag : stage.state().roomFlags())
      if (stage.state().flag(flag)) key += " " + flag;
    for (const DisplayObject* button : stage.itemButtons())
      if (button->visible && button->name.starts_with(prefix_)) key += " " + button->name;
    stage::forEachShown(stage.root(), [&](const DisplayObject& object) {
      const auto* dove = object.onTap ? std::get_if<f12_dove>(&object.onTap->call) : nullptr;
      if (!dove) return;
      const std::string uncovers =
          names::pickUpHotspot(names::roomCode(object.name), dove->uncovers);
      key += " " + object.name + (stage::findShown(stage.root(), uncovers) ? " " + uncovers : "");
    });
    return key;
  }

  bool held(const std::string& button) {
    const DisplayObject* item = game_.stage().itemButton(button);
    return item && item->visible;
  }

  std::vector<Move> moves() {
    std::vector<std::string> targets;
    std::vector<Move> out;
    stage::forEachShown(game_.stage().root(), [&](const DisplayObject& object) {
      if (!object.takesTaps() || !object.onTap) return;
      if (!object.name.starts_with(prefix_) && object.name != "close1_btn") return;
      if (turnsAWheel(*object.onTap)) return;
      if (std::find(targets.begin(), targets.end(), object.name) != targets.end()) return;
      targets.push_back(object.name);
      if (solutionText(*object.onTap)) out.push_back("solve " + object.name);
    });
    for (const std::string& target : targets) {
      const bool plain =
          std::find(plainItems_.begin(), plainItems_.end(), target) != plainItems_.end();
      if (!plain) out.push_back("tap " + target);
      for (const std::string& item : plainItems_)
        if (item != target && held(item)) out.push_back("use " + item + " " + target);
    }
    return out;
  }

  void apply(const Move& move) {
    std::istringstream words(move);
    std::string verb, name;
    words >> verb >> name;
    if (verb == "use") {
      game_.run("tap " + name);
      words >> name;
      game_.run("tap " + name);
    } else if (verb == "solve") {
      // The wheels one tap at a time, as the finest hint points, then the button.
      for (int taps = 0; taps < 200; ++taps) {
        DisplayObject* enter = stage::findShown(game_.stage().root(), name);
        if (!enter || !enter->onTap) break;
        const std::string next =
            nextControl(game_.stage(), Tapped{name, stage::scopeOf(*enter)}, *enter->onTap);
        game_.run("tap " + next);
        if (next == name) break;
      }
    } else {
      game_.run("tap " + name);
    }
    game_.stage().focreset();
  }

  TestGame game_;
  std::size_t states_ = 0;
  std::string_view label_;
  std::string prefix_;
  std::vector<std::string> plainItems_;
};

std::string taps(const Path& path) {
  std::string line;
  for (const Move& move : path)
    line += (line.empty() ? "" : ", ") + move;
  return line.empty() ? "(the entry)" : line;
}

// Room 13 reaches about 35,000 states and room 14 about 28,000: locks a guess may open early,
// and items with close-ups that open over any view.
constexpr std::size_t kBound = 50000;

class NoDeadEnds : public EveryRoom {};

TEST_P(NoDeadEnds, EveryReachableStateStillLeadsToTheExit) {
  const Room& room = *GetParam();
  bool bounded = false;
  Search search(room);
  const std::vector<Path> stuck = search.deadEnds(kBound, bounded);
  EXPECT_FALSE(bounded) << "more than " << kBound << " states";
  std::cout << "room " << room.code << ": " << search.states() << " states searched\n";
  for (const Path& path : stuck)
    ADD_FAILURE() << "no way out after " << taps(path);
}

ROOMLOCK_FOR_EVERY_ROOM(NoDeadEnds);

// clang-format off
// One hammer, for the glass case or for the door: spent on the case, it leaves no way out.
const RoomTable kDeadEnd{
    .code = "01",
    .items = {{.name = "hammer", .slot = 1}},
    .flags = {"hammer_pos_01", "hammer_test_01"},
    .scenes = {{.number = 20, .label = "A",
                .objects = {{.name = "s01_gethammer", .at = {100, 300, 100, 100}, .tap = getItem_fnc4{}},
                            {.name = "s01_gocase", .at = {300, 300, 100, 100}, .tap = GoToNo_fnc{.scene = 21}},
                            {.name = "s01_godoor", .at = {500, 300, 100, 100}, .tap = GoToNo_fnc{.scene = 23}}},
                .entry = {RoomEntry{}}},
               {.number = 21, .objects = {backButton("s01_back1", goBack_fnc{}),
                                          {.name = "s01_usehammer", .at = {500, 300, 100, 100}, .tap = useItem_fnc{.sound = "Crash"}}}},
               {.number = 22, .objects = {backButton("s01_back1", goBack_fnc{})}},
               {.number = 23, .objects = {backButton("s01_back1", goBack_fnc{}),
                                          {.name = "s01_usehammer", .at = {500, 300, 100, 100}, .tap = useItem_fnc{.sound = "Opendoor"}}}},
               {.number = 24, .objects = {{.name = "s01_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}}}},
};
// clang-format on

TEST(DeadEndSearch, FindsTheTapsThatLeadIntoADeadEnd) {
  static const Room room = buildRoom(kDeadEnd);
  bool bounded = false;
  const std::vector<Path> stuck = Search(room).deadEnds(kBound, bounded);
  EXPECT_FALSE(bounded);
  ASSERT_FALSE(stuck.empty());
  for (const Path& path : stuck) {
    const std::string line = taps(path);
    EXPECT_NE(line.find("tap s01_gocase, use s01_hammer s01_usehammer"), std::string::npos) << line;
  }
}

}  // namespace
