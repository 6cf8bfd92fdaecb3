#include "game/game_content.h"

#include <algorithm>

#include "content/handler.h"
#include "game/dispatch.h"
#include "game/hint_marks.h"
#include "game/start_up.h"
#include "progress/menu_screens.h"
#include "progress/promoted_games.h"
#include "progress/settings.h"
#include "progress/walkthrough_dialog.h"
#include "rooms/rooms.h"
#include "shell/names.h"

namespace {

// The first match wins: a flag holding both _pos_ and _test_ counts as picked up, and one holding
// neither as solved.
StateStore::FlagKind kindOf(std::string_view flag) {
  if (flag.find("_pos_") != std::string_view::npos) return StateStore::FlagKind::kPickedUp;
  if (flag.find("_test_") != std::string_view::npos) return StateStore::FlagKind::kUsed;
  return StateStore::FlagKind::kSolved;
}

// A number outside the sequence is left out rather than written past its end; the data check
// names it.
void place(std::vector<const StateDef*>& states, const StateDef& state) {
  if (state.number >= 1 && state.number <= static_cast<int>(states.size())) {
    // Numbers start at 1, so scene 1 lands at index 0, and the check above keeps 0 from becoming
    // index -1.
    states[state.number - 1] = &state;
  }
}

void addRoom(Content& content, const Room& room) {
  for (const StateDef& scene : room.scenes)
    place(content.scenes, scene);
  for (const StateDef& state : room.closeUps)
    place(content.closeUps.states, state);
  for (const ItemDef& item : room.items) {
    Bound<Handler> select = item.closeUp ? Bound<Handler>(hitItem_fnc2{.slot = item.slot})
                                         : Bound<Handler>(hitItem_fnc1{.slot = item.slot});
    content.items.push_back({room.code, item, std::move(select)});
    // kindOf cannot yield kSelected, so the selection flags are registered here from the items,
    // not from the room's flag list.
    content.roomFlags.emplace_back(names::selected(item.name, room.code),
                                   StateStore::FlagKind::kSelected);
  }
  for (std::string_view flag : room.flags)
    content.roomFlags.emplace_back(flag, kindOf(flag));
}

// The menus, the controls every room shares and the dispatcher, with no room yet.
Content withoutRooms() {
  Content content;
  content.scenes[0] = &loadingScene();
  for (const StateDef& scene : menuScenes())
    place(content.scenes, scene);
  content.closeUps.fixed = {
      {.name = "close1_btn", .at = layout::kCloseButton, .look = "close", .tap = close1{}}};
  content.roomHud = roomHud();
  // The hint's marks lie over the view and the bar, and under the walkthrough dialog.
  content.dialogs = hintMarks();
  const std::vector<ObjectDef>& dialog = walkthroughDialog();
  content.dialogs.insert(content.dialogs.end(), dialog.begin(), dialog.end());
  content.settings = std::make_shared<const Settings>();
  content.dispatch = {.run = runHandler,
                      .enter = runEntryRule,
                      .left = leavePromoScreen,
                      .probeAgain = probeAgain,
                      .report = promoReport};
  return content;
}

}  // namespace

Content gameContent() {
  Content content = withoutRooms();
  for (const Room* room : allRooms())
    addRoom(content, *room);
  return content;
}

Content contentWith(const std::vector<const Room*>& rooms) {
  Content content = withoutRooms();
  for (const Room* room : rooms)
    addRoom(content, *room);
  // The game's other rooms come as far as their entry views, where the levels lead: a fixture
  // room plays among real neighbours, and a search that replays one room thousands of times
  // does not carry the whole game's items and flags through every tap.
  for (const Room* room : allRooms()) {
    const bool replaced = std::any_of(rooms.begin(), rooms.end(),
                                      [&](const Room* given) { return given->code == room->code; });
    if (!replaced) place(content.scenes, room->scenes.front());
  }
  return content;
}
