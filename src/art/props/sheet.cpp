/*
 * Draws the paper with its corner cut off, then the turned-over flap inside the cut.
 */
#include "art/props/sheet.h"

#include "art/shapes.h"

namespace art {

namespace {
// Shared by the fold and the writing margin, so sheetFace stays clear of the fold: both are 24 on
// a sheet 200 wide.
constexpr double kFold = 0.12;  // of the sheet's width
}

void sheet(Canvas& c, const Rect& r, const Color& paper) {
  dropShadow(c, r, 4, 8, 0.35);
  const double fold = r.w * kFold;
  polygonPath(c, {{r.x, r.y},
                  {r.x + r.w - fold, r.y},
                  {r.x + r.w, r.y + fold},
                  {r.x + r.w, r.y + r.h},
                  {r.x, r.y + r.h}});
  c.fillAndStroke(paper, darker(paper, 0.35), 2);
  fillPolygon(c, {{r.x + r.w - fold, r.y}, {r.x + r.w - fold, r.y + fold}, {r.x + r.w, r.y + fold}},
              darker(paper, 0.15));
}

Rect sheetFace(const Rect& r) {
  const double margin = r.w * kFold;
  return inset(r, margin, margin);
}

}  // namespace art
