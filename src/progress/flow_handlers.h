// The arguments of the level flow's handlers and the room-entry routine.
#pragma once

struct endLevel_fnc {};  // the open exit of a room
struct RoomEntry {};     // the last entry rule of every room's entry scene
