// Room 09's things (room09_things.cpp), and what its views share with them: the clock, which
// the screen by the door shows as it must be set, the colours they are painted in and the way
// the clues' readings are taken apart.
#pragma once

#include <span>
#include <string_view>

#include "art/looks.h"
#include "art/shapes.h"

namespace art::room09 {

inline constexpr Color kNavy = rgb(0x26345E);
inline constexpr Color kBrass = rgb(0xD8B25A);
inline constexpr Color kBrassDark = rgb(0x7A5A1E);
inline constexpr Color kDialWhite = rgb(0xFBF7EC);

// Place k, from 0, of a clue's reading written "III,II,IX" (numerals) or "125" (symbols); empty
// past its end.
std::string_view place(std::string_view reading, int k);

// The drawer in the clock's foot: flush and without a pull while the hands hold it, then its
// pull out and ready, then pulled out.
enum class Foot { kHeld, kReady, kOpen };

// The clock's case in the close-up's units: a navy case with a brass rim, the two faces, the
// foot with its little drawer, and, unless null, both hands at `hands` degrees.
void clockCase(Canvas& c, const Palette& p, Foot foot, const double* hands);

// The pictures of the things and their close-ups, keyed as looks.h says.
std::span<const Look> thingLooks();

}  // namespace art::room09
