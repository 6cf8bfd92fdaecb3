// Path texts: see traced_path.h.
#include "art/props/traced_path.h"

namespace art {

namespace {

// Reads the next number of `d` from `at` on, skipping spaces and commas; false at its end or
// at anything not a number.
bool number(std::string_view d, std::size_t& at, double& out) {
  while (at < d.size() && (d[at] == ' ' || d[at] == ','))
    ++at;
  int sign = 1;
  if (at < d.size() && d[at] == '-') {
    sign = -1;
    ++at;
  }
  double whole = 0, unit = 0;
  bool any = false;
  for (; at < d.size(); ++at) {
    const char ch = d[at];
    if (ch == '.' && unit == 0) {
      unit = 1;
    } else if (ch >= '0' && ch <= '9') {
      any = true;
      if (unit == 0) {
        whole = whole * 10 + (ch - '0');
      } else {
        unit /= 10;
        whole += (ch - '0') * unit;
      }
    } else {
      break;
    }
  }
  out = sign * whole;
  return any;
}

Paint paintOf(const Fill& fill) {
  const Gradient* g = fill.gradient;
  if (!g) return fill.ink.color();
  Paint paint;
  paint.kind = g->r > 0 ? Paint::Kind::kRadial : Paint::Kind::kLinear;
  paint.x0 = g->x0;
  paint.y0 = g->y0;
  paint.x1 = g->x1;
  paint.y1 = g->y1;
  paint.r1 = g->r;
  for (const Gradient::Stop& stop : g->stops) {
    if (stop.at >= 0) paint.stops[paint.stopCount++] = {stop.at, stop.ink.color()};
  }
  return paint;
}

}  // namespace

void tracePath(Canvas& c, std::string_view d) {
  std::size_t at = 0;
  double v[6];
  while (true) {
    while (at < d.size() && (d[at] == ' ' || d[at] == ','))
      ++at;
    if (at >= d.size()) return;
    const char op = d[at++];
    const int count = op == 'M' || op == 'L' ? 2 : op == 'C' ? 6 : 0;
    if (count == 0 && op != 'Z') return;
    for (int k = 0; k < count; ++k)
      if (!number(d, at, v[k])) return;
    if (op == 'M') c.moveTo(v[0], v[1]);
    if (op == 'L') c.lineTo(v[0], v[1]);
    if (op == 'C') c.curveTo(v[0], v[1], v[2], v[3], v[4], v[5]);
    if (op == 'Z') c.closePath();
  }
}

void tracePathIn(Canvas& c, const Rect& r, std::string_view d, double w, double h) {
  // The canvas keeps a path as it was drawn, so the stretch can end before the path is used.
  c.save();
  c.translate(r.x, r.y);
  c.scale(r.w / w, r.h / h);
  tracePath(c, d);
  c.restore();
}

void drawLayers(Canvas& c, std::span<const Layer> layers, double pen) {
  for (const Layer& layer : layers) {
    tracePath(c, layer.path);
    const Paint fill = paintOf(layer.fill);
    const bool filled = layer.fill.gradient || layer.fill.ink.a > 0, stroked = layer.width > 0;
    if (filled && stroked) {
      c.fillAndStroke(fill, layer.line.color(), layer.width * pen);
    } else if (filled) {
      c.fill(fill);
    } else {
      c.stroke(layer.line.color(), layer.width * pen);
    }
  }
}

}  // namespace art
