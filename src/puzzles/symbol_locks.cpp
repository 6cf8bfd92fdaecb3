/*
 * Steps the wheels of the symbol locks and checks them against their solutions. Digit, letter and
 * numeral wheels keep their value in the text they display, so stepWheel and firstWrongWheel read
 * it from there; symbol wheels keep theirs as a number in the game state, and the picture merely
 * follows. Each check passes when no place is wrong, and since the hints' wrongPlace makes the
 * same comparison, a hint and the enter button cannot disagree about a wheel.
 */
#include "puzzles/symbol_locks.h"

#include <span>
#include <string>
#include <vector>

#include "puzzles/lock_success.h"
#include "puzzles/wheels.h"
#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

// The value after `text` in `cycle`; the first value after the last, and after any text that
// is no value of the cycle.
std::string_view successor(std::span<const std::string_view> cycle, std::string_view text) {
  // Stopping one short keeps i + 1 in range and lets the last value fall through to the first, as
  // unknown text does: in A, B, C, B gives C and C gives A. The cycle must not be empty, and its
  // values must differ, since the first match decides.
  for (std::size_t i = 0; i + 1 < cycle.size(); ++i) {
    if (cycle[i] == text) return cycle[i + 1];
  }
  return cycle.front();
}

void stepWheel(GameStage& stage, const Tapped& tapped, const wheels::TextWheel& wheel,
               std::string_view room) {
  stage.play(wheel.sound);
  // The tapped button and the text field are separate widgets, tied together by the digit in the
  // button's name. If no such field is found, the tap only makes its sound.
  const int k = names::digitAt(tapped.name, wheel.numberAt);
  const std::string name = names::widgetText(wheel.field, k, room);
  if (DisplayObject* field = stage.object(name, tapped.scope)) {
    field->text = std::string(successor(wheel.cycle, field->text));
  }
}

// The first wheel k, counted from 1, that does not show place k of `solution`, or 0; wheels
// beyond the solution are never looked at.
int firstWrongWheel(GameStage& stage, const Tapped& tapped, std::string_view field,
                    std::string_view room, std::span<const std::string_view> solution) {
  for (std::size_t k = 1; k <= solution.size(); ++k) {
    const std::string name = names::widgetText(field, static_cast<int>(k), room);
    const DisplayObject* text = stage.object(name, tapped.scope);
    // A field that is not found counts as wrong, so a lock cannot open on a missing wheel. For the
    // code 352 with the wheels at 3, 4, 2, place 1 matches and the result is 2.
    if (!text || text->text != solution[k - 1]) return static_cast<int>(k);
  }
  return 0;
}

// Whether wheel k shows place k of `solution` at every place; wheels beyond the solution are
// never looked at.
bool wheelsShow(GameStage& stage, const Tapped& tapped, std::string_view field,
                std::string_view room, std::span<const std::string_view> solution) {
  return firstWrongWheel(stage, tapped, field, room, solution) == 0;
}

}  // namespace

void run(GameStage& stage, const Tapped& tapped, const LockBtn_fnc&) {
  stepWheel(stage, tapped, wheels::kDigit, tapped.room());
}

void run(GameStage& stage, const Tapped& tapped, const charBtn_fnc1&) {
  stepWheel(stage, tapped, wheels::kLetter14, tapped.room());
}

void run(GameStage& stage, const Tapped& tapped, const charBtn_fnc2&) {
  stepWheel(stage, tapped, wheels::kLetter6, tapped.room());
}

void run(GameStage& stage, const Tapped& tapped, const romBtn_fnc&) {
  stepWheel(stage, tapped, wheels::kNumeral, tapped.room());
}

void run(GameStage& stage, const Tapped& tapped, const SymBtn_fnc&) {
  stage.play("Lock");
  const std::string room(tapped.room());
  const int k = names::digitAt(tapped.name, kWidgetNumberAt);
  // A negative number ends the tap here, before any value is read or stored.
  if (k < 0) return;
  const std::string value = names::symbolValue(k, room);
  const int now = stage.state().number(value);
  // Anything outside the range of values goes to 0, just as the last value does.
  const int next = now >= 0 && now < wheels::kSymbolLast ? now + 1 : 0;
  // Stored before the picture is looked up: the check reads this number, so the wheel advances
  // even if its picture is not found.
  stage.state().setNumber(value, next);
  // The picture's state mirrors the value: state 1 shows value 0.
  if (DisplayObject* picture = stage.object(names::widget(room, "sym", k), tapped.scope)) {
    stage.enterClipState(*picture, next + 1);
  }
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkCode_fnc1& h) {
  return firstWrongWheel(stage, enter, "lock", enter.room(), wheels::characters(h.code));
}

void run(GameStage& stage, const Tapped& tapped, const checkCode_fnc1& h) {
  if (wrongPlace(stage, tapped, h) == 0) {
    // The wheels are named lock but the solved flag is kept under code, so the two words are not
    // interchangeable.
    lockSolved(stage, tapped, "code", h.sound, h.hide, h.scene);
  } else {
    stage.play("Closed");
  }
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkChar_fnc1& h) {
  return firstWrongWheel(stage, enter, "char", enter.room(), wheels::characters(h.solution));
}

void run(GameStage& stage, const Tapped& tapped, const checkChar_fnc1& h) {
  if (wrongPlace(stage, tapped, h) == 0) {
    lockSolved(stage, tapped, "char", h.sound, h.hide, h.scene);
  } else {
    // Refuses with another sound than the other checks here, which play Closed.
    stage.play("Beepreset");
  }
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkRom_fnc& h) {
  // The solution is already a list of texts, since one numeral such as III can take several
  // characters and must not be split.
  return firstWrongWheel(stage, enter, "rom", enter.room(), h.solution);
}

void run(GameStage& stage, const Tapped& tapped, const checkRom_fnc& h) {
  if (wrongPlace(stage, tapped, h) == 0) {
    lockSolved(stage, tapped, "rom", h.sound, h.hide, h.scene);
  } else {
    stage.play("Closed");
  }
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkSym_fnc1& h) {
  const std::string room(enter.room());
  for (std::size_t place = 0; place < h.solution.size(); ++place) {
    const int wanted = names::digitAt(h.solution, place);
    const int k = static_cast<int>(place) + 1;
    // A place without a digit is reported as wrong whatever the wheel holds, so such a solution
    // never opens the lock.
    if (wanted < 0 || stage.state().number(names::symbolValue(k, room)) != wanted) return k;
  }
  return 0;
}

void run(GameStage& stage, const Tapped& tapped, const checkSym_fnc1& h) {
  if (wrongPlace(stage, tapped, h) != 0) {
    stage.play("Closed");
    return;
  }
  lockSolved(stage, tapped, "sym", h.sound, h.hide, h.scene);
}

void run(GameStage& stage, const Tapped& tapped, const LockBtn_fnc04&) {
  stepWheel(stage, tapped, wheels::kDigit04, tapped.room());
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkCode_fnc04& h) {
  return firstWrongWheel(stage, enter, "lock", enter.room(), wheels::characters(h.code));
}

void run(GameStage& stage, const Tapped& tapped, const checkCode_fnc04& h) {
  if (!wheelsShow(stage, tapped, "lock", tapped.room(), wheels::characters(h.code))) {
    stage.play("Closed");
    return;
  }
  // Uses the full form because this lock moves the close-up overlay back by one instead of showing
  // a scene, which the short form cannot express.
  lockSolved(stage, {.flag = names::solved("code", tapped.room()),
                     .sound = h.sound,
                     .room = tapped.room(),
                     .hide = {h.hide},
                     .then = StepCloseUp{-1}});
}
