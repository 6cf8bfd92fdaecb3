// Room 15's places: where each thing a player taps lies, named once for the room's table and
// its pictures. The main view shows the whole den; every nearer view is drawn on its own, each
// thing in it placed here so that its picture and its tap agree.
#pragma once

#include "rooms/zoom.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places15 {

// --- the main view; the floor line is at y 590 ---

// The far wall, left to right: the sunny window, the closet, the camera high in the corner with
// its cable running down, and the exit door with its letter panel beside the handle.
constexpr Rect kWindow{40, 140, 190, 230};
constexpr Rect kPrismOnSill{110, 344, 50, 30};  // where the prism stands once placed
constexpr Rect kCloset{260, 180, 150, 410};
constexpr Rect kCam{430, 100, 130, 96};
constexpr Rect kHintUnderCam{462, 210, 60, 44};  // the paper taped to the wall below it
constexpr Rect kDoor{600, 220, 170, 370};
constexpr Rect kExitSign{kDoor.x + kDoor.w * 0.25, kDoor.y - 34, kDoor.w * 0.5, 26};
// Above the handle, so the door's own knob stays in sight beneath it.
constexpr Rect kDoorPanel{726, 330, 30, 44};
// The front: the green sofa under the window with the box and the prism on its seat, the red
// one on the right with the pliers' grip lying on its seat.
constexpr Rect kSofa1{10, 480, 250, 236};
constexpr Rect kBoxOnSofa{45, 560, 100, 50};
constexpr Rect kPrismOnSofa{165, 566, 40, 44};
constexpr Rect kSofa2{820, 470, 330, 240};
constexpr Rect kHandOnSofa{910, 560, 120, 50};

// --- sofa 1 near: the box standing on the seat, the prism on the cushion beside it ---

constexpr Rect kSofaNear{100, 300, 960, 400};
constexpr Rect kBox{440, 330, 300, 170};
constexpr Rect kBoxLid{440, 190, 300, 130};  // the open box's lid, standing up behind it
constexpr Rect kBoxLock{540, 420, 100, 44};  // its colour lock, on its front
constexpr Rect kPsInBox{500, 340, 180, 110};
// On the right cushion, as the main view has it beside the box.
constexpr Rect kPrismNear{790, 380, 140, 120};

// --- sofa 2 near: the grip on the seat, the key beneath it ---

constexpr Rect kHandNear{380, 360, 320, 150};
constexpr Rect kKey1Near{480, 440, 130, 80};  // resting on the seat

// --- the window near: the sill takes the prism, the closet's edge stands at the right ---

constexpr Rect kWindowNear{260, 100, 520, 390};
constexpr Rect kSill{220, 490, 600, 40};
constexpr Rect kPrismSpot{450, 380, 140, 110};  // standing on the sill, in the sunbeam
// The light the prism splits, falling on the wall to the right of the window as three bands.
constexpr Rect kBands{820, 150, 120, 330};
constexpr Rect kClosetEdge{960, 110, 200, 520};

// --- the closet near: the camera seen up in the corner at its right ---

constexpr Rect kClosetNear{380, 110, 400, 590};
constexpr Rect kClosetDoorOpen{140, 110, 240, 590};  // swung open to the left
constexpr Rect kHeadOnShelf{480, 380, 200, 120};
constexpr Rect kCamCorner{860, 110, 200, 130};
constexpr Rect kHintCorner{909, 258, 92, 60};  // the paper under it, where the main view has it

// --- the camera near: the main view's corner seen three times nearer ---

// The camera, its cable to the socket box, the paper beneath and the top of the exit door are
// the main view's own, so this view cannot draw them anywhere else.
constexpr Zoom kCamSeen{3, -1020, -175};
// In the main view's units: from the camera's back down to the socket box.
constexpr Rect kCableRun{458, 132, 98, 66};
constexpr Rect kCable = kCamSeen(kCableRun);
constexpr Rect kHintNear = kCamSeen(kHintUnderCam);
// The door's corner with its sign, where this view leads to the door.
constexpr Rect kDoorEdge =
    kCamSeen({kDoor.x, kExitSign.y, kDoor.w, kDoor.h}).cutTo(layout::kCloseUp);

// --- the door near ---

constexpr Rect kDoorNear{380, 100, 400, 600};
constexpr Rect kPanelNear{676, 278, 70, 100};  // above the knob, as the main view has it

// --- the locks ---

// The box's colour lock: three cells in a row with the button below.
constexpr Rect colourCell(int k) {
  return {290 + (k - 1) * 210.0, 220, 160, 160};
}
constexpr Rect kColourEnter{480, 450, 200, 88};
constexpr Rect kColourPanel{250, 170, 660, 400};
// The door's letter panel: three wheels in a row with the button below.
constexpr Rect letterWheel(int k) {
  return {330 + (k - 1) * 180.0, 220, 140, 180};
}
constexpr Rect kLetterEnter{480, 460, 200, 88};
constexpr Rect kLetterPanel{280, 170, 600, 420};

// --- the close-ups ---

constexpr Rect kHandCard{330, 200, 500, 360};  // the grip, where the head is fitted
constexpr Rect kHintCard{330, 130, 500, 540};

// The handheld's arrow console, laid out over its own picture: the display on the console's
// screen (art's consoleScreen), the arrows as a cross beneath it, reset and enter to either side.
constexpr Rect kConsoleDisplay{330, 250, 500, 70};
constexpr Rect arrowKey(int k) {
  constexpr Rect keys[] = {
      {530, 345, 100, 100}, {640, 455, 100, 100}, {530, 565, 100, 100}, {420, 455, 100, 100}};
  return keys[k - 1];
}
constexpr Rect kConsolePlay{480, 390, 200, 200};
constexpr Rect kConsoleReset{240, 500, 140, 100};
constexpr Rect kConsoleEnter{780, 500, 140, 100};

}  // namespace places15
