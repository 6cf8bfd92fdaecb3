// Where room 01 has the things its tour points at. Room 01's scene table and the tutorial's
// pictures of it read the same places, so a pointer of the tour always lies over the real
// thing. (The tour lives here, with the menus; the room's data builds on it.)
#pragma once

#include "shell/geometry.h"

namespace places01 {

constexpr Rect kGoLeft{10, 140, 270, 560};    // the left-hand side, from the middle
constexpr Rect kGoRight{880, 140, 270, 560};  // the right-hand side
constexpr Rect kGoDoor{450, 150, 260, 440};   // the exit door, from the middle
constexpr Rect kDoorFar{466, 222, 228, 368};  // the exit door's frame, from the middle
constexpr Rect kDoor{406, 110, 348, 560};  // the exit door, seen close: as from the middle, nearer
constexpr Rect kBoxOnFloor{105, 505, 150, 115};  // the box in the far left corner, from the middle
constexpr Rect kHammer{500, 470, 220, 130};      // the hammer on the table
constexpr Rect kBox{880, 400, 240, 200};         // the box in its corner, seen close
constexpr Rect kBoxInCloseUp{400, 160, 440, 400};  // the crate on the close-up's card
constexpr Rect kKeyInBox{470, 330, 220, 140};      // the key in the broken crate

}  // namespace places01
