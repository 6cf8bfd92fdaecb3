// Doors: closed, locked with a keyhole, and open onto a lit hall; and what marks the way out,
// the exit's sign and the mat before it.
#include "art/props.h"
#include "art/shapes.h"

namespace art {

// The lock's plate and the keyhole: a round head and a flared slot.
void keyhole(Canvas& c, double x, double y, double s, const Palette& p) {
  const Rect plate{x - s * 0.55, y - s * 0.9, s * 1.1, s * 1.8};
  dropShadow(c, plate, s * 0.3, 3, 0.35);
  roundRectPath(c, plate, s * 0.3);
  c.fillAndStroke(vertical(plate, lighter(p.metal, 0.3), darker(p.metal, 0.3)),
                  darker(p.metal, 0.55), 1.5);
  circlePath(c, x, y - s * 0.18, s * 0.2);
  c.fill(rgb(0x120904));
  fillPolygon(c,
              {{x - s * 0.1, y - s * 0.1},
               {x + s * 0.1, y - s * 0.1},
               {x + s * 0.17, y + s * 0.45},
               {x - s * 0.17, y + s * 0.45}},
              rgb(0x120904));
}

namespace {

// A panel sunk into the door: shade on its top and left edges, light on the others.
void sunkPanel(Canvas& c, const Rect& r, const Palette& p) {
  roundRectPath(c, r, 3);
  c.fill(vertical(r, darker(p.wood, 0.12), darker(p.wood, 0.02)));
  line(c, {r.x, r.y + r.h}, {r.x, r.y}, darker(p.wood, 0.45), 3);
  line(c, {r.x, r.y}, {r.x + r.w, r.y}, darker(p.wood, 0.45), 3);
  line(c, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, lighter(p.wood, 0.22), 2.5);
  line(c, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, lighter(p.wood, 0.22), 2.5);
}

void knob(Canvas& c, double x, double y, double r, const Palette& p) {
  circlePath(c, x + r * 0.15, y + r * 0.3, r);
  c.fill(rgb(0x1A0E06, 0.35));
  circlePath(c, x, y, r);
  c.fillAndStroke(radial(x - r * 0.35, y - r * 0.35, r * 1.5,
                         {{0, lighter(p.metal, 0.6)}, {0.5, p.metal}, {1, darker(p.metal, 0.45)}}),
                  darker(p.metal, 0.55), 1.5);
}

void leaf(Canvas& c, const Rect& r, const Palette& p, bool lock) {
  fillRect(c, r,
           linear(r.x, r.y, r.x + r.w, r.y + r.h,
                  {{0, lighter(p.wood, 0.1)}, {1, darker(p.wood, 0.12)}}));
  // Grain: faint long strokes down the stiles.
  for (double x = r.x + 9; x < r.x + r.w; x += 17)
    line(c, {x, r.y + 4}, {x + 3, r.y + r.h - 4}, withAlpha(p.woodDark, 0.18), 1.2);
  const double gap = r.w * 0.1, pw = (r.w - 3 * gap) / 2;
  for (int col = 0; col < 2; ++col) {
    const double x = r.x + gap + col * (pw + gap);
    sunkPanel(c, {x, r.y + r.h * 0.07, pw, r.h * 0.38}, p);
    sunkPanel(c, {x, r.y + r.h * 0.55, pw, r.h * 0.37}, p);
  }
  const double kx = r.x + r.w * 0.86, ky = r.y + r.h * 0.5;
  knob(c, kx, ky, r.w * 0.055, p);
  if (lock) keyhole(c, kx, ky + r.w * 0.2, r.w * 0.11, p);
}

void frame(Canvas& c, const Rect& r, double fw, const Palette& p) {
  fillRect(c, r, horizontal(r, lighter(p.trim, 0.15), darker(p.trim, 0.1)));
  line(c, {r.x + fw, r.y + r.h}, {r.x + fw, r.y + fw}, darker(p.trim, 0.45), 2);
  line(c, {r.x + fw, r.y + fw}, {r.x + r.w - fw, r.y + fw}, darker(p.trim, 0.45), 2);
  line(c, {r.x + 2, r.y + 2}, {r.x + r.w - 2, r.y + 2}, withAlpha(lighter(p.trim, 0.4), 0.8), 2);
}

// What lies beyond an open door: a bright hall with its floor running away.
void beyond(Canvas& c, const Rect& r) {
  fillRect(c, r, vertical(r, rgb(0xFFF7E0), rgb(0xFFE4A8)));
  const double fy = r.y + r.h * 0.72;
  fillPolygon(c, {{r.x, fy}, {r.x + r.w, fy}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}},
              vertical({0, fy, 1, r.y + r.h - fy}, rgb(0xE9C98C), rgb(0xD4A865)));
  for (int i = 1; i < 6; ++i) {
    const double x = r.x + r.w * i / 6;
    line(c, {r.centreX() + (x - r.centreX()) * 0.3, fy}, {x + (x - r.centreX()) * 0.4, r.y + r.h},
         rgb(0xB8894C, 0.35), 1.5);
  }
  // A window at the hall's end, where all that light comes from.
  const Rect pane{r.centreX() - r.w * 0.16, r.y + r.h * 0.25, r.w * 0.32, r.h * 0.34};
  fillRect(c, pane, rgb(0xFFFFFF));
  circlePath(c, pane.centreX(), pane.centreY(), r.w * 0.7);
  c.fill(radial(pane.centreX(), pane.centreY(), r.w * 0.7,
                {{0, rgb(0xFFFFFF, 0.7)}, {1, rgb(0xFFFFFF, 0)}}));
}

void openLeaf(Canvas& c, const Rect& r, const Palette& p) {
  // The leaf, turned towards us on its hinge at r's left edge: its far edge is nearer, so
  // taller, and the whole leaf is in the room's shade.
  const double hx = r.x, swing = r.w * 0.42, grow = r.h * 0.06;
  const Point a{hx, r.y}, b{hx - swing, r.y - grow}, d{hx, r.y + r.h},
      e{hx - swing, r.y + r.h + grow};
  fillPolygon(c, {a, b, e, d},
              horizontal({hx - swing, 0, swing, 1}, darker(p.wood, 0.05), darker(p.wood, 0.35)));
  auto at = [&](double u, double v) -> Point {
    const double top = r.y - grow * u, bottom = r.y + r.h + grow * u;
    return {hx - swing * u, top + (bottom - top) * v};
  };
  for (const auto& [v0, v1] : {std::pair{0.07, 0.45}, std::pair{0.55, 0.92}}) {
    fillPolygon(c, {at(0.15, v0), at(0.85, v0), at(0.85, v1), at(0.15, v1)}, darker(p.wood, 0.3));
  }
  const Point k = at(0.86, 0.5);
  knob(c, k.x, k.y, r.w * 0.05, p);
  line(c, a, d, darker(p.wood, 0.5), 3);
}

}  // namespace

void door(Canvas& c, const Rect& r, const Palette& p, DoorForm form) {
  const double fw = r.w * 0.075;
  const Rect inner{r.x + fw, r.y + fw, r.w - 2 * fw, r.h - fw};
  frame(c, r, fw, p);
  if (form != DoorForm::kOpen) {
    leaf(c, inner, p, form == DoorForm::kLocked);
    return;
  }
  beyond(c, inner);
  // Light spills out over the floor in front of the door.
  fillPolygon(c,
              {{inner.x, r.y + r.h},
               {inner.x + inner.w, r.y + r.h},
               {inner.x + inner.w + inner.w * 0.5, r.y + r.h + r.h * 0.12},
               {inner.x - inner.w * 0.2, r.y + r.h + r.h * 0.12}},
              vertical({0, r.y + r.h, 1, r.h * 0.12}, rgb(0xFFE9B0, 0.55), rgb(0xFFE9B0, 0)));
  openLeaf(c, inner, p);
}

void exitSign(Canvas& c, const Rect& r, double textSize) {
  roundRectPath(c, r, 8);
  c.fillAndStroke(rgb(0x2E8B57), rgb(0xEAF6EC), 3);
  c.text("EXIT", r, {.size = textSize, .bold = true, .color = rgb(0xFFFFFF)});
}

void doorMat(Canvas& c, const Rect& r, const Palette& p) {
  fillRoundRect(c, r, 10, darker(p.accent, 0.15));
  fillRoundRect(c, inset(r, 10, 6), 8, p.accent);
}

}  // namespace art
