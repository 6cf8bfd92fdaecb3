#include "art/interior.h"

#include <algorithm>
#include <cmath>

#include "art/ui_pictures.h"

namespace art {

namespace {

constexpr double kRailHeight = 10;

// Boards seen from a standing eye: gaps converge on (vx, vy); cross joints are staggered.
void boards(Canvas& c, const Rect& r, double vx, double vy, const Palette& p) {
  c.save();
  rectPath(c, r);
  c.clip();
  fillRect(c, r, vertical(r, darker(p.floor, 0.18), lighter(p.floor, 0.06)));
  const int count = 16;
  const double bottomWidth = r.w * 1.8;
  // One path for all the gaps: a slanted stroke costs a pass over every row it crosses.
  const double t = (r.y - vy) / (r.y + r.h - vy);
  for (int i = 0; i <= count; ++i) {
    const double bx = r.centreX() - bottomWidth / 2 + bottomWidth * i / count;
    c.moveTo(vx + (bx - vx) * t, r.y);
    c.lineTo(bx, r.y + r.h);
  }
  c.stroke(withAlpha(p.floorGrain, 0.55), 2);
  // Joints across the boards: rows that get deeper towards the front.
  for (double y = r.y + 6; y < r.y + r.h; y += 6 + (y - r.y) * 0.22)
    fillRect(c, {r.x, y, r.w, 1}, withAlpha(p.floorGrain, 0.18));
  // The sheen of the lamp on a polished floor.
  ellipsePath(c, r.centreX(), r.y + r.h * 0.35, r.w * 0.35, r.h * 0.3);
  c.fill(radial(r.centreX(), r.y + r.h * 0.35, r.w * 0.35,
                {{0, withAlpha(lighter(p.floor, 0.5), 0.35)}, {1, withAlpha(p.floor, 0)}}));
  c.restore();
}

}  // namespace

void wallpaper(Canvas& c, const Rect& r, const Palette& p) {
  fillRect(c, r, p.wall);
  c.save();
  rectPath(c, r);
  c.clip();
  for (double x = r.x + 14; x < r.x + r.w; x += 56) {
    fillRect(c, {x, r.y, 18, r.h}, withAlpha(p.wallPattern, 0.8));
    fillRect(c, {x + 25, r.y, 2, r.h}, withAlpha(p.wallPattern, 0.9));
  }
  // A little light from above, a little shade below.
  fillRect(c, r,
           linear(r.x, r.y, r.x, r.y + r.h,
                  {{0, rgb(0xFFF4DC, 0.25)}, {0.5, rgb(0xFFF4DC, 0)}, {1, rgb(0x3A2010, 0.12)}}));
  c.restore();
}

void wainscot(Canvas& c, const Rect& r, const Palette& p) {
  fillRect(c, r, vertical(r, p.panel, darker(p.panel, 0.15)));
  const double skirting = std::min(26.0, r.h * 0.16);
  const Rect inner{r.x, r.y + kRailHeight, r.w, r.h - kRailHeight - skirting};
  // Raised panels, as many as fit at about 150 pixels each.
  const int count = std::max(1, static_cast<int>(std::lround(r.w / 150)));
  const double w = r.w / count;
  for (int i = 0; i < count; ++i) {
    const Rect panel = inset({r.x + i * w, inner.y, w, inner.h}, 14, 12);
    if (panel.h <= 8) break;
    roundRectPath(c, panel, 4);
    c.fillAndStroke(vertical(panel, lighter(p.panel, 0.08), darker(p.panel, 0.05)),
                    darker(p.panel, 0.3), 2);
    line(c, {panel.x + 3, panel.y + 2}, {panel.x + panel.w - 3, panel.y + 2},
         withAlpha(lighter(p.panel, 0.4), 0.6), 1.5);
  }
  const Rect rail{r.x, r.y, r.w, kRailHeight};
  fillRect(c, rail, vertical(rail, lighter(p.trim, 0.2), p.trim));
  const Rect skirt{r.x, r.y + r.h - skirting, r.w, skirting};
  fillRect(c, skirt, vertical(skirt, lighter(p.trim, 0.1), darker(p.trim, 0.2)));
}

void straightWall(Canvas& c, const Rect& view, double floorY, const Palette& p) {
  const double wallH = floorY - view.y;
  const double dado = floorY - std::min(190.0, wallH * 0.38);
  wallpaper(c, {view.x, view.y, view.w, dado - view.y}, p);
  // The ceiling's cornice along the top.
  fillRect(c, {view.x, view.y, view.w, 12},
           vertical({0, view.y, 1, 12}, p.trim, lighter(p.trim, 0.15)));
  wainscot(c, {view.x, dado, view.w, floorY - dado}, p);
  boards(c, {view.x, floorY, view.w, view.y + view.h - floorY}, view.centreX(), view.y - 400, p);
  fillRect(c, {view.x, floorY, view.w, 10},
           vertical({0, floorY, 1, 10}, rgb(0x1A0E06, 0.35), rgb(0x1A0E06, 0)));
}

void perspectiveRoom(Canvas& c, const Rect& view, const Rect& back, const Palette& p) {
  const double vx = back.centreX(), vy = back.centreY();
  // Where a line from the vanishing point through (x, y) leaves the view.
  auto out = [&](double x, double y) -> Point {
    const double dx = x - vx, dy = y - vy;
    double t = 1e9;
    if (dx < 0) t = std::min(t, (view.x - vx) / dx);
    if (dx > 0) t = std::min(t, (view.x + view.w - vx) / dx);
    if (dy < 0) t = std::min(t, (view.y - vy) / dy);
    if (dy > 0) t = std::min(t, (view.y + view.h - vy) / dy);
    return {vx + dx * t, vy + dy * t};
  };
  const Point tl{back.x, back.y}, tr{back.x + back.w, back.y};
  const Point bl{back.x, back.y + back.h}, br{back.x + back.w, back.y + back.h};
  const Point otl = out(tl.x, tl.y), otr = out(tr.x, tr.y);
  const Point obl = out(bl.x, bl.y), obr = out(br.x, br.y);
  const double left = view.x, right = view.x + view.w, top = view.y, bottom = view.y + view.h;

  // Ceiling.
  fillPolygon(c, {otl, {otl.x, top}, {otr.x, top}, otr, tr, tl},
              vertical({0, top, 1, back.y - top}, darker(p.wall, 0.2), darker(p.wall, 0.06)));
  fillRect(c, {left, top, otl.x - left, 1}, darker(p.wall, 0.2));

  // Floor: boards drawn over the whole lower part, then the walls cut it to shape.
  boards(c, {left, bl.y, view.w, bottom - bl.y}, vx, vy, p);

  // Side walls: wallpaper in shade, then a wainscot band running to the vanishing point.
  const double dado = back.y + back.h * 0.62;

  auto wall = [&](bool leftSide) {
    const Point near = leftSide ? tl : tr, nearB = leftSide ? bl : br;
    const Point farT = leftSide ? otl : otr, farB = leftSide ? obl : obr;
    const double edge = leftSide ? left : right;
    c.save();
    polygonPath(c, {near, farT, {edge, farT.y}, {edge, bottom}, farB, nearB});
    c.clip();
    fillRect(c, view, darker(p.wall, leftSide ? 0.1 : 0.16));
    // Stripes of the wallpaper, converging like everything else on this wall.
    for (int i = 1; i < 14; ++i) {
      const double f = std::pow(i / 14.0, 1.6);
      const double x = near.x + (edge - near.x) * f;
      const double t = (x - vx) / (near.x - vx);
      const double yTop = vy + (near.y - vy) * t, yBottom = vy + (nearB.y - vy) * t;
      line(c, {x, yTop}, {x, yBottom}, withAlpha(darker(p.wallPattern, 0.12), 0.9), 4 + 14 * f);
    }
    // The wainscot band: from the dado line to the floor, in perspective.
    const double t = (edge - vx) / (near.x - vx);
    const double dadoFar = vy + (dado - vy) * t, floorFar = vy + (nearB.y - vy) * t;
    fillPolygon(c, {{near.x, dado}, {edge, dadoFar}, {edge, floorFar}, nearB},
                darker(p.panel, leftSide ? 0.08 : 0.14));
    line(c, {near.x, dado}, {edge, dadoFar}, lighter(p.trim, 0.1), 4 + 10 * 0.5);
    const double skirt = nearB.y - 18;
    line(c, {near.x, skirt}, {edge, vy + (skirt - vy) * t}, p.trim, 8);
    c.restore();
  };
  wall(true);
  wall(false);

  // The far wall, then its edges.
  wallpaper(c, {back.x, back.y, back.w, dado - back.y}, p);
  wainscot(c, {back.x, dado, back.w, back.y + back.h - dado}, p);
  for (const auto& [a, b] :
       {std::pair{tl, otl}, std::pair{tr, otr}, std::pair{bl, obl}, std::pair{br, obr}}) {
    line(c, a, b, withAlpha(darker(p.wall, 0.45), 0.7), 2);
  }
  rectPath(c, back);
  c.stroke(withAlpha(darker(p.wall, 0.45), 0.7), 2);
}

void ceilingLamp(Canvas& c, double x, double top, double drop, const Palette& p) {
  line(c, {x, top}, {x, top + drop}, rgb(0x2B1A0F), 3);
  const double y = top + drop;
  circlePath(c, x, y + 36, 150);
  c.fill(radial(x, y + 36, 150, {{0, withAlpha(p.glow, 0.45)}, {1, withAlpha(p.glow, 0)}}));
  // A fabric shade: a truncated cone, lit from inside.
  fillPolygon(c, {{x - 22, y}, {x + 22, y}, {x + 52, y + 44}, {x - 52, y + 44}},
              vertical({0, y, 1, 44}, lighter(p.accent, 0.15), darker(p.accent, 0.15)));
  ellipsePath(c, x, y + 44, 52, 8);
  c.fill(lighter(p.glow, 0.3));
  circlePath(c, x, y + 48, 10);
  c.fill(rgb(0xFFFBEA));
}

void lightPool(Canvas& c, double cx, double cy, double rx, double ry, const Color& glow) {
  c.save();
  c.translate(cx, cy);
  c.scale(1, ry / rx);
  circlePath(c, 0, 0, rx);
  c.fill(radial(0, 0, rx, {{0, withAlpha(glow, 0.32)}, {1, withAlpha(glow, 0)}}));
  c.restore();
}

// Shade along each edge rather than one radial fall-off: as soft to the eye, and a radial
// gradient over the whole view costs more than the rest of the room.
void vignette(Canvas& c, const Rect& view) {
  const Color dark = rgb(0x1A0E06, 0.32), clear = rgb(0x1A0E06, 0);
  const double side = view.w * 0.16, band = view.h * 0.18;
  fillRect(c, {view.x, view.y, side, view.h}, horizontal({view.x, 0, side, 1}, dark, clear));
  fillRect(c, {view.x + view.w - side, view.y, side, view.h},
           horizontal({view.x + view.w - side, 0, side, 1}, clear, dark));
  fillRect(c, {view.x, view.y + view.h - band, view.w, band},
           vertical({0, view.y + view.h - band, 1, band}, clear, dark));
}

void litByLamp(Canvas& c, const Lamp& lamp, const Palette& p) {
  ceilingLamp(c, lamp.x, kViewArea.y, lamp.drop, p);
  lightPool(c, lamp.x, lamp.floorY, lamp.rx, lamp.ry, p.glow);
}

void finishView(Canvas& c) {
  vignette(c, kViewArea);
  roomFrame(c);
}

void finishLitView(Canvas& c, const Palette& p, const Lamp& lamp) {
  lightPool(c, lamp.x, lamp.floorY, lamp.rx, lamp.ry, p.glow);
  finishView(c);
}

void rug(Canvas& c, double cx, double cy, double rx, double ry, const Palette& p) {
  ellipsePath(c, cx, cy + 4, rx, ry);
  c.fill(rgb(0x1A0E06, 0.25));
  ellipsePath(c, cx, cy, rx, ry);
  c.fillAndStroke(p.accent, darker(p.accent, 0.3), 3);
  ellipsePath(c, cx, cy, rx * 0.82, ry * 0.74);
  c.stroke(withAlpha(lighter(p.accent, 0.45), 0.8), 4);
  ellipsePath(c, cx, cy, rx * 0.5, ry * 0.42);
  c.fill(darker(p.accent, 0.12));
}

void plant(Canvas& c, double x, double y, double h, const Palette& p) {
  const double s = h / 200;
  floorShadow(c, x, y, 50 * s, 10 * s);
  // Leaves first, the pot in front of their stems.
  const Color leaf = rgb(0x4E8A3E), leafDark = rgb(0x2F5E2A);
  const double base = y - 70 * s;
  for (int i = -3; i <= 3; ++i) {
    const double a = i * 0.38;
    const double len = (120 - std::abs(i) * 14) * s;
    const double tx = x + std::sin(a) * len, ty = base - std::cos(a) * len;
    c.moveTo(x, base);
    c.curveTo(x + std::sin(a) * len * 0.2 - 18 * s, base - len * 0.5, tx - 8 * s, ty + 10 * s, tx,
              ty);
    c.curveTo(tx + 10 * s, ty + 14 * s, x + std::sin(a) * len * 0.3 + 18 * s, base - len * 0.4, x,
              base);
    c.fillAndStroke(i % 2 ? leaf : lighter(leaf, 0.12), leafDark, 1.5);
  }
  const Rect pot{x - 34 * s, y - 72 * s, 68 * s, 72 * s};
  fillPolygon(
      c, {{pot.x, pot.y}, {pot.x + pot.w, pot.y}, {pot.x + pot.w - 8 * s, y}, {pot.x + 8 * s, y}},
      horizontal(pot, lighter(p.accent, 0.1), darker(p.accent, 0.25)));
  fillRect(c, {pot.x - 4 * s, pot.y, pot.w + 8 * s, 12 * s}, darker(p.accent, 0.1));
}

}  // namespace art
