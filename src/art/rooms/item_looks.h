// How a room's look table turns an item's drawing into its pictures: the drawing is made once, in
// a w x h design of its own units, and the same drawing serves the bar's slot, the place where the
// item lies and its close-up's card, so the three can never come to disagree.
#pragma once

#include "art/item_pictures.h"
#include "art/looks.h"
#include "art/ui_pictures.h"
#include "shell/content.h"

namespace art {

// An item's drawing in its design's units: most need only the canvas, some are painted in the
// room's colours. A table line names either kind.
using Shape = void (*)(Canvas& c);
using PaintedShape = void (*)(Canvas& c, const Palette& p);
class AnyShape {
 public:
  constexpr AnyShape(Shape shape) : plain(shape) {}
  constexpr AnyShape(PaintedShape shape) : painted(shape) {}
  void draw(Canvas& c, const Palette& p) const;

 private:
  Shape plain = nullptr;
  PaintedShape painted = nullptr;
};

// The design fitted into its place or slot, resting on its bottom edge if `standing`, or large
// on the close-up's card over `area`. The table's templates below only name their arguments,
// so every line of every room costs one call, not another copy of the fitting.
void designInPlace(Canvas& c, const Piece& p, AnyShape shape, double w, double h, bool standing);
void designOnCard(Canvas& c, const Piece& p, AnyShape shape, double w, double h, const Rect& area);

// The design fitted into its place or slot with a little air round it: what lies flat.
template <auto shape, int W, int H>
void flat(Canvas& c, const Piece& p) {
  designInPlace(c, p, shape, W, H, false);
}
// The same, resting on the bottom edge of its place: what stands on a shelf or a floor.
template <auto shape, int W, int H>
void standing(Canvas& c, const Piece& p) {
  designInPlace(c, p, shape, W, H, true);
}
// The card's lit middle on the game's close-up, for an item whose room lays out no place of its
// own for it there.
inline constexpr Rect kCardMiddle = closeUpSubject(layout::kCloseUp);
// The design large on the close-up's card, over `area`, where the close-up's hotspots expect it.
template <auto shape, int W, int H, const Rect& area>
void onCard(Canvas& c, const Piece& p) {
  designOnCard(c, p, shape, W, H, area);
}

// An item in the bar as its close-up shows it with what it still holds: the card's drawing of
// `area`, in the card's own units, fitted into the slot.
template <class F>
void cardArea(Canvas& c, const Rect& slot, const Rect& area, F&& draw) {
  inDesign(c, slot, area.w, area.h, [&] {
    c.translate(-area.x, -area.y);
    draw();
  });
}

}  // namespace art
