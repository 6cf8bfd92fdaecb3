/*
 * Turns a lock check's stored solution into text by picking a reader overload for its type. Text
 * solutions are copied as they stand, while lists go through one joining template that formats
 * each element by its type. Handlers that are not lock checks, and checks whose text comes out
 * empty, both give no value.
 */
#include "puzzles/solution_text.h"

#include <cstdio>
#include <type_traits>

#include "content/puzzle_handlers.h"

namespace {

std::string join(const auto& values) {
  std::string text;
  for (const auto& value : values) {
    if (!text.empty()) text += ",";
    // Has to be tested before the integral branch, since this type is integral too: 0xFF0000 would
    // otherwise read 16711680 instead of #FF0000.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::uint32_t>) {
      text += colourText(value);
    } else if constexpr (std::is_integral_v<std::decay_t<decltype(value)>>) {
      text += std::to_string(value);
    } else {
      text += value;
    }
  }
  return text;
}

}  // namespace

std::string colourText(std::uint32_t colour) {
  // Holds the number sign, six digits and the terminating zero. The mask below drops bits above
  // the low 24, so 0xFF12AB34 gives #12AB34 and the text always fits.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return text;
}

namespace {

// One reader per lock kind, in the clue's own terms. A check that asks for nothing reads as
// nothing: no clue can give it away.
std::string text(std::string_view solution) {
  return std::string(solution);
}
std::string solutionOf(const checkCode_fnc1& h) {
  return text(h.code);
}
std::string solutionOf(const checkCode_fnc04& h) {
  return text(h.code);
}
std::string solutionOf(const checkChar_fnc1& h) {
  return text(h.solution);
}
std::string solutionOf(const checkRom_fnc& h) {
  return join(h.solution);
}
std::string solutionOf(const checkSym_fnc1& h) {
  return text(h.solution);
}
std::string solutionOf(const checkOrd_fnc1& h) {
  // What is stored is a count of buttons, not their order, so a lock requiring 6 reads "6". Zero
  // gives an empty text, which solutionText reports as no solution.
  return h.required > 0 ? std::to_string(h.required) : "";
}
std::string solutionOf(const checkArr_fnc1& h) {
  return join(h.solution);
}
std::string solutionOf(const checkArr_fnc15& h) {
  return join(h.solution);
}
std::string solutionOf(const checkCol_fnc1& h) {
  return join(h.solution);
}
std::string solutionOf(const checkAng_fnc1& h) {
  return join(h.solution);
}
std::string solutionOf(const checkAng_fnc2& h) {
  return join(h.solution);
}
std::string solutionOf(const checkInd_fnc1& h) {
  return text(h.solution);
}
std::string solutionOf(const checkSiz_fnc& h) {
  return text(h.solution);
}
std::string solutionOf(const checkLvl_fnc& h) {
  return text(h.solution);
}
std::string solutionOf(const checkDrk_fnc2& h) {
  return text(h.solution);
}
std::string solutionOf(const DialPairCheck& h) {
  return join(h.solution);
}

}  // namespace

std::optional<std::string> solutionText(const Handler& handler) {
  return std::visit(
      [](const auto& call) -> std::optional<std::string> {
        // The branch is compiled only for lock checks, so other handlers need no reader. A type
        // added to isLockCheck without a matching solutionOf stops the build here.
        if constexpr (isLockCheck<std::decay_t<decltype(call)>>) {
          std::string solution = solutionOf(call);
          if (!solution.empty()) return solution;
        }
        return std::nullopt;
      },
      handler.call);
}
