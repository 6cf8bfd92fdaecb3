// The rooms of the game. Every room is declared here once; a room joins the game with its line
// in allRooms (rooms.cpp).
#pragma once

#include <vector>

#include "rooms/room.h"

const Room& room01();
const Room& room02();
const Room& room03();
const Room& room04();
const Room& room05();
const Room& room06();
const Room& room07();
const Room& room08();
const Room& room09();
const Room& room10();
const Room& room11();
const Room& room12();
const Room& room13();
const Room& room14();
const Room& room15();
const Room& room16();
const Room& room17();
const Room& room18();
const Room& room19();
const Room& room20();

// Every room that has its data module, in the order of their scene ranges.
const std::vector<const Room*>& allRooms();
