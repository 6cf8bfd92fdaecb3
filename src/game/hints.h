// Hints: where a stuck player is told to go next. The room's route (its hint steps) names the
// first step not done; its tap is reached through the room's own bindings, the next hop on the
// shortest way there when it lies in another view or close-up. A lock's step points at its clue
// until the clue has been shown, then at the wheel to turn. Reading a hint changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/room.h"

class GameStage;

struct Hint {
  std::string tap;         // the object to tap next
  std::string item;        // the item button to select before that tap; empty: none
  std::string_view nudge;  // the current step's nudge
};

// The hint for the room on the stage among `rooms`; none off their scenes, or once the route is
// walked to its end.
std::optional<Hint> currentHint(GameStage& stage, const std::vector<const Room*>& rooms);
