// Room 17's places: where each thing a player taps lies, named once for the room's table and
// its pictures, so a tap lands on what is drawn there.
//
// The main view looks into a band rehearsal bedroom: on the far wall the low rack with two
// drawers at the left, the com beside it, the exit door in the middle and the tall wardrobe at
// the right; the bed lies across the front at the right. The far wall is laid out once, as the
// main view sees it; the door's view shows the same wall scaled and moved, low enough that the
// exit sign over the door stays clear of the top bar.
#pragma once

#include "rooms/drawer_front.h"
#include "rooms/wall_view.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places17 {

constexpr WallView kMainView{0, 0, 1};
constexpr WallView kAtDoor{-468, -230, 1.6};

// The far wall as the main view shows it; its floor line is kFloor.
constexpr double kFloor = 590;
constexpr Rect kRackFar{70, 330, 190, 260};
constexpr Rect kGoRack{60, 320, 210, 280};
constexpr Rect kComFar{300, 460, 210, 130};
constexpr Rect kGoCom{290, 440, 230, 170};
constexpr Rect kDoor{580, 228, 170, 362};
constexpr Rect kDoorLock{704, 426, 26, 36};  // the lock the gun blows open, over the keyhole
constexpr Rect kWardrobeFar{820, 180, 280, 410};
constexpr Rect kBedFar{700, 612, 450, 108};

// The rack near: drawer 1 above, a bare shelf, drawer 2 with its colour lock below.
constexpr Rect kRackNear{340, 120, 480, 580};
constexpr Rect kDrawer1{380, 260, 400, 120};
constexpr Rect kDrawer2{380, 520, 400, 120};
constexpr Rect kColourLockOn{460, 552, 240, 56};  // on drawer 2's front
constexpr Rect kClockInDrawer{505, 180, 150, 110};
constexpr Rect kCupInDrawer{520, 430, 120, 110};

// The com near: drawer 3 with its size lock above, drawer 4 below.
constexpr Rect kComNear{300, 260, 560, 440};
constexpr Rect kDrawer3{340, 300, 480, 120};
constexpr Rect kDrawer4{340, 540, 480, 120};
constexpr Rect kSizeLockOn{470, 330, 220, 60};  // on drawer 3's front
constexpr Rect kDrawer3Inside{360, 190, 440, 140};
constexpr Rect kHintInDrawer{500, 210, 160, 110};
constexpr Rect kCokeInDrawer{530, 440, 100, 130};

// The wardrobe near: two doors, the guitar standing on the floor behind the left one, the gun
// lying on the shelf behind the right one. An open door stands out beside the body.
constexpr Rect kWardrobeNear{300, 100, 560, 600};
constexpr Rect kWdDoor1{310, 110, 270, 560};
constexpr Rect kWdDoor2{580, 110, 270, 560};
constexpr Rect kWdLeaf1{200, 110, 110, 560};
constexpr Rect kWdLeaf2{850, 110, 110, 560};
constexpr double kWdShelfY = 334;  // the shelf's top, 0.4 down the doors
constexpr Rect kGuitarInWd{345, 345, 200, 322};
constexpr Rect kGunInWd{630, kWdShelfY - 100, 170, 100};

// The bed near: the pillow at its head; lifted off the spray, it stands on end against the wall
// at the head, on the mattress (whose top is kBedNear's).
constexpr Rect kBedNear{120, 400, 920, 300};
constexpr Rect kPillow{180, 330, 300, 130};
constexpr Rect kPillowUp{170, 120, 130, kBedNear.y - 120};
constexpr Rect kSprayOnBed{320, 330, 100, 130};

// The exit door as its view sees it.
constexpr Rect kDoorNear = kAtDoor(kDoor);

// Drawer 2's lock near: four windows whose colour steps at a tap, the button below.
constexpr Rect colourCell(int k) {
  return {200 + (k - 1) * 200.0, 250, 160, 160};
}
constexpr Rect kColourEnter{490, 500, 180, 100};
constexpr Rect kColourPlate{150, 200, 860, 420};

// Drawer 3's lock near: three squares growing in their wells from kSizeStart in kSizeSteps
// taps to kSizeEnd, each with its button below.
constexpr int kSizeStart = 60, kSizeEnd = 100;
constexpr unsigned kSizeSteps = 2;
constexpr Rect sizeWell(int k) {
  return {340 + (k - 1) * 180.0, 190, kSizeEnd, kSizeEnd};
}
constexpr Rect sizeShape(int k) {
  const Rect w = sizeWell(k);
  return {w.x, w.y, kSizeStart, kSizeStart};
}
constexpr Rect sizeButton(int k) {
  const Rect w = sizeWell(k);
  return {w.x - 4, 330, 108, 88};
}
constexpr Rect kSizeEnter{480, 500, 200, 88};
constexpr Rect kSizePanel{270, 150, 620, 480};

// The close-ups: a thing large on the card. The clock is a twin-face one, its hours on the left
// face and its minutes on the right, so each hand has a face of its own to tap.
constexpr Rect kCard{330, 120, 500, 520};
constexpr Rect clockFace(int k) {
  return {290 + (k - 1) * 320.0, 190, 260, 260};
}
constexpr Rect kClockBody{240, 140, 680, 400};
constexpr Rect kClockEnter{980, 280, 150, 120};
constexpr Rect kKey1InClock{500, 560, 160, 80};  // in the tray the set clock lets down

}  // namespace places17
