// Room 03's places: where each thing a player taps lies, named once for the room's table and
// its pictures. The far wall (the ladder's place, the exit door with its slider lock, the high
// shelf) is laid out once, as the main view sees it; the views nearer to it show the same wall
// scaled and moved, so what stands on it stands in the same place in every view.
#pragma once

#include "rooms/wall_view.h"
#include "shell/geometry.h"

namespace places03 {

constexpr WallView kMainView{0, 0, 1};
constexpr WallView kAtDoor{-288, -228, 1.52};
constexpr WallView kAtLadder{66, -228, 1.52};
constexpr WallView kUnderShelf{-1040, -100, 2};

// The far wall as the main view shows it; its floor line is kFarWall's bottom.
constexpr double kFloor = 590;
constexpr Rect kLadderLeaning{266, 250, 96, 340};
constexpr Rect kPicture{372, 236, 76, 60};
constexpr Rect kDoor{466, 222, 228, 368};
constexpr Rect kSliders{704, 352, 56, 76};    // the door's slider lock, on the wall beside it
constexpr Rect kDoorWay{466, 222, 300, 368};  // the door and its lock: a tap on either leads there
constexpr Rect kExitSign{702, 310, 60, 26};
constexpr Rect kShelf{740, 186, 160, 14};
constexpr Rect kLamp{784, 102, 72, 84};               // standing on the shelf
constexpr Rect kLadderUp{774, 204, 100, 386};         // set up under the shelf
constexpr Rect kShelfReach{730, 96, 180, 110};        // the lantern and the shelf, from the floor
constexpr Rect kUnderShelfReach{730, 100, 180, 260};  // and the wall under it, from below

// The front of the main view, and the ways on.
constexpr Rect kCrateCorner{30, 570, 220, 150};
constexpr Rect kCartonCorner{900, 560, 230, 150};
constexpr Rect kBehind{530, 628, 100, 92};
constexpr Rect kToDoor{1060, 340, 90, 120};

// The nearer views.
constexpr Rect kCrateNear{380, 300, 400, 330};
constexpr Rect kRock{510, 262, 150, 100};        // in the open crate
constexpr Rect kCartonNear{370, 410, 420, 250};  // the carton's front face
constexpr Rect kBall{505, 300, 150, 150};
constexpr Rect kLampNear{470, 170, 220, 300};  // standing on the shelf board below it
constexpr Rect kShelfNear{200, 470, 760, 34};
constexpr Rect kBag{460, 440, 260, 210};  // on the floor behind the player

// The door lock: three sliders whose handles ride up their tracks, from kSliderStart (every
// slider's start, at the bottom) to kSliderEnd in four taps.
constexpr int kSliderStart = 290, kSliderEnd = 165;
constexpr unsigned kSliderSteps = 4;
constexpr Rect slider(int k) {
  return {355 + 170.0 * k, kSliderStart, 110, 44};
}

// The close-ups: the open bag's mouth holds the balloon, its body closes it.
constexpr Rect kBalloonInBag{530, 190, 200, 170};
constexpr Rect kBagBody{420, 380, 420, 150};

}  // namespace places03
