// SoundBank: the game's 42 sounds, each a member `snd<Name>` made once at start-up. Handlers and
// room data name a sound by the member's tail ("Move1" for sndMove1); names match exactly.
#pragma once

#include <array>
#include <string_view>

struct SoundInfo {
  std::string_view member;  // sndMove1
  std::string_view asset;   // the sound it was made from
};

class SoundBank {
 public:
  static constexpr int kCount = 42;
  static constexpr int kMusic = 0;  // sndMusic, the loop

  static const std::array<SoundInfo, kCount>& members();
  // The member of Name "Move1", or -1 when the bank holds no such sound.
  static int find(std::string_view name);
};
