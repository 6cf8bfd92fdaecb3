// Stand-ins for the rooms whose data module does not exist yet, so that the flow between levels
// works end to end: each is its room's entry scene alone, carrying the room's letter, running
// the room-entry routine and offering only its exit. A room that has its module gets none, so
// they go as the modules arrive.
#pragma once

#include <vector>

#include "rooms/room.h"

// A stand-in for every room of the scene sequence that `present` does not hold.
std::vector<const Room*> placeholderRooms(const std::vector<const Room*>& present);
