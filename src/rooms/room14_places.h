// Room 14's places: where each thing a player taps lies, named once for the room's table and
// its pictures. The main view shows the kitchen's far wall whole; each of its pieces has a view
// of its own, drawn nearer, with its own layout below.
#pragma once

#include "rooms/drawer_front.h"
#include "rooms/zoom.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places14 {

// The main view, left to right along the far wall: the mug tree on its stand, the cooker, the
// chest of drawers with the dish on it, the two-door closet and the exit door; the table stands
// in front of the chest.
constexpr double kFloor = 600;
constexpr Rect kTree{30, 250, 170, 350};
constexpr Rect kMugOnTree{110, 300, 70, 60};
constexpr Rect kCooker{210, 340, 180, 260};
constexpr Rect kPanOnCooker{265, 346, 112, 42};  // on the burner, as the near view has it
constexpr Rect kEggsInPan{270, 358, 60, 20};
constexpr Rect kChest{400, 320, 200, 280};
constexpr Rect kDishOnChest{440, 274, 120, 46};
constexpr Rect kChestTapFar{400, 270, 200, 330};  // the dish on top leads to the chest's view too
constexpr Rect kCloset{610, 160, 220, 440};
constexpr Rect kClosetLockFar{746, 345, 40, 22};  // its digit lock, on the right-hand door
constexpr Rect kDoor{860, 170, 200, 430};
constexpr Rect kKitchenTable{300, 610, 440, 110};
// A finger aims at the crate and the plate as much as at the table under them, so the table's
// tap reaches up over both; it stops below the bottom drawer's pull.
constexpr Rect kTableTapFar{300, 578, 440, 142};
constexpr Rect kCrateOnTable{580, 556, 100, 70};
constexpr Rect kPlateOnTable{380, 596, 120, 24};

// The chest near: the dish on its top, three drawers below, the plates on the wall above.
// An open drawer is pulled out over the one below it, so that one cannot be tapped.
constexpr Rect kChestNear{330, 290, 500, 400};
constexpr Rect kDish{580, 200, 200, 90};
constexpr Rect kDishLid{430, 220, 150, 70};  // lifted off beside the dish, clear of the tiles
constexpr Rect kHintInDish{620, 190, 120, 88};
constexpr Rect drawerSpot(int k) {
  return {350, 300 + (k - 1) * 100.0, 460, 90};
}
constexpr Rect drawerPulled(int k) {  // its front pulled towards us: lower and larger
  return drawerFront(drawerSpot(k), true);
}
constexpr Rect inDrawer(int k) {  // an item standing in the pulled drawer, above its front
  const Rect d = drawerSpot(k);
  return {d.x + 30, d.y + d.h * 0.3 - 88, 170, 96};
}
// The wall above the chest: three plates in a row, the clue to the drawer's lock.
constexpr Rect plateSpot(int k) {
  return {40 + (k - 1) * 140.0, 110, 130, 130};
}
// The main view sees that wall small, above the cooker and the chest.
constexpr Zoom kChestWallFar{0.3, 290, 170};
// The way back to the closet, at the view's right edge.
constexpr Rect kToClosetEdge{900, 120, 220, 560};

// The closet near: two doors, the digit lock on the right-hand one.
constexpr Rect closetDoor(int k) {
  return {300 + (k - 1) * 270.0, 120, 260, 540};
}
constexpr Rect kClosetLock{740, 360, 70, 60};
constexpr Rect closetDoorSwung(int k) {  // the open leaf, swung out to its side
  return k == 1 ? Rect{150, 120, 140, 540} : Rect{840, 120, 140, 540};
}
constexpr Rect kPanInCloset{330, 400, 200, 100};
constexpr Rect kKnifeInCloset{600, 412, 200, 88};
constexpr Rect kToDrawersEdge{0, 300, 140, 420};  // the chest's side, at the left edge

// The tree near: the mug hangs on one of its pegs.
constexpr Rect kTreeNear{360, 120, 440, 600};
constexpr Rect kMugNear{520, 240, 200, 170};

// The cooker near: its burner, the pan on it, the knob that lights it.
constexpr Rect kHob{300, 300, 560, 160};
constexpr Rect kPanNear{455, 295, 400, 150};  // its body over the burner's ring
constexpr Rect kKnob{780, 520, 110, 110};     // beside the oven's window, not over it

// The table near: a plate, and the mouse's crate with its hole.
constexpr Rect kPlateNear{260, 420, 320, 130};
constexpr Rect kCrateNear{660, 300, 320, 240};
constexpr Rect kKey2InCrate{740, 400, 160, 88};

// The exit door near, the closet's edge at its left and, in front of that, the table's right-hand
// end: the main view has the table standing left of the door, before the closet.
constexpr Rect kDoorNear{430, 110, 300, 590};
constexpr Rect kClosetEdge{0, 120, 170, 560};
constexpr Rect kTableCorner{170, 580, 240, 140};

// The drawer's lock: three discs growing in their wells, each from kSizeStart across in
// kSizeSteps taps to kSizeEnd, each with its button below.
constexpr int kSizeStart = 30, kSizeEnd = 130;
constexpr unsigned kSizeSteps = 2;
constexpr Rect sizeWell(int k) {
  return {300 + (k - 1) * 210.0, 190, kSizeEnd, kSizeEnd};
}
constexpr Rect sizeShape(int k) {
  const Rect w = sizeWell(k);
  return {w.x, w.y, kSizeStart, kSizeStart};
}
constexpr Rect sizeButton(int k) {
  const Rect w = sizeWell(k);
  return {w.x + 15, 380, 100, 100};
}
constexpr Rect kSizeEnter{480, 560, 200, 88};

// The closet's lock: three digit wheels.
constexpr Rect wheel(int k) {
  return {310 + (k - 1) * 190.0, 180, 160, 300};
}
constexpr Rect kWheelsEnter{480, 560, 200, 88};

// The close-ups.
constexpr Rect kMugCard{380, 150, 400, 440};
constexpr Rect kKeyInMug{480, 220, 200, 200};
constexpr Rect kBoardCard{280, 200, 600, 340};
constexpr Rect kCheeseOnBoard{460, 260, 240, 180};

}  // namespace places14
