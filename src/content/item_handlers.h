// The arguments of the inventory's handlers: selecting an item in the bar, taking an item where
// it lies and using it where it belongs. The item and the room are read from the tapped name.
#pragma once

#include <string_view>

struct hitItem_fnc1 {  // a plain item
  int slot = 1;
};
struct hitItem_fnc2 {  // an item with a close-up
  int slot = 1;
};
struct getItem_fnc {};   // the item leaves a view drawn twice: moves to the next scene
struct getItem_fnc4 {};  // the item is a mask over the view: the view stays
struct useItem_fnc {
  std::string_view sound;
};
struct useItem_fncx {  // as useItem_fnc, but a tap without the item says "locked"
  std::string_view sound;
};
struct useItem_fnc2 {  // once used, repeats without the item
  std::string_view sound;
};
struct useItem_fnc3 {  // the item is not used up
  std::string_view sound;
};
struct useItem_fncb2 {  // the item is drawn in place and `object` appears; the view stays
  std::string_view sound;
  std::string_view object;
};
