#include "puzzles/solution_text.h"

#include <cstdio>
#include <type_traits>

#include "content/puzzle_handlers.h"

namespace {

std::string join(const auto& values) {
  std::string text;
  for (const auto& value : values) {
    if (!text.empty()) text += ",";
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
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return text;
}

std::optional<std::string> solutionText(const Handler& handler) {
  return std::visit(
      [](const auto& call) -> std::optional<std::string> {
        using Call = std::decay_t<decltype(call)>;
        if constexpr (std::is_same_v<Call, checkCode_fnc1> ||
                      std::is_same_v<Call, checkCode_fnc04>) {
          return std::string(call.code);
        } else if constexpr (std::is_same_v<Call, checkOrd_fnc1>) {
          return std::to_string(call.required);
        } else if constexpr (requires { call.solution; }) {
          if constexpr (std::is_convertible_v<decltype(call.solution), std::string_view>) {
            return std::string(call.solution);
          } else {
            return join(call.solution);
          }
        } else {
          return std::nullopt;
        }
      },
      handler.call);
}
