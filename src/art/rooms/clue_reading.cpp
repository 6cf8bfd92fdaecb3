/*
 * Finds a room's clue by its exact lock name; if several match, the first in the list wins.
 */
#include "art/rooms/clue_reading.h"

#include <algorithm>

namespace art {

std::string_view clueReading(const Room& room, std::string_view lock) {
  const auto clue = std::find_if(room.clues.begin(), room.clues.end(),
                                 [&](const Clue& c) { return c.lock == lock; });
  return clue == room.clues.end() ? std::string_view{} : clue->reads;
}

}  // namespace art
