// The arguments of the promoted games' handlers: the touch-downs on the two picture areas and
// the entry rule of the two screens that show them.
#pragma once

struct endGame1_fnc {};  // opens the first promoted game's page
struct endGame2_fnc {};  // opens the second's

struct PromoScreen {  // starts monitor2b on the main menu, monitor2 on the more-games screen
  int areas = 1;      // endGame1 only, or endGame1 and endGame2
};
