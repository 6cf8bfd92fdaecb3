// The solution of a lock's check as one line of text, the way a clue in the room writes it:
// digits and letters as they stand ("352", "MEN"), lists joined by commas ("III,II,IX",
// "-90,45,-135"), colours as #RRGGBB. Used by the data check to hold clues against locks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/handler.h"

// The solution of `handler` if it is a lock's check; nothing for any other handler.
std::optional<std::string> solutionText(const Handler& handler);

// A colour of a cell or a cycle as the solutions write it: #RRGGBB.
std::string colourText(std::uint32_t colour);
