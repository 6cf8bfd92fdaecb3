// Room 19's places: where each thing a player taps lies, named once for the room's table and
// its pictures, so a tap lands on what is drawn there.
//
// The main view looks into an archer's den with a big target painted on the far wall: the
// chest of drawers at the left with the tablet lying on it, the desk beside it, the exit door
// in the middle and the tall wardrobe at the right with its drawer at its foot.
#pragma once

#include "shell/content.h"
#include "shell/geometry.h"

namespace places19 {

// The main view, the far wall's floor line at kFloor.
constexpr double kFloor = 600;
constexpr Rect kChestFar{40, 420, 250, 180};
constexpr Rect kTabFar{100, 396, 120, 26};  // lying on the chest's top
constexpr Rect kDeskFar{320, 440, 270, 160};
constexpr Rect kDoorFar{630, 250, 180, 350};
constexpr Rect kWardrobeFar{860, 170, 250, 340};
constexpr Rect kWardrobeDrawerFar{876, 520, 218, 70};
constexpr Rect kTarget{360, 120, 200, 200};  // painted on the wall, over the desk
constexpr Rect kGoChest{30, 380, 270, 230};
constexpr Rect kGoDesk{310, 420, 290, 190};
constexpr Rect kGoWardrobe{850, 160, 270, 440};

// The near views of the chest and of the desk share one layout: two drawers, the upper one
// pulled out over the lower one's front, the lower one pulled out below.
constexpr Rect kCabinet{340, 300, 480, 400};
constexpr Rect kUpperDrawer{380, 330, 400, 130};
constexpr Rect kLowerDrawer{380, 490, 400, 130};
constexpr Rect kUpperOpen{350, 420, 460, 130};
constexpr Rect kLowerOpen{350, 580, 460, 130};
constexpr Rect kInUpper{500, 320, 160, 100};  // resting in the pulled-out upper drawer
constexpr Rect kInLower{520, 470, 120, 110};  // resting in the pulled-out lower drawer
constexpr Rect kTabOnChest{470, 200, 220, 96};
constexpr Rect kDrawerLock{540, 540, 80, 40};  // on the lower drawer's front

// The wardrobe near: its doors, the drawer at its foot.
constexpr Rect kWardrobe{380, 100, 400, 420};
constexpr Rect kLeftDoorOpen{250, 100, 130, 420};
constexpr Rect kRightDoorOpen{780, 100, 130, 420};
constexpr Rect kBowInWardrobe{410, 130, 150, 370};
constexpr Rect kDrumInWardrobe{590, 330, 160, 170};
constexpr Rect kFootDrawer{400, 530, 360, 100};
constexpr Rect kFootDrawerOpen{380, 620, 400, 96};
constexpr Rect kArrowInDrawer{450, 530, 260, 88};
constexpr Rect kFootLock{540, 560, 80, 40};

// The door near.
constexpr Rect kDoorNear{440, 110, 300, 590};

// The slider lock: three handles riding up their tracks from kSliderStart to kSliderEnd.
constexpr int kSliderStart = 300, kSliderEnd = 110;
constexpr unsigned kSliderSteps = 3;
constexpr Rect slider(int k) {
  return {330 + (k - 1) * 200.0, kSliderStart, 120, 60};
}
constexpr Rect kSliderEnter{480, 500, 200, 96};

// The digit lock: three wheels and the button below.
constexpr Rect wheel(int k) {
  return {330 + (k - 1) * 180.0, 200, 140, 200};
}
constexpr Rect kWheelsEnter{480, 480, 200, 96};

// The order lock: six picture buttons in two rows. Where a button stands on the plate says
// nothing of its place in the order, which only the tablet's picture tells.
constexpr int kOrderCell[6] = {2, 4, 0, 5, 1, 3};  // button k's cell, counted from the top left
constexpr Rect orderButton(int k) {
  const int cell = kOrderCell[k - 1];
  return {300 + (cell % 3) * 200.0, 160 + (cell / 3) * 190.0, 160, 160};
}
constexpr Rect kOrderEnter{480, 560, 200, 96};

// The close-ups: each item large on the card.
constexpr Rect kCard{380, 150, 400, 440};
constexpr Rect kKeyOnCard{480, 340, 200, 100};  // lying in the opened sandwitch, bag or pig
constexpr Rect kHintPaper{330, 130, 500, 540};

}  // namespace places19
