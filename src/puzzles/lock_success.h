// The lock success routine that ends every passed check, in its one order of effects: the
// solved flag, the sound, every item deselected, the item buttons out of (and into) the bar,
// then what the lock kept is shown.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include "shell/fixed_list.h"

#include "shell/tapped.h"

class GameStage;

// What a solved lock shows: a scene of the sequence, or the close-up overlay moved by `by`.
struct ShowScene {
  int scene = 0;
};
struct StepCloseUp {
  int by = 0;
};

struct LockSolved {
  std::string flag;  // empty: the lock keeps no flag
  std::string_view sound;
  std::string_view room;
  FixedList<std::string_view, 6> hide;  // items whose buttons leave the bar; empty names skipped
  FixedList<std::string_view, 6> show;  // items whose buttons join it
  std::variant<ShowScene, StepCloseUp> then;
};

void lockSolved(GameStage& stage, const LockSolved& solved);

// The routine as the checks of the puzzle scenes run it: the flag i<kind>_<LL> of the tapped
// enter button's room, one item to hide, and a scene.
void lockSolved(GameStage& stage, const Tapped& tapped, std::string_view kind,
                std::string_view sound, std::string_view hide, int scene);
