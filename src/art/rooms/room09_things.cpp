// Room 09's things as the bar and their close-ups show them: the twin-faced clock, the shirt
// with its patch, the present, the nail and the scissors. The shirt's label shows the hall
// stand's numerals, read from the room's clue record.
#include "art/rooms/room09_things.h"

#include <algorithm>
#include <cmath>

#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/shade.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/theme.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"
#include "rooms/room09_places.h"
#include "rooms/rooms.h"

namespace art::room09 {

using namespace places09;

std::string_view place(std::string_view reading, int k) {
  if (reading.find(',') == std::string_view::npos) return reading.substr(k, 1);
  for (int i = 0; i < k; ++i)
    reading.remove_prefix(std::min(reading.size(), reading.find(',') + 1));
  return reading.substr(0, reading.find(','));
}

namespace {

constexpr Color kShirtBlue = rgb(0x8FB7E0);
constexpr Color kPatchRed = rgb(0xB8453A);
constexpr Color kRibbon = rgb(0xD23B3B);
constexpr Color kSteel = rgb(0xB9C3C8);

// One face, its twelve marks and its four quarters numbered; its hand is drawn apart.
void clockDial(Canvas& c, const Rect& r) {
  const double cx = r.centreX(), cy = r.centreY(), rad = r.w / 2;
  circlePath(c, cx, cy, rad);
  c.fillAndStroke(
      radial(cx - rad * 0.3, cy - rad * 0.3, rad * 1.3, {{0, kDialWhite}, {1, rgb(0xE6DCC4)}}),
      kBrassDark, rad * 0.07);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6, inner = i % 3 == 0 ? 0.72 : 0.8;
    line(c, {cx + std::sin(a) * rad * inner, cy - std::cos(a) * rad * inner},
         {cx + std::sin(a) * rad * 0.88, cy - std::cos(a) * rad * 0.88}, theme::kInk,
         rad * (i % 3 == 0 ? 0.05 : 0.03));
  }
  const TextStyle numeral{.size = rad * 0.24, .bold = true, .color = theme::kInk};
  c.text("12", {cx - rad * 0.3, cy - rad * 0.7, rad * 0.6, rad * 0.28}, numeral);
  c.text("6", {cx - rad * 0.3, cy + rad * 0.42, rad * 0.6, rad * 0.28}, numeral);
  c.text("3", {cx + rad * 0.4, cy - rad * 0.14, rad * 0.28, rad * 0.28}, numeral);
  c.text("9", {cx - rad * 0.68, cy - rad * 0.14, rad * 0.28, rad * 0.28}, numeral);
}

// A hand from the face's middle towards its rim, pointing up: the painter turns it.
void clockHand(Canvas& c, const Rect& r) {
  const double cx = r.centreX(), cy = r.centreY(), rad = r.w / 2;
  fillPolygon(c,
              {{cx, cy - rad * 0.78},
               {cx + rad * 0.09, cy - rad * 0.5},
               {cx + rad * 0.04, cy + rad * 0.12},
               {cx - rad * 0.04, cy + rad * 0.12},
               {cx - rad * 0.09, cy - rad * 0.5}},
              rgb(0x1C2440));
  circlePath(c, cx, cy, rad * 0.08);
  c.fillAndStroke(kBrass, kBrassDark, 2);
}

// A hand drawn at `degrees`, as the painter turns the close-up's hands.
void turnedHand(Canvas& c, const Rect& r, double degrees) {
  c.save();
  c.translate(r.centreX(), r.centreY());
  c.rotate(degrees * kPi / 180);
  c.translate(-r.centreX(), -r.centreY());
  clockHand(c, r);
  c.restore();
}

// The clock as an item, in a 160 x 150 design: its hands up as found, or down as set.
void clockItem(Canvas& c, bool set) {
  roundRectPath(c, {6, 22, 148, 98}, 30);
  c.fillAndStroke(vertical({0, 22, 1, 98}, lighter(kNavy, 0.2), kNavy), kBrass, 3);
  c.moveTo(50, 26);
  c.curveTo(56, 2, 104, 2, 110, 26);
  c.stroke(kBrassDark, 5);
  for (const double x : {46.0, 114.0}) {
    const Rect f{x - 30, 38, 60, 60};
    circlePath(c, f.centreX(), f.centreY(), 33);
    c.fill(kBrass);
    clockDial(c, f);
    turnedHand(c, f, set ? 180 : 0);
  }
  roundRectPath(c, {28, 116, 104, 30}, 6);
  c.fillAndStroke(vertical({0, 116, 1, 30}, rgb(0xB07A4A), rgb(0x704C31)), rgb(0x3A2414), 2);
  if (!set) return;
  circlePath(c, 80, 131, 4);
  c.fill(kBrass);
}

}  // namespace

void clockCase(Canvas& c, const Palette& p, Foot foot, const double* hands) {
  const Rect& b = kClockBody;
  const Rect body{b.x, b.y + 20, b.w, kClockFoot.y - b.y - 10};
  floorShadow(c, b.centreX(), b.y + b.h - 6, b.w * 0.5, 14, 0.35);
  // The handle on top, so it reads as a clock one carries.
  c.moveTo(b.centreX() - 90, body.y + 4);
  c.curveTo(b.centreX() - 80, b.y - 30, b.centreX() + 80, b.y - 30, b.centreX() + 90, body.y + 4);
  c.stroke(kBrassDark, 14);
  roundRectPath(c, body, 60);
  c.fillAndStroke(shadedDown(body, kNavy, 0.25, 0.3), kBrass, 6);
  for (int k = 1; k <= 2; ++k) {
    const Rect f = clockFace(k);
    circlePath(c, f.centreX(), f.centreY(), f.w / 2 + 10);
    c.fill(kBrass);
    clockDial(c, f);
    if (hands) turnedHand(c, f, hands[k - 1]);
  }
  // The foot: a plinth with a drawer in it.
  const Rect plinth{kClockFoot.x - 70, kClockFoot.y - 10, kClockFoot.w + 140, kClockFoot.h + 30};
  roundRectPath(c, plinth, 12);
  c.fillAndStroke(shadedDown(plinth, p.wood, 0.2, 0.3), darker(p.woodDark, 0.4), 3);
  if (foot != Foot::kHeld) {
    drawer(c, kClockFoot, p, foot == Foot::kOpen);
    return;
  }
  // Only its seam shows: nothing to pull it by yet.
  roundRectPath(c, inset(kClockFoot, 6), 4);
  c.stroke(withAlpha(darker(p.woodDark, 0.3), 0.8), 2);
}

namespace {

// The shirt in a 200 x 240 design: a light blue shirt with its collar and its buttons; across
// its chest a red checked patch sewn on with big stitches, or, unpicked, the patch hanging from
// one corner and the label it hid, stitched with what the shirt has to say.
constexpr Rect kLabel{48, 56, 104, 70};

// The patch's red checks over r; the caller clips them to the patch's shape.
void checkedCloth(Canvas& c, const Rect& r) {
  fillRect(c, r, kPatchRed);
  for (double x = r.x + 6; x < r.x + r.w; x += 14)
    fillRect(c, {x, r.y, 6, r.h}, withAlpha(kDialWhite, 0.35));
  for (double y = r.y + 6; y < r.y + r.h; y += 14)
    fillRect(c, {r.x, y, r.w, 6}, withAlpha(kDialWhite, 0.35));
}

// The unpicked patch's outline, hanging from `corner`.
void hangingPatch(Canvas& c, const Point& corner) {
  polygonPath(c, {corner,
                  {corner.x + 30, corner.y + 44},
                  {corner.x - 8, corner.y + 74},
                  {corner.x - 38, corner.y + 28}});
}

void shirtShape(Canvas& c, bool unpicked) {
  polygonPath(c, {{70, 10},
                  {130, 10},
                  {190, 44},
                  {176, 100},
                  {162, 92},
                  {162, 236},
                  {38, 236},
                  {38, 92},
                  {24, 100},
                  {10, 44}});
  c.fillAndStroke(vertical({0, 10, 1, 226}, lighter(kShirtBlue, 0.15), kShirtBlue),
                  darker(kShirtBlue, 0.5), 2.5);
  polygonPath(c, {{70, 10}, {100, 40}, {130, 10}, {118, 6}, {100, 24}, {82, 6}});
  c.fillAndStroke(kDialWhite, darker(kShirtBlue, 0.5), 2);
  line(c, {100, 40}, {100, 236}, darker(kShirtBlue, 0.3), 2);
  for (double y = 60; y < 230; y += 36) {
    circlePath(c, 100, y, 3.5);
    c.fill(kDialWhite);
  }
  if (unpicked) {
    fillRect(c, kLabel, kDialWhite);
    rectPath(c, kLabel);
    c.stroke(darker(kShirtBlue, 0.45), 1.5);
    // The patch hangs from the one corner still sewn, its checks as on the sewn patch and the
    // picked stitches still showing along its edge, so it reads as the same cloth come loose.
    const Point corner{kLabel.x + kLabel.w, kLabel.y + kLabel.h};
    c.save();
    hangingPatch(c, corner);
    c.clip();
    checkedCloth(c, {corner.x - 38, corner.y, 68, 74});
    c.restore();
    hangingPatch(c, corner);
    c.stroke(darker(kPatchRed, 0.4), 1.5);
    for (double t = 0.15; t < 0.9; t += 0.2) {
      const Point a{corner.x + 30 * t, corner.y + 44 * t};
      line(c, a, {a.x - 3, a.y + 5}, theme::kInk, 1.5);
    }
    return;
  }
  const Rect patch = inset(kLabel, -4);
  c.save();
  rectPath(c, patch);
  c.clip();
  checkedCloth(c, patch);
  c.restore();
  // The stitches round its edge: what a sharp point can pick.
  for (double x = patch.x + 4; x < patch.x + patch.w - 4; x += 10) {
    line(c, {x, patch.y + 2}, {x + 5, patch.y + 6}, theme::kInk, 1.5);
    line(c, {x, patch.y + patch.h - 2}, {x + 5, patch.y + patch.h - 6}, theme::kInk, 1.5);
  }
}
void shirtItem(Canvas& c, const Palette&) {
  shirtShape(c, false);
}
void shirt2Item(Canvas& c, const Palette&) {
  shirtShape(c, true);
}

void shirtCard(Canvas& c, const Piece& piece, bool unpicked) {
  closeUpCard(c, piece.at);
  const Rect f = fitted(kShirtCard, 200, 240);
  c.save();
  c.translate(f.x, f.y);
  c.scale(f.w / 200, f.h / 240);
  shirtShape(c, unpicked);
  c.restore();
  if (!unpicked) return;
  // Under the patch, the three numerals stitched in wheels like the lock's, large enough to
  // read: drawn over the label at the card's scale.
  const Rect label{f.x + kLabel.x * f.w / 200, f.y + kLabel.y * f.h / 240, kLabel.w * f.w / 200,
                   kLabel.h * f.h / 240};
  const std::string_view reading = clueReading(::room09(), "s09_enter2");
  const double w = label.w / 3;
  for (int k = 0; k < 3; ++k) {
    const Rect wheel{label.x + k * w + 4, label.y + 6, w - 8, label.h - 12};
    wheelDrum(c, wheel);
    wheelValue(c, place(reading, k), inset(wheel, wheel.w * 0.08, wheel.h * 0.2));
  }
}
void shirtPatched(Canvas& c, const Piece& piece) {
  shirtCard(c, piece, false);
}
void shirtUnpicked(Canvas& c, const Piece& piece) {
  shirtCard(c, piece, true);
}

// The present in a 160 x 160 design: a navy box with a lid, tied with a red ribbon and a bow;
// cut free, the ribbon's ends lie beside it; opened, the lid leans against it and the box's
// dark inside shows.
void giftShape(Canvas& c, bool tied, bool open) {
  floorShadow(c, 80, 154, 70, 6, 0.35);
  if (open) {
    // Seen from a little above: the lid leans on the box, whose inside takes most of the view.
    const Rect lid{112, 26, 44, 126};
    roundRectPath(c, lid, 4);
    c.fillAndStroke(vertical(lid, lighter(kNavy, 0.25), kNavy), darker(kNavy, 0.5), 2);
    polygonPath(c, {{10, 122}, {146, 122}, {132, 56}, {24, 56}});
    c.fillAndStroke(vertical({0, 56, 1, 66}, rgb(0x10162A), rgb(0x2A3560)), darker(kNavy, 0.5), 2);
    const Rect front{10, 122, 136, 32};
    fillRect(c, front, vertical(front, lighter(kNavy, 0.2), kNavy));
    rectPath(c, front);
    c.stroke(darker(kNavy, 0.5), 2);
    return;
  }
  const Rect box{18, 70, 124, 84};
  fillRect(c, box, vertical(box, lighter(kNavy, 0.2), kNavy));
  rectPath(c, box);
  c.stroke(darker(kNavy, 0.5), 2);
  const Rect lid{12, 52, 136, 24};
  roundRectPath(c, lid, 4);
  c.fillAndStroke(vertical(lid, lighter(kNavy, 0.3), kNavy), darker(kNavy, 0.5), 2);
  for (double x = 30; x < 140; x += 22) {
    circlePath(c, x, 112, 3);
    c.fill(withAlpha(kBrass, 0.8));
  }
  if (tied) {
    fillRect(c, {72, 52, 16, 102}, kRibbon);
    fillRect(c, {12, 58, 136, 12}, kRibbon);
    for (const double dir : {-1.0, 1.0}) {
      c.moveTo(80, 52);
      c.curveTo(80 + dir * 40, 10, 80 + dir * 54, 50, 80, 52);
      c.fillAndStroke(kRibbon, darker(kRibbon, 0.4), 2);
    }
    return;
  }
  // The cut ribbon, lying beside the box.
  c.moveTo(4, 154);
  c.curveTo(20, 136, 40, 158, 60, 150);
  c.stroke(kRibbon, 6);
  c.moveTo(104, 156);
  c.curveTo(120, 146, 140, 160, 156, 150);
  c.stroke(kRibbon, 6);
}
void giftItem(Canvas& c, const Palette&) {
  giftShape(c, true, false);
}
void gift2Item(Canvas& c, const Palette&) {
  giftShape(c, false, false);
}
void giftOpen(Canvas& c, const Palette&) {
  giftShape(c, false, true);
}

void clockFaces(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  clockCase(c, piece.palette, Foot::kHeld, nullptr);
}
void clockSet(Canvas& c, const Piece& piece, bool open) {
  closeUpCard(c, piece.at);
  const double down[] = {180, 180};
  clockCase(c, piece.palette, open ? Foot::kOpen : Foot::kReady, down);
}
void clockShut(Canvas& c, const Piece& piece) {
  clockSet(c, piece, false);
}
void clockOpened(Canvas& c, const Piece& piece) {
  clockSet(c, piece, true);
}
void hand(Canvas& c, const Piece& piece) {
  clockHand(c, piece.at);
}

void clockLook(Canvas& c, const Piece& p) {
  standingDesign(c, p.at, 160, 150, [&] { clockItem(c, false); });
}
void clock2Look(Canvas& c, const Piece& p) {
  inDesign(c, p.at, 160, 150, [&] { clockItem(c, true); });
}

// The nail in a 160 x 40 design: a flat head on the left, its point on the right.
void nailShape(Canvas& c, const Palette&) {
  fillPolygon(c, {{20, 16}, {130, 16}, {156, 20}, {130, 24}, {20, 24}},
              vertical({0, 16, 1, 8}, rgb(0xE8ECEF), rgb(0x78838C)));
  roundRectPath(c, {6, 4, 16, 32}, 4);
  c.fillAndStroke(vertical({0, 4, 1, 32}, rgb(0xE8ECEF), rgb(0x78838C)), rgb(0x3A4248), 1.5);
}

// The scissors in a 150 x 90 design, lying open: two steel blades crossed at a brass pin, the
// red loops of their handles on the left.
void scissorsShape(Canvas& c, const Palette&) {
  fillPolygon(c, {{60, 40}, {146, 14}, {148, 20}, {70, 50}},
              vertical({0, 14, 1, 36}, rgb(0xF2F5F7), kSteel));
  fillPolygon(c, {{60, 50}, {146, 76}, {148, 70}, {70, 40}},
              vertical({0, 40, 1, 36}, kSteel, rgb(0x78838C)));
  for (const double y : {22.0, 68.0}) {
    ellipsePath(c, 32, y, 24, 16);
    c.stroke(rgb(0xC0392B), 9);
    line(c, {52, y + (y < 45 ? 8 : -8)}, {66, 45}, rgb(0xC0392B), 8);
  }
  circlePath(c, 66, 45, 5);
  c.fillAndStroke(kBrass, kBrassDark, 1.5);
}

const Look kLooks[] = {
    {"shirt-patched", shirtPatched},
    {"shirt2-unpicked", shirtUnpicked},
    {"gift-wrapped", onCard<giftItem, 160, 160, kGiftCard>},
    {"gift2-closed", onCard<gift2Item, 160, 160, kGiftCard>},
    {"gift2-open", onCard<giftOpen, 160, 160, kGiftCard>},
    {"clock-faces", clockFaces},
    {"clock-hand", hand},
    {"clock2-closed", clockShut},
    {"clock2-open", clockOpened},
    {"clock", clockLook},
    {"clock2", clock2Look},
    {"nail", flat<nailShape, 160, 40>},
    {"scissors", standing<scissorsShape, 150, 90>},
    {"shirt", flat<shirtItem, 200, 240>},
    {"shirt2", flat<shirt2Item, 200, 240>},
    {"gift", standing<giftItem, 160, 160>},
    {"gift2", flat<gift2Item, 160, 160>},
};

}  // namespace

std::span<const Look> thingLooks() {
  return kLooks;
}

}  // namespace art::room09
