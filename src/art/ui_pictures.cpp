#include "art/ui_pictures.h"

#include <algorithm>
#include <string>

#include "art/shapes.h"
#include "art/theme.h"
#include "shell/content.h"

namespace art {

namespace {

void buttonFace(Canvas& c, const Rect& r, Color top, Color bottom) {
  const double radius = std::min(r.h / 2, 16.0);
  fillRoundRect(c, {r.x + 1, r.y + 4, r.w, r.h}, radius, rgb(0x1A0E06, 0.4));
  roundRectPath(c, r, radius);
  c.fillAndStroke(vertical(r, top, bottom), theme::kInk, 2.5);
  // The glossy top half that makes it read as something to press.
  roundRectPath(c, {r.x + 5, r.y + 4, r.w - 10, r.h * 0.42}, radius - 4);
  c.fill(vertical(r, withAlpha(theme::kCream, 0.55), withAlpha(theme::kCream, 0)));
}

// A left-pointing arrow head in a box: the way back.
void arrowLeft(Canvas& c, const Rect& r, Color color) {
  const double cx = r.centreX(), cy = r.centreY(), s = r.h * 0.5;
  c.moveTo(cx + s * 0.35, cy - s * 0.6);
  c.lineTo(cx - s * 0.35, cy);
  c.lineTo(cx + s * 0.35, cy + s * 0.6);
  c.stroke(color, s * 0.28);
}

// A control that spans the top strip for the finger shows its face inside the strip's margins.
Rect faceOf(const Rect& r) {
  const bool spansStrip = r.y == layout::kTopBar.y && r.h == layout::kTopBar.h;
  return spansStrip ? inset(r, 0, 10) : r;
}

void back(Canvas& c, const Piece& p) {
  const Rect r = faceOf(p.at);
  buttonFace(c, r, theme::kButtonTop, theme::kButtonBottom);
  arrowLeft(c, {r.x + 10, r.y, r.h * 0.8, r.h}, theme::kInk);
  c.text(p.object.text, {r.x + r.h * 0.75, r.y, r.w - r.h * 0.75 - 10, r.h},
         {.size = r.h * 0.36, .bold = true, .color = theme::kInk});
}

void button(Canvas& c, const Piece& p) {
  Color tint;
  if (p.object.tint) tint = rgb(*p.object.tint);
  labelledButton(c, faceOf(p.at), p.object.text, p.object.tint ? &tint : nullptr);
}

// The level's number, on a badge in the room's strip; until a room's entry sets it (a view
// shown on its own, for a picture of it), no badge.
void levelNumber(Canvas& c, const Piece& p) {
  if (p.object.text.empty()) return;
  const Rect& r = p.at;
  roundRectPath(c, inset(r, 4), r.h / 2);
  c.fillAndStroke(withAlpha(theme::kInk, 0.6), theme::kGold, 2);
  const std::string label = "LEVEL " + p.object.text;
  c.text(label, inset(r, 12, 4), {.size = r.h * 0.4, .bold = true, .color = theme::kCream});
}

void close(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  const double cx = r.centreX(), cy = r.centreY(), radius = std::min(r.w / 2 - 3, 34.0);
  c.save();
  c.translate(0, 3);
  circlePath(c, cx, cy, radius);
  c.fill(rgb(0x1A0E06, 0.45));
  c.restore();
  circlePath(c, cx, cy, radius);
  c.fillAndStroke(
      linear(cx, cy - radius, cx, cy + radius, {{0, rgb(0xE8705A)}, {1, rgb(0x9E2B1F)}}),
      theme::kCream, 3);
  const double s = radius * 0.38;
  line(c, {cx - s, cy - s}, {cx + s, cy + s}, theme::kCream, radius * 0.2);
  line(c, {cx + s, cy - s}, {cx - s, cy + s}, theme::kCream, radius * 0.2);
}

// The highlight of the selected item's slot: a gold glow round its well. The wells themselves
// are the frame's, under whatever sits in them, so a picture of an item in a slot shows there.
void slot(Canvas& c, const Piece& p) {
  if (p.object.state != 2) return;
  const Rect r = inset(p.at, 3);
  for (double out : {6.0, 3.0}) {
    roundRectPath(c, inset(r, -out), 14 + out);
    c.fill(withAlpha(theme::kGold, 0.3));
  }
  roundRectPath(c, inset(r, 1.5), 13);
  c.stroke(theme::kGold, 4);
  roundRectPath(c, inset(r, 5), 10);
  c.fill(withAlpha(theme::kGold, 0.18));
}

// The hint's mark on a slot: a cool white glow over the well, faint enough to leave the item in
// sight, so it never reads as the gold of a selection (which the hint leaves as it is).
void hintSlot(Canvas& c, const Piece& p) {
  const Rect r = inset(p.at, 3);
  roundRectPath(c, inset(r, 5), 10);
  c.fill(rgb(0xDDF2FF, 0.28));
  roundRectPath(c, inset(r, 8), 8);
  c.stroke(rgb(0xF4FBFF, 0.9), 3);
}

// The close-up: the view behind it darkens; each close-up view brings its card (closeUpCard).
void closeUp(Canvas& c, const Piece& p) {
  fillRect(c, p.at, rgb(0x120A05, 0.62));
}

}  // namespace

namespace {

Rect cardOf(const Rect& area) {
  return {area.x + 40, area.y + 24, area.w - 80, area.h - 44};
}

}  // namespace

void closeUpFacePath(Canvas& c, const Rect& area) {
  roundRectPath(c, inset(cardOf(area), 12), 18);
}

void closeUpCard(Canvas& c, const Rect& area) {
  const Rect card = cardOf(area);
  dropShadow(c, card, 26, 10, 0.6);
  roundRectPath(c, card, 26);
  c.fillAndStroke(vertical(card, rgb(0xF4E4C4), rgb(0xDDC196)), theme::kInk, 3);
  closeUpFacePath(c, area);
  c.stroke(withAlpha(theme::kWood, 0.35), 2);
  const Rect s = closeUpSubject(area);
  circlePath(c, s.centreX(), s.centreY(), s.w * 0.62);
  c.fill(radial(s.centreX(), s.centreY(), s.w * 0.62,
                {{0, rgb(0xFFF6DF, 0.9)}, {1, rgb(0xFFF6DF, 0)}}));
}

namespace {

const Look kLooks[] = {
    {"back", back, true},    {"button", button, true}, {"close", close, true},
    {"slot", slot},          {"closeup", closeUp},     {"level-number", levelNumber, true},
    {"hint-slot", hintSlot},
};

}  // namespace

std::span<const Look> controlLooks() {
  return kLooks;
}

void roomFrame(Canvas& c) {
  const Rect strip{0, 0, kStageWidth, kViewArea.y};
  fillRect(c, strip, vertical(strip, rgb(0x4A2E1C), rgb(0x2A180D)));
  const Rect column{kViewArea.w, kViewArea.y, kStageWidth - kViewArea.w, kViewArea.h};
  fillRect(c, column, horizontal(column, rgb(0x2A180D), rgb(0x3E2617)));
  // A gilt edge where the frame meets the view, and the view's inner shadow.
  line(c, {0, strip.h - 1.5}, {kViewArea.w, strip.h - 1.5}, theme::kGold, 3);
  line(c, {kViewArea.w + 1.5, strip.h - 3}, {kViewArea.w + 1.5, kStageHeight}, theme::kGold, 3);
  fillRect(c, {0, strip.h, kViewArea.w, 14},
           vertical({0, strip.h, 1, 14}, rgb(0x120A05, 0.4), rgb(0x120A05, 0)));
  fillRect(c, {kViewArea.w - 14, strip.h, 14, kViewArea.h},
           horizontal({kViewArea.w - 14, 0, 14, 1}, rgb(0x120A05, 0), rgb(0x120A05, 0.35)));
  // The inventory's six wells.
  for (int n = 1; n <= kSlotCount; ++n) {
    const Rect r = inset(layout::slot(n), 3);
    roundRectPath(c, r, 14);
    c.fill(vertical(r, rgb(0x1B0F08), rgb(0x3A2516)));
    roundRectPath(c, inset(r, 1.5), 13);
    c.stroke(withAlpha(theme::kCream, 0.18), 1.5);
  }
}

void labelledButton(Canvas& c, const Rect& r, std::string_view label, const Color* tint) {
  const Color top = tint ? lighter(*tint, 0.25) : theme::kButtonTop;
  const Color bottom = tint ? *tint : theme::kButtonBottom;
  buttonFace(c, r, top, bottom);
  c.text(label, inset(r, std::min(14.0, r.w * 0.1), 2),
         {.size = std::min(r.h * 0.42, 30.0), .bold = true, .color = theme::kInk});
}

}  // namespace art
