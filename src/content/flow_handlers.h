// The arguments of the level flow's handlers and the room-entry routine. The level of a level
// button is read from the button's name.
#pragma once

struct endLevel_fnc {};  // the open exit of a room
struct GoLevel_fnc {};   // selectlvl_btn<N>: level N afresh
struct resume_fnc {};    // back to the tutorial or the room last entered
struct RoomEntry {};     // the last entry rule of every room's entry scene
