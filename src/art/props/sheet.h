// A sheet of paper lying flat, its top right corner folded over: the rooms' notes and clues.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// The sheet fills r, with a soft shadow under it; what is written on it is the room's to draw,
// inside sheetFace(r), clear of the fold.
void sheet(Canvas& c, const Rect& r, const Color& paper);
Rect sheetFace(const Rect& r);

}  // namespace art
