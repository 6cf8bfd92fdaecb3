// Where room 02 has the things a player taps. The room's scene table and its pictures read the
// same places, so a tap lands on what is drawn there.
#pragma once

#include "shell/geometry.h"

namespace places02 {

// The main view, down the room.
constexpr Rect kGoVase{70, 300, 220, 400};        // the vase's stand on the left, vase and all
constexpr Rect kVaseOnStand{118, 330, 110, 150};  // the vase on its stand's top
constexpr Rect kDoorFar{466, 222, 228, 368};      // the exit door in the far wall
constexpr Rect kGoCoffin{860, 230, 290, 470};     // the coffin and its crate on the right

// The stand up close.
constexpr Rect kVase{480, 190, 200, 280};  // the vase, standing on the stand's top

// The coffin's wall straight on. The closet's view and the crate's view show this same wall
// closer up: each is scaled from its thing's place here to its place there.
constexpr Rect kCrate{410, 450, 216, 180};       // the crate beside the coffin
constexpr Rect kCloset{760, 150, 300, 470};      // the closet, closed
constexpr Rect kClosetOpen{430, 130, 330, 517};  // the closet, seen closer
constexpr Rect kKey{520, 382, 150, 100};         // the key, on the closet's lower shelf
constexpr Rect kBox{400, 300, 360, 300};         // the crate, seen closer
constexpr Rect kPaperInBox{500, 330, 160, 110};  // the paper, in the open crate

// The closet's lock: three wheels in a row, then the key that tries them.
constexpr Rect kWheel1{250, 160, 200, 320};
constexpr Rect kWheel2{480, 160, 200, 320};
constexpr Rect kWheel3{710, 160, 200, 320};
constexpr Rect kEnter{960, 280, 150, 150};

// The exit door up close.
constexpr Rect kDoor{420, 110, 320, 560};

// The close-ups.
constexpr Rect kVaseStanding{430, 170, 300, 440};  // the vase, filling the card
constexpr Rect kBrush{500, 470, 240, 120};         // the brush, where the vase stood
constexpr Rect kSheet{390, 150, 380, 470};         // the paper, the whole of it brushable

}  // namespace places02
