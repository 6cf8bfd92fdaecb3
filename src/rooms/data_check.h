// The data check: walks every binding and entry rule of every room and reports each name that
// does not agree with the naming scheme letter for letter, each scene that cannot be reached from
// its room's entry scene and each sound the bank does not hold. An empty list means the data
// holds together.
#pragma once

#include <string>
#include <vector>

#include "rooms/room.h"

std::vector<std::string> checkRoom(const Room& room);
// The enter buttons of the room's locks that no clue of the room gives away. A room the player
// can solve from its pictures has none.
std::vector<std::string> locksWithoutClue(const Room& room);
