// What hangs on the walls: framed paintings and a window onto a sunny day.
#include "art/props.h"
#include "art/shapes.h"

namespace art {

namespace {

// Paints the whole rect, middle included, so the scene has to be drawn after it.
void frame(Canvas& c, const Rect& r, const Palette& p, double width) {
  dropShadow(c, r, 2, 6, 0.35);
  rectPath(c, r);
  // Running corner to corner, the gradient leaves the top left bright and the bottom right dark.
  c.fill(linear(r.x, r.y, r.x + r.w, r.y + r.h,
                {{0, lighter(p.metal, 0.35)}, {0.5, p.metal}, {1, darker(p.metal, 0.4)}}));
  rectPath(c, inset(r, width));
  c.stroke(darker(p.metal, 0.5), 2);
}

// Closes a ridge line drawn from r's left edge to its right down to r's bottom corners, and
// fills the land below it.
void landBelow(Canvas& c, const Rect& r, Color colour) {
  // The path must still be open, with its last point on r's right edge.
  c.lineTo(r.x + r.w, r.y + r.h);
  c.lineTo(r.x, r.y + r.h);
  c.closePath();
  c.fill(colour);
}

// Painted back to front, sky, sun, far ridge, near ridge, tree, since each layer covers part of
// the one before.
void hills(Canvas& c, const Rect& r) {
  fillRect(c, r, vertical(r, rgb(0x9FD3EF), rgb(0xFBE7C0)));
  circlePath(c, r.x + r.w * 0.72, r.y + r.h * 0.3, r.h * 0.12);
  c.fill(rgb(0xFFE08A));
  c.moveTo(r.x, r.y + r.h * 0.62);
  c.curveTo(r.x + r.w * 0.25, r.y + r.h * 0.4, r.x + r.w * 0.45, r.y + r.h * 0.5, r.x + r.w * 0.6,
            r.y + r.h * 0.6);
  c.curveTo(r.x + r.w * 0.75, r.y + r.h * 0.5, r.x + r.w * 0.9, r.y + r.h * 0.48, r.x + r.w,
            r.y + r.h * 0.55);
  landBelow(c, r, rgb(0x8DB85A));
  c.moveTo(r.x, r.y + r.h * 0.8);
  c.curveTo(r.x + r.w * 0.3, r.y + r.h * 0.62, r.x + r.w * 0.7, r.y + r.h * 0.9, r.x + r.w,
            r.y + r.h * 0.72);
  landBelow(c, r, rgb(0x5E9444));
  // A little tree on the near hill.
  const double tx = r.x + r.w * 0.28, ty = r.y + r.h * 0.72;
  // ty is the foot of the trunk. The trunk rises 0.12 of the height and the crown reaches down to
  // 0.07, so they overlap without a gap.
  fillRect(c, {tx - 2, ty - r.h * 0.12, 4, r.h * 0.12}, rgb(0x6B4A2E));
  circlePath(c, tx, ty - r.h * 0.16, r.h * 0.09);
  c.fill(rgb(0x3F7A36));
}

void sea(Canvas& c, const Rect& r) {
  fillRect(c, r, vertical(r, rgb(0xF6C98A), rgb(0xF9E3C2)));
  const double horizon = r.y + r.h * 0.58;
  // A full disc centred on the horizon; the water painted next hides its lower half, leaving a
  // setting sun.
  circlePath(c, r.centreX(), horizon, r.h * 0.16);
  c.fill(rgb(0xF49B5A));
  fillRect(c, {r.x, horizon, r.w, r.y + r.h - horizon},
           vertical({0, horizon, 1, r.y + r.h - horizon}, rgb(0x3E7DA8), rgb(0x25557A)));
  for (int i = 0; i < 4; ++i) {
    // The ripples lie at 20, 40, 60 and 80 percent of the water's depth, with every second one
    // shifted right by a tenth of the width.
    const double y = horizon + (r.y + r.h - horizon) * (0.2 + 0.2 * i);
    line(c, {r.x + r.w * (0.15 + 0.1 * (i % 2)), y}, {r.x + r.w * (0.35 + 0.1 * (i % 2)), y},
         rgb(0xFFFFFF, 0.5), 1.5);
  }
  // A sailing boat.
  const double bx = r.x + r.w * 0.32, by = horizon + r.h * 0.08;
  fillPolygon(c,
              {{bx - r.w * 0.1, by},
               {bx + r.w * 0.1, by},
               {bx + r.w * 0.07, by + r.h * 0.05},
               {bx - r.w * 0.07, by + r.h * 0.05}},
              rgb(0x5A3A22));
  fillPolygon(c, {{bx, by - r.h * 0.3}, {bx, by - 2}, {bx + r.w * 0.09, by - 2}}, rgb(0xFFFDF5));
}

}  // namespace

void wallPicture(Canvas& c, const Rect& r, const Palette& p, Scenery scenery) {
  // The border follows the shorter side: a 200 by 100 picture gets a border of 9.
  const double width = std::min(r.w, r.h) * 0.09;
  frame(c, r, p, width);
  const Rect canvas = inset(r, width);
  // The clip holds the scene and the varnish inside the border, and restore lifts it again for
  // whatever the caller draws next.
  c.save();
  rectPath(c, canvas);
  c.clip();
  // Any scenery other than kHills shows the sea.
  scenery == Scenery::kHills ? hills(c, canvas) : sea(c, canvas);
  // Varnish catches the lamp.
  fillPolygon(c,
              {{canvas.x, canvas.y},
               {canvas.x + canvas.w * 0.4, canvas.y},
               {canvas.x, canvas.y + canvas.h * 0.6}},
              rgb(0xFFFFFF, 0.12));
  c.restore();
}

void window(Canvas& c, const Rect& r, const Palette& p) {
  // The margin comes from the width alone and is the same on all four sides: 16 for a window 200
  // wide.
  const Rect glass = inset(r, r.w * 0.08);
  dropShadow(c, r, 3, 6, 0.3);
  fillRect(c, r, vertical(r, lighter(p.trim, 0.3), p.trim));
  c.save();
  rectPath(c, glass);
  c.clip();
  fillRect(c, glass, vertical(glass, rgb(0x7CC2EA), rgb(0xD6EEF8)));
  // Each triple is a cloud's centre, as fractions of the glass, and its size.
  for (const auto& [fx, fy, s] : {std::array{0.25, 0.3, 1.0}, {0.7, 0.2, 0.8}, {0.55, 0.55, 0.6}}) {
    const double cx = glass.x + glass.w * fx, cy = glass.y + glass.h * fy, u = glass.w * 0.08 * s;
    // Three overlapping puffs make a cloud, with offsets and radii in units of u. On glass 100
    // wide the first cloud has u = 8, so its left puff sits 9.6 left of the centre with radius
    // 6.4.
    for (const auto& [dx, dy, rr] :
         {std::array{-1.2, 0.2, 0.8}, {0.0, 0.0, 1.0}, {1.2, 0.25, 0.75}}) {
      circlePath(c, cx + dx * u, cy + dy * u, rr * u);
      c.fill(rgb(0xFFFFFF, 0.9));
    }
  }
  // A tree top outside and the sill below.
  circlePath(c, glass.x + glass.w * 0.85, glass.y + glass.h, glass.w * 0.3);
  c.fill(rgb(0x6FA65A));
  c.restore();
  // The glazing bars come after the sky and clouds so that they cross in front of them.
  line(c, {glass.centreX(), glass.y}, {glass.centreX(), glass.y + glass.h}, lighter(p.trim, 0.3),
       r.w * 0.04);
  line(c, {glass.x, glass.centreY()}, {glass.x + glass.w, glass.centreY()}, lighter(p.trim, 0.3),
       r.w * 0.04);
  fillRect(c, {r.x - r.w * 0.06, r.y + r.h - 4, r.w * 1.12, r.h * 0.06}, lighter(p.trim, 0.2));
  // Curtains gathered at both sides.
  for (int side = 0; side < 2; ++side) {
    // Each curtain is 0.28 of the width and hangs 0.12 outside the window: for one 100 wide at x =
    // 0 they span -12 to 16 and 84 to 112.
    const double x = side == 0 ? r.x - r.w * 0.12 : r.x + r.w * 0.84, w = r.w * 0.28;
    c.moveTo(x, r.y - r.h * 0.06);
    c.lineTo(x + w, r.y - r.h * 0.06);
    c.curveTo(x + w * (side == 0 ? 0.4 : 0.9), r.y + r.h * 0.4, x + w * (side == 0 ? 0.9 : 0.1),
              r.y + r.h * 0.7, x + w * (side == 0 ? 0.7 : 0.3), r.y + r.h * 1.05);
    c.lineTo(side == 0 ? x : x + w, r.y + r.h * 1.05);
    c.closePath();
    // The darker end is swapped with the side, so both curtains deepen towards their outer edges.
    c.fill(horizontal({x, 0, w, 1}, darker(p.accent, side == 0 ? 0.25 : 0),
                      darker(p.accent, side == 0 ? 0 : 0.25)));
  }
  // Drawn last so the rail covers the curtains' top edges; it reaches 0.04 of the width past them
  // at each end.
  fillRect(c, {r.x - r.w * 0.16, r.y - r.h * 0.09, r.w * 1.32, r.h * 0.04}, darker(p.trim, 0.2));
}

}  // namespace art
