#include "puzzles/sequence_locks.h"

#include <algorithm>
#include <string>

#include "puzzles/arrow_entry.h"
#include "puzzles/lock_success.h"
#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

constexpr std::uint32_t kRgb = 0xFFFFFF;

}  // namespace

void run(GameStage& stage, const Tapped& tapped, const ordBtn_fnc1& h) {
  stage.play("Beep");
  const std::string room(tapped.room());
  const int n = names::numberFrom(tapped.name, kWidgetNumberAt);
  // Only the button tapped last shows.
  for (int k = 1; k <= h.count; ++k) {
    if (DisplayObject* button = stage.object(names::widget(room, "ord", k), tapped.scope)) {
      button->opacity = 0;
    }
  }
  if (DisplayObject* button = stage.object(tapped.name, tapped.scope)) button->opacity = 1;
  // A tap out of order starts the count again, and does not count itself, even on button 1.
  const std::string counter = names::orderCount(room);
  const int counted = stage.state().number(counter);
  stage.state().setNumber(counter, counted == n - 1 ? counted + 1 : 0);
}

void run(GameStage& stage, const Tapped& tapped, const checkOrd_fnc1& h) {
  // A refusal keeps the count: the player may tap the missing buttons and try again.
  if (stage.state().number(names::orderCount(tapped.room())) == h.required) {
    lockSolved(stage, tapped, "ord", h.sound, h.hide, h.scene);
  } else {
    stage.play("Closed");
  }
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkOrd_fnc1& h) {
  const int counted = stage.state().number(names::orderCount(enter.room()));
  return counted < h.required ? counted + 1 : 0;
}

void run(GameStage& stage, const Tapped& tapped, const arrBtn_fnc1&) {
  stage.play("Lock");
  const int k = names::digitAt(tapped.name, kWidgetNumberAt);
  if (k < 0) return;
  enterArrow(stage, tapped, k);
}

void run(GameStage& stage, const Tapped& tapped, const checkArr_fnc1& h) {
  const std::vector<int>& entered = stage.state().list(names::arrowList(tapped.room()));
  if (std::equal(entered.begin(), entered.end(), h.solution.begin(), h.solution.end())) {
    lockSolved(stage, tapped, "arr", h.sound, h.hide, h.scene);
    return;
  }
  // Unlike every other lock, a refusal starts the player over, its screen blank again.
  clearArrows(stage, tapped);
  stage.play("Closed");
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkArr_fnc1& h) {
  const std::vector<int>& entered = stage.state().list(names::arrowList(enter.room()));
  if (entered.size() >= h.solution.size()) return 0;
  if (!std::equal(entered.begin(), entered.end(), h.solution.begin())) return 0;
  return h.solution[entered.size()];
}

void run(GameStage& stage, const Tapped& tapped, const colBtn_fnc1& h) {
  stage.play("Lock");
  DisplayObject* cell = stage.object(tapped.name, tapped.scope);
  if (!cell || h.cycle.empty()) return;
  // A cell still in its drawn colour, or in one the cycle lacks, starts the cycle.
  std::uint32_t next = h.cycle[0];
  if (cell->tint && (*cell->tint & kRgb) != h.cycle[h.cycle.size() - 1]) {
    const auto last = h.cycle.end() - 1;
    const auto at = std::find(h.cycle.begin(), last, *cell->tint & kRgb);
    if (at != last) next = *(at + 1);
  }
  cell->tint = next;
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkCol_fnc1& h) {
  const std::string room(enter.room());
  for (std::size_t place = 0; place < h.solution.size(); ++place) {
    const int k = static_cast<int>(place) + 1;
    const DisplayObject* cell = stage.object(names::widget(room, "col", k), enter.scope);
    if (!cell || !cell->tint || (*cell->tint & kRgb) != h.solution[place]) return k;
  }
  return 0;
}

void run(GameStage& stage, const Tapped& tapped, const checkCol_fnc1& h) {
  if (wrongPlace(stage, tapped, h) != 0) {
    stage.play("Closed");
    return;
  }
  lockSolved(stage, tapped, "col", h.sound, h.hide, h.scene);
}
