#include "puzzles/arrow_console.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/handler.h"
#include "content/puzzle_handlers.h"  // EmptyList
#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

constexpr int kPlayState = 1, kArrowState = 2, kSolvedState = 3;
constexpr std::string_view kSolved = "iarr_15";
constexpr std::string_view kEntered = "x_15";
constexpr std::string_view kDisplay = "arrtxt_15";

// The console's two constants: its Code, and the symbols of arrows 1 to 4.
constexpr std::array<int, 5> kCode{2, 1, 4, 3, 4};
constexpr std::array<std::string_view, 4> syms_15{"↑", "→", "↓", "←"};

// The entry starts over: no arrows, an empty display.
void clearEntry(GameStage& stage, const Tapped& tapped) {
  stage.state().setList(std::string(kEntered), {});
  stage.play("Beep");
  if (DisplayObject* display = stage.object(kDisplay, tapped.scope)) display->text.clear();
}

}  // namespace

// The arrows form a cross over the display, with enter and reset below it.
// clang-format off
const ClipDef& arrowConsole() {
  static const StateDef play{
      .number = kPlayState, .look = "console-off",
      .objects = {{.name = "s15_play", .at = {480, 300, 200, 200}, .look = "play", .tap = f15_play{}}},
      .entry = {EnterStateIf{.flag = kSolved, .state = kSolvedState}}};
  static const StateDef arrows{
      .number = kArrowState, .look = "console-on",
      .objects = {{.name = "arrtxt_15", .kind = ObjectKind::kText, .at = {330, 170, 500, 70}, .look = "console-text"},
                  {.name = "s15_arr1", .at = {530, 260, 100, 100}, .look = "arrow-up", .tap = arrBtn_fnc15{}},
                  {.name = "s15_arr2", .at = {640, 370, 100, 100}, .look = "arrow-right", .tap = arrBtn_fnc15{}},
                  {.name = "s15_arr3", .at = {530, 480, 100, 100}, .look = "arrow-down", .tap = arrBtn_fnc15{}},
                  {.name = "s15_arr4", .at = {420, 370, 100, 100}, .look = "arrow-left", .tap = arrBtn_fnc15{}},
                  {.name = "s15_enter3", .at = {780, 480, 140, 100}, .look = "enter", .tap = checkArr_fnc15{}},
                  {.name = "s15_rst", .at = {240, 480, 140, 100}, .look = "reset", .tap = rstArr_fnc15{}}},
      .entry = {EmptyList{.name = kEntered}}};
  static const StateDef solved{
      .number = kSolvedState, .look = "console-solved",
      .objects = {{.name = "s15_exit", .at = {780, 480, 140, 100}, .look = "exit", .tap = f15_exit{}}}};
  static const ClipDef clip{.states = {&play, &arrows, &solved}};
  return clip;
}
// clang-format on

void run(GameStage& stage, const Tapped& tapped, const f15_play&) {
  stage.play("Beepreset");
  const bool solved = stage.state().flag(std::string(kSolved));
  stage.enterClipState(tapped.scope, solved ? kSolvedState : kArrowState);
}

void run(GameStage& stage, const Tapped& tapped, const arrBtn_fnc15&) {
  const int k = names::digitAt(tapped.name, kWidgetNumberAt);
  if (k < 1 || k > static_cast<int>(syms_15.size())) return;
  stage.play("Lock");
  stage.play("Beep");
  std::vector<int> entered = stage.state().list(std::string(kEntered));
  entered.push_back(k);
  stage.state().setList(std::string(kEntered), std::move(entered));
  if (DisplayObject* display = stage.object(kDisplay, tapped.scope)) {
    display->text += syms_15[k - 1];
  }
}

void run(GameStage& stage, const Tapped& tapped, const checkArr_fnc15&) {
  stage.play("Lock");
  // A wrong length or a wrong arrow only starts the entry over: the console never says "closed".
  const std::vector<int>& entered = stage.state().list(std::string(kEntered));
  if (!std::equal(entered.begin(), entered.end(), kCode.begin(), kCode.end())) {
    clearEntry(stage, tapped);
    return;
  }
  stage.play("Beepreset");
  stage.state().setFlag(std::string(kSolved), true);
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
