// Room 07's places: where each thing a player taps lies, named once for the room's table and
// its pictures. The main view looks down the room at the exit door; the rack and the shelf hang
// on the far wall to either side of it, the table stands at the front left, the box at the front
// right and the carpet lies in the middle of the floor. Each view nearer a thing draws it large,
// and where a view of one thing shows another (the rack's items in the main view, the door
// beyond the carpet) it is the near view's place carried over, so both agree.
#pragma once

#include "rooms/way_in.h"
#include "shell/geometry.h"

namespace places07 {

// Carries a place of a near view into a smaller picture of the same thing: `near` is the
// thing's outline up close, `far` where it stands in the other view.
struct Carry {
  Rect near, far;
  constexpr Rect operator()(const Rect& r) const {
    const double sx = far.w / near.w, sy = far.h / near.h;
    return {far.x + (r.x - near.x) * sx, far.y + (r.y - near.y) * sy, r.w * sx, r.h * sy};
  }
};

// --- the main view ---

constexpr Rect kDoor{505, 250, 150, 340};   // on the far wall, its sill on the floor line
constexpr Rect kRack{280, 240, 180, 160};   // hanging on the far wall, left of the door
constexpr Rect kShelf{700, 210, 190, 210};  // the wall shelf and the cupboard standing on it
constexpr Rect kFrontTable{20, 440, 280, 250};
constexpr Rect kBox{890, 430, 250, 250};
constexpr Rect kCarpet{330, 596, 520, 112};

// --- the table up close: the book lies on it, closed or open on the letter ---

constexpr double kTableTop = 470;
constexpr Rect kTableNear{150, kTableTop, 860, 250};
constexpr Rect kBook{430, 370, 300, 100};
constexpr Rect kBookOpen{330, 360, 500, 110};
constexpr Rect kLeftPage{330, 360, 250, 110};  // a tap on the left page closes the book
constexpr Rect kLetter{600, 330, 200, 120};    // lying on the right page

// --- the rack up close: a board on the wall with a shelf, the cleaner, the dish, the knife ---

constexpr Rect kRackNear{230, 150, 700, 420};
constexpr Rect kCleaner{290, 240, 170, 260};  // standing on the rack's shelf
constexpr Rect kDish{500, 270, 200, 230};     // propped up on the shelf
constexpr Rect kKnife{750, 200, 120, 300};    // hanging from a hook
constexpr Carry kRackInMain{kRackNear, kRack};

// --- the wall shelf up close: the cupboard with its letter lock ---

constexpr Rect kShelfNear{330, 180, 500, 420};  // the cupboard, the board it stands on, brackets
constexpr double kShelfBoard = 560;
constexpr Rect kCupboard{410, 200, 340, 360};
constexpr Rect kCupboardDoor{259, 218, 175, 324};  // swung open to the left
constexpr Carry kShelfInMain{kShelfNear, kShelf};
constexpr Rect kChips{470, 442, 220, 100};       // standing on the cupboard's floor
constexpr Rect kLetterPlate{520, 300, 120, 60};  // the lock on the cupboard's door

// The letter lock's own view: three wheels on the plate, and its enter button.
constexpr Rect kLetterLockPlate{270, 170, 620, 460};
constexpr Rect letterWheel(int k) {
  return {340 + (k - 1) * 170.0, 230, 140, 200};
}
constexpr Rect kLetterEnter{490, 480, 180, 100};

// --- the box up close: a low cabinet whose door is locked by three dials ---

constexpr Rect kBoxNear{330, 180, 500, 500};
constexpr Rect kBoxDoor{365, 205, 430, 450};
constexpr Rect kBoxDoorOpen{107, 205, 258, 450};  // swung open to the left
constexpr Rect kPipe{420, 402, 320, 100};         // lying on its lower shelf board
constexpr Rect kDialPlate{470, 290, 220, 90};     // the dials on the door
constexpr Carry kBoxInMain{kBoxNear, kBox};

// The dial lock's own view.
constexpr Rect kDialLockPlate{200, 170, 760, 460};
constexpr Rect dial(int k) {
  return {260 + (k - 1) * 230.0, 240, 180, 180};
}
constexpr Rect kDialEnter{490, 480, 180, 100};

// --- the carpet: seen from the front, the far wall beyond it ---

// The far wall as the carpet's views see it, a little nearer than the main view.
constexpr Rect kDoorBeyond{520, 90, 120, 272};
constexpr Carry kCarpetView{kDoor, kDoorBeyond};
constexpr double kCarpetWall = kDoorBeyond.y + kDoorBeyond.h;  // its floor line
constexpr Rect kCarpetNear{180, 420, 800, 260};
constexpr Rect kCarpetFolded{180, 410, 800, 100};  // turned back towards the door
constexpr Rect kStain{390, 530, 380, 170};         // on the boards it lay over
constexpr Rect stainLetter(int k) {                // the letters under the stain, in windows
  return {kStain.x + 35 + (k - 1) * 110.0, kStain.y + 25, 90, 120};
}

// --- the exit door up close: the far wall seen near, the rack and the shelf to either side ---

constexpr Rect kDoorNear{457, 120, 247, 560};
constexpr Carry kDoorView{kDoor, kDoorNear};
constexpr Carry kMainView{kDoor, kDoor};

// --- the close-ups: the examined thing lies on the card's middle ---

constexpr Rect kSubject{400, 160, 440, 400};
constexpr Rect kDishOnCard{300, 170, 600, 400};
constexpr Rect kKeyOnDish{500, 290, 240, 110};     // on the chips heaped in the dish
constexpr Rect kHintInLetter{440, 150, 280, 360};  // as large as the note leaves room for

}  // namespace places07
