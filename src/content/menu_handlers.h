// The arguments of the menu screens' own handlers and entry rules: the two sound switches, a
// control that only sounds, the resume button and the lock overlays of the level lists.
#pragma once

#include <string_view>

// The sound switch soundfx_mc and the music switch musicfx_mc, one handler per button.
struct soundoff {};
struct soundon {};
struct musicoff {};
struct musicon {};

struct PlaySound {  // acknowledges the tap and does nothing else
  std::string_view sound;
};

// --- entry rules ---
struct ActiveIf {  // unless the flag is set: half opacity, and a tap does nothing
  std::string_view flag;
  std::string_view object;
};
struct LockOverlays {};  // the overlay of every open level goes
struct ShowSwitch {      // a switch clip shows state 2 while its off flag is set
  std::string_view clip;
  std::string_view offFlag;
};
