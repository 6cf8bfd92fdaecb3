// The slider lock: tracks with marks that a handle rides up, on a metal plate. The lock's own
// screen draws the tracks bare (its handles are the sliders), the views around it draw the
// plate small with its handles, and a clue can print the tracks with the handles where they
// must go.
#pragma once

#include <string_view>

#include "art/palette.h"
#include "art/props/lock_plate.h"
#include "art/shapes.h"

namespace art {

// One track in r: a slot with `marks` marks, its handle (`grip` high) on mark `at` counted
// from the bottom, where every slider starts; at < 0 draws no handle.
void sliderTrack(Canvas& c, const Rect& r, int marks, int at, const Color& ink, double grip);

// The lock's metal plate, bare, filling r: the lock's own screen lays its tracks on it.
inline void sliderPlate(Canvas& c, const Rect& r, const Palette& p) {
  lockPlate(c, r, p);
}

// The lock's plate filling r, one track for each character of `handles`: a digit is the mark
// that track's handle stands on, '-' leaves the track bare.
void sliderPanel(Canvas& c, const Rect& r, const Palette& p, int marks, std::string_view handles);

}  // namespace art
