// Where room 08 has its things, read by the room's table and by its pictures, so a tap lands on
// what is drawn there.
//
// The far wall (the exit door and the clock case) is placed once, as the main view sees it; the
// views nearer to it see it through a zoom. The bed with its nightstand and the rack are each
// placed once, as their own views see them, and the main view shows them through a zoom too:
// every view of a thing draws the same thing, only nearer or farther.
#pragma once

#include "rooms/way_in.h"
#include "rooms/zoom.h"
#include "shell/geometry.h"

namespace places08 {

// A closet's door swung open to the left: the closet prop draws it reaching out from the door's
// hinge side by three fifths of its width (see art/props.h, closet).
constexpr Rect swungDoor(const Rect& closet) {
  const double w = closet.w * 0.86, h = closet.h * 0.9;
  return {closet.x + closet.w * 0.07 - w * 0.6, closet.y + closet.h * 0.05, w * 0.6, h};
}

// --- the far wall, as the main view sees it; its floor line is at y 590 ---

constexpr Rect kDoor{430, 230, 170, 360};
constexpr Rect kSocket{485, 380, 60, 60};   // the diamond-shaped socket in the door
constexpr Rect kClock{690, 140, 160, 450};  // the tall clock case, its face on top
constexpr Rect kClockFace{700, 150, 140, 140};
constexpr Rect kClockCloset{700, 310, 140, 270};  // the cupboard in its lower part
constexpr Rect kWallPicture{290, 250, 100, 80};
constexpr Rect kClosetDials{712, 360, 116, 44};  // the dial lock on the cupboard's door

// --- the bed, as its own view sees it; the floor line is at y 640 ---

constexpr Rect kBed{100, 290, 720, 350};
constexpr Rect kPillow{150, 350, 260, 100};
constexpr Rect kPillowMoved{440, 340, 260, 100};
constexpr Rect kBook{225, 335, 120, 105};  // where the pillow lay, on the sheet
constexpr Rect kNightstand{860, 450, 220, 190};
// Standing on the nightstand. Once its drawer is open, a tap anywhere on the lamp shuts it: a
// player reaches for the drawer itself, not only the shade.
constexpr Rect kLamp{885, 180, 170, 270};
constexpr Rect kLampShade{885, 180, 170, 170};
constexpr Rect kLampBase{910, 370, 120, 80};  // a little drawer: the key lies in it
constexpr Rect kKey1{895, 360, 150, 90};
constexpr Rect kBedGroup{100, 180, 980, 460};  // the bed and the nightstand together

// --- the rack, as its own view sees it; the floor line is at y 665 ---

constexpr Rect kRack{320, 110, 520, 555};
constexpr Rect kTab{420, 187, 260, 155};         // standing on the rack's top shelf
constexpr Rect kRackCloset{360, 345, 440, 320};  // the cupboard under the shelves
constexpr Rect kLetterPlate{540, 470, 140, 56};  // its letter lock, on the door
constexpr Rect kCage{470, 450, 240, 200};        // standing on the cupboard's floor
constexpr Rect kRackDoor = swungDoor(kRackCloset);

// --- the main view's zooms onto the bed and the rack, and the far wall's zooms ---

constexpr Zoom kMainView{};  // the far wall is laid out as the main view sees it
constexpr Zoom kBedInMain{0.4, -28, 444};
constexpr Zoom kRackInMain{0.5, 735, 358};
constexpr Zoom kClockView = zoomOnto(kClock, 470, 95, 216);
// Low enough that the exit sign over the door stays below the top strip.
constexpr Zoom kDoorView = zoomOnto(kDoor, 460, 140, 250);

// --- the clock case up close ---

constexpr Rect kClosetNear = kClockView(kClockCloset);
constexpr Rect kClosetNearDoor = swungDoor(kClosetNear);
constexpr Rect kKey2{505, 500, 150, 80};

// --- the locks' own screens ---

constexpr Rect letterWheel(int k) {
  return {260 + (k - 1) * 165.0, 250, 140, 200};
}
constexpr Rect kLetterEnter{490, 500, 180, 100};
constexpr Rect dial(int k) {
  return {320 + (k - 1) * 300.0, 230, 220, 220};
}
constexpr Rect kDialEnter{490, 500, 180, 100};

// --- the close-ups ---

constexpr Rect kBookCover{400, 150, 360, 460};
constexpr Rect kBookOpen{170, 160, 820, 460};
constexpr Rect kCageBody{380, 150, 400, 460};
constexpr Rect kCageDoor{330, 250, 160, 320};  // swung open to the left, on its hinge
constexpr Rect kInnerBox{490, 370, 180, 170};  // standing in the open cage
constexpr Rect kBoxBody{380, 250, 400, 340};
constexpr Rect kBoxLid{437, 240, 286, 90};  // thrown back, behind the box's mouth
constexpr Rect kDiamond{520, 310, 120, 120};

}  // namespace places08
