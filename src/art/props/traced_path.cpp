// Path texts: see traced_path.h.
#include "art/props/traced_path.h"

#include <algorithm>

#include "art/shapes.h"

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

}  // namespace

Rect tracePath(Canvas& c, std::string_view d) {
  std::size_t at = 0;
  double v[6];
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  while (true) {
    while (at < d.size() && (d[at] == ' ' || d[at] == ','))
      ++at;
    if (at >= d.size()) break;
    const char op = d[at++];
    const int count = op == 'M' || op == 'L' ? 2 : op == 'C' ? 6 : 0;
    if (count == 0 && op != 'Z') break;
    int read = 0;
    while (read < count && number(d, at, v[read]))
      ++read;
    if (read < count) break;
    for (int k = 0; k < count; k += 2) {
      x0 = any ? std::min(x0, v[k]) : v[k];
      x1 = any ? std::max(x1, v[k]) : v[k];
      y0 = any ? std::min(y0, v[k + 1]) : v[k + 1];
      y1 = any ? std::max(y1, v[k + 1]) : v[k + 1];
      any = true;
    }
    if (op == 'M') c.moveTo(v[0], v[1]);
    if (op == 'L') c.lineTo(v[0], v[1]);
    if (op == 'C') c.curveTo(v[0], v[1], v[2], v[3], v[4], v[5]);
    if (op == 'Z') c.closePath();
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void drawLayers(Canvas& c, std::span<const Layer> layers, double pen) {
  for (const Layer& layer : layers) {
    const Rect box = tracePath(c, layer.path);
    const Paint fill = layer.shade.a > 0 ? vertical(box, layer.fill.color(), layer.shade.color())
                                         : Paint(layer.fill.color());
    const bool filled = layer.fill.a > 0, stroked = layer.width > 0;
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
