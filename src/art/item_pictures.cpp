/*
 * Paints the inventory items and pairs each name with its painter in one table, which itemLooks
 * hands out. Painters share one signature, a canvas and a Piece, and take the rectangle from the
 * Piece. The drawn items work in fixed design units that inDesign scales into that rectangle,
 * while the ball's close-ups size the ball from the card directly. The remaining names all go to
 * one emoji painter, which finds its glyph again from the piece's key.
 */
#include "art/item_pictures.h"

#include <algorithm>
#include <vector>

#include "art/props.h"
#include "art/shapes.h"
#include "art/ui_pictures.h"

namespace art {

namespace {

// The hammer with its handle's end at `end`, turned by `turn` from lying along the x axis with
// its head upright at the far end.
void hammerShape(Canvas& c, Point end, double turn) {
  c.save();
  c.translate(end.x, end.y);
  // Rotating after the translation makes `end` the pivot. Negative turns lift the head: at -0.8
  // from (36, 176), the head's axis at x = 176 lands near (159, 50).
  c.rotate(turn);
  // The handle: varnished wood with a rubber grip at the end.
  const Rect handle{0, -9, 168, 18};
  roundRectPath(c, handle, 9);
  c.fillAndStroke(vertical(handle, rgb(0xD9A066), rgb(0x8E5A2C)), rgb(0x4A2A12), 2.5);
  const Rect grip{-2, -11, 58, 22};
  roundRectPath(c, grip, 10);
  c.fillAndStroke(vertical(grip, rgb(0xD0503A), rgb(0x862818)), rgb(0x4A160C), 2.5);
  // Five ridges, at x = 10 to 50, kept shorter than the grip is tall so they stay inside its
  // outline.
  for (double x = 10; x < 52; x += 10)
    line(c, {x, -9}, {x, 9}, rgb(0x5E1C10, 0.6), 1.5);
  // The steel head across the handle's end: the striking face on top, the claw below.
  const double hx = 176;
  // The head starts at x = 163 and the handle ends at 168, so the head has to come after the
  // handle to hide its end.
  c.moveTo(hx - 13, -44);
  c.lineTo(hx + 13, -44);
  c.lineTo(hx + 14, 6);
  c.curveTo(hx + 14, 22, hx + 4, 34, hx - 12, 40);
  c.lineTo(hx - 7, 26);
  c.curveTo(hx - 2, 20, hx - 12, 14, hx - 13, 6);
  c.closePath();
  c.fillAndStroke(horizontal({hx - 14, 0, 28, 1}, rgb(0xE4E8EA), rgb(0x6F7A80)), rgb(0x2E3438),
                  2.5);
  // Reaches down to y = -42, two units over the head's top at -44, so no gap shows between them.
  const Rect face{hx - 16, -56, 32, 14};
  roundRectPath(c, face, 4);
  c.fillAndStroke(horizontal(face, rgb(0xF2F4F5), rgb(0x7F8A90)), rgb(0x2E3438), 2.5);
  line(c, {hx - 6, -38}, {hx - 6, 2}, rgb(0xFFFFFF, 0.7), 3);
  c.restore();
}

// In a wide place (a table, a shelf) the hammer lies on its side; in a squarer one (a slot)
// it stands diagonally, as a hammer is usually pictured, and fills the slot.
void hammer(Canvas& c, const Piece& p) {
  // A 150 x 100 place passes (150 > 140) and gets the lying hammer; 130 x 100 does not and gets
  // the diagonal one.
  if (p.at.w > p.at.h * 1.4) {
    inDesign(c, p.at, 220, 150, [&] {
      floorShadow(c, 112, 138, 96, 10, 0.32);
      hammerShape(c, {16, 112}, -0.1);
    });
    return;
  }
  // In a 100 x 100 slot, inDesign takes 8 off each side, leaving 84, so the 200 units are drawn at
  // a scale of 0.42.
  inDesign(c, p.at, 200, 200, [&] {
    floorShadow(c, 100, 182, 70, 9, 0.28);
    hammerShape(c, {36, 176}, -0.8);
  });
}

// The metal is fixed by the choice of function, since a painter receives nothing but the canvas
// and the piece.
void key2(Canvas& c, const Piece& p) {
  key(c, p.at, kBrassKey);
}

void key1(Canvas& c, const Piece& p) {
  key(c, p.at, kSteelKey);
}

// The crate a player carries away is the one that stood in the room.
void box(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 120, 100, [&] { crate(c, {2, 2, 116, 96}, p.palette, BoxForm::kClosed); });
}

void box2(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 120, 100, [&] { crate(c, {4, 2, 112, 88}, p.palette, BoxForm::kBroken); });
}

// The other items, as colour emoji until their rooms' art draws them.
struct Emoji {
  std::string_view item;
  std::string_view glyph;
};

// Adding a row is enough to register an item: itemLooks walks this table for its names and emoji()
// for its glyphs. Names must stay unique, because emoji() does not stop at its first match.
constexpr Emoji kEmoji[] = {
    {"arrow", "🏹"},      {"axe", "🪓"},       {"bag2", "👜"},        {"bear", "🧸"},
    {"board", "🪵"},      {"board2", "🪵"},    {"bok1", "📕"},        {"bok2", "📗"},
    {"book", "📖"},          {"bottle", "🍾"},    {"bottles", "🍶"},     {"bow", "🏹"},
    {"bow2", "🏹"},       {"brush", "🖌️"},  {"bulb", "💡"},        {"bulb2", "💡"},
    {"bulb3", "💡"},         {"cage", "🪤"},      {"cage2", "🪤"},    {"can", "🥫"},
    {"can2", "🥫"},       {"cheese", "🧀"},    {"chips", "🍟"},       {"cigar", "🚬"},
    {"cigar2", "🚬"},        {"cigar3", "🚬"},       {"cleaner", "🧽"},  {"cleaner2", "🧽"},
    {"clock", "⏰"},         {"clock2", "⏰"},       {"coke", "🥤"},     {"copter", "🚁"},
    {"cup", "🍵"},           {"cup2", "🍵"},         {"dia", "💎"},         {"dish", "🍽️"},
    {"dish2", "🍽️"},   {"drum", "🥁"},      {"drum2", "🥁"},    {"eggs", "🥚"},
    {"funnel", "🍸"},        {"gift", "🎁"},         {"gift2", "🎁"},       {"gramo", "📻"},
    {"gramo2", "📻"},        {"guitar", "🎸"},       {"gun", "🔫"},         {"hand", "✋"},
    {"handle", "🪝"},     {"head", "🗿"},         {"hint", "📜"},        {"horn", "📯"},
    {"ink", "🖋️"},     {"ink2", "🖋️"},   {"iron", "♨️"},   {"knife", "🔪"},
    {"laser", "🔦"},         {"laser2", "🔦"},       {"letter", "✉️"}, {"letter2", "📨"},
    {"lighter", "🔥"},       {"matches", "🔥"},      {"milk", "🥛"},     {"mobile", "📱"},
    {"mobile2", "📱"},       {"mug", "☕"},          {"mug2", "☕"},        {"nail", "📌"},
    {"opener", "🪛"},     {"pan", "🍳"},          {"paper", "📄"},       {"paper2", "📃"},
    {"paper3", "📃"},        {"perfume", "🧴"},   {"pig", "🐷"},         {"pig2", "🐖"},
    {"pipe", "🪈"},       {"pliers", "🗜️"}, {"pot", "🍲"},         {"pot2", "🍲"},
    {"powder", "🧂"},     {"prism", "💠"},        {"ps", "🎮"},          {"pyramid", "🔺"},
    {"rem", "🎛️"},     {"robot", "🤖"},     {"robot2", "🤖"},   {"sandwitch", "🥪"},
    {"scissors", "✂️"}, {"shirt", "👕"},        {"shirt2", "👕"},      {"soap", "🧼"},
    {"soap2", "🧼"},      {"spray", "🧯"},     {"tab", "🧩"},      {"tank", "🛢️"},
    {"tank2", "🛢️"},   {"tank3", "🛢️"},  {"towel", "🧣"},    {"wire", "➰"},
    {"wrench", "🔧"},
};

// One function serves every row, so it searches by key; a key without a row draws nothing.
void emoji(Canvas& c, const Piece& p) {
  for (const Emoji& e : kEmoji) {
    // Sized by the shorter side, so the glyph suits narrow places too: 100 x 60 gives 43.2.
    if (e.item == p.key) c.text(e.glyph, p.at, {.size = std::min(p.at.w, p.at.h) * 0.72});
  }
}

}  // namespace

void key(Canvas& c, const Rect& r, const Color& metal) {
  inDesign(c, r, 200, 110, [&] {
    floorShadow(c, 100, 96, 80, 9, 0.28);
    c.save();
    // Together the three calls turn the key about its own point (100, 50) and set that point at
    // (100, 55). The coordinates below are those of the key lying level.
    c.translate(100, 55);
    c.rotate(-0.22);
    c.translate(-100, -50);
    const Paint shine =
        linear(0, 20, 0, 80, {{0, lighter(metal, 0.5)}, {0.5, metal}, {1, darker(metal, 0.35)}});
    const Color edge = darker(metal, 0.6);
    // The shaft and its bit, then the bow with its hole.
    c.moveTo(60, 42);
    c.lineTo(186, 42);
    c.lineTo(186, 58);
    c.lineTo(60, 58);
    c.closePath();
    c.fillAndStroke(shine, edge, 2.5);
    // The bit starts at y = 56, inside the shaft that ends at 58, so the two join without a gap.
    polygonPath(c, {{150, 56},
                    {184, 56},
                    {184, 82},
                    {176, 82},
                    {176, 72},
                    {168, 72},
                    {168, 84},
                    {158, 84},
                    {158, 70},
                    {150, 70}});
    c.fillAndStroke(shine, edge, 2.5);
    // Drawn after the shaft because the bow reaches x = 76 and covers the shaft's blunt start at
    // 60.
    circlePath(c, 42, 50, 34);
    c.fillAndStroke(radial(30, 36, 50, {{0, lighter(metal, 0.6)}, {1, darker(metal, 0.25)}}), edge,
                    2.5);
    circlePath(c, 36, 50, 13);
    // The fill is fully transparent, so this adds just the rim. The hole itself is the dark disc
    // painted next, not an opening to the background.
    c.fillAndStroke(rgb(0x2B1A0F, 0.0), edge, 2.5);
    circlePath(c, 36, 50, 12);
    c.fill(rgb(0x1A0E06, 0.75));
    line(c, {68, 46}, {140, 46}, rgb(0xFFFFFF, 0.6), 2.5);
    c.restore();
  });
}

// Every measure is a multiple of r, line widths included, so the ball looks the same at any size.
void rubberBall(Canvas& c, double cx, double cy, double r, bool cut) {
  floorShadow(c, cx, cy + r * 0.95, r * 0.85, r * 0.14, 0.35);
  circlePath(c, cx, cy, r);
  c.fillAndStroke(radial(cx - r * 0.35, cy - r * 0.4, r * 1.5,
                         {{0, rgb(0xFF7A66)}, {0.55, rgb(0xD63A2A)}, {1, rgb(0x7E1A10)}}),
                  rgb(0x4A0E08), r * 0.05);
  // The band's ends are straight verticals at cx - r and cx + r, outside the round outline; the
  // clip trims them to the ball.
  c.save();
  circlePath(c, cx, cy, r);
  c.clip();
  c.moveTo(cx - r, cy - r * 0.05);
  c.curveTo(cx - r * 0.3, cy + r * 0.35, cx + r * 0.3, cy + r * 0.35, cx + r, cy - r * 0.05);
  c.lineTo(cx + r, cy + r * 0.3);
  c.curveTo(cx + r * 0.3, cy + r * 0.7, cx - r * 0.3, cy + r * 0.7, cx - r, cy + r * 0.3);
  c.closePath();
  c.fill(rgb(0xF4F0E6));
  c.restore();
  ellipsePath(c, cx - r * 0.38, cy - r * 0.45, r * 0.22, r * 0.13);
  c.fill(rgb(0xFFFFFF, 0.55));
  if (!cut) return;
  // The gash spans about -0.34r to 0.11r at the middle, above the white band, whose top edge there
  // is at 0.25r.
  c.moveTo(cx - r * 0.85, cy - r * 0.1);
  c.curveTo(cx - r * 0.3, cy - r * 0.42, cx + r * 0.3, cy - r * 0.42, cx + r * 0.85, cy - r * 0.1);
  c.curveTo(cx + r * 0.3, cy + r * 0.18, cx - r * 0.3, cy + r * 0.18, cx - r * 0.85, cy - r * 0.1);
  c.closePath();
  c.fillAndStroke(rgb(0x240806), rgb(0x5E120A), r * 0.04);
}

namespace {

// The rubber ball of rooms 03 and 04: whole, and in its close-ups whole or cut open (what lay
// inside is the cut ball's hotspot).
void ball(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 100, 100, [&] { rubberBall(c, 50, 48, 42, false); });
}

// `cut` is a template parameter so that each state is a separate function with the painters'
// signature and can have its own row in the table.
template <bool cut>
void ballCloseUp(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  const Rect s = closeUpSubject(piece.at);
  // A 400 x 300 subject gives a radius of 135, so the ball fills nine tenths of the shorter side.
  rubberBall(c, s.centreX(), s.centreY(), std::min(s.w, s.h) * 0.45, cut);
}

}  // namespace

std::span<const Look> itemLooks() {
  // Built on the first call and kept, unchanged, for the rest of the program, so the returned span
  // stays valid.
  static const std::vector<Look> looks = [] {
    std::vector<Look> all{{"hammer", hammer},
                          {"box", box},
                          {"box2", box2},
                          {"key1", key1},
                          {"key2", key2},
                          {"ball", ball},
                          {"ball-whole", ballCloseUp<false>},
                          {"ball-cut", ballCloseUp<true>}};
    for (const Emoji& e : kEmoji)
      all.push_back({e.item, emoji});
    return all;
  }();
  return looks;
}

}  // namespace art
