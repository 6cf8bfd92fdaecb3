/*
 * Holds the fixed table pairing each sound's member name with its asset, and searches it by name.
 * A sound's index is its row, so the music has to stay in row 0 to match kMusic.
 */
#include "shell/sound_bank.h"

const std::array<SoundInfo, SoundBank::kCount>& SoundBank::members() {
  // Needs exactly kCount rows: one more does not compile, one fewer leaves an empty last entry on
  // which substr(3) in find throws.
  static constexpr std::array<SoundInfo, kCount> kMembers{{
      {"sndMusic", "sndmusic"},
      {"sndBtn", "sndbtn"},
      {"sndGetitem", "sndgetitem"},
      {"sndClosed", "sndclosed"},
      {"sndOpendoor", "sndopendoor"},
      {"sndOpendrwr", "sndopendrwr1"},
      {"sndClosedrwr", "sndclosedrwr1"},
      {"sndOpenbox", "sndopenbox"},
      {"sndClosebox", "sndclosebox"},
      {"sndOpencloset", "sndopencloset"},
      {"sndClosecloset", "sndclosecloset"},
      {"sndOpenwd", "sndopenwardrobe"},
      {"sndClosewd", "sndclosewardrobe"},
      {"sndOpensafe", "sndopenfridge"},
      {"sndClosesafe", "sndclosefridge"},
      {"sndOpenbook", "sndopenbook"},
      {"sndClosebook", "sndclosebook"},
      {"sndPaperflip", "sndpaperflip"},
      {"sndBeep", "sndbeep"},
      {"sndBeepreset", "sndbeepreset"},
      {"sndClick", "sndclick"},
      {"sndLock", "sndlock"},
      {"sndTick", "sndtick"},
      {"sndMove1", "sndmove1"},
      {"sndMovechair", "sndmovechair"},
      {"sndCrash", "sndcrash"},
      {"sndGlass", "sndglass"},
      {"sndBlade", "sndblade"},
      {"sndWhip", "sndwhip"},
      {"sndZip", "sndzip"},
      {"sndScratch", "sndscratch"},
      {"sndSpill", "sndspill"},
      {"sndWater1", "sndwater1"},
      {"sndLighter", "sndlighter"},
      {"sndLap1", "sndlap1"},
      {"sndToy", "sndtoy"},
      {"sndCoffe", "sndcoffe"},
      {"sndSpray", "sndspray"},
      {"sndGun", "sndgun"},
      {"sndHorn", "sndhorn"},
      {"sndHorn2", "sndhorn2"},
      {"sndCar", "sndcar"},
  }};
  return kMembers;
}

int SoundBank::find(std::string_view name) {
  const auto& all = members();
  for (int i = 0; i < kCount; ++i) {
    // Drops "snd" and compares the member, not the asset: "Opendrwr" is found, "opendrwr" and
    // "Opendrwr1" give -1.
    if (all[i].member.substr(3) == name) return i;
  }
  return -1;
}
