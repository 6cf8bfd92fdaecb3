// A letter wheel of a lock's own view, as the rooms lay one out: the drum that takes the taps
// and, over its middle, the letter in its window, a text field the wheel's handler writes. The
// window keeps clear of the drum's chevrons, so the letter never covers them.
#pragma once

#include <string_view>

#include "rooms/room.h"

constexpr ObjectRow letterDrumRow(std::string_view name, const Rect& at, Handler turn) {
  return {.name = name, .at = at, .look = "wheel", .tap = turn};
}
constexpr ObjectRow letterWindowRow(std::string_view name, const Rect& at) {
  return {.name = name,
          .kind = ObjectKind::kText,
          .at = {at.x + 20, at.y + 50, at.w - 40, at.h - 100},
          .look = "wheel-text",
          .text = "A"};
}
