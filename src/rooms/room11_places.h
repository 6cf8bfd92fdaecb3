// Room 11's places: where each thing a player taps lies, named once for the room's table and
// its pictures, so a tap lands on what is drawn there.
//
// The main view looks down the kitchen: on the far wall the little table with the checked cloth
// and the funnel at the left, the exit door in the middle and the painted trunk with its colour
// lock at the right; at the front the round-shouldered fridge at the left, the crate on the
// floor in the middle and the kitchen table with the opener at the right. The far wall is laid
// out once, as the main view sees it; the door's view shows the same wall scaled and moved.
#pragma once

#include "rooms/wall_view.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places11 {

constexpr WallView kMainView{0, 0, 1};
constexpr WallView kAtDoor{-180.5, -87, 1.3};

// The far wall as the main view shows it; its floor line is kFloor.
constexpr double kFloor = 590;
constexpr Rect kTable1{268, 470, 150, 120};
constexpr Rect kFunnel{313, 404, 60, 66};  // standing on the checked cloth
constexpr Rect kDoor{500, 228, 170, 362};
constexpr Rect kTrunk{730, 488, 150, 102};
constexpr Rect kTrunkLock{770, 530, 70, 26};  // the lock's three windows, on the trunk's front

// The ways to the far wall's parts, with room round each for a finger.
constexpr Rect kGoTable1{258, 396, 170, 196};
constexpr Rect kGoTrunk{720, 470, 170, 124};

// The front of the main view: the fridge standing at the left, the crate on the floor, the
// kitchen table at the right with the opener lying on it.
constexpr Rect kFridgeFar{36, 226, 190, 466};
constexpr Rect kCrateFar{430, 600, 200, 112};
constexpr Rect kTable2Far{918, 520, 222, 180};
constexpr Rect kOpenerFar{964, 478, 134, 46};  // lying on the table top
constexpr Rect kGoTable2{908, 470, 242, 240};

// The kitchen table near, the opener on it.
constexpr Rect kTable2Near{230, 430, 700, 270};
constexpr Rect kOpenerNear{470, 340, 240, 100};

// The little table near: its cloth, the funnel standing on it.
constexpr Rect kTable1Near{330, 440, 500, 260};
constexpr Rect kFunnelNear{500, 228, 160, 212};

// The crate near; open, the tank stands inside it, showing above its rim.
constexpr Rect kCrate{300, 330, 560, 340};
constexpr Rect kCrateLid = kCrate;  // a tap on the crate, open or shut, answers
constexpr Rect kTankInCrate{468, 200, 210, 210};

// The trunk near, its lock on its front; open, its lid stands up behind and the can lies inside.
constexpr Rect kTrunkNear{250, 300, 660, 380};
constexpr Rect kTrunkLockNear{500, 520, 160, 88};
constexpr Rect kTrunkLidOpen{250, 120, 660, 200};
constexpr Rect kCanInTrunk{505, 281, 150, 124};  // standing in the dark, behind the front

// The trunk's lock near: three windows whose colour steps at a tap, the button below.
constexpr Rect colourCell(int k) {
  return {300 + (k - 1) * 200.0, 250, 160, 160};
}
constexpr Rect kLockEnter{480, 500, 200, 88};
constexpr Rect kLockPlate{240, 200, 680, 420};

// The fridge near: its door, and open, the bottles on its middle shelf.
constexpr Rect kFridge{390, 110, 380, 600};
constexpr Rect kFridgeDoorOpen{150, 110, 250, 600};
constexpr Rect kBottlesInFridge{470, 330, 220, 150};

// The exit door as its view sees it.
constexpr Rect kDoorNear = kAtDoor(kDoor);

// The close-ups: the can and the tank large on the card.
constexpr Rect kCanCard{420, 170, 320, 400};
constexpr Rect kKeyInCan{480, 200, 200, 100};
constexpr Rect kTankCard{380, 150, 400, 440};

}  // namespace places11
