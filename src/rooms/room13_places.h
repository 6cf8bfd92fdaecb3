// Room 13's places: where each thing a player taps lies, named once for the room's table and
// its pictures, so a tap lands on what is drawn there.
//
// The main view is an attic bedroom under a sloping ceiling: the brass bed at the left front,
// the commode against the far wall at the left, the exit door in the middle, the tall closet at
// the right, and in the middle of the floor one loose floorboard with its nail heads showing.
#pragma once

#include "shell/content.h"
#include "shell/geometry.h"

namespace places13 {

// The main view.
constexpr double kFloor = 590;
constexpr Rect kCommodeFar{330, 430, 160, 160};
constexpr Rect kGoCommode{330, 400, 160, 190};  // the commode and the pliers on its top
constexpr Rect kDoorFar{520, 228, 170, 362};
constexpr Rect kGoDoor{520, 228, 240, 366};  // the door and the floor by it, where the hammer lies
constexpr Rect kClosetFar{760, 250, 190, 340};
constexpr Rect kGoCloset{760, 240, 290, 400};  // the closet and the stool beside it
constexpr Rect kBedFar{10, 500, 300, 200};
constexpr Rect kBoardFar{470, 620, 300, 60};  // the loose floorboard, or the box once it is up
constexpr Rect kGoFloor{450, 600, 340, 110};
constexpr Rect kHammerFar{694, 556, 64, 36};  // by the door, on the floor
// The things lying about, each where its own view shows it: on the quilt, on the commode's
// top, on the stool beside the closet.
constexpr Rect kPotFar{110, 532, 70, 46};
constexpr Rect kBulbFar{200, 520, 40, 58};
constexpr Rect kPliersFar{376, 404, 70, 28};
constexpr Rect kStoolFar{960, 560, 80, 70};
constexpr Rect kMatchesFar{968, 530, 60, 32};

// The bed near: its quilt, the pot and the bulb lying on it.
constexpr Rect kBedNear{100, 330, 960, 370};
constexpr Rect kPotOnBed{330, 350, 180, 140};  // resting on the quilt
constexpr Rect kBulbOnBed{700, 340, 110, 150};

// The commode near: its top with the pliers, its top drawer; open, the dish lies inside.
constexpr Rect kCommode{330, 290, 500, 400};
constexpr Rect kPliersOnTop{470, 196, 220, 94};
constexpr Rect kTopDrawer{350, 310, 460, 110};
constexpr Rect kDrawerOpen{330, 290, 500, 180};   // the drawer pulled out, its inside seen
constexpr Rect kDishInDrawer{500, 262, 160, 88};  // inside, behind the front

// The drawer's arrow lock: across the plate's top the screen of the arrows entered, wide enough
// for the eight its lock takes and one more; below it four keys in a cross, the enter key at its
// heart.
constexpr Rect kArrowScreen{320, 120, 520, 68};
constexpr Rect arrowKey(int k) {
  constexpr double kX[] = {520, 660, 520, 380}, kY[] = {210, 350, 490, 350};  // up right down left
  return {kX[k - 1], kY[k - 1], 120, 120};
}
constexpr Rect kArrowEnter{530, 360, 100, 100};
constexpr Rect kArrowPlate{300, 100, 560, 530};

// The closet near, the matches on the stool beside it; open, the iron stands inside.
constexpr Rect kCloset{340, 130, 420, 560};
constexpr Rect kStool{820, 560, 200, 140};
constexpr Rect kMatchesOnStool{860, 470, 120, 90};
constexpr Rect kIronInCloset{460, 392, 220, 100};  // on the middle shelf

// The closet's size lock: three shapes growing in their wells from kSizeStart in kSizeSteps
// taps to kSizeEnd, each with its button below. A shape grows from its well's top left corner,
// as the lock keeps it.
constexpr int kSizeStart = 30, kSizeEnd = 130;
constexpr unsigned kSizeSteps = 2;
constexpr Rect sizeWell(int k) {
  return {320 + (k - 1) * 200.0, 190, kSizeEnd, kSizeEnd};
}
constexpr Rect sizeShape(int k) {
  const Rect w = sizeWell(k);
  return {w.x, w.y, kSizeStart, kSizeStart};
}
constexpr Rect sizeButton(int k) {
  const Rect w = sizeWell(k);
  return {w.x + 15, 360, 100, 100};
}
constexpr Rect kSizeEnter{480, 540, 200, 88};
constexpr Rect kSizePanel{270, 150, 620, 500};

// The floor near: the board and its four nails; under it the box sunk in the floor, its lid,
// and open, the pyramid inside.
constexpr Rect kBoard{240, 380, 680, 140};
constexpr Rect kFloorBox{330, 320, 500, 280};
constexpr Rect kBoxLid{330, 150, 500, 170};  // standing up behind the open box
constexpr Rect kPyramidInBox{500, 360, 160, 130};

// The door near, the hammer on the floor by it; the digit lock on its leaf.
constexpr Rect kDoorNear{400, 150, 360, 510};  // standing on the floor line
constexpr Rect kHammerNear{820, 592, 200, 90};
constexpr Rect digitWheel(int k) {
  return {330 + (k - 1) * 130.0, 250, 110, 200};
}
constexpr Rect digitWindow(int k) {  // where the wheel's digit shows, in its drum
  const Rect w = digitWheel(k);
  return {w.x + 15, w.y + 50, w.w - 30, w.h - 100};
}
constexpr Rect kDigitEnter{480, 520, 200, 88};
constexpr Rect kDigitPlate{290, 200, 580, 300};

// The close-ups: each item large on the card.
constexpr Rect kDishCard{380, 220, 400, 300};
constexpr Rect kBulbCard{420, 150, 320, 440};
constexpr Rect kItemCard{380, 170, 400, 400};
constexpr Rect kPyramidCard{240, 130, 680, 520};

}  // namespace places13
