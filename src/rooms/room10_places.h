// Room 10's places: where each thing a player taps lies, named once for the room's table and
// its pictures. Each of the room's three parts (the low chest, the closet with the towel rack
// beside it, the exit door) is laid out once, as its own near view sees it; the main view sees
// the three from across the room through a zoom, so what stands on them stands in the same
// place in every view.
#pragma once

#include "rooms/zoom.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places10 {

// The rack's view: the wall closet on the left, its door swinging out to the left, and the
// towel rail over a shelf on the right, with the soap and the brush lying on the shelf.
constexpr Rect kCloset{190, 130, 300, 430};
constexpr Rect kClosetLamps{248, 300, 184, 64};  // the three lamps of its lock, on the door
constexpr Rect kClosetDoorSwung{30, 130, 175, 430};
constexpr Rect kLighterInCloset{268, 296, 116, 112};  // standing on the middle shelf
constexpr Rect kRail{560, 150, 440, 22};
constexpr Rect kTowel{620, 166, 230, 262};  // hanging over the rail, clear of the shelf
constexpr Rect kShelf{540, 520, 500, 26};
constexpr Rect kSoap{590, 430, 170, 90};  // its bottom on the shelf's top
constexpr Rect kBrush{800, 432, 200, 88};

// The chest's view: a low chest with two drawers side by side; an open drawer shows its inside
// above its front, and what it holds stands up out of it.
constexpr Rect kChest{200, 330, 760, 370};
constexpr Rect kDrawer1{250, 420, 310, 150};
constexpr Rect kDrawer2{600, 420, 310, 150};
// A drawer pulled out: a tap on its front or on its inside closes it.
constexpr Rect pulledOut(const Rect& drawer) {
  return {drawer.x - 12, drawer.y + 45, drawer.w + 24, drawer.h + 10};
}
constexpr Rect kMobileInDrawer{320, 336, 170, 120};
constexpr Rect kBearInDrawer{660, 250, 190, 200};
// Behind the bear, its cap and one edge peeping out past the bear's arm: a tap there finds the
// bear first, which hides it.
constexpr Rect kPerfumeInDrawer{752, 290, 96, 155};

// The door's view: the exit door, its four-digit lock on the leaf below the handle.
constexpr Rect kDoor{430, 170, 300, 530};
constexpr Rect kDoorLock{600, 450, 96, 56};

// The main view looks across the room at all three: the chest at the left, the closet and
// the rack in the middle, the door at the right.
constexpr Zoom kChestFar{0.36, -22, 348};
constexpr Zoom kRackFar{0.42, 378, 196};
constexpr Zoom kDoorFar{0.6, 630, 180};
constexpr Rect kGoDrawers{40, 440, 310, 180};
constexpr Rect kGoRack{380, 230, 460, 300};
constexpr Rect kGoDoor{866, 232, 224, 380};

// The closet's lock up close: three lamps in a row on a plate, each lit one step more a tap.
constexpr Rect kLampPlate{250, 190, 660, 330};
constexpr Rect lamp(int k) {
  return {310 + (k - 1) * 200.0, 250, 140, 140};
}
constexpr Rect kLampsEnter{480, 560, 200, 88};

// The door's lock up close: four digit wheels in a row.
constexpr Rect kWheelPlate{220, 190, 720, 320};
constexpr Rect wheel(int k) {
  return {270 + (k - 1) * 160.0, 230, 140, 240};
}
constexpr Rect kWheelsEnter{480, 560, 200, 88};

// The close-ups: each item drawn large on the card, its hotspot over it.
constexpr Rect kCard{330, 140, 500, 480};
constexpr Rect kBearTummy{490, 370, 180, 180};  // its zip, where the mobile goes
constexpr Rect kKeyInSoap{460, 370, 210, 110};

}  // namespace places10
