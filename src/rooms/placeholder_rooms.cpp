/*
 * Builds one single-scene room per entry of kRoomRanges on the first call, then on each call picks
 * out those whose code the caller's list lacks. The rooms and their name strings live in function
 * statics, so the returned pointers stay valid after the call.
 */
#include "rooms/placeholder_rooms.h"

#include <algorithm>
#include <deque>
#include <string>

#include "progress/menu_looks.h"
#include "rooms/room_ranges.h"
#include "shell/names.h"

namespace {

Room placeholder(const RoomRange& range, std::deque<std::string>& names) {
  const std::string& exit = names.emplace_back(names::roomObject(range.code, "endlevel"));
  const std::string& note = names.emplace_back(names::roomObject(range.code, "txt"));
  // The single step lists no flag or held item, so no mark ever completes it.
  return {.code = range.code,
          .scenes = {{.number = range.firstScene,
                      .label = roomLetter(range.code),
                      .look = "room-plain",
                      .objects = {{.name = note,
                                   .kind = ObjectKind::kText,
                                   .at = {200, 110, 760, 80},
                                   .look = look::kParagraph,
                                   .text = "This room is still being built. Its door is open: "
                                           "tap it to go on."},
                                  {.name = exit,
                                   .at = {450, 200, 260, 440},
                                   .look = "exit",
                                   .tap = endLevel_fnc{}}},
                      .entry = {RoomEntry{}}}},
          .route = {{.nudge = "The door is open. Out you go!", .tap = exit}}};
}

}  // namespace

std::vector<const Room*> placeholderRooms(const std::vector<const Room*>& present) {
  // A deque because the route's tap is a view of a string in here: appending never moves existing
  // elements, whereas a growing vector could leave that view dangling.
  static std::deque<std::string> names;
  static const std::vector<Room> all = [] {
    std::vector<Room> rooms;
    for (const RoomRange& range : kRoomRanges)
      rooms.push_back(placeholder(range, names));
    return rooms;
  }();
  std::vector<const Room*> missing;
  for (const Room& room : all) {
    // Matches on the code alone, so the order of present is irrelevant, but its pointers must not
    // be null.
    const bool built = std::any_of(present.begin(), present.end(),
                                   [&](const Room* module) { return module->code == room.code; });
    if (!built) missing.push_back(&room);
  }
  return missing;
}
