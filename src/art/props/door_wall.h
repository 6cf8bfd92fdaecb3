// The wall with the exit door, as rooms whose main view looks straight at the exit draw it. The
// main view's far wall and the view close up at the door are one wall at two distances, so both
// lay it out around the door's frame, in units of the door's height: what hangs beside the door
// on one is where it hangs on the other.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

namespace art {

// What hangs on the wall to either side of the door.
enum class Hanging { kHills, kSea, kWindow, kBookShelf };

struct DoorWall {
  Hanging left = Hanging::kHills;    // between the door and the wall's left end
  Hanging right = Hanging::kWindow;  // between the door and its right end
};

// The hangings beside the door whose frame is `door`, and the mat on the floor before it. The
// door itself is not drawn: on the main view the backdrop draws it in its form, up close the
// door's hotspot does.
void doorWall(Canvas& c, const Rect& door, const Palette& p, const DoorWall& wall);

}  // namespace art
