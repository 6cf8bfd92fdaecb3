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

// Room 12's dove, called out by the blown horn: a tap on it puts the horn, drawn in place, out of
// sight and uncovers the door key where the horn lay, with its pick-up hotspot. The dove stays
// in the view for as long as the view does, so a key taken already is not uncovered again.
struct f12_dove {
  std::string_view sound;
  std::string_view blown;     // the item drawn in place that goes: s<LL>_msk<blown>
  std::string_view uncovers;  // the item drawn at s<LL>_msk<uncovers>, taken at s<LL>_get<uncovers>
};
