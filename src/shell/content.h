// Content: everything a GameStage shows, gathered from the menus and the rooms at start-up, and
// the dispatcher that runs their handlers. The stage itself knows no room.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/network.h"
#include "shell/bound.h"
#include "shell/geometry.h"
#include "shell/scene_def.h"
#include "shell/state_store.h"
#include "shell/tapped.h"

class GameStage;
struct Settings;  // progress/settings.h

constexpr int kSceneCount = 388;
constexpr int kCloseUpStates = 127;
constexpr int kSlotCount = 6;

// Where the persistent objects sit, for every screen that shows them or pictures of them: the
// inventory bar runs down the right-hand edge, clear of the close-up, so it stays reachable while
// a close-up is shown; a room's own controls share the strip along the top.
namespace layout {
// A finger needs 88 stage pixels each way (48 CSS pixels on a landscape phone): the controls
// along the top take the strip's whole height, their faces drawn inside its margins.
constexpr Rect kTopBar{0, 0, 1280, 80};
constexpr Rect kCloseUp{0, 80, 1160, 640};
constexpr Rect kCloseButton{1066, 86, 88, 88};
constexpr Rect kBack{180, 0, 150, 80};  // every back button, in the rooms and on the menus
constexpr Rect kBar{1160, 80, 120, 640};
constexpr Rect slot(int number) {
  return {1166, 86 + (number - 1) * 106.0, 108, 100};
}
}  // namespace layout

// A later form of an item that stays the same item: the bag once its lock is solved is still
// the bag, so its button keeps its name and place and only its picture changes.
struct LaterLook {
  std::string_view flag;  // a room flag; empty: the item has one look
  std::string_view look;  // the button's look while the flag is set
};

// One inventory item button, `s<room>_<name>`.
struct ItemDef {
  std::string_view name;
  int slot = 1;          // 1 to 6
  bool closeUp = false;  // selecting it opens its close-up, labelled <name>_<room>
  LaterLook after;       // the look that replaces the item's own name while a flag holds
};

struct RoomItem {
  std::string_view room;
  ItemDef item;
  Bound<Handler> select;  // the bar button's handler: selects the item, or opens its close-up
};

struct Dispatch {
  // Runs the tap or touch-down handler of the tapped object.
  void (*run)(GameStage& stage, const Handler& handler, const Tapped& tapped) = nullptr;
  // Runs one entry rule of a scene or a clip state; `scope` is the clip that entered it.
  void (*enter)(GameStage& stage, const EntryRule& rule, DisplayObject& scope) = nullptr;
  // Scene `scene` is no longer shown: what its showing started on the network stops.
  void (*left)(GameStage& stage, int scene) = nullptr;
  // The network monitor of the screen shown is due to ask again.
  void (*probeAgain)(GameStage& stage) = nullptr;
  // A report of the network, on the core's thread between taps.
  void (*report)(GameStage& stage, const platform::NetworkReport& report) = nullptr;
};

struct Content {
  std::vector<const StateDef*> scenes = std::vector<const StateDef*>(kSceneCount);
  ClipDef closeUps{.states = std::vector<const StateDef*>(kCloseUpStates)};
  std::vector<RoomItem> items;
  std::vector<std::pair<std::string, StateStore::FlagKind>> roomFlags;
  std::vector<ObjectDef> roomHud;            // persistent, shown on room scenes, under the close-up
  std::vector<ObjectDef> dialogs;            // persistent, above everything
  std::shared_ptr<const Settings> settings;  // the addresses the game opens; never null
  Dispatch dispatch;
};
