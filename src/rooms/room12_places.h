// Room 12's places: where each thing a player taps lies, named once for the room's table and
// its pictures. The far wall (the dovecote and the closet, the television with the chart above
// it, the exit door) is laid out once, as the main view sees it; the views nearer to it show the
// same wall scaled and moved, so what stands on it stands in the same place in every view.
#pragma once

#include "rooms/wall_view.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places12 {

constexpr WallView kMainView{0, 0, 1};
constexpr WallView kAtCloset{-35, -313, 1.7};
constexpr WallView kAtTele{-411, -308, 1.7};
constexpr WallView kAtDoor{-500, -106, 1.35};

// The far wall as the main view shows it; its floor line is kFloor.
constexpr double kFloor = 590;
// The closet stands at the wall's left end. The dovecote hangs on the wall beside it, its landing
// board under its hole: the horn is blown at it, the dove comes out onto the board's right end,
// and the horn and then the key lie on its left end, the key's bit at the dove's beak.
constexpr Rect kCloset{262, 262, 120, 328};
constexpr Rect kClosetLock{290, 384, 64, 52};  // the closet's slider lock, on its door
constexpr Rect kCote{392, 236, 70, 84};
constexpr Rect kCoteBoard{386, 312, 82, 12};
constexpr Rect kHornOnBoard{388, 294, 50, 18};
constexpr Rect kKeyOnBoard{402, 298, 34, 14};
constexpr Rect kKeyReach{386, 280, 52, 52};  // a finger's room round the key, over the dove's
constexpr Rect kDove{432, 276, 34, 36};
constexpr Rect kDoveReach{428, 258, 54, 54};
// The television stands on the floor in its wooden cabinet; the chart above it can only be read
// in the light of its screen.
constexpr Rect kTele{488, 398, 190, 192};
constexpr Rect kScreen{506, 414, 122, 100};
constexpr Rect kKnob{640, 428, 26, 26};
constexpr Rect kChart{512, 250, 142, 116};
constexpr Rect kTeleLit{488, 240, 190, 290};  // the lit screen and what its light falls on
constexpr Rect kDoor{720, 228, 160, 362};

// The front of the main view: the box on the floor in the left-hand corner, its colour lock on
// its front, and the low table in the right-hand one with the axe on it.
constexpr Rect kBox{30, 560, 220, 150};
constexpr Rect kBoxLock{85, 630, 110, 36};
constexpr Rect kLowTable{890, 580, 240, 130};
constexpr Rect kAxeOnTable{940, 524, 140, 60};
constexpr Rect kGoTable{892, 530, 250, 182};  // the table and the axe on it

// The ways to the far wall's parts, as the main view has them. The views nearer to the wall
// keep a way on each part they show beside the one they look at, cut to the view.
constexpr Rect kGoClosetMain{256, 230, 216, 362};
constexpr Rect kGoTeleMain{480, 240, 206, 360};
constexpr Rect kGoDoorMain{710, 218, 180, 380};
constexpr Rect wayIn(WallView v, const Rect& way) {
  return v(way).cutTo(layout::kCloseUp);
}

// At the closet: the open closet's swung door, and the mouthpiece on its middle shelf.
constexpr Rect kClosetNear = kAtCloset(kCloset);
constexpr Rect kClosetDoorOpen{kClosetNear.x - 120, kClosetNear.y, 134, kClosetNear.h};
constexpr Rect kBok2InCloset{kClosetNear.x + 40, 400, 124, 90};  // resting on the middle shelf

// The nearer views of the front: the box and the table.
constexpr Rect kBoxNear{330, 260, 500, 380};
constexpr Rect kBoxLockNear{440, 470, 280, 90};  // on the box's front
constexpr Rect kPotInBox{500, 215, 160, 150};    // standing inside, on its floor
constexpr Rect kBoxLid{330, 130, 500, 110};      // the open box's lid, standing up behind it
constexpr Rect kTableNear{200, 440, 760, 270};
constexpr Rect kAxeNear{380, 280, 400, 170};  // its bottom on the table's top

// The television near: the whole set switches it on, since a player taps its screen or either
// knob as readily as the power knob; once it is on, its screen.
constexpr Rect kSetNear = kAtTele(kTele);
constexpr Rect kScreenNear = kAtTele(kScreen);
// The screen seen closer still, its picture filling the view's middle.
constexpr Rect kScreenClose{230, 130, 700, 520};

// The box's colour lock: three cells in a row with the button below.
constexpr Rect colourCell(int k) {
  return {290 + (k - 1) * 210.0, 220, 160, 160};
}
constexpr Rect kColourEnter{480, 450, 200, 88};
constexpr Rect kColourPanel{250, 170, 660, 400};

// The closet's lock: three sliders whose handles ride up their tracks, from kSliderStart at
// the bottom to kSliderEnd at the top in kSliderSteps taps.
constexpr int kSliderStart = 295, kSliderEnd = 150;
constexpr unsigned kSliderSteps = 2;
constexpr Rect slider(int k) {
  return {310 + (k - 1) * 210.0, kSliderStart, 120, 50};
}
constexpr Rect kSliderEnter{480, 450, 200, 88};
constexpr Rect kSliderPanel{250, 120, 660, 300};

// The close-ups: the pot with its lid sealed on, broken open on the horn's bell; the bell, its
// open end where the mouthpiece goes.
constexpr Rect kPotCard{380, 150, 400, 440};
constexpr Rect kBellInShards{440, 300, 280, 170};
constexpr Rect kBellCard{330, 200, 500, 300};

}  // namespace places12
