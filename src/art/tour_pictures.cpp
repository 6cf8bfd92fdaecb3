#include "art/tour_pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art/shapes.h"
#include "art/theme.h"
#include "art/ui_pictures.h"
#include "shell/content.h"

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

// Where the fingertip is and which way the hand lies from it, towards its cuff.
struct Aim {
  Point tip;
  Point along;  // a unit step from the fingertip towards the cuff
  double turn() const { return std::atan2(-along.x, along.y); }  // the hand is drawn pointing up
};

// What the hand and its shadow cover, aimed so.
Rect handCover(const Aim& aim) {
  const double cosine = std::cos(aim.turn()), sine = std::sin(aim.turn());
  double left = kStageWidth, top = kStageHeight, right = 0, bottom = 0;
  for (const HandPart& part : kHand) {
    for (const Point corner :
         {Point{part.r.x, part.r.y}, Point{part.r.x + part.r.w, part.r.y},
          Point{part.r.x, part.r.y + part.r.h}, Point{part.r.x + part.r.w, part.r.y + part.r.h}}) {
      const Point at{aim.tip.x + corner.x * cosine - corner.y * sine,
                     aim.tip.y + corner.x * sine + corner.y * cosine};
      left = std::min(left, at.x), top = std::min(top, at.y);
      right = std::max(right, at.x), bottom = std::max(bottom, at.y);
    }
  }
  // Past the corners: the outline's stroke, and the shadow's offset down and to the right.
  return {left - 2, top - 2, right - left + 7, bottom - top + 9};
}

// Where the hand may go round `ring`, best first. Beside a thing in a room's view or a close-up:
// the middle of the side with the most room, the view ending at the bar; a thing in the top
// strip, among its controls and the step's caption, is pointed at from the view below. Beside a
// slot of the bar: from the view on its left, or aslant from below left, level with its rounded
// corner (from above left in the bar's lower half), since from inside the bar the hand would
// cover the next slot.
std::vector<Aim> aims(const Rect& ring, double radius) {
  const Aim left{{ring.x - kGap, ring.centreY()}, {-1, 0}};
  const Aim right{{ring.x + ring.w + kGap, ring.centreY()}, {1, 0}};
  const Aim above{{ring.centreX(), ring.y - kGap}, {0, -1}};
  const Aim below{{ring.centreX(), ring.y + ring.h + kGap}, {0, 1}};
  if (ring.x >= kViewArea.w) {
    const double k = std::sqrt(0.5);
    const double corner = radius * (1 - k);  // the rounded corner's middle, in from the square's
    const double down = ring.centreY() < kViewArea.centreY() ? 1 : -1;
    const Point tip{ring.x - kGap, down > 0 ? ring.y + ring.h - corner : ring.y + corner};
    return {left, {tip, {-k, down * k}}};
  }
  if (ring.y + ring.h <= kViewArea.y + 8) return {below};
  std::pair<double, Aim> room[] = {{ring.x, left},
                                   {kViewArea.w - (ring.x + ring.w), right},
                                   {ring.y - kViewArea.y, above},
                                   {kStageHeight - (ring.y + ring.h), below}};
  std::stable_sort(std::begin(room), std::end(room),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Aim> best;
  for (const auto& side : room)
    best.push_back(side.second);
  return best;
}

// The best place for the hand that leaves the close-up's close button in sight: a step with a
// close-up open may want it, and a hand over it hides that it is there.
Aim aim(const Rect& ring, double radius) {
  const std::vector<Aim> candidates = aims(ring, radius);
  const auto clear = std::find_if(candidates.begin(), candidates.end(), [](const Aim& choice) {
    return !handCover(choice).overlaps(layout::kCloseButton);
  });
  return clear != candidates.end() ? *clear : candidates.front();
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

  // The fingertip just outside the ring, the hand turned to point at it, the words past its
  // cuff.
  const Aim at = aim(ring, radius);
  const auto [tip, along] = at;
  const double turn = at.turn();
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
  if (along.x != 0 && along.y != 0) {
    // Aslant at a slot, words beside the cuff would reach over the middle of the view, where
    // the step's close-up is; under (or over) the hand they stay at its edge.
    const Rect hand = handCover(at);
    label.x = std::min(label.x, kViewArea.w - w - 4);
    label.y = along.y > 0 ? hand.y + hand.h + 4 : hand.y - h - 4;
  } else {
    if (along.x < 0) label.x = end.x - w;
    if (along.x > 0) label.x = end.x;
    if (along.y < 0) label.y = end.y - h;
    if (along.y > 0) label.y = end.y;
  }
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
