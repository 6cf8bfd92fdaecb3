// Where room 04 has its things. The room's scene table and its pictures read the same places,
// so a tap lands on what is drawn there.
//
// The back wall (the picture, the exit door, the switch place) is placed once, as the main view
// sees it; the views that come nearer to it see it through a zoom, so each draws the same wall
// and a hotspot there is the zoomed place of its thing.
#pragma once

#include "rooms/zoom.h"
#include "shell/geometry.h"

namespace places04 {

// The back wall, as the main view sees it.
constexpr Rect kWallPicture{300, 215, 140, 105};
constexpr Rect kDoor{490, 230, 180, 360};
constexpr Rect kSwitch{710, 335, 70, 84};  // the screwed plate; the box behind it is the same size

// The main view's other things.
constexpr Rect kRack{30, 250, 190, 420};
constexpr Rect kBasket{915, 600, 190, 100};      // its body; the rim stands a little above
constexpr Rect kHintInBasket{962, 574, 90, 36};  // the hint paper lying in it

// The views nearer the back wall.
constexpr Zoom kPictureView = zoomOnto(kWallPicture, 380, 170, 400);
constexpr Zoom kSwitchView = zoomOnto(kSwitch, 430, 200, 300);
constexpr Zoom kDoorView = zoomOnto(kDoor, 445, 130, 270);

// Behind the picture: the closet, and its door swung open to the left.
constexpr Rect kCloset{450, 170, 260, 360};
constexpr Rect kClosetDoor{300, 170, 150, 360};
// The switch box up close, seen in the place of the plate, and its door swung open; the lever's
// socket inside.
constexpr Rect kBox = kSwitchView(kSwitch);
constexpr Rect kBoxDoor{kBox.x - 165, kBox.y, 165, kBox.h};
constexpr Rect kSocket{kBox.x + 60, kBox.y + 80, 180, 200};

// In the door view: the rack's near edge at the left and the basket at the right.
constexpr Rect kRackEdge{0, 170, 215, 500};
constexpr Rect kBasketNear{950, 590, 180, 110};
constexpr Rect kHintNear{1000, 568, 90, 34};

// The rack up close: the vase stands on its upper shelf, the safe on its lower one, and the key
// lies on the upper shelf once the vase is open.
constexpr Rect kRackNear{260, 140, 640, 565};
constexpr Rect kVase{310, 193, 180, 241};
constexpr Rect kKey{500, 374, 160, 80};
constexpr Rect kSafe{555, 455, 290, 200};
constexpr Rect kSafeDoor{kSafe.x - 115, kSafe.y, 141, kSafe.h};
constexpr Rect kBagInSafe{600, 485, 200, 146};

// The basket up close.
constexpr Rect kBasketBody{380, 450, 400, 230};

// The close-ups: the hint paper on the card, the switch in the open bag, and the bag's padlock
// seen near, its four wheels across its face.
constexpr Rect kHintPaper{330, 130, 500, 480};
constexpr Rect kSwitchInBag{540, 290, 160, 112};
constexpr Rect kLockFace{300, 240, 560, 210};
constexpr Rect wheel(int k) {
  return {kLockFace.x + 30 + (k - 1) * 130.0, kLockFace.y + 30, 110, 150};
}

}  // namespace places04
