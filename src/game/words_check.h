// The words check: a room is told in words wholly. Every scene and close-up state has its
// words, every item its name, and every object a tap reaches a name, from its handler or
// written; every word written names something of the room. An empty list means it holds.
#pragma once

#include <string>
#include <vector>

#include "rooms/room.h"

std::vector<std::string> checkWords(const Room& room);
