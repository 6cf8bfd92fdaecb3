// Where room 05 has its things. The room's scene table and its pictures read the same places,
// so a tap lands on what is drawn there.
//
// The main view looks down the room: the light box on its table against the far wall at the
// left, the exit door in the middle with the little pine in its box beside it, the low rack at
// the front left and the satchel on the floor at the front right. The rack, the lamp's corner
// and the door wall are each laid out once, as their views up close see them; the main view
// sees each through a zoom, so every view draws the same thing and a hotspot there is the
// zoomed place of its thing.
#pragma once

#include "rooms/zoom.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places05 {

// A rectangle by its edges.
constexpr Rect between(double left, double top, double right, double bottom) {
  return {left, top, right - left, bottom - top};
}

// The satchel up close, lying on the floor, and the coil of cable in its open mouth.
constexpr Rect kBag{330, 290, 500, 330};
constexpr Rect kWireInBag{470, 300, 220, 140};

// The rack up close: a low cabinet, the book lying on its top, two drawers side by side; the
// second carries the small lock of three letters under its pull.
constexpr Rect kCabinet{320, 330, 520, 290};
constexpr Rect kBookShut{430, 262, 300, 68};
constexpr Rect kBookSpot{410, 226, 340, 112};  // the book, shut or open: a tap on it
constexpr Rect kPaperInBook{560, 180, 150, 120};
constexpr Rect kDrawer1{350, 400, 215, 150};
constexpr Rect kDrawer2{595, 400, 215, 150};
constexpr Rect kDrawerLock{652, 500, 100, 40};
// A drawer pulled out shows its inside above its front: a tap on either closes it.
constexpr Rect pulledOut(const Rect& drawer) {
  return {drawer.x - 10, drawer.y, drawer.w + 20, drawer.h + 60};
}
constexpr Rect kInkInDrawer{400, 318, 115, 130};  // the bottle standing in the first drawer
constexpr Rect kKeyInDrawer{615, 390, 175, 90};   // the key lying in the second

// The lock up close: the drawer's lock plate, its three wheels across it.
constexpr Rect kLockFace{290, 190, 580, 250};
constexpr Rect letterWheel(int k) {
  return {kLockFace.x + 45 + (k - 1) * 175.0, kLockFace.y + 40, 140, 170};
}
constexpr Rect kLockEnter{480, 480, 200, 88};

// The lamp's corner up close: a light box on the table, its frosted glass face sloping towards
// the viewer so a sheet laid on it lies open to view, a push switch on its base, and the wall
// socket to its right. The cable, once fitted, runs from the base to the socket. The scroll
// hangs above, most of it out of sight over the view's top.
constexpr double kTableTop = 500;
constexpr Rect kLampTable{290, kTableTop, 640, 262};
constexpr Rect kLamp{400, 170, 340, 330};
constexpr Rect kLampTop{420, 180, 300, 215};  // the glass face, where a sheet lies
constexpr Rect kLampSwitch{410, 408, 110, 92};
constexpr Rect kSocket{880, 380, 70, 80};
constexpr Rect kLampInlet{700, 440, 26, 30};  // where the cable plugs into the lamp's base
// A cable is fitted at either of its ends: the lamp's inlet, the socket and the wall between.
constexpr Rect kSocketSpot = between(kLampInlet.x - 10, 330, 985, 520);
constexpr Rect kScroll{444, -262, 233, 413};
// The second paper, lifting off the inked one, and the clean patch it leaves, where it was stuck
// and the ink never reached.
constexpr Rect kSlip{556, 200, 130, 100};
constexpr Rect kSlipBed{kSlip.x - 24, kSlip.y + 18, kSlip.w, kSlip.h};
constexpr Rect kCable =
    between(kLamp.x + kLamp.w - 40, kSocket.y, kSocket.x + kSocket.w, kTableTop);

// The door wall up close: the exit door, the little pine in its box to its right. The box's
// front is its hatch, which swings open on its left hinge.
constexpr double kDoorFloor = 660;
constexpr Rect kDoor{380, 150, 250, 510};
constexpr Rect kTreeBox{722, 480, 196, 180};
constexpr Rect kTreeHatch{630, 480, 92, 180};
constexpr Rect kTreeCrown{690, 170, 260, 320};
constexpr Rect kBrushInBox{726, 516, 140, 130};  // leaning in a corner, its tip on the floor

// The main view: each corner through its zoom, the table's and the door's feet on the far
// wall's floor line, the rack at the front.
constexpr double kFloor = 590;
constexpr Zoom kLampFar = zoomOnto(kLamp, 318, 482 - kLamp.h * 140 / kLamp.w, 140);
constexpr Zoom kDoorFar = zoomOnto(kDoor, 560, kFloor - kDoor.h * 160 / kDoor.w, 160);
constexpr Zoom kRackFar = zoomOnto(kCabinet, 20, 650 - kCabinet.h * 240 / kCabinet.w, 240);
constexpr Rect kBagFar{915, 590, 190, 115};
// The ways on: the lamp with its table and the socket, the door with the pine, the rack.
constexpr Rect kLampWay =
    between(kLampTable.x, 150, kSocket.x + kSocket.w, kLampTable.y + kLampTable.h);
constexpr Rect kGoLamp = kLampFar(kLampWay);
constexpr Rect kGoDoor =
    kDoorFar(between(kDoor.x - 20, kDoor.y - 20, kTreeCrown.x + kTreeCrown.w, kDoorFloor));
constexpr Rect kGoRack =
    kRackFar(between(kCabinet.x, kBookSpot.y, kCabinet.x + kCabinet.w, kCabinet.y + kCabinet.h));

// The door's view sees the lamp's corner at its left edge, as the main view has them side by
// side on the far wall, and takes a tap there as the way to it.
constexpr Zoom kLampAtDoor = seenFrom(kLampFar, kDoorFar);
constexpr Rect kGoLampAtDoor = kLampAtDoor(kLampWay).cutTo(layout::kCloseUp);
// And the lamp's view sees the door's hinge side at its right edge, past the socket.
constexpr Zoom kDoorAtLamp = seenFrom(kDoorFar, kLampFar);
constexpr Rect kGoDoorAtLamp = kDoorAtLamp(kDoor).cutTo(layout::kCloseUp);
static_assert(kSocketSpot.x + kSocketSpot.w <= kGoDoorAtLamp.x,
              "the socket's spot ends short of the door");

// The close-ups: the ink bottle, the sheet and the second paper on the card.
constexpr Rect kBottle{400, 120, 360, 480};
constexpr Rect kSheet{360, 140, 440, 470};
constexpr Rect kSlipNear{330, 190, 500, 360};

}  // namespace places05
