// The game's own controls and chrome: the room's top strip with its back button and level
// badge, push buttons, the inventory column and its slots, the close-up card and its close
// button.
#pragma once

#include <span>
#include <string_view>

#include "art/looks.h"

namespace art {

std::span<const Look> controlLooks();

// The dark wooden frame of every room view: the strip along the top that carries the room's
// controls, and the column on the right that holds the inventory.
void roomFrame(Canvas& c);
// The part of the stage a room view shows between the frame's strip and column.
constexpr Rect kViewArea{0, 80, 1160, 640};

// The lit card a close-up view shows its item on, filling the close-up's rectangle.
void closeUpCard(Canvas& c, const Rect& area);
// Adds the card's face inside its border to the path: a close-up that shows its item larger
// than the card clips to it.
void closeUpFacePath(Canvas& c, const Rect& area);
// Where a close-up view puts the examined item, as a part of the close-up's rectangle: the
// card's lit middle, where the state's hotspots expect it.
constexpr Rect closeUpSubject(const Rect& closeUp) {
  return {closeUp.x + closeUp.w * 0.345, closeUp.y + closeUp.h * 0.125, closeUp.w * 0.38,
          closeUp.h * 0.625};
}

// A warm labelled button: the face of every push button.
void labelledButton(Canvas& c, const Rect& r, std::string_view label, const Color* tint);

}  // namespace art
