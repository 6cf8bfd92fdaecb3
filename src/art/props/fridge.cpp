#include "art/props/fridge.h"

#include "art/shapes.h"

namespace art {

namespace {

constexpr Color kChrome = rgb(0xD9DEE2), kChromeDark = rgb(0x737C84);
constexpr Color kGasket = rgb(0x5A625E);

Color enamel(const Palette& p) {
  return mix(rgb(0xF4F7F0), p.accent, 0.32);
}

// The body's outline: shoulders rounded like a loaf, square at the foot.
void bodyPath(Canvas& c, const Rect& b) {
  const double rad = b.w * 0.22;
  c.moveTo(b.x, b.y + b.h);
  c.lineTo(b.x, b.y + rad);
  c.curveTo(b.x, b.y + rad * 0.3, b.x + rad * 0.3, b.y, b.x + rad, b.y);
  c.lineTo(b.x + b.w - rad, b.y);
  c.curveTo(b.x + b.w - rad * 0.3, b.y, b.x + b.w, b.y + rad * 0.3, b.x + b.w, b.y + rad);
  c.lineTo(b.x + b.w, b.y + b.h);
  c.closePath();
}

}  // namespace

void fridge(Canvas& c, const Rect& r, const Palette& p, bool open) {
  const Color white = enamel(p), line = darker(white, 0.45);
  const double foot = r.h * 0.04;
  const Rect body{r.x, r.y, r.w, r.h - foot};
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.6, r.h * 0.03, 0.45);
  for (double f : {0.08, 0.8})
    fillRect(c, {r.x + r.w * f, r.y + r.h - foot, r.w * 0.12, foot}, kChromeDark);
  bodyPath(c, body);
  c.fillAndStroke(horizontal(body, lighter(white, 0.3), darker(white, 0.12)), line, 3);
  // The kick plate's grille under the door.
  const Rect grille{r.x + r.w * 0.08, r.y + r.h * 0.88, r.w * 0.84, r.h * 0.06};
  fillRoundRect(c, grille, 4, darker(white, 0.3));
  for (int i = 1; i < 8; ++i) {
    const double x = grille.x + grille.w * i / 8;
    ::art::line(c, {x, grille.y + 3}, {x, grille.y + grille.h - 3}, darker(white, 0.55), 2);
  }
  const Rect door{r.x + r.w * 0.05, r.y + r.h * 0.06, r.w * 0.9, r.h * 0.8};
  if (!open) {
    roundRectPath(c, door, r.w * 0.16);
    c.fillAndStroke(horizontal(door, lighter(white, 0.4), darker(white, 0.08)), line, 2.5);
    // The badge on its brow and the lever at its right, the one thing to pull.
    fillRoundRect(c, part(door, 0.36, 0.05, 0.28, 0.035), 3, kChromeDark);
    const Rect lever = part(door, 0.83, 0.3, 0.09, 0.2);
    roundRectPath(c, lever, lever.w * 0.45);
    c.fillAndStroke(horizontal(lever, kChrome, kChromeDark), darker(kChromeDark, 0.4), 2);
    ::art::line(c, {door.x + door.w * 0.1, door.y + door.h * 0.08},
                {door.x + door.w * 0.1, door.y + door.h * 0.9}, withAlpha(rgb(0xFFFFFF), 0.6),
                r.w * 0.02);
    return;
  }
  // The lit inside with its wire shelves, and the door swung out to the left, its inner side
  // towards the viewer.
  const Rect inside = inset(door, r.w * 0.05, r.h * 0.02);
  roundRectPath(c, inside, r.w * 0.1);
  c.fillAndStroke(vertical(inside, rgb(0xFDFBEF), rgb(0xD9E1DC)), kGasket, 3);
  for (double f : kFridgeShelves) {
    const double y = r.y + r.h * f;
    ::art::line(c, {inside.x + 4, y}, {inside.x + inside.w - 4, y}, kChromeDark, 5);
    ::art::line(c, {inside.x + 4, y - 2}, {inside.x + inside.w - 4, y - 2}, kChrome, 2);
  }
  const double reach = r.w * 0.5;
  const Point h0{door.x, door.y}, h1{door.x, door.y + door.h};
  const Point o0{door.x - reach, door.y - r.h * 0.03},
      o1{door.x - reach, door.y + door.h + r.h * 0.03};
  fillPolygon(c, {h0, o0, o1, h1}, horizontal({o0.x, 0, reach, 1}, darker(white, 0.15), white));
  polygonPath(c, {h0, o0, o1, h1});
  c.stroke(line, 2.5);
  // The door's own shelves, racks across its inner side.
  for (double f : {0.3, 0.55, 0.8}) {
    const double y = door.y + door.h * f;
    ::art::line(c, {o0.x + reach * 0.15, y + r.h * 0.01}, {h0.x - reach * 0.1, y}, kChromeDark, 4);
  }
}

}  // namespace art
