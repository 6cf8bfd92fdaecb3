// Ways: where a tap leads without changing the game, as its handler would go with the flags as
// they stand. The hints walk a room's ways to the next step of its route; the front-ends draw
// the views one tap away before the player taps, so the answer to a tap is already drawn.
#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

#include "content/handler.h"

class GameStage;

// Where the player stands: a scene, and the close-up state shown over it (0: none).
struct Place {
  int scene = 0;
  int closeUp = 0;
  auto operator<=>(const Place&) const = default;
};

// Where tapping `name`, a binding of room `room`, leads from `from`, with the flags and the
// items held as they stand; `entry` is the room's entry scene, where its back buttons lead.
// Nothing for a binding that does something else: takes, uses, turns a wheel, leaves the room
// or opens the world outside.
std::optional<Place> wayOf(GameStage& stage, std::string_view name, const Handler& handler,
                           Place from, std::string_view room, int entry);

// The scenes one tap away from the screen shown, each once and never the scene shown: where its
// back button leads first (the view the player came from, likely the next), then its other
// ways in the order of its objects. A close-up shown over the scene takes its taps, so its
// ways are the ones that count.
std::vector<int> scenesOneTapAway(GameStage& stage);
