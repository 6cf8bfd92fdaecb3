/*
 * Draws the loading screen's pictures, each a function that kLooks ties to a look key and
 * loadingLooks hands to the shared table. They keep no state between calls and take what they need
 * from the Piece; the fill also reads its sibling bar's rectangle through the object's parent.
 */
#include "art/loading_pictures.h"

#include <cmath>

#include "art/props.h"
#include "art/shapes.h"
#include "art/theme.h"

namespace art {

namespace {

constexpr std::string_view kBarName = "loading_bar_mc";

void loading(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  fillRect(c, r, vertical(r, rgb(0x3A2214), rgb(0x1A0E07)));
  // Light falls from the keyhole of a door in the dark.
  const Rect doorRect{r.centreX() - 88, 172, 176, 228};
  const double floor = doorRect.y + doorRect.h;
  // The circle and its gradient share centre and radius, and the glow reaches zero opacity at 420,
  // so no rim shows.
  circlePath(c, r.centreX(), 300, 420);
  c.fill(radial(r.centreX(), 300, 420, {{0, rgb(0xFFCB6B, 0.35)}, {1, rgb(0xFFCB6B, 0)}}));
  fillRect(c, {0, floor, r.w, r.h - floor},
           vertical({0, floor, 1, r.h - floor}, rgb(0x2A170B, 0.6), rgb(0x120A05, 0.2)));
  door(c, doorRect, p.palette, DoorForm::kLocked);
  floorShadow(c, doorRect.centreX(), floor, 160, 10, 0.5);
  c.text("ROOMLOCK", {0, 26, r.w, 100}, {.size = 84, .bold = true, .color = theme::kCream});
  c.text("find the key, open the door", {0, 112, r.w, 40},
         {.size = 24, .color = withAlpha(theme::kGold, 0.9)});
  c.text("Loading…", {0, 600, r.w, 40}, {.size = 22, .color = withAlpha(theme::kCream, 0.7)});
}

void bar(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  // The inset of -5 grows the rim by 5 on each side and its radius grows as much, keeping the ends
  // round: a bar 30 high has radius 15, its rim 40 high and radius 20.
  roundRectPath(c, inset(r, -5), r.h / 2 + 5);
  c.fillAndStroke(rgb(0x120A05), theme::kGold, 2.5);
  roundRectPath(c, r, r.h / 2);
  c.fill(rgb(0x3A2417));
}

// The bar's fill grows with its mask's width, uncapped; the bar's own outline limits what is
// seen of it.
void fill(Canvas& c, const Piece& p) {
  if (p.at.w <= 0) return;
  // Without a parent or a bar among its state's children, the fill is bounded by its own
  // rectangle.
  Rect limit = p.at;
  if (const DisplayObject* parent = p.object.parent) {
    for (const DisplayObject& sibling : parent->stateChildren) {
      if (sibling.name == kBarName) limit = sibling.rect;
    }
  }
  c.save();
  roundRectPath(c, limit, limit.h / 2);
  c.clip();
  // Cut at the bar's right edge so the rounded end stays in view: with both starting at x 100 and
  // the bar 400 wide, a fill 900 wide is drawn 400 wide.
  const Rect shown{p.at.x, p.at.y, std::min(p.at.w, limit.x + limit.w - p.at.x), p.at.h};
  roundRectPath(c, shown, shown.h / 2);
  c.fill(vertical(shown, rgb(0xFFD977), rgb(0xD98A2B)));
  fillRect(c, {shown.x, shown.y + 3, shown.w, shown.h * 0.3}, rgb(0xFFFFFF, 0.35));
  c.restore();
}

// Twelve teeth: turned 2 degrees a millisecond and drawn at a screen's pace, it seems to turn
// slowly forwards instead of flickering.
void gear(Canvas& c, const Piece& p) {
  const double cx = p.at.centreX(), cy = p.at.centreY(), r = std::min(p.at.w, p.at.h) / 2;
  const int teeth = 12;
  // Each step spans 15 degrees: even ones lie at the full radius, odd ones at 0.8 of it. Trimming
  // 0.06 radians off both ends of a tooth makes its flanks slope.
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
    const double rr = i % 2 == 0 ? r : r * 0.8;
    const double a = i % 2 == 0 ? a0 + 0.06 : a0;
    const double b = i % 2 == 0 ? a1 - 0.06 : a1;
    const Point s{cx + std::cos(a) * rr, cy + std::sin(a) * rr};
    i == 0 ? c.moveTo(s.x, s.y) : c.lineTo(s.x, s.y);
    c.lineTo(cx + std::cos(b) * rr, cy + std::sin(b) * rr);
  }
  c.closePath();
  c.fillAndStroke(radial(cx - r * 0.3, cy - r * 0.3, r * 1.5,
                         {{0, lighter(theme::kGold, 0.4)}, {1, darker(theme::kGold, 0.35)}}),
                  darker(theme::kGold, 0.6), 2);
  circlePath(c, cx, cy, r * 0.3);
  c.fillAndStroke(rgb(0x1A0E07), darker(theme::kGold, 0.6), 2);
}

const Look kLooks[] = {
    {"loading", loading}, {"loading-bar", bar}, {"loading-fill", fill}, {"gear", gear}};

}  // namespace

std::span<const Look> loadingLooks() {
  return kLooks;
}

}  // namespace art
