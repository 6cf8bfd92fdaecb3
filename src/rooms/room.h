// Room: one room's data as the room tables give it: its items, its flags, every scene of its
// range and every close-up state, with the hotspots bound to shared handlers. A room module
// holds no code, only this value.
#pragma once

#include <string_view>
#include <vector>

#include "shell/content.h"
#include "shell/scene_def.h"

struct Room {
  std::string_view code;  // "01" to "20"
  std::vector<ItemDef> items;
  // The picked-up, used and solved flags; each item's selection flag is implied by the item.
  std::vector<std::string_view> flags;
  std::vector<StateDef> scenes;    // the first is the entry scene, carrying the room's letter
  std::vector<StateDef> closeUps;  // states of the close-up overlay
};

// The layout every room shares: the back button sits in the same place on every view.
namespace layout {
constexpr Rect kBack{180, 10, 150, 60};
}  // namespace layout

// A back button of a room view.
inline ObjectDef backButton(std::string_view name, Handler handler) {
  return {.name = name, .at = layout::kBack, .look = "back", .tap = std::move(handler)};
}
