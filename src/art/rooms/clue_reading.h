// What a clue's picture shows: the room's own clue record, the one the data check holds against
// the lock's solution, so a picture cannot give away anything but what the lock wants.
#pragma once

#include <string_view>
#include <vector>

#include "art/canvas.h"

#include "rooms/room.h"

namespace art {

// What `room`'s clue for `lock` reads, in the lock's own terms (see Clue::reads). Empty when the
// room records no clue for that lock: the picture then shows no clue, and the data check names
// the lock that has none.
std::string_view clueReading(const Room& room, std::string_view lock);

// The colours a colour lock's clue reads ("#3300CC,#FFCC00,..."), in order: the pictures of the
// lock's clue are painted in them.
std::vector<Color> clueColours(const Room& room, std::string_view lock);

}  // namespace art
