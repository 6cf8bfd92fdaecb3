// Pictures of the inventory items, keyed by the item's own name (see looks.h). The items a
// newcomer must recognise at once, the first room's hammer, crate and key, are drawn; the
// others are colour emoji until their rooms' art draws them.
#pragma once

#include <algorithm>
#include <span>

#include "art/looks.h"
#include "art/shapes.h"

namespace art {

std::span<const Look> itemLooks();

// A key lying across r, its bow on the left, in `metal`.
void key(Canvas& c, const Rect& r, const Color& metal);
inline constexpr Color kSteelKey = rgb(0xB9C3C8);  // key1
inline constexpr Color kBrassKey = rgb(0xE2B04A);  // key2

// A rubber ball, red with a white band, centred at (cx, cy). Cut, a dark gash opens across it,
// where a room hides what the ball held.
void rubberBall(Canvas& c, double cx, double cy, double r, bool cut);

// Where inDesign draws a w x h design in r.
inline Rect designArea(const Rect& r, double w, double h) {
  return fitted(inset(r, std::min(r.w, r.h) * 0.08), w, h);
}

// Draws in a w x h design space fitted into r, with a little air around it so it sits inside a
// slot's well rather than on its rim: a picture keeps its shape in a slot, on a table or large in
// a close-up. Every item picture, whichever art module holds it, is drawn this way.
template <class F>
void inDesign(Canvas& c, const Rect& r, double w, double h, F&& draw) {
  const Rect f = designArea(r, w, h);
  c.save();
  c.translate(f.x, f.y);
  c.scale(f.w / w, f.h / h);
  draw();
  c.restore();
}

// Like inDesign, but the design rests on r's bottom edge: an item standing on a stand or a
// shelf in a view touches it, where a slot's air would leave it hovering.
template <class F>
void standingDesign(Canvas& c, const Rect& r, double w, double h, F&& draw) {
  const double air = std::min(r.w, r.h) * 0.08;
  const Rect f = fitted({r.x + air, r.y + air, r.w - 2 * air, r.h - air}, w, h);
  c.save();
  c.translate(f.x, r.y + r.h - f.h);
  c.scale(f.w / w, f.h / h);
  draw();
  c.restore();
}

}  // namespace art
