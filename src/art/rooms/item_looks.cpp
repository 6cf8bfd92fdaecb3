// The item looks' fitting: see item_looks.h.
#include "art/rooms/item_looks.h"

namespace art {

void AnyShape::draw(Canvas& c, const Palette& p) const {
  // Each constructor sets one pointer and leaves the other null, so an empty plain means painted.
  if (plain) {
    plain(c);
  } else {
    painted(c, p);
  }
}

void designInPlace(Canvas& c, const Piece& p, AnyShape shape, double w, double h, bool standing) {
  const auto draw = [&] { shape.draw(c, p.palette); };
  if (standing) {
    standingDesign(c, p.at, w, h, draw);
  } else {
    inDesign(c, p.at, w, h, draw);
  }
}

void designOnCard(Canvas& c, const Piece& p, AnyShape shape, double w, double h, const Rect& area) {
  // The card goes first, as the design is painted over it.
  closeUpCard(c, p.at);
  inDesign(c, area, w, h, [&] { shape.draw(c, p.palette); });
}

}  // namespace art
