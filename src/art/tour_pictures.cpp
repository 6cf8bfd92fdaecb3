#include "art/tour_pictures.h"

#include <algorithm>

#include "art/shapes.h"
#include "art/theme.h"
#include "art/ui_pictures.h"

namespace art {

namespace {

constexpr double kHandLength = 110;  // fingertip to the end of the cuff
constexpr double kGap = 6;           // between the fingertip and the ring

// The hand pointing up with its fingertip at (0, 0), as the parts it is drawn with, back to
// front: the thumb, the fist, the curled fingers' knuckles, the raised index finger, the cuff.
struct HandPart {
  Rect r;
  double radius;
  bool cuff = false;
};
constexpr HandPart kHand[] = {
    {{-27, 52, 22, 30}, 11},      {{-16, 40, 58, 54}, 16}, {{11, 40, 11, 22}, 5.5},
    {{21, 40, 11, 22}, 5.5},      {{31, 40, 11, 22}, 5.5}, {{-11, 0, 22, 58}, 11},
    {{-19, 92, 64, 18}, 5, true},
};

// A white glove with a gold cuff, outlined part by part so the finger stands before the fist.
void glove(Canvas& c) {
  for (const HandPart& part : kHand) {
    roundRectPath(c, part.r, part.radius);
    c.fillAndStroke(part.cuff ? theme::kGold : rgb(0xFFFDF6), theme::kInk, 3);
  }
}

// Its shadow, one fill over every part so overlaps do not darken twice.
void gloveShadow(Canvas& c) {
  for (const HandPart& part : kHand)
    roundRectPath(c, inset(part.r, -1.5), part.radius + 1.5);
  c.fill(rgb(0x120A05, 0.35));
}

enum class Side { kLeft, kRight, kAbove, kBelow };

// Where the hand has the most room round `r`: a room's view ends at the bar, unless `r` is in
// the bar itself. The top strip is full of controls and the step's caption: a thing in it is
// pointed at from the view below, and nothing is pointed at from the strip.
Side roomiest(const Rect& r) {
  if (r.y + r.h <= kViewArea.y + 8) return Side::kBelow;
  const double right = (r.x >= kViewArea.w ? kStageWidth : kViewArea.w) - (r.x + r.w);
  const double above = r.y - kViewArea.y;
  const double below = kStageHeight - (r.y + r.h);
  const std::pair<double, Side> room[] = {
      {r.x, Side::kLeft}, {right, Side::kRight}, {above, Side::kAbove}, {below, Side::kBelow}};
  return std::max_element(std::begin(room), std::end(room),
                          [](const auto& a, const auto& b) { return a.first < b.first; })
      ->second;
}

void pointer(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  const Rect ring = inset(r, -4);
  const double radius = std::min(18.0, std::min(ring.w, ring.h) / 4);
  // White, not the gold of a selected slot, so the two never read as one.
  roundRectPath(c, ring, radius);
  c.stroke(rgb(0x120A05, 0.35), 10);
  roundRectPath(c, ring, radius);
  c.fillAndStroke(withAlpha(theme::kCream, 0.14), rgb(0xFFFFFF), 4);

  // The fingertip just outside the ring, at the middle of the side with the most room; the
  // hand turned to point at it, the words past its cuff.
  const Side side = roomiest(ring);
  Point tip;
  double turn = 0;
  Point along;  // from the fingertip towards the cuff
  switch (side) {
    case Side::kLeft:
      tip = {ring.x - kGap, ring.centreY()}, turn = kPi / 2, along = {-1, 0};
      break;
    case Side::kRight:
      tip = {ring.x + ring.w + kGap, ring.centreY()}, turn = -kPi / 2, along = {1, 0};
      break;
    case Side::kAbove:
      tip = {ring.centreX(), ring.y - kGap}, turn = kPi, along = {0, -1};
      break;
    case Side::kBelow:
      tip = {ring.centreX(), ring.y + ring.h + kGap}, turn = 0, along = {0, 1};
      break;
  }
  c.save();
  c.translate(tip.x + 3, tip.y + 5);
  c.rotate(turn);
  gloveShadow(c);
  c.restore();
  c.save();
  c.translate(tip.x, tip.y);
  c.rotate(turn);
  glove(c);
  c.restore();

  if (p.object.text.empty()) return;
  const double w = std::min(260.0, 14.0 * p.object.text.size() + 36), h = 46;
  const Point end{tip.x + along.x * (kHandLength + 8), tip.y + along.y * (kHandLength + 8)};
  Rect label{end.x - w / 2, end.y - h / 2, w, h};
  if (along.x < 0) label.x = end.x - w;
  if (along.x > 0) label.x = end.x;
  if (along.y < 0) label.y = end.y - h;
  if (along.y > 0) label.y = end.y;
  label.x = std::clamp(label.x, 4.0, kStageWidth - w - 4);
  label.y = std::clamp(label.y, 4.0, kStageHeight - h - 4);
  dropShadow(c, label, h / 2, 4, 0.4);
  roundRectPath(c, label, h / 2);
  c.fillAndStroke(withAlpha(theme::kInk, 0.92), theme::kGold, 2);
  c.text(p.object.text, inset(label, 16, 4), {.size = 22, .bold = true, .color = theme::kCream});
}

const Look kLooks[] = {
    {"pointer", pointer},
};

}  // namespace

std::span<const Look> tourLooks() {
  return kLooks;
}

}  // namespace art
