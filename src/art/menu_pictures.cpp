#include "art/menu_pictures.h"

#include <algorithm>

#include "art/shapes.h"
#include "art/theme.h"

namespace art {

namespace {

constexpr Color kBrassLight = rgb(0xF4D27A);
constexpr Color kBrassDeep = rgb(0xB07F27);
constexpr Color kSteelLight = rgb(0xDDE2E8);
constexpr Color kSteelDark = rgb(0x7B848E);

double tileRadius(const Rect& r) {
  return std::min(r.w, r.h) * 0.16;
}

// A level's tile: a raised plaque with its number large, the way into the level.
void levelTile(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  dropShadow(c, r, tileRadius(r), 5, 0.45);
  roundRectPath(c, r, tileRadius(r));
  c.fillAndStroke(vertical(r, theme::kButtonTop, theme::kButtonBottom), theme::kInk, 3);
  roundRectPath(c, inset(r, 7), tileRadius(r) - 5);
  c.stroke(withAlpha(theme::kInk, 0.22), 2);
  roundRectPath(c, {r.x + 9, r.y + 8, r.w - 18, r.h * 0.36}, tileRadius(r) - 6);
  c.fill(vertical(r, withAlpha(theme::kCream, 0.6), withAlpha(theme::kCream, 0)));
  c.text(p.object.text, inset(r, 10, 6), {.size = r.h * 0.5, .bold = true, .color = theme::kInk});
}

// A padlock standing in `r`: a steel shackle over a brass body with its keyhole.
void padlock(Canvas& c, const Rect& r) {
  const Rect body{r.x, r.y + r.h * 0.42, r.w, r.h * 0.58};
  const double cx = r.centreX(), arm = r.w * 0.3, top = r.y + arm;
  const double thick = r.w * 0.16;
  for (const auto& [paint, width] :
       {std::pair{Paint(theme::kInk), thick + 5}, std::pair{Paint(kSteelDark), thick},
        std::pair{Paint(kSteelLight), thick * 0.35}}) {
    c.moveTo(cx - arm, body.y + 2);
    c.lineTo(cx - arm, top);
    c.arc(cx, top, arm, kPi, 2 * kPi);
    c.lineTo(cx + arm, body.y + 2);
    c.stroke(paint, width);
  }
  roundRectPath(c, body, body.w * 0.16);
  c.fillAndStroke(linear(body.x, body.y, body.x + body.w, body.y + body.h,
                         {{0, kBrassLight}, {0.55, rgb(0xD9A441)}, {1, kBrassDeep}}),
                  theme::kInk, 2.5);
  roundRectPath(c, inset(body, body.w * 0.1, body.h * 0.1), body.w * 0.1);
  c.stroke(withAlpha(theme::kCream, 0.45), 1.5);
  const double kx = body.centreX(), ky = body.y + body.h * 0.42, k = body.w * 0.11;
  circlePath(c, kx, ky, k);
  c.fill(theme::kInk);
  fillPolygon(c,
              {{kx - k * 0.5, ky},
               {kx + k * 0.5, ky},
               {kx + k * 0.8, ky + k * 2.4},
               {kx - k * 0.8, ky + k * 2.4}},
              theme::kInk);
}

// A locked level: its tile gone dark, a padlock on it and the number small in a corner, so a
// player sees at once which levels are still shut and which one each is.
void lockedTile(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  dropShadow(c, r, tileRadius(r), 5, 0.45);
  roundRectPath(c, r, tileRadius(r));
  c.fillAndStroke(vertical(r, rgb(0x6A4A33), rgb(0x3B2617)), theme::kInk, 3);
  roundRectPath(c, inset(r, 7), tileRadius(r) - 5);
  c.stroke(withAlpha(theme::kCream, 0.12), 2);
  const double h = r.h * 0.62, w = h * 0.72;
  padlock(c, {r.centreX() - w / 2, r.centreY() - h / 2 - 2, w, h});
  c.text(p.object.text, {r.x + r.w - 46, r.y + r.h - 34, 36, 28},
         {.size = r.h * 0.2,
          .bold = true,
          .align = Align::kRight,
          .color = withAlpha(theme::kCream, 0.7)});
}

// A sound switch: its name and state on the left, and a sliding toggle on the right, green
// with the knob over when on, grey when off.
template <bool on>
void soundSwitch(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  const double radius = std::min(r.h / 2, 16.0);
  fillRoundRect(c, {r.x + 1, r.y + 4, r.w, r.h}, radius, rgb(0x1A0E06, 0.4));
  roundRectPath(c, r, radius);
  c.fillAndStroke(vertical(r, rgb(0x5A3A24), rgb(0x3A2314)), theme::kGold, 2.5);
  const double th = r.h * 0.56, tw = th * 1.9;
  const Rect track{r.x + r.w - tw - r.h * 0.3, r.centreY() - th / 2, tw, th};
  c.text(p.object.text, {r.x + 20, r.y, track.x - r.x - 32, r.h},
         {.size = std::min(r.h * 0.4, 30.0),
          .bold = true,
          .align = Align::kLeft,
          .color = theme::kCream});
  roundRectPath(c, track, th / 2);
  c.fillAndStroke(on ? vertical(track, rgb(0x7BD67F), rgb(0x3E9B48))
                     : vertical(track, rgb(0x8E857C), rgb(0x5F5750)),
                  theme::kInk, 2.5);
  const double knob = th / 2 - 4;
  const double kx = on ? track.x + track.w - th / 2 : track.x + th / 2;
  circlePath(c, kx + 1, track.centreY() + 2, knob);
  c.fill(rgb(0x1A0E06, 0.35));
  circlePath(c, kx, track.centreY(), knob);
  c.fillAndStroke(vertical(track, rgb(0xFFFFFF), rgb(0xE6DCCB)), theme::kInk, 2);
}

// Darkens what lies beneath, so the dialog above it stands out.
void veil(Canvas& c, const Piece& p) {
  fillRect(c, p.at, rgb(0x120A05, 0.62));
}

// A dialog's card: dark walnut in a gilt frame.
void panel(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  dropShadow(c, r, 24, 10, 0.6);
  roundRectPath(c, r, 24);
  c.fillAndStroke(vertical(r, rgb(0x5A3A24), rgb(0x2E1B0F)), theme::kGold, 3);
  roundRectPath(c, inset(r, 10), 16);
  c.stroke(withAlpha(theme::kGold, 0.35), 1.5);
}

const Look kLooks[] = {
    {"level", levelTile, true},
    {"lock", lockedTile, true},
    {"switch-on", soundSwitch<true>, true},
    {"switch-off", soundSwitch<false>, true},
    {"veil", veil},
    {"panel", panel, true},
};

}  // namespace

std::span<const Look> menuLooks() {
  return kLooks;
}

}  // namespace art
