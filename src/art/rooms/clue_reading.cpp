/*
 * Finds a room's clue by its lock and turns the colours written in it into values to paint with.
 */
#include "art/rooms/clue_reading.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace art {

std::string_view clueReading(const Room& room, std::string_view lock) {
  const auto clue = std::find_if(room.clues.begin(), room.clues.end(),
                                 [&](const Clue& c) { return c.lock == lock; });
  return clue == room.clues.end() ? std::string_view{} : clue->reads;
}

std::vector<Color> clueColours(const Room& room, std::string_view lock) {
  std::vector<Color> colours;
  // strtoul needs text that ends in a null, which a string_view does not promise. It stops at the
  // comma after each colour.
  const std::string text(clueReading(room, lock));
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1))
    colours.push_back(
        rgb(static_cast<std::uint32_t>(std::strtoul(text.c_str() + at + 1, nullptr, 16))));
  return colours;
}

}  // namespace art
