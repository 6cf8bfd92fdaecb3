// The window of one digit wheel of a combination lock: the white drum seen through its slot,
// shading off top and bottom where it rolls away. Room 04's bag lock has four; the later digit
// locks use the same, so a player who has opened one knows the next.
#pragma once

#include <string_view>

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// One wheel filling r, showing `digit` in `ink` (an empty digit: a blank wheel). Its frame is
// the room's metal shaded dark, so the wheel sits in the lock it belongs to.
void digitWheel(Canvas& c, const Rect& r, const Palette& p, std::string_view digit,
                const Color& ink);

}  // namespace art
