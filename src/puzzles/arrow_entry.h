// The arrows a player enters on an arrow lock or on the arrow console: the entry x_<LL>, and
// the display arrtxt_<LL> beside the keys, which shows every arrow as the key tapped points.
// A key's direction is its look, not its number: a lock with two keys numbers them 1 and 2 and
// draws them up and down.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "shell/tapped.h"

class GameStage;

struct ArrowWay {
  std::string_view look;    // the key drawn pointing this way
  std::string_view symbol;  // what a display shows for it
  std::string_view word;    // what a player who cannot see is told
};

// In quarter turns clockwise from up: the console numbers its arrows in this order.
inline constexpr std::array<ArrowWay, 4> kArrowWays{{{"arrow-up", "↑", "up"},
                                                     {"arrow-right", "→", "right"},
                                                     {"arrow-down", "↓", "down"},
                                                     {"arrow-left", "←", "left"}}};

// The way a key drawn as `look` points; null for a look that points no way.
const ArrowWay* arrowWay(std::string_view look);

// The ways a display's text shows, in order; it stops at anything that is not an arrow.
std::vector<const ArrowWay*> arrowsShown(std::string_view text);

// Appends arrow `k` to the entry, and the way of the tapped key to the display when the key's
// scope shows one.
void enterArrow(GameStage& stage, const Tapped& key, int k);

// The entry starts over: no arrows, an empty display.
void clearArrows(GameStage& stage, const Tapped& tapped);
