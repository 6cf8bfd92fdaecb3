// Where room 09 has its things, read by the room's table and by its pictures, so a tap lands on
// what is drawn there.
//
// The long wall (the wardrobe, the hall stand, the exit door and the screen beside it) is laid
// out once, as its near views see it, and each near view looks at its own stretch of it: walking
// along the wall, the next thing shows at the view's edge. The main view sees the whole wall,
// small, as the room's far wall. The rack and the shoe bench are each laid out as their own
// views see them and shown in the main view through a zoom.
#pragma once

#include "rooms/way_in.h"
#include "rooms/zoom.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places09 {

// A drawer pulled out shows its inside above its front, the front lower and a little wider: a
// tap on either closes it.
constexpr Rect pulledOut(const Rect& drawer) {
  return {drawer.x - 12, drawer.y, drawer.w + 24, drawer.h + 40};
}

// --- the long wall, as its near views see it; its floor line is at y 690 ---

constexpr double kWallFloor = 690;
constexpr Rect kWardrobe{240, 150, 400, 540};
constexpr Rect kSymPlate{380, 392, 120, 60};       // the symbol lock where the doors meet
constexpr Rect kShirtHanging{282, 262, 170, 250};  // on the rail, in the open wardrobe
constexpr Rect kScissors{460, 456, 150, 90};       // lying on the wardrobe's shelf
constexpr Rect kOpenDoorLeft{166, 200, 98, 444};   // the left door swung open
constexpr Rect kTree{900, 170, 340, 520};          // the hall stand: hooks, mirror, a drawer
constexpr Rect kTreeDrawer{930, 480, 280, 110};
constexpr Rect kRomPlate{1000, 500, 140, 62};  // the roman-numeral lock on the drawer's front
constexpr Rect kGift{1010, 405, 120, 110};     // standing in the drawer once it is pulled out
constexpr Rect kDoor{1500, 170, 360, 520};
constexpr Rect kKeyInDoor{1760, 470, 60, 70};  // the door key left in its keyhole, once turned
constexpr Rect kScreen{1960, 290, 220, 160};
constexpr Rect kLongWall{0, 80, 2300, 610};

// The near views: each a stretch of the long wall, seen from the same distance.
constexpr Zoom kWardrobeView{1, -60, 0};
constexpr Zoom kTreeView{1, -640, 0};
constexpr Zoom kDoorView{1, -1130, 0};

// --- the rack, as its own view sees it; the floor line is at y 690 ---

constexpr Rect kRack{380, 330, 400, 360};
constexpr Rect kRackDrawer{420, 360, 320, 100};
constexpr Rect kRackKeyhole{652, 375, 60, 70};    // the drawer's keyhole, and the key left in it
constexpr Rect kClockOnRack{525, 170, 150, 160};  // standing on the rack's top
constexpr Rect kNail{500, 330, 160, 90};          // lying in the drawer, once it is pulled out
constexpr Rect kRackGroup{380, 170, 400, 520};

// --- the shoe bench, as its own view sees it ---

constexpr Rect kShoeBench{200, 430, 760, 230};
constexpr Rect shoePair(int k) {
  return {240 + (k - 1) * 250.0, 300, 200, 130};
}
constexpr Rect shoeLabel(int k) {  // the brass label under pair k, its symbol on it
  return {280 + (k - 1) * 250.0, 470, 120, 120};
}
constexpr Rect kShoeGroup{200, 300, 760, 360};

// --- the main view: the long wall as the far wall, the rack and the shoes in front ---

constexpr Zoom kWallInMain{0.287, 250, 590 - kWallFloor * 0.287};
constexpr Zoom kRackInMain{0.42, 10 - 380 * 0.42, 712 - 690 * 0.42};
constexpr Zoom kShoesInMain{0.28, 880 - 200 * 0.28, 712 - 660 * 0.28};

// --- the locks' own screens ---

constexpr Rect symWheel(int k) {
  return {250 + (k - 1) * 230.0, 160, 200, 320};
}
constexpr Rect romWheel(int k) {
  return {250 + (k - 1) * 230.0, 180, 200, 280};
}
constexpr Rect kLockEnter{960, 280, 150, 150};
constexpr Rect kScreenNear{200, 130, 760, 500};

// --- the close-ups ---

constexpr Rect kShirtCard{360, 120, 440, 560};
constexpr Rect kGiftCard{380, 180, 400, 400};
constexpr Rect kKey2InGift{500, 360, 160, 100};
// The clock: a case with two faces side by side, one hand on each, a little drawer in its foot.
constexpr Rect kClockBody{250, 150, 660, 470};
constexpr Rect clockFace(int k) {
  return {300 + (k - 1) * 300.0, 200, 260, 260};
}
constexpr Rect kClockFoot{430, 500, 300, 90};  // the drawer in the clock's foot
constexpr Rect kClockEnter{960, 300, 150, 150};
constexpr Rect kKey1InClock{505, 455, 150, 100};  // in the foot's drawer, pulled out

}  // namespace places09
