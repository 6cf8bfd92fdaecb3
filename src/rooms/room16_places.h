// Room 16's places: where each thing a player taps lies, named once for the room's table and
// its pictures, so a tap lands on what is drawn there.
//
// The main view looks into a tea room: on the far wall the exit door in the middle and the tall
// tea rack at the right, its drawer at its foot; at the front the low chest with the box on it
// at the left and the tea table with the pot at the right. The far wall is laid out once, as the
// main view sees it; the door's and the rack's views show the same wall scaled and moved.
#pragma once

#include "rooms/wall_view.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places16 {

constexpr WallView kMainView{0, 0, 1};
constexpr WallView kAtDoor{-180.5, -87, 1.3};

// The far wall as the main view shows it; its floor line is kFloor.
constexpr double kFloor = 590;
constexpr Rect kDoor{450, 228, 170, 362};
constexpr Rect kRack{700, 250, 190, 340};
constexpr Rect kRackDrawer{716, 512, 158, 60};  // at the rack's foot, its lock on its front
constexpr Rect kRackLock{740, 528, 110, 26};
constexpr Rect kGoRack{690, 240, 210, 362};

// The front of the main view: the low chest with the box on it at the left, the tea table with
// the pot on it at the right.
constexpr Rect kChestFar{30, 470, 270, 200};
constexpr Rect kBoxFar{80, 400, 170, 72};      // standing on the chest
constexpr Rect kBoxLockFar{90, 430, 150, 34};  // as large as the front allows, to read
constexpr Rect kGoChest{20, 380, 290, 300};
constexpr Rect kTableFar{900, 520, 230, 180};
constexpr Rect kPotFar{960, 436, 110, 86};  // standing on the table top
constexpr Rect kGoTable{890, 420, 250, 290};

// The tea table near, the pot on it.
constexpr Rect kTableNear{230, 450, 700, 250};
constexpr Rect kPotNear{460, 250, 240, 200};

// The chest near, the box on it; open, its lid stands up behind and key2 lies inside.
constexpr Rect kChestNear{200, 480, 760, 220};
constexpr Rect kBox{360, 260, 440, 220};
constexpr Rect kBoxLock{440, 380, 280, 64};  // five little wheels on the box's front
constexpr Rect kBoxLidOpen{360, 100, 440, 170};
constexpr Rect kKeyInBox{500, 268, 160, 64};

// The rack near: its shelves with the tea caddies, the drawer at its foot with the lock.
constexpr double kTopShelf = 250;  // where the caddies over the lock stand
constexpr Rect kRackNear{330, 90, 500, 610};
// The wall round the rack near: as high as the rack is drawn, its left edge and its foot where
// the rack's are, so the door stands beside it at the same gap as in the main view. The rack
// itself is drawn wider than this scale, to show its caddies and its lock large.
constexpr double kRackScale = kRackNear.h / kRack.h;
constexpr WallView kAtRack{.x = kRackNear.x - kRack.x * kRackScale,
                           .y = kRackNear.y - kRack.y * kRackScale,
                           .s = kRackScale};
constexpr Rect kDrawer{370, 540, 420, 130};
constexpr Rect kDrawerLock{470, 580, 220, 56};
constexpr Rect kDrawerOpen{350, 560, 460, 150};   // the front pulled out, lower and larger
constexpr Rect kCupInDrawer{520, 462, 120, 100};  // standing inside, above the front

// The drawer's lock near: three windows whose colour steps at a tap, the button below.
constexpr Rect colourCell(int k) {
  return {300 + (k - 1) * 200.0, 250, 160, 160};
}
constexpr Rect kColourEnter{490, 500, 180, 100};
constexpr Rect kColourPlate{240, 200, 680, 420};

// The box's lock near: five letter wheels, the button below.
constexpr Rect letterWheel(int k) {
  return {170 + (k - 1) * 165.0, 250, 140, 200};
}
constexpr Rect kLetterEnter{490, 500, 180, 100};
constexpr Rect kLetterPlate{130, 210, 880, 410};

// The exit door as its view sees it.
constexpr Rect kDoorNear = kAtDoor(kDoor);

// The close-ups: the cup large on the card.
constexpr Rect kCupCard{380, 150, 400, 440};

}  // namespace places16
