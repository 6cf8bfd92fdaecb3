// Room 18's places: where each thing a player taps lies, named once for the room's table and
// its pictures, so a tap lands on what is drawn there.
//
// The main view looks into a toy workshop: on the far wall the rack with its drawer at the left,
// the exit door in the middle and the dresser at the right; the safe stands on the floor at the
// front left. The far wall is laid out once, as the main view sees it; the door's view shows the
// same wall scaled and moved, the dresser at its right edge.
#pragma once

#include "rooms/drawer_front.h"
#include "rooms/wall_view.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places18 {

constexpr WallView kMainView{0, 0, 1};
constexpr WallView kAtDoor{-174, -120, 1.3};

// The far wall as the main view shows it; its floor line is kFloor.
constexpr double kFloor = 590;
constexpr Rect kRack{270, 250, 170, 340};
constexpr Rect kRackDrawer{282, 524, 146, 52};  // at the rack's foot
constexpr Rect kBottleFar{330, 296, 50, 74};    // on the rack's top shelf
constexpr Rect kGoRack{262, 240, 186, 360};
constexpr Rect kDoor{500, 228, 160, 362};
constexpr Rect kDresser{700, 400, 200, 190};
constexpr Rect kGoDresser{690, 380, 220, 220};
constexpr Rect kDialStripFar{760, 518, 80, 27};  // drawer 3's dials
constexpr Rect kArrowCardFar{446, 300, 48, 30};

// The safe on the floor at the front left.
constexpr Rect kSafeFar{60, 470, 180, 200};
constexpr Rect kGoSafe{50, 460, 200, 220};

// The rack near: two shelves, the bottle on the top one, the card of arrows pinned to its side
// and the drawer with its two arrow keys at its foot.
constexpr Rect kRackNear{330, 90, 500, 610};
constexpr double kTopShelf = 330;
constexpr Rect kBottleNear{520, 160, 110, 170};  // standing on the top shelf
constexpr Rect kArrowCard{860, 200, 240, 150};   // pinned to the wall beside the rack
constexpr Rect kRackDrawerNear{370, 540, 420, 130};
constexpr Rect kRackDrawerLock{500, 570, 160, 64};
constexpr Rect kRackDrawerOpen{350, 560, 460, 150};  // the front pulled out, lower and larger
constexpr Rect kRobotInDrawer{520, 440, 130, 124};   // standing inside, above the front

// The drawer's arrow lock: the screen of the arrows entered across the plate's top, two keys
// side by side below it, the enter key below them.
constexpr Rect kArrowScreen{340, 130, 500, 68};
constexpr Rect arrowKey(int k) {
  return {360 + (k - 1) * 260.0, 225, 200, 200};
}
constexpr Rect kArrowEnter{500, 465, 180, 100};
constexpr Rect kArrowPlate{300, 110, 580, 490};

// The safe near; open, its door swings out to the left and the cup stands on its shelf.
constexpr Rect kSafe{420, 190, 360, 440};
constexpr Rect kSafeDoorSwung{280, 180, 172, 460};
constexpr Rect kCupInSafe{540, 306, 120, 100};

// The dresser near: a lamp on its top, drawer 2 with a keyhole above drawer 3 with its dials.
// An open drawer is pulled out over the one below it, so drawer 3 cannot be tapped then.
constexpr Rect kDresserNear{340, 260, 480, 440};
constexpr Rect dresserDrawer(int k) {  // drawers 2 and 3, from the top
  return {370, 300 + (k - 2) * 170.0, 420, 150};
}
constexpr Rect dresserPulled(int k) {
  return drawerFront(dresserDrawer(k), true);
}
constexpr Rect inDresser(int k) {  // an item lying in the pulled drawer, above its front
  const Rect d = dresserDrawer(k);
  return {d.x + 130, d.y + d.h * 0.3 - 92, 160, 100};
}
constexpr Rect kDialStrip{460, 510, 240, 50};  // the four little dials on drawer 3's front

// The dial lock near: four dials in a row, the enter key below.
constexpr Rect dial(int k) {
  return {175 + (k - 1) * 220.0, 250, 180, 180};
}
constexpr Rect kDialEnter{490, 490, 180, 100};
constexpr Rect kDialPlate{130, 180, 900, 440};

// The exit door as its view sees it.
constexpr Rect kDoorNear = kAtDoor(kDoor);

// The close-ups: the item large on the card.
constexpr Rect kCard{380, 150, 400, 440};
constexpr Rect kWideCard{160, 220, 840, 360};  // for the long things: the laser, the copter

}  // namespace places18
