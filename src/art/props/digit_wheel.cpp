/*
 * Paints a rounded white drum, grey at top and bottom, then the digit over it.
 */
#include "art/props/digit_wheel.h"

#include <algorithm>

#include "art/shapes.h"

namespace art {

void digitWheel(Canvas& c, const Rect& r, const Palette& p, std::string_view digit,
                const Color& ink) {
  const Color rim = rgb(0x9AA3A8), face = rgb(0xFFFFFF);
  roundRectPath(c, r, r.w * 0.12);
  // The floor of 2 takes over on wheels narrower than 50.
  c.fillAndStroke(linear(r.x, r.y, r.x, r.y + r.h, {{0, rim}, {0.3, face}, {0.7, face}, {1, rim}}),
                  darker(p.metal, 0.75), std::max(2.0, r.w * 0.04));
  c.text(digit, r, {.size = r.h * 0.62, .bold = true, .color = ink});
}

}  // namespace art
