// Things that hold other things: the nailed crate and the steel safe.
#include <array>
#include <cmath>

#include "art/props.h"
#include "art/shapes.h"

namespace art {

namespace {

// Crates are plain pine in every room; only their shadows take the room's colours.
constexpr Color kPine = rgb(0xDDAA62);
constexpr Color kPineDark = rgb(0x9A6A35);
constexpr Color kPineLine = rgb(0x5C3A1A);
constexpr Color kInside = rgb(0x2A170B);

void nail(Canvas& c, double x, double y, double s) {
  circlePath(c, x, y, s);
  c.fillAndStroke(rgb(0x8A8A86), rgb(0x3A3A38), 1);
}

struct CrateFaces {
  Rect front;
  Point t0, t1, t2, t3;  // the top: front-left, back-left, back-right, front-right
  Point s2, s3;          // the right side's bottom: back, front
};

// The depth is a fifth of the shorter side and is taken out of `r`, so all three faces stay inside
// it. A 200 by 100 crate at the origin gives d = 20: a front of 180 by 80 starting at (0, 20), a
// top whose back edge runs from (20, 0) to (200, 0), and a side whose back edge ends at (200, 80).
CrateFaces faces(const Rect& r) {
  const double d = std::min(r.w, r.h) * 0.2;
  return {.front = {r.x, r.y + d, r.w - d, r.h - d},
          .t0 = {r.x, r.y + d},
          .t1 = {r.x + d, r.y},
          .t2 = {r.x + r.w, r.y},
          .t3 = {r.x + r.w - d, r.y + d},
          .s2 = {r.x + r.w, r.y + r.h - d},
          .s3 = {r.x + r.w - d, r.y + r.h}};
}

Point lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void crateFront(Canvas& c, const Rect& f, bool broken) {
  fillRect(c, f, kPine);
  // Each plank gives up one gap above and below, and the dark strips drawn later fill the two gaps
  // that meet at a seam. At a height of 120 the gap is 3: the first plank covers 3 to 37, the
  // strip 37 to 43, and the next plank starts at 43.
  const double gap = f.h * 0.025;
  for (int i = 0; i < 3; ++i) {
    const Rect plank{f.x, f.y + i * f.h / 3 + gap, f.w, f.h / 3 - 2 * gap};
    fillRect(c, plank, vertical(plank, lighter(kPine, 0.12), darker(kPine, 0.08)));
    for (int g = 1; g < 4; ++g) {
      const double y = plank.y + plank.h * g / 4;
      line(c, {plank.x + f.w * 0.15, y}, {plank.x + f.w * (0.55 + 0.1 * g), y + 1},
           withAlpha(kPineDark, 0.35), 1.2);
    }
  }
  for (int i = 1; i < 3; ++i)
    fillRect(c, {f.x, f.y + i * f.h / 3 - gap, f.w, gap * 2}, kPineLine);
  if (broken) {
    // The hammer went through the middle: a jagged hole onto the dark inside.
    const double cx = f.centreX(), cy = f.centreY(), w = f.w * 0.36, h = f.h * 0.34;
    // w and h are half-sizes measured from the centre. The outline reaches at most 1.02 * w to the
    // right, about 87% of the front's width, so it stops short of the batten that starts at 88%.
    fillPolygon(c,
                {{cx - w, cy - h * 0.3},
                 {cx - w * 0.55, cy - h * 0.95},
                 {cx - w * 0.2, cy - h * 0.5},
                 {cx + w * 0.15, cy - h},
                 {cx + w * 0.5, cy - h * 0.45},
                 {cx + w, cy - h * 0.8},
                 {cx + w * 0.85, cy + h * 0.1},
                 {cx + w * 1.02, cy + h * 0.6},
                 {cx + w * 0.4, cy + h * 0.95},
                 {cx - w * 0.1, cy + h * 0.6},
                 {cx - w * 0.6, cy + h},
                 {cx - w * 0.9, cy + h * 0.35}},
                kInside);
    // Splinters bent inwards at the hole's rim.
    for (const auto& [x, y, dx, dy] : {std::array{-0.55, -0.95, 0.12, 0.4},
                                       {0.15, -1.0, -0.1, 0.45},
                                       {1.0, -0.8, -0.3, 0.35},
                                       {0.4, 0.95, 0.1, -0.4},
                                       {-0.6, 1.0, 0.2, -0.35}}) {
      // x and y repeat a corner of the hole's outline, so the two lists must change together; dx
      // and dy lead from there into the hole. All four are in the hole's half-sizes, and the added
      // pixels are fixed.
      const Point a{cx + w * x, cy + h * y};
      fillPolygon(c, {a, {a.x + w * dx + 6, a.y + h * dy}, {a.x + 10, a.y + 2}},
                  lighter(kPine, 0.25));
    }
  }
  // Corner battens and the diagonal brace, nailed on.
  const double bw = f.w * 0.12;
  const Rect left{f.x, f.y, bw, f.h}, right{f.x + f.w - bw, f.y, bw, f.h};
  // The brace would cross the hole, so a broken front goes without it. It is drawn before the
  // battens, which then cover its rounded ends.
  if (!broken) {
    c.moveTo(f.x + bw, f.y + f.h - bw * 0.6);
    c.lineTo(f.x + f.w - bw, f.y + bw * 0.6);
    c.stroke(darker(kPine, 0.05), bw * 0.9);
    line(c, {f.x + bw, f.y + f.h - bw * 0.6}, {f.x + f.w - bw, f.y + bw * 0.6},
         withAlpha(kPineLine, 0.25), 1.5);
  }
  for (const Rect& b : {left, right}) {
    rectPath(c, b);
    c.fillAndStroke(horizontal(b, lighter(kPine, 0.08), darker(kPine, 0.12)), kPineLine, 2);
    nail(c, b.centreX(), b.y + bw * 0.5, bw * 0.12);
    nail(c, b.centreX(), b.y + b.h - bw * 0.5, bw * 0.12);
  }
  rectPath(c, f);
  c.stroke(kPineLine, 2.5);
}

void crateTop(Canvas& c, const CrateFaces& k, BoxForm form) {
  if (form == BoxForm::kOpen) {
    polygonPath(c, {k.t0, k.t1, k.t2, k.t3});
    c.fillAndStroke(kInside, kPineLine, 2.5);
    // The inside of the back wall, lit from above.
    const Point a = lerp(k.t1, k.t0, 0.12), b = lerp(k.t2, k.t3, 0.12);
    fillPolygon(c, {k.t1, k.t2, b, a}, darker(kPine, 0.35));
    return;
  }
  for (int i = 0; i < 3; ++i) {
    // u runs from the front edge to the back, and each board spans the full width. Taking 0.01 off
    // both sides leaves a gap between boards: the middle one covers 0.343 to 0.657 of the depth.
    const double u0 = i / 3.0 + 0.01, u1 = (i + 1) / 3.0 - 0.01;
    const Point a = lerp(k.t0, k.t1, u0), b = lerp(k.t3, k.t2, u0);
    const Point d = lerp(k.t0, k.t1, u1), e = lerp(k.t3, k.t2, u1);
    const bool missing = form == BoxForm::kBroken && i == 1;
    // The corners go round the board as a, b, e, d; with the last two swapped the outline would
    // cross itself.
    polygonPath(c, {a, b, e, d});
    c.fillAndStroke(missing ? kInside : lighter(kPine, 0.2), kPineLine, 1.5);
  }
  polygonPath(c, {k.t0, k.t1, k.t2, k.t3});
  c.stroke(kPineLine, 2.5);
}

void crateSide(Canvas& c, const CrateFaces& k) {
  polygonPath(c, {k.t3, k.t2, k.s2, k.s3});
  c.fillAndStroke(
      horizontal({k.t3.x, 0, k.t2.x - k.t3.x, 1}, darker(kPine, 0.22), darker(kPine, 0.38)),
      kPineLine, 2.5);
  // The front's planks are thirds of the same edge, so these seams continue the front's round the
  // corner.
  for (int i = 1; i < 3; ++i)
    line(c, lerp(k.t3, k.s3, i / 3.0), lerp(k.t2, k.s2, i / 3.0), kPineLine, 2);
}

}  // namespace

// Paints from back to front: the shadow, a raised lid, the side, the top, the front and last a
// fallen plank, each over what lies behind it. The raised lid and the fallen plank reach outside
// `r`.
void crate(Canvas& c, const Rect& r, const Palette&, BoxForm form) {
  const CrateFaces k = faces(r);
  floorShadow(c, r.centreX() - r.w * 0.04, r.y + r.h - r.h * 0.03, r.w * 0.58, r.h * 0.1, 0.45);
  if (form == BoxForm::kOpen) {
    // The lid stands up on its hinges along the back edge, leaning a little away: its edge
    // shows along the top, and the hinge straps cross from the lid onto the box.
    const double d = k.t0.y - k.t1.y, lift = d * 2.2, lean = d * 0.35, edge = d * 0.12;
    // The lid rises above `r`: with d = 20 its far edge is 44 higher and 7 to the right, and the
    // bright edge adds 2.4 more.
    const Point a = k.t1, b = k.t2, e{b.x + lean, b.y - lift}, f{a.x + lean, a.y - lift};
    polygonPath(c, {a, b, e, f});
    c.fillAndStroke(vertical({0, f.y, 1, lift}, lighter(kPine, 0.15), kPine), kPineLine, 2.5);
    fillPolygon(c, {f, e, {e.x - edge, e.y - edge}, {f.x - edge, f.y - edge}}, lighter(kPine, 0.3));
    for (double u : {0.2, 0.8}) {
      const Point h = lerp(a, b, u);
      fillRect(c, {h.x - d * 0.12, h.y - d * 0.45, d * 0.24, d * 0.6}, rgb(0x4A4641));
    }
  }
  crateSide(c, k);
  crateTop(c, k, form);
  crateFront(c, k.front, form == BoxForm::kBroken);
  if (form == BoxForm::kBroken) {
    // A plank knocked loose lies across the front corner.
    c.save();
    // The origin becomes the plank's lower left corner, just below the crate. Positive angles turn
    // clockwise, so -0.18 lifts the far end. save() and restore() keep both moves from whatever is
    // drawn next.
    c.translate(r.x + r.w * 0.12, r.y + r.h * 1.06);
    c.rotate(-0.18);
    const Rect plank{0, -r.h * 0.07, r.w * 0.55, r.h * 0.07};
    rectPath(c, plank);
    c.fillAndStroke(vertical(plank, lighter(kPine, 0.15), darker(kPine, 0.1)), kPineLine, 2);
    fillPolygon(
        c,
        {{plank.w, plank.y}, {plank.w + 16, plank.y + plank.h * 0.3}, {plank.w, plank.y + plank.h}},
        lighter(kPine, 0.1));
    c.restore();
  }
}

// The body is common to both forms; the open one returns before the dial and the wheel, which
// belong to the closed door.
void safe(Canvas& c, const Rect& r, const Palette& p, bool open) {
  const Color steel = mix(rgb(0x4B5B5E), p.trim, 0.15);
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.6, r.h * 0.06, 0.5);
  // Feet, body, and the door set into it.
  for (double fx : {0.12, 0.78})
    fillRect(c, {r.x + r.w * fx, r.y + r.h * 0.94, r.w * 0.1, r.h * 0.06}, rgb(0x1C2224));
  // The body ends at 95% of the height and the feet start at 94%, so it overlaps their tops and
  // leaves no gap.
  const Rect body{r.x, r.y, r.w, r.h * 0.95};
  roundRectPath(c, body, r.w * 0.05);
  c.fillAndStroke(linear(body.x, body.y, body.x + body.w, body.y + body.h,
                         {{0, lighter(steel, 0.2)}, {1, darker(steel, 0.3)}}),
                  rgb(0x151A1B), 3);
  const Rect doorway = inset(body, r.w * 0.09);
  if (open) {
    roundRectPath(c, doorway, r.w * 0.03);
    c.fill(vertical(doorway, rgb(0x141818), rgb(0x2A3133)));
    const Rect shelf{doorway.x, doorway.y + doorway.h * 0.52, doorway.w, doorway.h * 0.05};
    fillRect(c, shelf, rgb(0x5E6B6E));
    // The door, turned out to the left on its hinges.
    const double swing = doorway.w * 0.55;
    fillPolygon(
        c,
        {{doorway.x, doorway.y},
         {doorway.x - swing, doorway.y - r.h * 0.05},
         {doorway.x - swing, doorway.y + doorway.h + r.h * 0.05},
         {doorway.x, doorway.y + doorway.h}},
        horizontal({doorway.x - swing, 0, swing, 1}, darker(steel, 0.1), darker(steel, 0.4)));
    line(c, {doorway.x, doorway.y}, {doorway.x, doorway.y + doorway.h}, rgb(0x151A1B), 3);
    return;
  }
  roundRectPath(c, doorway, r.w * 0.03);
  c.fillAndStroke(linear(doorway.x, doorway.y, doorway.x + doorway.w, doorway.y + doorway.h,
                         {{0, lighter(steel, 0.1)}, {1, darker(steel, 0.18)}}),
                  rgb(0x151A1B), 2);
  for (double hy : {0.2, 0.8})
    fillRect(c, {doorway.x - r.w * 0.03, doorway.y + doorway.h * hy - 10, r.w * 0.05, 20},
             rgb(0x2A3133));
  // The combination dial with its ticks, and the wheel that throws the bolts.
  const double dx = doorway.x + doorway.w * 0.42, dy = doorway.centreY(), dr = doorway.w * 0.2;
  circlePath(c, dx, dy, dr * 1.15);
  c.fill(rgb(0x1E2425));
  circlePath(c, dx, dy, dr);
  c.fillAndStroke(
      radial(dx - dr * 0.3, dy - dr * 0.3, dr * 1.4, {{0, rgb(0xDADFD9)}, {1, rgb(0x7E8784)}}),
      rgb(0x262C2D), 2);
  // Twenty ticks stand 18 degrees apart. Those at the right, bottom, left and top (i = 0, 5, 10,
  // 15) start further in, at 0.72 of the radius, to read as major marks.
  for (int i = 0; i < 20; ++i) {
    const double a = i * kPi / 10;
    const double inner = i % 5 == 0 ? 0.72 : 0.82;
    line(c, {dx + std::cos(a) * dr * inner, dy + std::sin(a) * dr * inner},
         {dx + std::cos(a) * dr * 0.95, dy + std::sin(a) * dr * 0.95}, rgb(0x262C2D), 1.5);
  }
  circlePath(c, dx, dy, dr * 0.25);
  c.fill(rgb(0x3A4243));
  const double wx = doorway.x + doorway.w * 0.8, wy = dy, wr = doorway.w * 0.1;
  for (int i = 0; i < 3; ++i) {
    // Subtracting a quarter turn points the first spoke straight up, as y grows downwards; the
    // others follow at steps of 120 degrees.
    const double a = i * 2 * kPi / 3 - kPi / 2;
    line(c, {wx, wy}, {wx + std::cos(a) * wr * 1.6, wy + std::sin(a) * wr * 1.6}, p.metal,
         wr * 0.35);
    circlePath(c, wx + std::cos(a) * wr * 1.6, wy + std::sin(a) * wr * 1.6, wr * 0.3);
    c.fill(lighter(p.metal, 0.2));
  }
  // The hub goes on last to hide where the three spokes meet.
  circlePath(c, wx, wy, wr * 0.45);
  c.fill(darker(p.metal, 0.2));
}

}  // namespace art
