// The wheels of the symbol locks as data: where a button's name holds its wheel number, which
// text field shows the wheel, the cycle it steps through and the sound of a tap. The handlers
// and the data check read the same table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "content/puzzle_handlers.h"

namespace wheels {

// A wheel whose value is the text of <field>txt<k>_<LL>.
struct TextWheel {
  std::string_view field;
  std::size_t numberAt = 0;  // position of k in the wheel button's name
  std::span<const std::string_view> cycle;
  std::string_view sound;
};

inline constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4",
                                                          "5", "6", "7", "8", "9"};
inline constexpr std::array<std::string_view, 14> kLetters14{"A", "C", "E", "H", "I", "K", "L",
                                                             "M", "N", "O", "Q", "R", "T", "Z"};
inline constexpr std::array<std::string_view, 6> kLetters6{"A", "H", "L", "M", "Q", "Z"};
inline constexpr std::array<std::string_view, 13> kNumerals{
    " ", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

inline constexpr TextWheel kDigit{"lock", kWheelNumberAt, kDigits, "Click"};
inline constexpr TextWheel kDigit04{"lock", kWheelNumberAt, kDigits, "Lock"};  // room 04's close-up
inline constexpr TextWheel kLetter14{"char", kWheelNumberAt, kLetters14, "Lock"};
inline constexpr TextWheel kLetter6{"char", kWheelNumberAt, kLetters6, "Lock"};
inline constexpr TextWheel kNumeral{"rom", kWidgetNumberAt, kNumerals, "Lock"};

// A solution written as one character per wheel, split into the values its wheels must show.
inline std::vector<std::string_view> characters(std::string_view solution) {
  std::vector<std::string_view> places;
  for (std::size_t i = 0; i < solution.size(); ++i)
    places.push_back(solution.substr(i, 1));
  return places;
}

// The symbol wheel s<LL>_mov<k> keeps is<k>_<LL>, 0 to kSymbolLast, in the store.
inline constexpr int kSymbolLast = 5;

}  // namespace wheels
