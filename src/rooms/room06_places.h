// Room 06's places: where each thing a player taps lies, named once for the room's table and
// its pictures. The far wall (the closet with its smoking stand, the gramophone's table, the
// exit door) is laid out once, as the main view sees it; the views nearer to it show the same
// wall scaled and moved, so what stands on it stands in the same place in every view.
#pragma once

#include "rooms/wall_view.h"
#include "rooms/way_in.h"
#include "shell/geometry.h"

namespace places06 {

constexpr WallView kMainView{0, 0, 1};
constexpr WallView kAtCloset{-129, -313, 1.7};
constexpr WallView kAtTable{-626, -608, 2.2};
constexpr WallView kAtDoor{-412, -106, 1.35};

// The far wall as the main view shows it; its floor line is kFloor.
constexpr double kFloor = 590;
constexpr Rect kCloset{270, 262, 128, 328};
constexpr Rect kSizePlate{296, 360, 76, 34};  // the closet's lock, on its door
// The smoking stand beside the closet: the lighter stands on its top board, the cigar lies in
// the ashtray on its lower one, far enough apart for a finger to pick either.
constexpr Rect kStand{408, 462, 58, 128};
constexpr Rect kLighter{421, 430, 28, 32};
constexpr Rect kCigar{408, 516, 58, 20};
constexpr Rect kGramoTable{478, 468, 140, 122};
constexpr Rect kGramo{490, 326, 116, 142};  // standing on the table, its horn up
constexpr Rect kDoor{650, 228, 170, 362};

// The front of the main view: the tea table in the middle of the room with the powder on it,
// and the armchair in the right-hand corner with the handle on its seat.
constexpr Rect kTeaTable{420, 612, 220, 98};
constexpr Rect kPowderOnTea{504, 570, 52, 44};
constexpr Rect kArmchair{900, 440, 250, 270};
constexpr Rect kHandleOnChair{962, 562, 120, 42};  // on the seat, as armchair.h has it

// The ways to the far wall's three parts, as the main view has them. The views nearer to the
// wall keep a way on each part they show beside the one they look at, cut to the view, so the
// closet, the gramophone or the door seen at a view's edge answers a tap as it does from afar.
constexpr Rect kGoClosetMain{262, 250, 210, 350};  // the closet and its stand
constexpr Rect kGoTableMain{476, 310, 146, 254};   // the gramophone and its table's top
constexpr Rect kGoDoorMain{640, 218, 190, 380};

// The table's view: the tea table is behind the player, in the middle of the room.
constexpr Rect kGoMid{520, 600, 120, 110};

// The nearer views of the front.
constexpr Rect kChairNear{300, 230, 560, 460};
constexpr Rect kHandleNear{470, 420, 240, 86};
constexpr Rect kTeaTableNear{250, 450, 660, 250};
constexpr Rect kPowderNear{500, 300, 160, 150};

// At the closet: the lighter and the cigar, each with room round it for a finger; the open
// closet's swung door and the bag on its middle shelf.
constexpr Rect kLighterHit{553, 400, 92, 92};
constexpr Rect kCigarHit{562, 524, 104, 96};
constexpr Rect kClosetNear = kAtCloset(kCloset);
constexpr Rect kClosetDoorOpen{kClosetNear.x - 120, kClosetNear.y, 134, kClosetNear.h};
constexpr Rect kBagInCloset{370, 372, 140, 120};

// The closet's lock: three rings growing in their wells, each from kSizeStart across in
// kSizeSteps taps to kSizeEnd, with its button below. A ring grows from its well's top left
// corner, as the lock keeps it; the pictures centre it in the well.
constexpr int kSizeStart = 30, kSizeEnd = 150;
constexpr unsigned kSizeSteps = 2;
constexpr Rect sizeWell(int k) {
  return {290 + (k - 1) * 210.0, 200, kSizeEnd, kSizeEnd};
}
constexpr Rect sizeShape(int k) {
  const Rect w = sizeWell(k);
  return {w.x, w.y, kSizeStart, kSizeStart};
}
constexpr Rect sizeButton(int k) {
  const Rect w = sizeWell(k);
  return {w.x + 25, 400, 100, 100};
}
constexpr Rect kSizeEnter{480, 560, 200, 88};
constexpr Rect kLockPanel{250, 160, 660, 370};

// The close-ups. The gramophone is drawn in a 140 x 150 design, 3 stage pixels a unit, over
// kGramoArea: its crank socket is at the box's right side, the drawer in the box's front.
constexpr Rect kGramoArea{370, 150, 420, 450};
constexpr Rect kGramoCard{400, 160, 390, 420};
constexpr Rect kCrankSocket{640, 420, 150, 160};
constexpr Rect kKeyInDrawer{450, 488, 200, 90};
constexpr Rect kBagCard{400, 170, 360, 380};
constexpr Rect kKey2InBag{520, 292, 160, 88};  // in the open bag's mouth
constexpr Rect kBagBody{420, 410, 400, 120};
constexpr Rect kCigarArea{340, 350, 480, 192};  // the cigar's 100 x 40 design
constexpr Rect kCigarCard{330, 410, 500, 130};

}  // namespace places06
