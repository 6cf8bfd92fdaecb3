#include "art/screen_pictures.h"

#include <algorithm>

#include "art/interior.h"
#include "art/shapes.h"
#include "art/theme.h"
#include "art/ui_pictures.h"

namespace art {

namespace {

// Light lettering with a soft shadow, readable on the dark menus.
void shadowedText(Canvas& c, std::string_view text, const Rect& r, TextStyle style) {
  const Color colour = style.color;
  style.color = rgb(0x120A05, 0.6);
  c.text(text, {r.x + 2, r.y + 3, r.w, r.h}, style);
  style.color = colour;
  c.text(text, r, style);
}

// The game's emblem, a brass keyhole plate, in the corner that no menu screen covers.
void emblem(Canvas& c, double cx, double cy) {
  const Rect plate{cx - 34, cy - 58, 68, 116};
  dropShadow(c, plate, 34, 5, 0.45);
  roundRectPath(c, plate, 34);
  c.fillAndStroke(linear(plate.x, plate.y, plate.x + plate.w, plate.y + plate.h,
                         {{0, rgb(0xF2D27C)}, {0.5, rgb(0xC9973A)}, {1, rgb(0x8A6220)}}),
                  theme::kInk, 2.5);
  roundRectPath(c, inset(plate, 6), 28);
  c.stroke(withAlpha(theme::kCream, 0.4), 1.5);
  for (double y : {plate.y + 16, plate.y + plate.h - 16}) {
    circlePath(c, cx, y, 4.5);
    c.fillAndStroke(rgb(0xE9C46A), withAlpha(theme::kInk, 0.7), 1.5);
  }
  circlePath(c, cx, cy - 10, 12);
  c.fill(rgb(0x140B05));
  fillPolygon(c, {{cx - 6, cy - 6}, {cx + 6, cy - 6}, {cx + 10, cy + 26}, {cx - 10, cy + 26}},
              rgb(0x140B05));
}

void menuScreen(Canvas& c, const Piece& p) {
  unknownBackdrop(c, p);
  vignette(c, p.at);
  emblem(c, p.at.x + 70, p.at.y + p.at.h - 82);
}

// A dark card under light text: opaque, so the backdrop never shows through the words.
void darkCard(Canvas& c, const Rect& r, double radius) {
  roundRectPath(c, r, radius);
  c.fillAndStroke(vertical(r, rgb(0x3E2616), rgb(0x2A180D)), withAlpha(theme::kGold, 0.3), 1.5);
}

void title(Canvas& c, const Piece& p) {
  shadowedText(c, p.object.text, p.at,
               {.size = std::min(p.at.h * 0.7, 64.0), .bold = true, .color = theme::kCream});
}

// Running text on a dark card, readable on any backdrop.
void paragraph(Canvas& c, const Piece& p) {
  darkCard(c, inset(p.at, -10, -4), 14);
  c.text(p.object.text, p.at,
         {.size = 24, .align = Align::kLeft, .color = theme::kCream, .wrap = true});
}

// A short explanation in a cream box, centred: a tutorial step's, or a screen's hint. Up to
// two lines fit.
void caption(Canvas& c, const Piece& p) {
  const Rect& r = p.at;
  dropShadow(c, r, 14, 4, 0.4);
  roundRectPath(c, r, 14);
  c.fillAndStroke(vertical(r, rgb(0xFFF7E6), rgb(0xEBD7AE)), theme::kGold, 2.5);
  c.text(p.object.text, inset(r, 16, 4),
         {.size = std::min(23.0, r.h * 0.4), .color = theme::kInk, .wrap = true});
}

// A promoted game's picture is drawn once it has arrived, whole and centred in its frame
// whatever its shape. Until then nothing is: offline, or with the promoted games off, an empty
// frame would wait for a picture that never comes.
void promo(Canvas& c, const Piece& p) {
  const Image* picture = p.object.picture.get();
  if (!picture || picture->width <= 0 || picture->height <= 0) return;
  roundRectPath(c, p.at, 14);
  c.fillAndStroke(vertical(p.at, rgb(0x2E1B0F), rgb(0x1E1109)), withAlpha(theme::kGold, 0.6), 2);
  const Rect inside = inset(p.at, 6);
  const double scale = std::min(inside.w / picture->width, inside.h / picture->height);
  const double w = picture->width * scale, h = picture->height * scale;
  c.save();
  roundRectPath(c, inside, 10);
  c.clip();
  c.image(*picture, {inside.centreX() - w / 2, inside.centreY() - h / 2, w, h});
  c.restore();
}

const Look kLooks[] = {
    {"menu", menuScreen},       {"promo", promo},       {"paragraph", paragraph, true},
    {"caption", caption, true}, {"title", title, true},
};

}  // namespace

std::span<const Look> screenLooks() {
  return kLooks;
}

void unknownObject(Canvas& c, const Piece& p) {
  const DisplayObject& o = p.object;
  const std::string_view label = o.text.empty() ? p.key : std::string_view(o.text);
  Color tint;
  if (o.tint) tint = rgb(*o.tint);
  switch (o.kind) {
    case ObjectKind::kText:
      shadowedText(c, o.text, p.at,
                   {.size = std::min(p.at.h * 0.6, 34.0), .bold = true, .color = theme::kCream});
      break;
    case ObjectKind::kButton:
      labelledButton(c, p.at, label, o.tint ? &tint : nullptr);
      break;
    case ObjectKind::kClip:
    case ObjectKind::kPicture:
      roundRectPath(c, p.at, 12);
      c.fillAndStroke(o.tint ? tint : withAlpha(theme::kCream, 0.85), theme::kInk, 2);
      c.text(label, inset(p.at, 8),
             {.size = std::min(p.at.h * 0.3, 26.0), .color = theme::kInk, .wrap = true});
      break;
  }
}

void unknownBackdrop(Canvas& c, const Piece& p) {
  fillRect(c, p.at, vertical(p.at, rgb(0x6B4226), rgb(0x2E1A0E)));
  const double cx = p.at.centreX(), cy = p.at.y + p.at.h * 0.3, r = p.at.w * 0.4;
  c.save();
  c.translate(cx, cy);
  c.scale(1, 0.6);
  circlePath(c, 0, 0, r);
  c.fill(radial(0, 0, r, {{0, rgb(0xFFD98A, 0.3)}, {1, rgb(0xFFD98A, 0)}}));
  c.restore();
}

}  // namespace art
