// The rooms of the game, listed by hand, in the order of their scene ranges.
#pragma once

#include <vector>

#include "rooms/room.h"

const Room& room01();
const Room& room02();
const Room& room03();
const Room& room04();

// Every room that has its data module.
const std::vector<const Room*>& allRooms();
