// The painted vase that rooms keep things in or behind, in the room's accent colour.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// kOpen: its mouth shows dark; kLidded: a knobbed lid closes it; kLidOff: open, its lid set down
// beside it, to its left.
enum class VaseForm { kOpen, kLidded, kLidOff };

// The vase keeps its shape (as wide as kVaseAspect of its height) in whatever r it is given:
// it stands centred on r's bottom edge, as tall as r's shape allows, so it rests on the shelf,
// stand or slot r sits on. The set-down lid reaches a third of the vase's width past its left.
inline constexpr double kVaseAspect = 0.745;  // width over height
void vase(Canvas& c, const Rect& r, const Palette& p, VaseForm form);

}  // namespace art
