// The narrator: what a player who cannot see learns between two moments of play, in words. A
// new view's words in full; within a view, a caption that changed (a hint, a tutorial step),
// what came into the bar, and what was heard ("It does not open."). The browser's live region
// speaks it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/spoken_view.h"

class Narrator {
 public:
  // The news since the last call, given the view as it is told now; empty when nothing is new.
  std::string news(GameStage& stage, const std::vector<const Room*>& rooms, const SpokenView& view);

 private:
  int scene_ = -1;
  int closeUp_ = -1;
  std::string says_;
  std::set<std::string> held_;
};
