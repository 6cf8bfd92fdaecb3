// Room 05: an ink painter's study in cream and pine green. Down the room, a light box stands on
// its table against the far wall at the left, under a hanging scroll of ink bamboo; the exit door
// is in the middle and a little pine grows in a wooden box beside it. The low rack with its book
// and two drawers is at the front left, the satchel on the floor at the front right. The lamp's
// corner, the rack and the door wall are each drawn by one function through the zoom of the
// view that shows them (see room05_places.h). The second paper carries the drawer's three
// letters in wheels like the lock's own.
#include <cstdlib>
#include <string_view>

#include "art/interior.h"
#include "art/item_pictures.h"
#include "art/props.h"
#include "art/props/digit_wheel.h"
#include "art/props/handbag.h"
#include "art/props/lock_plate.h"
#include "art/props/shade.h"
#include "art/props/sheet.h"
#include "art/rooms/clue_reading.h"
#include "art/rooms/item_looks.h"
#include "art/rooms/room_art.h"
#include "art/ui_pictures.h"
#include "rooms/room05_places.h"
#include "rooms/rooms.h"

namespace art {

namespace {

using namespace places05;

constexpr Color kInk = rgb(0x1B1F2A);
constexpr Color kPaper = rgb(0xF6EEDB);
constexpr Color kInkedPaper = rgb(0x40444E);
constexpr Color kSlipPaper = rgb(0xFBF3DC);
constexpr Color kLeather = rgb(0x8A5A2B);
constexpr Color kBamboo = rgb(0xC9A25A);
constexpr Color kPine = rgb(0x2F6B45);
constexpr Color kBark = rgb(0x5A3E28);
constexpr Color kGlass = rgb(0xDCE4E6);
constexpr Color kLight = rgb(0xFFF1BF);
constexpr Color kCord = rgb(0x22252A);
constexpr Color kSeal = rgb(0xB0302A);

Point at(const Zoom& z, double x, double y) {
  return {x * z.scale + z.dx, y * z.scale + z.dy};
}

// --- the lamp's corner ---

// The light box: a wooden case on the table, its frosted glass face sloping back from the
// base's top edge, the push switch on the base's left and the cable's socket on its right. Lit,
// the glass glows from inside.
void lightBox(Canvas& c, const Palette& p, const Zoom& z, bool lit) {
  const double s = z.scale;
  const Rect base = z({kLamp.x, 400, kLamp.w, kLamp.y + kLamp.h - 400});
  floorShadow(c, base.centreX(), base.y + base.h, base.w * 0.55, 10 * s, 0.4);
  // The case's sides, seen past the sloping face.
  fillPolygon(c, {at(z, 400, 400), at(z, 430, 176), at(z, 710, 176), at(z, 740, 400)},
              darker(p.wood, 0.25));
  const Point g0 = at(z, 438, 186), g1 = at(z, 702, 186), g2 = at(z, 724, 392),
              g3 = at(z, 416, 392);
  if (lit) {
    lightPool(c, base.centreX(), at(z, 0, 290).y, 260 * s, 200 * s, withAlpha(kLight, 0.55));
    fillPolygon(c, {g0, g1, g2, g3},
                radial(at(z, 570, 0).x, at(z, 0, 300).y, 200 * s,
                       {{0, rgb(0xFFFBE8)}, {0.7, kLight}, {1, rgb(0xF2CF78)}}));
  } else {
    // Milky frost, not clear glass: a lamp's shade, which nobody takes for a window.
    fillPolygon(c, {g0, g1, g2, g3},
                radial(at(z, 570, 0).x, at(z, 0, 290).y, 220 * s,
                       {{0, rgb(0xF4F1E8)}, {1, darker(kGlass, 0.08)}}));
  }
  // The bulb shows through the frost as a bulb, its glass, neck and screw cap, so the shadow
  // reads as the lamp's own and not as a mark drawn on the glass; lit, its glass is a white heart.
  const Color glass = lit ? withAlpha(rgb(0xFFFFFF), 0.9) : withAlpha(rgb(0x9AA2A4), 0.3);
  const Point bulb = at(z, 570, 262);
  circlePath(c, bulb.x, bulb.y, 34 * s);
  c.fill(glass);
  fillPolygon(c, {at(z, 550, 284), at(z, 590, 284), at(z, 582, 312), at(z, 558, 312)}, glass);
  const Rect cap = z({558, 312, 24, 22});
  fillRect(c, cap, lit ? withAlpha(rgb(0xC9A25A), 0.7) : withAlpha(rgb(0x6A7274), 0.35));
  for (double y : {0.35, 0.7})
    line(c, {cap.x, cap.y + cap.h * y}, {cap.x + cap.w, cap.y + cap.h * y},
         withAlpha(rgb(0x4A4E50), 0.35), 1.5 * s);
  const Color wire = lit ? rgb(0xFFB030) : withAlpha(rgb(0x6A7274), 0.5);
  c.moveTo(at(z, 562, 312).x, at(z, 562, 312).y);
  c.lineTo(at(z, 560, 262).x, at(z, 560, 262).y);
  c.curveTo(at(z, 565, 250).x, at(z, 565, 250).y, at(z, 575, 250).x, at(z, 575, 250).y,
            at(z, 580, 262).x, at(z, 580, 262).y);
  c.lineTo(at(z, 578, 312).x, at(z, 578, 312).y);
  c.stroke(wire, 2.5 * s);
  polygonPath(c, {g0, g1, g2, g3});
  c.stroke(darker(p.wood, 0.35), 6 * s);
  // Its lid: a wooden cap along the top.
  fillRoundRect(c, z({424, 166, 292, 20}), 6 * s,
                shadedDown(z({424, 166, 292, 20}), p.wood, 0.3, 0.1));
  // The base, and its switch: a round brass button on a small plate.
  fillRect(c, base, shadedDown(base, p.wood, 0.18, 0.25));
  fillRect(c, {base.x, base.y, base.w, 6 * s}, lighter(p.wood, 0.3));
  const Point knob{kLampSwitch.centreX() * s + z.dx, kLampSwitch.centreY() * s + z.dy + 4 * s};
  circlePath(c, knob.x, knob.y, 30 * s);
  c.fill(darker(p.wood, 0.4));
  circlePath(c, knob.x, knob.y, 20 * s);
  c.fillAndStroke(
      radial(knob.x - 6 * s, knob.y - 6 * s, 22 * s, {{0, rgb(0xFFE9A8)}, {1, rgb(0xB8862E)}}),
      rgb(0x5A3C10), 2 * s);
  // The socket the cable plugs into, so what the lamp lacks is plain.
  fillRoundRect(c, z(kLampInlet), 4 * s, rgb(0xEDE8DC));
  for (double dx : {8, 16})
    fillRect(c, z({kLampInlet.x + dx, kLampInlet.y + 8, 4, 12}), kCord);
}

// The wall socket: a white plate with two holes.
void wallSocket(Canvas& c, const Zoom& z) {
  const Rect r = z(kSocket);
  fillRoundRect(c, r, 8 * z.scale, rgb(0xF4F1EA));
  roundRectPath(c, r, 8 * z.scale);
  c.stroke(rgb(0x9A948A), 2 * z.scale);
  circlePath(c, r.centreX(), r.centreY(), r.w * 0.3);
  c.fill(rgb(0xE2DDD2));
  for (double dx : {-0.12, 0.12}) {
    circlePath(c, r.centreX() + r.w * dx, r.centreY(), r.w * 0.05);
    c.fill(kCord);
  }
}

// The table the lamp stands on: its top's front edge and a drawerless apron, legs below.
void lampTable(Canvas& c, const Palette& p, const Zoom& z) {
  const Rect top = z({kLampTable.x, kLampTable.y, kLampTable.w, 24});
  for (double x : {kLampTable.x + 30, kLampTable.x + kLampTable.w - 60}) {
    const Rect leg = z({x, kLampTable.y + 60, 30, kLampTable.h - 60});
    fillRect(c, leg, shadedAcross(leg, p.woodDark, 0.15, 0.2));
  }
  const Rect apron = z({kLampTable.x + 16, kLampTable.y + 24, kLampTable.w - 32, 40});
  fillRect(c, apron, shadedDown(apron, p.woodDark, 0.1, 0.2));
  fillRect(c, top, shadedDown(top, p.wood, 0.25, 0.1));
}

// A hanging scroll of ink bamboo: the room's own picture, painted as the room's painter paints.
void scroll(Canvas& c, const Rect& r) {
  fillRect(c, {r.x - 6, r.y, r.w + 12, r.h * 0.05}, kBark);
  fillRect(c, {r.x - 6, r.y + r.h * 0.95, r.w + 12, r.h * 0.05}, kBark);
  fillRect(c, {r.x, r.y + r.h * 0.05, r.w, r.h * 0.9}, rgb(0x7C9A86));
  const Rect paper = inset(r, r.w * 0.1, r.h * 0.1);
  fillRect(c, paper, kPaper);
  for (double x : {0.35, 0.62}) {
    line(c, {paper.x + paper.w * x, paper.y + paper.h * 0.95},
         {paper.x + paper.w * (x + 0.05), paper.y + paper.h * 0.05}, kInk, r.w * 0.05);
  }
  for (int k = 0; k < 4; ++k) {
    const double y = paper.y + paper.h * (0.2 + k * 0.18),
                 x = paper.x + paper.w * (k % 2 ? 0.66 : 0.38);
    c.moveTo(x, y);
    c.curveTo(x + paper.w * 0.15, y - paper.h * 0.05, x + paper.w * 0.3, y, x + paper.w * 0.36,
              y + paper.h * 0.04);
    c.stroke(kInk, r.w * 0.03);
  }
}

void lampCorner(Canvas& c, const Palette& p, const Zoom& z, bool lit) {
  scroll(c, z(kScroll));
  wallSocket(c, z);
  lampTable(c, p, z);
  lightBox(c, p, z, lit);
}

// The cable, fitted: from the lamp's base it sags over the table and rises to the socket, its
// plug in the wall. Drawn in the cable's place, whatever the view's zoom.
void lampCable(Canvas& c, const Piece& piece) {
  const Rect& r = piece.at;
  const double s = r.w / kCable.w;
  const double x0 = r.x + 20 * s, y0 = r.y + 75 * s;        // the lamp's socket
  const double x1 = r.x + r.w - 35 * s, y1 = r.y + 40 * s;  // the wall's
  c.moveTo(x0, y0);
  c.curveTo(x0 + 60 * s, r.y + r.h + 10 * s, x1 - 40 * s, r.y + r.h, x1, y1 + 30 * s);
  c.stroke(kCord, 7 * s);
  fillRoundRect(c, {x1 - 14 * s, y1 - 4 * s, 28 * s, 40 * s}, 6 * s, rgb(0x2E3238));
  fillRoundRect(c, {x0 - 6 * s, y0 - 12 * s, 22 * s, 24 * s}, 4 * s, rgb(0x2E3238));
}

// --- the rack ---

enum class Rack { kShut, kBook, kDrawer1, kDrawer2 };

// The second drawer's lock, small, on its front: a plate with its three wheels, blank or set
// to `letters`.
void drawerLock(Canvas& c, const Palette& p, const Rect& r, std::string_view letters = {}) {
  lockPlate(c, r, p);
  for (std::size_t k = 0; k < 3; ++k) {
    const Rect w{r.x + r.w * (0.1 + k * 0.28), r.y + r.h * 0.15, r.w * 0.24, r.h * 0.7};
    digitWheel(c, w, p, letters.size() == 3 ? letters.substr(k, 1) : "", kInk);
  }
}
std::string_view lockLetters() {
  return clueReading(room05(), "s05_enter1");
}
// The lock once solved, its wheels left on the word.
void drawerLockSet(Canvas& c, const Piece& piece) {
  drawerLock(c, piece.palette, piece.at, lockLetters());
}

// A thick book lying shut: its green cloth cover and the cream edges of its pages.
void bookShut(Canvas& c, const Palette& p, const Rect& r) {
  fillRoundRect(c, r, r.h * 0.12, shadedDown(r, p.accent, 0.1, 0.3));
  const Rect pages = inset(r, r.w * 0.03, r.h * 0.2);
  fillRect(c, {pages.x, pages.y, pages.w * 0.96, pages.h}, kPaper);
  for (int k = 1; k < 5; ++k) {
    const double y = pages.y + pages.h * k / 5;
    line(c, {pages.x, y}, {pages.x + pages.w * 0.96, y}, withAlpha(rgb(0x9A8C70), 0.6), 1);
  }
  fillRect(c, {r.x, r.y, r.w, r.h * 0.16}, darker(p.accent, 0.05));
}

// The book lying open: the cover flat under two fans of pages that rise to the spine.
void bookOpen(Canvas& c, const Palette& p, const Rect& shut) {
  const Rect r{shut.x - 40, shut.y + 10, shut.w + 80, shut.h - 10};
  fillRoundRect(c, {r.x, r.y + r.h * 0.62, r.w, r.h * 0.38}, 6, darker(p.accent, 0.2));
  const double mid = r.centreX(), low = r.y + r.h * 0.7;
  for (int side : {-1, 1}) {
    const double edge = mid + side * r.w * 0.48;
    c.moveTo(mid, r.y + r.h * 0.2);
    c.curveTo(mid + side * r.w * 0.15, r.y - r.h * 0.05, edge - side * r.w * 0.1, r.y, edge,
              r.y + r.h * 0.2);
    c.lineTo(edge, low);
    c.curveTo(edge - side * r.w * 0.1, low - r.h * 0.15, mid + side * r.w * 0.15, low - r.h * 0.2,
              mid, low);
    c.closePath();
    c.fillAndStroke(vertical(r, kPaper, darker(kPaper, 0.12)), rgb(0x9A8C70), 1.5);
  }
  line(c, {mid, r.y + r.h * 0.2}, {mid, low}, rgb(0x9A8C70), 2);
}

// The rack: the cabinet, its top with the book, the drawers shut or one pulled out. `z` puts it
// in the view; the near views see it as its places say.
void rack(Canvas& c, const Palette& p, const Zoom& z, Rack form) {
  const double s = z.scale;
  const Rect body = z(kCabinet);
  floorShadow(c, body.centreX(), body.y + body.h, body.w * 0.55, 12 * s, 0.4);
  for (double x : {kCabinet.x + 14, kCabinet.x + kCabinet.w - 44}) {
    const Rect leg = z({x, kCabinet.y + kCabinet.h - 40, 30, 40});
    fillRect(c, leg, p.woodDark);
  }
  const Rect carcass = z({kCabinet.x, kCabinet.y + 18, kCabinet.w, kCabinet.h - 58});
  fillRect(c, carcass, shadedDown(carcass, p.wood, 0.05, 0.25));
  const Rect top = z({kCabinet.x - 14, kCabinet.y, kCabinet.w + 28, 22});
  fillRect(c, top, shadedDown(top, p.wood, 0.3, 0.05));
  c.save();
  c.translate(z.dx, z.dy);
  c.scale(s, s);
  if (form == Rack::kBook) {
    bookOpen(c, p, kBookShut);
  } else {
    bookShut(c, p, kBookShut);
  }
  drawer(c, kDrawer1, p, form == Rack::kDrawer1);
  drawer(c, kDrawer2, p, form == Rack::kDrawer2);
  const Rect front = drawerFront(kDrawer2, form == Rack::kDrawer2);
  const double k = front.w / kDrawer2.w;
  // Pulled out, the drawer has been unlocked: its wheels stand on the word.
  drawerLock(c, p,
             {front.x + (kDrawerLock.x - kDrawer2.x) * k,
              front.y + (kDrawerLock.y - kDrawer2.y) * k, kDrawerLock.w * k, kDrawerLock.h * k},
             form == Rack::kDrawer2 ? lockLetters() : "");
  c.restore();
}

// --- the door wall ---

// The little pine: a trunk that bends up out of its box, three flat pads of needles on it.
void pine(Canvas& c, const Zoom& z) {
  const double s = z.scale;
  c.moveTo(at(z, 820, 485).x, at(z, 820, 485).y);
  const Point a = at(z, 760, 380), b = at(z, 900, 300), e = at(z, 800, 210);
  c.curveTo(a.x, a.y, b.x, b.y, e.x, e.y);
  c.stroke(kBark, 26 * s);
  const Point branch0 = at(z, 842, 330), branch1 = at(z, 760, 300);
  line(c, branch0, branch1, kBark, 12 * s);
  struct Pad {
    double x, y, rx, ry;
  };
  for (const Pad& pad : {Pad{760, 300, 72, 30}, Pad{880, 250, 70, 28}, Pad{800, 200, 90, 34}}) {
    const Point m = at(z, pad.x, pad.y);
    ellipsePath(c, m.x, m.y + 8 * s, pad.rx * s, pad.ry * s);
    c.fill(darker(kPine, 0.3));
    ellipsePath(c, m.x, m.y, pad.rx * s, pad.ry * s * 0.85);
    c.fill(radial(m.x - pad.rx * s * 0.3, m.y - pad.ry * s * 0.5, pad.rx * s,
                  {{0, lighter(kPine, 0.35)}, {1, kPine}}));
    // Tufts of needles along its top, so the pads read as a pine's and not as cushions.
    for (int k = -3; k <= 3; ++k) {
      const double x = m.x + k * pad.rx * s * 0.26,
                   y = m.y - pad.ry * s * (0.55 - std::abs(k) * 0.06);
      c.moveTo(x - 8 * s, y + 6 * s);
      c.lineTo(x, y - 4 * s);
      c.lineTo(x + 8 * s, y + 6 * s);
      c.stroke(lighter(kPine, 0.45), 2.5 * s);
    }
  }
}

// The box the pine grows in: its hatch shut, with a brass knob on its right edge; or swung
// open to the left on its hinge, the dark inside showing.
void treeBox(Canvas& c, const Palette& p, const Zoom& z, bool open) {
  const double s = z.scale;
  const Rect box = z(kTreeBox);
  floorShadow(c, box.centreX(), box.y + box.h, box.w * 0.6, 10 * s, 0.4);
  fillRect(c, z({kTreeBox.x - 8, kTreeBox.y - 16, kTreeBox.w + 16, 20}),
           shadedDown(box, p.wood, 0.3, 0.1));
  fillRect(c, box, shadedDown(box, p.woodDark, 0.1, 0.2));
  const Rect hatch = z(inset(kTreeBox, 14, 14));
  if (!open) {
    fillRect(c, hatch, shadedDown(hatch, p.wood, 0.12, 0.15));
    rectPath(c, hatch);
    c.stroke(darker(p.woodDark, 0.3), 2 * s);
    for (double y : {0.33, 0.66})
      line(c, {hatch.x, hatch.y + hatch.h * y}, {hatch.x + hatch.w, hatch.y + hatch.h * y},
           withAlpha(darker(p.woodDark, 0.3), 0.5), 1.5 * s);
    circlePath(c, hatch.x + hatch.w - 18 * s, hatch.centreY(), 9 * s);
    c.fill(rgb(0xD8A640));
    return;
  }
  fillRect(c, hatch, vertical(hatch, rgb(0x1E140C), rgb(0x3A2818)));
  const Rect door = z(kTreeHatch);
  fillPolygon(c,
              {{hatch.x, hatch.y},
               {door.x, door.y - 10 * s},
               {door.x, door.y + door.h + 6 * s},
               {hatch.x, hatch.y + hatch.h}},
              horizontal(door, darker(p.wood, 0.2), lighter(p.wood, 0.1)));
  circlePath(c, door.x + 14 * s, door.centreY(), 8 * s);
  c.fill(rgb(0xD8A640));
}

void doorWall(Canvas& c, const Palette& p, const Zoom& z, bool hatchOpen) {
  const Rect door = z(kDoor);
  exitSign(c, {door.centreX() - 60 * z.scale, door.y - 60 * z.scale, 120 * z.scale, 44 * z.scale},
           28 * z.scale);
  doorMat(c, z({kDoor.x + 20, kDoorFloor - 6, kDoor.w - 40, 36}), p);
  pine(c, z);
  treeBox(c, p, z, hatchOpen);
}

// --- the views ---

void main(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  perspectiveRoom(c, kViewArea, kFarWall, p);
  lampCorner(c, p, kLampFar, false);
  door(c, kDoorFar(kDoor), p, DoorForm::kLocked);
  doorWall(c, p, kDoorFar, false);
  rug(c, 640, 660, 300, 40, p);
  rack(c, p, kRackFar, Rack::kShut);
  handbag(c, kBagFar, kLeather, BagForm::kShut);
  litByLamp(c, {.x = 640, .drop = 30, .floorY = 640, .rx = 380, .ry = 90}, p);
  finishView(c);
}

// A view near the wall, lit by the room's lamp hanging at x.
void lit(Canvas& c, const Palette& p, double x = 580) {
  ceilingLamp(c, x, kViewArea.y, 14, p);
  finishView(c);
}

// The satchel lies beside the rug, by its right end, as the main view has it.
void bagView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 300, piece.palette);
  rug(c, -393, 474, 789, 105, piece.palette);
  lit(c, piece.palette);
}

template <Rack form>
void rackView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, 600, piece.palette);
  rack(c, piece.palette, {}, form);
  lit(c, piece.palette);
}

// The lock seen near: the drawer's wood round its plate; the wheels are the text fields laid
// over the plate, and a mark above each says a tap rolls it on.
void lockView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  fillRect(c, kViewArea, shadedDown(kViewArea, p.wood, 0.12, 0.2));
  for (double y : {200.0, 420.0, 600.0})
    line(c, {0, y}, {kViewArea.w, y + 12}, withAlpha(p.woodDark, 0.35), 2);
  lockPlate(c, kLockFace, p);
  for (int k = 1; k <= 3; ++k) {
    const Rect w = letterWheel(k);
    polygonPath(
        c, {{w.centreX() - 14, w.y - 8}, {w.centreX() + 14, w.y - 8}, {w.centreX(), w.y - 24}});
    c.fill(rgb(0x5A3C00));
  }
  finishView(c);
}

void drawerWheel(Canvas& c, const Piece& piece) {
  digitWheel(c, inset(piece.at, 0, 10), piece.palette, piece.object.text, kInk);
}

// The room's lamp hangs on above the light box, lit or not: it is the room's, not the box's.
// The scroll above runs out of the view's top and the door past its right edge, as the main
// view has them, so the view is cut to its frame.
template <bool on>
void lampView(Canvas& c, const Piece& piece) {
  const Palette& p = piece.palette;
  straightWall(c, kViewArea, 640, p);
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  lampCorner(c, p, {}, on);
  door(c, kDoorAtLamp(kDoor), p, DoorForm::kLocked);
  c.restore();
  lit(c, p);
}

// The lamp's corner stands at the view's left, as the main view has it beside the door; the
// room's lamp hangs between the scroll and the door's sign.
template <bool hatchOpen>
void doorView(Canvas& c, const Piece& piece) {
  straightWall(c, kViewArea, kDoorFloor, piece.palette);
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  lampCorner(c, piece.palette, kLampAtDoor, false);
  c.restore();
  doorWall(c, piece.palette, {}, hatchOpen);
  lit(c, piece.palette, 290);
}

// --- the items and the close-ups ---

// A coil of black cable with its plug.
void wire(Canvas& c, const Palette&) {
  // A sheen along each turn, so the black coil shows on the bar's dark slot.
  for (int k = 0; k < 4; ++k) {
    ellipsePath(c, 50 + k * 3, 50 - k * 2, 34 - k * 3, 24 - k * 2);
    c.stroke(kCord, 5);
    ellipsePath(c, 50 + k * 3, 49 - k * 2, 34 - k * 3, 24 - k * 2);
    c.stroke(withAlpha(rgb(0x9AA3AE), 0.8), 1.5);
  }
  c.moveTo(80, 56);
  c.curveTo(92, 64, 92, 80, 84, 88);
  c.stroke(kCord, 5);
  fillRoundRect(c, {74, 84, 20, 14}, 3, rgb(0x3A3F46));
  fillRect(c, {78, 97, 3, 6}, rgb(0xC9CED2));
  fillRect(c, {87, 97, 3, 6}, rgb(0xC9CED2));
}

// The painter's brush: a bamboo handle with its nodes, a hanging loop and a pale hair tip,
// black once dipped.
void brushShape(Canvas& c, bool wet) {
  line(c, {8, 8}, {74, 74}, darker(kBamboo, 0.2), 12);
  line(c, {8, 8}, {74, 74}, kBamboo, 8);
  for (double t : {0.3, 0.6})
    line(c, {8 + 66 * t - 5, 8 + 66 * t + 5}, {8 + 66 * t + 5, 8 + 66 * t - 5},
         darker(kBamboo, 0.3), 2);
  c.moveTo(72, 70);
  c.curveTo(86, 76, 96, 90, 98, 98);
  c.curveTo(90, 96, 76, 86, 70, 72);
  c.closePath();
  c.fillAndStroke(wet ? kInk : rgb(0xF2E8D2), rgb(0x8A7A5A), 1.5);
  circlePath(c, 6, 6, 4);
  c.stroke(kSeal, 2);
}
void brush(Canvas& c, const Palette&) {
  brushShape(c, false);
}

// The ink: a squat glass bottle of black ink with a cream label and a black cap, in a 150 x 190
// design that holds the brush too; with the brush dipped in it, the cap is off and the handle
// rises out of the mouth.
constexpr int kBottleW = 150, kBottleH = 190;
void bottle(Canvas& c, bool brushIn) {
  c.translate(25, 67);
  floorShadow(c, 50, 118, 38, 5, 0.3);
  fillRoundRect(c, {12, 40, 76, 78}, 14,
                linear(12, 0, 88, 0, {{0, rgb(0x3A4050)}, {0.4, kInk}, {1, rgb(0x0D0F14)}}));
  fillRect(c, {34, 24, 32, 18}, rgb(0x2B3040));
  fillRoundRect(c, {22, 62, 56, 34}, 4, kPaper);
  c.moveTo(32, 84);
  c.curveTo(42, 70, 56, 72, 68, 76);
  c.stroke(kInk, 4);
  fillRoundRect(c, {18, 46, 10, 50}, 5, withAlpha(rgb(0xFFFFFF), 0.18));
  if (!brushIn) {
    fillRoundRect(c, {30, 8, 40, 20}, 4, shadedDown({30, 8, 40, 20}, rgb(0x2A2A2A), 0.3, 0.1));
    return;
  }
  // Its tip in the mouth, the handle leaning up to the right.
  c.save();
  c.translate(48, 34);
  c.rotate(kPi / 4 + 0.45);
  c.scale(0.85, 0.85);
  c.translate(-96, -96);
  brushShape(c, true);
  c.restore();
  ellipsePath(c, 50, 25, 15, 4);
  c.fill(withAlpha(kInk, 0.8));
}
// In the bar the capped bottle needs no room for the brush: a 120 x 150 design round the bottle
// alone lets it fill its slot as other items do.
void ink(Canvas& c, const Palette&) {
  c.translate(-15, -37);
  bottle(c, false);
}
void ink2(Canvas& c, const Palette&) {
  bottle(c, true);
}

// The sheets: blank from the book, and washed with ink; a few darker strokes where the brush
// went over twice.
void sheetBlank(Canvas& c, const Rect& r) {
  sheet(c, r, kPaper);
}
void sheetInked(Canvas& c, const Rect& r, bool lit) {
  sheet(c, r, lit ? rgb(0x6A5A3E) : kInkedPaper);
  const Rect face = sheetFace(r);
  for (int k = 0; k < 5; ++k) {
    const double y = face.y + face.h * (0.12 + k * 0.19);
    c.moveTo(face.x + face.w * 0.05, y);
    c.curveTo(face.x + face.w * 0.4, y - face.h * 0.03, face.x + face.w * 0.6, y + face.h * 0.04,
              face.x + face.w * 0.95, y);
    c.stroke(withAlpha(lit ? rgb(0x3A2E1E) : kInk, 0.5), face.h * 0.05);
  }
}

// The second paper: a small cream slip with a red seal, its three boxes a lock's wheels.
void slip(Canvas& c, const Rect& r, const Palette& p, std::string_view letters) {
  sheet(c, r, kSlipPaper);
  const Rect face = sheetFace(r);
  const double w = face.w * 0.24, h = w * 1.3;
  const double top = face.y + face.h * 0.5 - h * 0.5;
  for (int k = 0; k < 3; ++k) {
    const Rect box{face.x + face.w * 0.1 + k * (w + face.w * 0.05), top, w, h};
    const std::string_view letter = letters.size() == 3 ? letters.substr(k, 1) : "";
    digitWheel(c, box, p, letter, kSeal);
  }
  circlePath(c, face.x + face.w * 0.9, face.y + face.h * 0.12, face.w * 0.05);
  c.fill(kSeal);
}

// The second paper's own shape in a place for it: a bar slot or its bed on the inked sheet.
Rect slipIn(const Rect& r) {
  return fitted(inset(r, r.w * 0.09), 130, 90);
}

void paper(Canvas& c, const Piece& piece) {
  sheetBlank(c, fitted(inset(piece.at, 6), 80, 100));
}
void paper2(Canvas& c, const Piece& piece) {
  sheetInked(c, fitted(inset(piece.at, 4), 80, 100), false);
}
// The inked sheet on the glass, `piece.at` the glass as its view sees it: lit, the light comes
// through it warm. Where the second paper was stuck the ink never reached: a clean patch, which
// the second paper lifts off and which stays once it is taken, so the one paper is plainly
// the other's.
void sheetOnGlass(Canvas& c, const Piece& piece, bool lit) {
  const Rect& r = piece.at;
  const double k = r.w / kLampTop.w;
  sheetInked(c, inset(r, 16 * k, 10 * k), lit);
  const Rect bed = slipIn({r.x + (kSlipBed.x - kLampTop.x) * k, r.y + (kSlipBed.y - kLampTop.y) * k,
                           kSlipBed.w * k, kSlipBed.h * k});
  fillRect(c, bed, lit ? kLight : kPaper);
  rectPath(c, bed);
  c.stroke(withAlpha(kInk, 0.5), 2 * k);
}
void paper2Left(Canvas& c, const Piece& piece) {
  sheetOnGlass(c, piece, false);
}
void paper2Lit(Canvas& c, const Piece& piece) {
  sheetOnGlass(c, piece, true);
}
void paper3(Canvas& c, const Piece& piece) {
  slip(c, slipIn(piece.at), piece.palette, "");
}

// The close-ups: the item large on the card, where the state's hotspot expects it.
template <bool brushIn>
void inkNear(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  inDesign(c, kBottle, kBottleW, kBottleH, [&] { bottle(c, brushIn); });
}
template <bool inked>
void sheetNear(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  if (inked) {
    sheetInked(c, kSheet, false);
  } else {
    sheetBlank(c, kSheet);
  }
}
// The second paper up close: the drawer's three letters, in wheels like its lock's, under a
// small drawing of the drawer with its lock.
void slipNear(Canvas& c, const Piece& piece) {
  closeUpCard(c, piece.at);
  slip(c, kSlipNear, piece.palette, lockLetters());
  const Rect d{kSlipNear.x + 40, kSlipNear.y + 30, 110, 60};
  drawer(c, d, piece.palette, false);
  drawerLock(c, piece.palette, {d.x + 30, d.y + 38, 50, 18});
}

void satchelShut(Canvas& c, const Piece& piece) {
  handbag(c, piece.at, kLeather, BagForm::kShut);
}
void satchelOpen(Canvas& c, const Piece& piece) {
  handbag(c, piece.at, kLeather, BagForm::kOpen);
}

const Look kLooks[] = {
    {"room05-main", main},
    {"room05-bag", bagView},
    {"room05-rack", rackView<Rack::kShut>},
    {"room05-rack-book", rackView<Rack::kBook>},
    {"room05-rack-drawer1", rackView<Rack::kDrawer1>},
    {"room05-rack-drawer2", rackView<Rack::kDrawer2>},
    {"room05-lock", lockView},
    {"room05-lamp", lampView<false>},
    {"room05-lamp-lit", lampView<true>},
    {"room05-door", doorView<false>},
    {"room05-door-tree", doorView<true>},
    {"satchel-shut", satchelShut},
    {"satchel-open", satchelOpen},
    {"drawer-wheel", drawerWheel},
    {"drawer-lock-set", drawerLockSet},
    {"lamp-cable", lampCable},
    {"paper2-left", paper2Left},
    {"paper2-lit", paper2Lit},
    {"ink-bottle", inkNear<false>},
    {"ink-brush", inkNear<true>},
    {"paper-blank", sheetNear<false>},
    {"paper-inked", sheetNear<true>},
    {"paper3-letters", slipNear},
    {"wire", flat<wire, 100, 100>},
    {"brush", flat<brush, 100, 100>},
    {"ink", flat<ink, 120, 150>},
    {"ink2", flat<ink2, kBottleW, kBottleH>},
    {"paper", paper},
    {"paper2", paper2},
    {"paper3", paper3},
};

}  // namespace

std::span<const Look> room05Looks() {
  return kLooks;
}

}  // namespace art
