// The arguments of the close-up overlay's handlers, one struct per family. Each carries `fnc`,
// the handler's name in the room tables (f<LL>_<tail>), so a printed binding reads like the
// table it came from. Items are named without their room: the room comes from the tapped name.
#pragma once

#include <string_view>

#include "shell/fixed_list.h"

struct close1 {};  // the close button: the item stays selected

// Family 1: apply the selected item `needs` to the examined item.
struct CloseUpUse {
  std::string_view fnc;
  std::string_view needs;  // must be selected; empty: any tap acts
  FixedList<std::string_view, 4> sounds;
  FixedList<std::string_view, 6> hide;  // buttons that leave the bar
  FixedList<std::string_view, 6> show;  // buttons that join it
  std::string_view setUsed;             // item whose used flag is set, if any
  bool step = true;                     // then show the next state
};

// Family 2: take the item of the hotspot's name out of `examined`, then close the overlay.
struct CloseUpTake {
  std::string_view fnc;
  std::string_view examined;
};

// Family 3: open, turn over or close again; nothing else changes.
struct CloseUpStep {
  std::string_view fnc;
  std::string_view sound;  // may be empty
  int by = 1;              // +1 next state, -1 previous
};

// The steps that rooms share, each declared once with its sound and direction: a room binds
// them by name (`.tap = f03_xbag`), and the data check refuses one written again otherwise.
inline constexpr CloseUpStep f02_ovase{.fnc = "f02_ovase", .sound = "Move1"};
inline constexpr CloseUpStep f03_xbag{.fnc = "f03_xbag", .sound = "Closebox", .by = -1};
inline constexpr CloseUpStep f04_ohint{.fnc = "f04_ohint", .sound = "Paperflip"};
inline constexpr CloseUpStep f04_xhint{.fnc = "f04_xhint", .sound = "Paperflip", .by = -1};
inline constexpr CloseUpStep f13_obulb{.fnc = "f13_obulb"};  // the lit bulb's last look, silent
inline constexpr CloseUpStep kSharedSteps[] = {f02_ovase, f03_xbag, f04_ohint, f04_xhint,
                                               f13_obulb};

// Family 4: the examined item changes form without another item.
struct CloseUpChange {
  std::string_view fnc;
  std::string_view sound;
  std::string_view examined;
  std::string_view becomes;
};

// Family 5: a key lock inside a close-up.
struct CloseUpKey {
  std::string_view fnc;
  std::string_view key;  // "key1" or "key2"
  std::string_view sound;
};

// Family 6: steps that depend on a flag.
struct f04_obag {  // open with sndOpenbox once `solved` is set, else show the code lock
  std::string_view solved;
};
struct f10_omobile {  // sndBeep; once `used` is set the second step on, else mobile to mobile2
  std::string_view used;
};
struct f10_obear {  // sndToy; a step on until `used` is set
  std::string_view used;
};
struct f10_gomobile {  // sndBeep, then close-up state `state`
  int state = 0;
};
