// The solution of a lock's check as one line of text, the way a clue in the room writes it:
// digits and letters as they stand ("352", "MEN"), lists joined by commas ("III,II,IX",
// "-90,45,-135"), colours as #RRGGBB. Used by the data check to hold clues against locks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "content/handler.h"

// The checks of the locks, every kind that opens when its widgets show a solution: each has a
// reader of its solution (solution_text.cpp), and the data check holds every lock of a room
// to a solution that reads.
template <class Call>
inline constexpr bool isLockCheck =
    std::is_same_v<Call, checkCode_fnc1> || std::is_same_v<Call, checkCode_fnc04> ||
    std::is_same_v<Call, checkChar_fnc1> || std::is_same_v<Call, checkRom_fnc> ||
    std::is_same_v<Call, checkSym_fnc1> || std::is_same_v<Call, checkOrd_fnc1> ||
    std::is_same_v<Call, checkArr_fnc1> || std::is_same_v<Call, checkArr_fnc15> ||
    std::is_same_v<Call, checkCol_fnc1> || std::is_same_v<Call, checkAng_fnc1> ||
    std::is_same_v<Call, checkAng_fnc2> || std::is_same_v<Call, checkInd_fnc1> ||
    std::is_same_v<Call, checkSiz_fnc> || std::is_same_v<Call, checkLvl_fnc> ||
    std::is_same_v<Call, checkDrk_fnc2> || std::is_same_v<Call, DialPairCheck>;

// The solution of `handler` if it is a lock's check and asks for one; nothing otherwise.
std::optional<std::string> solutionText(const Handler& handler);

// A colour of a cell or a cycle as the solutions write it: #RRGGBB.
std::string colourText(std::uint32_t colour);
