// The prop library: furniture that the rooms are furnished with, each drawn front on, filling
// the rectangle it is given, in the room's palette. A room's backdrop calls these directly for
// what never changes; a hotspot whose look is a prop key (see looks.h) draws one in its place.
#pragma once

#include <span>

#include "art/looks.h"
#include "rooms/drawer_front.h"

namespace art {

std::span<const Look> propLooks();

// How a table of props names one: a prop drawn into r in the room's palette.
using Prop = void (*)(Canvas& c, const Rect& r, const Palette& p);

enum class DoorForm { kClosed, kLocked, kOpen };
// A door in its frame; r is the frame's outside. An open door swings towards the viewer on its
// left hinge, so its leaf reaches past r's left edge.
void door(Canvas& c, const Rect& r, const Palette& p, DoorForm form);
// A brass lock plate with its keyhole, centred on (x, y), s wide: where a key goes.
void keyhole(Canvas& c, double x, double y, double s, const Palette& p);
// The green sign that hangs beside the exit door, so nobody wonders which way is out.
void exitSign(Canvas& c, const Rect& r, double textSize);
// The mat before the exit door, in the room's own colour; r is its outside.
void doorMat(Canvas& c, const Rect& r, const Palette& p);

enum class BoxForm { kClosed, kOpen, kBroken };
// A nailed wooden crate seen from a little above and to the left.
void crate(Canvas& c, const Rect& r, const Palette& p, BoxForm form);

// One drawer's front; pulled out, its inside shows above the front.
void drawer(Canvas& c, const Rect& r, const Palette& p, bool open);
// Its front is where drawerFront (rooms/drawer_front.h) puts it: a room that fits a lock or a
// label to the front moves it along.
// A chest of `drawers` drawers, closed, on short legs.
void chest(Canvas& c, const Rect& r, const Palette& p, int drawers);
// Where drawer i (0 the top) of such a chest is, for a room that fits a lock to its front.
Rect chestDrawer(const Rect& r, int drawers, int i);
// A one-door cupboard; open, its door swings out to the left and shows the shelves.
void closet(Canvas& c, const Rect& r, const Palette& p, bool open);
// The cupboard shut with a keyhole under its knob, for one that a key opens.
void lockedCloset(Canvas& c, const Rect& r, const Palette& p);
// A tall two-door wardrobe on feet; open, clothes hang inside.
void wardrobe(Canvas& c, const Rect& r, const Palette& p, bool open);
// The wardrobe open with nothing on its rail, for a room that hangs its own things there.
void emptyWardrobe(Canvas& c, const Rect& r, const Palette& p);
// A steel safe with a dial and a wheel handle; open, its door swings out to the left.
void safe(Canvas& c, const Rect& r, const Palette& p, bool open);

// A wall shelf on brackets with books and a vase.
void bookShelf(Canvas& c, const Rect& r, const Palette& p);
// A wooden table seen from the front; r's top is the top of the table's top.
void table(Canvas& c, const Rect& r, const Palette& p);

enum class Scenery { kHills, kSea };
// A framed painting hanging on the wall.
void wallPicture(Canvas& c, const Rect& r, const Palette& p, Scenery scenery);
// The painting of one scenery, drawn as the other props are, so tables of props can hold it.
template <Scenery scenery>
void painting(Canvas& c, const Rect& r, const Palette& p) {
  wallPicture(c, r, p, scenery);
}
// A window onto a sunny day, with curtains.
void window(Canvas& c, const Rect& r, const Palette& p);

}  // namespace art
