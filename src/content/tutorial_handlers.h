// The arguments of the tutorial's step actions: each acts on its step's button and most move
// the tutorial clip on to its next step.
#pragma once

struct ft_det {};  // next
struct ft_get {};  // sndGetitem, next
struct ft_set {    // ft_set1 to ft_set3: light slot `slot` up alone, next
  int slot = 1;
};
struct ft_bet {};  // sndCrash, next
struct ft_oet {};  // sndOpendoor, next
struct ft_yes {};  // sndBtn, next
struct ft_no {};   // sndBtn, room 01 instead
struct ft_ret {};  // level 1 done: level 2 opened, saved and entered

struct TutorialEntry {};  // the tutorial scene's entry rule
