#include "puzzles/arrow_console.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/puzzle_handlers.h"  // kWidgetNumberAt
#include "puzzles/arrow_entry.h"
#include "shell/game_stage.h"
#include "shell/names.h"
#include "shell/stage_tree.h"

namespace {

constexpr int kPlayState = 1, kArrowState = 2, kSolvedState = 3;

std::string solvedFlag(const Tapped& tapped) {
  return names::solved("arr", tapped.room());
}

// A wrong entry and the reset alike start over, with a beep and no word of refusal.
void clearEntry(GameStage& stage, const Tapped& tapped) {
  clearArrows(stage, tapped);
  stage.play("Beep");
}

}  // namespace

void run(GameStage& stage, const Tapped& tapped, const f15_play&) {
  stage.play("Beepreset");
  const bool solved = stage.state().flag(solvedFlag(tapped));
  stage.enterClipState(tapped.scope, solved ? kSolvedState : kArrowState);
}

void run(GameStage& stage, const Tapped& tapped, const arrBtn_fnc15&) {
  const int k = names::digitAt(tapped.name, kWidgetNumberAt);
  if (k < 1 || k > static_cast<int>(kArrowWays.size())) return;
  stage.play("Lock");
  stage.play("Beep");
  enterArrow(stage, tapped, k);
}

void run(GameStage& stage, const Tapped& tapped, const checkArr_fnc15& h) {
  stage.play("Lock");
  // A wrong length or a wrong arrow only starts the entry over: the console never says "closed".
  const std::vector<int>& entered = stage.state().list(names::arrowList(tapped.room()));
  if (!std::equal(entered.begin(), entered.end(), h.solution.begin(), h.solution.end())) {
    clearEntry(stage, tapped);
    return;
  }
  stage.play("Beepreset");
  stage.state().setFlag(solvedFlag(tapped), true);
  stage.enterClipState(tapped.scope, kSolvedState);
}

void run(GameStage& stage, const Tapped& tapped, const rstArr_fnc15&) {
  stage.play("Lock");
  clearEntry(stage, tapped);
}

void run(GameStage& stage, const Tapped& tapped, const f15_exit&) {
  stage.play("Beep");
  // State 1 passes straight on to the solved picture: the console stays solved.
  stage.enterClipState(tapped.scope, kPlayState);
}

std::string nextArrow(GameStage& stage, const Tapped& enter, const checkArr_fnc15& h) {
  const std::string room(enter.room());
  if (!stage::findShown(enter.scope, enter.name)) return "s" + room + "_play";
  const std::vector<int>& entered = stage.state().list(names::arrowList(room));
  const auto [wrong, left] =
      std::mismatch(entered.begin(), entered.end(), h.solution.begin(), h.solution.end());
  if (wrong != entered.end()) return "s" + room + "_rst";
  if (left == h.solution.end()) return enter.name;
  return names::widget(room, "arr", *left);
}
