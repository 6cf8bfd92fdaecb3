// A small room around one puzzle, built with the data API the rooms use, on the scenes of the
// room it stands for: the entry scene holds the box the puzzle locks (sndClosed and the puzzle
// scene until it is solved, then the open box), the puzzle scene holds the widgets, the enter
// button s<LL>_enter1 and a back button, and the scene the solved puzzle shows holds the exit.
// The item the check hides is the room's one item, in slot 1.
//
// The room owns the names it builds, so it stays where it was made: hold it in a unique_ptr.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/room.h"
#include "rooms/room_ranges.h"
#include "shell/names.h"

class PuzzleRoom {
 public:
  struct Lock {
    std::string_view room;
    int scene = 0;          // the puzzle scene
    int target = 0;         // the scene a solved puzzle shows
    std::string_view kind;  // the solved flag is i<kind>_<room>
    std::string_view hide;  // the item the check hides; empty: none
  };

  explicit PuzzleRoom(const Lock& lock)
      : lock_(lock),
        entry_(roomRange(lock.room)->firstScene),
        flag_(names::solved(lock.kind, lock.room)) {}
  PuzzleRoom(const PuzzleRoom&) = delete;
  PuzzleRoom& operator=(const PuzzleRoom&) = delete;

  // s<LL>_<kind><k> and <kind>txt<k>_<LL>, kept for as long as the room.
  std::string_view widget(std::string_view kind, int k) {
    return keep(names::widget(lock_.room, kind, k));
  }
  std::string_view text(std::string_view field, int k) {
    return keep(names::widgetText(field, k, lock_.room));
  }
  std::string_view enter() { return keep(names::roomObject(lock_.room, "enter1")); }
  std::string_view box() { return keep(names::roomObject(lock_.room, "1box")); }
  std::string_view item() { return keep(names::itemButton(lock_.room, lock_.hide)); }
  // Any other name the puzzle needs, kept the same way.
  std::string_view keep(std::string name) { return names_.emplace_back(std::move(name)); }

  // The k-th of a row of widgets across the puzzle scene.
  static Rect place(int k, double y, double w = 120, double h = 80) {
    return {60 + 160.0 * (k - 1), y, w, h};
  }

  void add(ObjectDef def) { widgets_.push_back(std::move(def)); }
  void setUp(EntryRule rule) { setUp_.push_back(std::move(rule)); }
  void check(Handler handler) { check_ = std::move(handler); }

  std::string_view code() const { return lock_.room; }
  int entryScene() const { return entry_; }
  const std::string& solvedFlag() const { return flag_; }

  const Room& room() {
    if (!room_) build();
    return *room_;
  }

 private:
  void build() {
    std::vector<ObjectDef> puzzle = widgets_;
    puzzle.push_back(buildObject(
        backButton(keep(names::roomObject(lock_.room, "back2")), goBack_fnc2{.scene = entry_})));
    puzzle.push_back({.name = enter(), .at = {1000, 600, 120, 80}, .look = "enter", .tap = check_});
    // clang-format off
    room_ = Room{
        .code = lock_.room,
        .flags = {flag_},
        .scenes = {{.number = entry_, .label = roomLetter(lock_.room),
                    .objects = {{.name = box(), .at = {500, 300, 200, 200}, .tap = openDC_fnc3{.f1 = flag_, .f2 = flag_, .a = lock_.scene, .b = lock_.target, .c = lock_.target}}},
                    .entry = {RoomEntry{}}},
                   {.number = lock_.scene, .objects = puzzle, .entry = setUp_},
                   {.number = lock_.target,
                    .objects = {buildObject(backButton(keep(names::roomObject(lock_.room, "back1")), goBack_fnc{})),
                                {.name = keep(names::roomObject(lock_.room, "endlevel")), .at = {500, 300, 200, 200}, .tap = endLevel_fnc{}}}}},
    };
    // clang-format on
    if (!lock_.hide.empty()) room_->items.push_back({.name = lock_.hide, .slot = 1});
  }

  Lock lock_;
  int entry_;
  std::string flag_;
  std::deque<std::string> names_;  // a deque never moves what it holds
  std::vector<ObjectDef> widgets_;
  std::vector<Bound<EntryRule>> setUp_;
  Bound<Handler> check_;
  std::optional<Room> room_;
};
