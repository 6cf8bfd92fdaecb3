// The view a room gives of one piece of furniture from close by: the wall behind it seen straight
// on, the piece in front, the room's lamp lighting the floor. Rooms whose near views are built so
// share this one drawing, so they stay alike as the wall and the lamp change.
#pragma once

#include "art/interior.h"
#include "art/looks.h"
#include "art/ui_pictures.h"

namespace art {

// What a near view shows in front of its wall, drawn in the view's own units.
using NearThing = void (*)(Canvas& c, const Palette& p);

// A view of `thing` near, the wall behind it meeting the floor at `floorY`, lit by `lamp`.
template <NearThing thing, int floorY, const Lamp& lamp = kNearLamp>
void nearView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, floorY, piece.palette);
  thing(c, piece.palette);
  finishLitView(c, piece.palette, lamp);
}

}  // namespace art
