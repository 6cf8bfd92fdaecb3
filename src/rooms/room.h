// Room: one room's data as the room tables give it: its items, its flags, every scene of its
// range and every close-up state, with the hotspots bound to shared handlers. A room module
// holds no code, only a RoomTable: constant data, which the browser build keeps as bytes
// instead of code that builds containers (a room's download is most of what twenty rooms cost).
// buildRoom turns it into the stage's definitions once, at start-up.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "content/handler.h"
#include "content/rows.h"
#include "content/words.h"
#include "shell/content.h"
#include "shell/fixed_list.h"
#include "shell/scene_def.h"

// A clue drawn in the room: where the player finds it and what it reads, in the lock's own terms
// (the wheel symbols in order, the slider marks, the digits). Its picture lives in the room's
// art; this record lets the data check hold it against the lock's solution.
struct Clue {
  std::string_view lock;   // the lock's enter button, s<LL>_enter<n>
  int scene = 0;           // the scene that shows it, or
  int closeUp = 0;         // the close-up state that shows it
  std::string_view reads;  // the solution it gives away, written as solutionText writes it
};

// One step of the room's route from its entry to its exit, for the hints. A step is done once
// one of its marks holds: a room flag set, or an item button in the bar. An item held only for a
// while (the box until it is broken) lists the marks of what it becomes as well, so a step
// never comes undone.
struct HintStep {
  FixedList<std::string_view, 4> flags;  // room flags that mark it done
  // items whose button in the bar marks it done: a chain of items, each becoming the next,
  // lists every later link (room 19's bow is followed by five)
  FixedList<std::string_view, 6> held;
  std::string_view nudge;  // what the player is told first: a push, never the answer
  std::string_view tap;    // the object to tap: a hotspot, an item button or a lock's enter button
  std::string_view item;   // the item to select before the tap; empty: none
};

struct Room {
  std::string_view code;  // "01" to "20"
  std::vector<ItemDef> items;
  // The picked-up, used and solved flags; each item's selection flag is implied by the item.
  std::vector<std::string_view> flags;
  std::vector<StateDef> scenes;    // the first is the entry scene, carrying the room's letter
  std::vector<StateDef> closeUps;  // states of the close-up overlay
  std::vector<Clue> clues;         // one at least for every lock of the room
  std::vector<HintStep> route;     // entry to exit, in the order a player takes the steps
  Words words;                     // the room for a player who cannot see it
};

// A room as its module writes it. Its lists are written in place, so a table is a constant only
// where it is defined as one, at namespace scope: a table built in a function would outlive
// them.
struct RoomTable {
  std::string_view code;
  std::initializer_list<ItemDef> items;
  std::initializer_list<std::string_view> flags;
  std::initializer_list<StateRow> scenes;
  std::initializer_list<StateRow> closeUps;
  std::initializer_list<Clue> clues;
  std::initializer_list<HintStep> route;
  Words words;
};

Room buildRoom(const RoomTable& table);

// A back button of a room view: in the same place on every view (layout::kBack).
constexpr ObjectRow backButton(std::string_view name, Handler handler) {
  return {.name = name, .at = layout::kBack, .look = "back", .text = "Back", .tap = handler};
}
