// Furniture in the room's wood: drawers and the chest they sit in, cupboards, wardrobes,
// shelves and tables.
#include <algorithm>
#include <array>

#include "art/props.h"
#include "art/shapes.h"

namespace art {

namespace {

// The dark at the top of each opened piece's inside; the gradients run from it down to a shaded
// wood.
constexpr Color kInside = rgb(0x24140A);

// The gradient runs down the full height but only 30% across, so the light seems to come from
// above and a little to the left.
void woodBlock(Canvas& c, const Rect& r, const Palette& p, double radius = 4) {
  roundRectPath(c, r, radius);
  c.fillAndStroke(linear(r.x, r.y, r.x + r.w * 0.3, r.y + r.h,
                         {{0, lighter(p.wood, 0.1)}, {1, darker(p.wood, 0.1)}}),
                  darker(p.woodDark, 0.3), 2);
}

// A bar centred on (cx, cy), its height 22% of its width; a corner radius of half the height makes
// the ends round. The shadow goes down first, shifted by (1, 3), so only its lower right edge
// shows.
void pull(Canvas& c, double cx, double cy, double w, const Palette& p) {
  const Rect bar{cx - w / 2, cy - w * 0.11, w, w * 0.22};
  fillRoundRect(c, {bar.x + 1, bar.y + 3, bar.w, bar.h}, bar.h / 2, rgb(0x1A0E06, 0.35));
  roundRectPath(c, bar, bar.h / 2);
  c.fillAndStroke(vertical(bar, lighter(p.metal, 0.45), darker(p.metal, 0.3)),
                  darker(p.metal, 0.55), 1.2);
}

// The highlight sits 0.3 r up and left of the centre. The far rim is then about 1.42 r away, so a
// gradient radius of 1.5 r shades the whole knob without running out.
void smallKnob(Canvas& c, double x, double y, double r, const Palette& p) {
  circlePath(c, x + 1, y + 2, r);
  c.fill(rgb(0x1A0E06, 0.35));
  circlePath(c, x, y, r);
  c.fillAndStroke(radial(x - r * 0.3, y - r * 0.3, r * 1.5,
                         {{0, lighter(p.metal, 0.55)}, {1, darker(p.metal, 0.35)}}),
                  darker(p.metal, 0.55), 1);
}

// A door of a cupboard turned out to the left on its hinge at x, spanning top to bottom.
void swungDoor(Canvas& c, double x, double top, double bottom, double width, const Palette& p) {
  // The free edge is nearer the viewer, so it grows by 4% at both ends: a door 100 high is 108
  // high there. It is also the lighter side, and the hinge side the darker.
  const double grow = (bottom - top) * 0.04;
  fillPolygon(c, {{x, top}, {x - width, top - grow}, {x - width, bottom + grow}, {x, bottom}},
              horizontal({x - width, 0, width, 1}, darker(p.wood, 0.02), darker(p.wood, 0.32)));
  // The panel's inset shrinks from 8% near the hinge to 6% near the free edge, so it widens along
  // with the door and keeps the perspective.
  fillPolygon(c,
              {{x - width * 0.15, top + (bottom - top) * 0.08},
               {x - width * 0.85, top + (bottom - top) * 0.06},
               {x - width * 0.85, bottom - (bottom - top) * 0.06},
               {x - width * 0.15, bottom - (bottom - top) * 0.08}},
              darker(p.wood, 0.22));
  line(c, {x, top}, {x, bottom}, darker(p.woodDark, 0.3), 2.5);
}

// Feet of height h standing on r's bottom edge. Each is 10% of the width, so starting at 4% and
// 86% leaves the same 4% margin on both sides. They narrow to 60% at the floor.
void feet(Canvas& c, const Rect& r, double h, const Palette& p) {
  for (double fx : {0.04, 0.86}) {
    const Rect foot{r.x + r.w * fx, r.y + r.h - h, r.w * 0.1, h};
    fillPolygon(c,
                {{foot.x, foot.y},
                 {foot.x + foot.w, foot.y},
                 {foot.x + foot.w * 0.8, foot.y + foot.h},
                 {foot.x + foot.w * 0.2, foot.y + foot.h}},
                p.woodDark);
  }
}

}  // namespace

// `r` is the drawer's own place in both states; when open, drawerFront says where the front has
// moved to. The open drawer is layered from back to front: inside, side walls, shadow, front,
// pull.
void drawer(Canvas& c, const Rect& r, const Palette& p, bool open) {
  if (!open) {
    woodBlock(c, r, p);
    roundRectPath(c, inset(r, r.h * 0.12), 3);
    c.stroke(withAlpha(darker(p.woodDark, 0.2), 0.6), 1.5);
    // The second limit keeps the pull in proportion on a wide, shallow drawer: at 200 x 40 it is
    // min(60, 48) = 48 long.
    pull(c, r.centreX(), r.centreY(), std::min(r.w * 0.3, r.h * 1.2), p);
    return;
  }
  // The inside shows above the front.
  const Rect front = drawerFront(r, true);
  // The inside is a trapezoid: the back edge lies on r's top, 5% in from each side, and the near
  // edge is the full width of the front.
  fillPolygon(c,
              {{r.x + r.w * 0.05, r.y},
               {r.x + r.w * 0.95, r.y},
               {front.x + front.w, front.y},
               {front.x, front.y}},
              vertical({0, r.y, 1, front.y - r.y}, kInside, darker(p.wood, 0.5)));
  // The side walls are thin strips laid over the inside's slanted edges, this one on the left and
  // its mirror image next.
  fillPolygon(c,
              {{r.x + r.w * 0.05, r.y},
               {front.x, front.y},
               {front.x + front.w * 0.04, front.y},
               {r.x + r.w * 0.09, r.y}},
              darker(p.wood, 0.15));
  fillPolygon(c,
              {{r.x + r.w * 0.95, r.y},
               {front.x + front.w, front.y},
               {front.x + front.w * 0.96, front.y},
               {r.x + r.w * 0.91, r.y}},
              darker(p.wood, 0.15));
  // Pulled out, it stands in front of whatever lies below it, and its shadow falls close under
  // its front: over a drawer beneath, which then reads as covered, as it is to a tap. Kept short,
  // as the prop does not know how far the furniture below it reaches.
  const Rect shade{front.x + front.w * 0.02, front.y + front.h, front.w * 0.96, front.h * 0.3};
  fillRect(c, shade,
           linear(0, shade.y, 0, shade.y + shade.h,
                  {{0, rgb(0x1A0E06, 0.75)}, {0.4, rgb(0x1A0E06, 0.35)}, {1, rgb(0x1A0E06, 0)}}));
  // Drawn after the inside and the walls, so it covers their near ends.
  woodBlock(c, front, p);
  // A shaded band along its foot gives the front a thickness, so it stands off the face behind.
  fillRect(c, {front.x + 3, front.y + front.h * 0.9, front.w - 6, front.h * 0.08},
           withAlpha(darker(p.woodDark, 0.3), 0.5));
  pull(c, front.centreX(), front.centreY(), std::min(front.w * 0.3, front.h * 1.2), p);
}

namespace {

// Below the top's lip, down to the legs (the lowest 8 %).
Rect chestBody(const Rect& r) {
  // Ends at 5% + 87% = 92% of the height, where the feet that chest() draws begin; change the two
  // together.
  return {r.x, r.y + r.h * 0.05, r.w, r.h * 0.87};
}

}  // namespace

// Stacks equal drawers with a gap above, between and below them, hence drawers + 1 gaps. For r =
// {0, 0, 200, 100} and 3 drawers the body starts at 5 and is 87 high, the gap is 3.48, and each
// drawer is (87 - 13.92) / 3 = 24.36 high; drawer 1 starts at 36.32. `drawers` must be from 1 to
// 23, as 24 would leave the gaps the whole body.
Rect chestDrawer(const Rect& r, int drawers, int i) {
  const Rect body = chestBody(r);
  const double gap = body.h * 0.04;
  const double dh = (body.h - gap * (drawers + 1)) / drawers;
  return {body.x + body.w * 0.05, body.y + gap + i * (dh + gap), body.w * 0.9, dh};
}

// Draws each drawer shut. To show one open, draw it over the chest afterwards in the rectangle
// chestDrawer() gives.
void chest(Canvas& c, const Rect& r, const Palette& p, int drawers) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.6, r.h * 0.06);
  feet(c, r, r.h * 0.08, p);
  woodBlock(c, chestBody(r), p, 3);
  // The top is 6% high and the body starts at 5%, so they overlap and no seam shows. It also juts
  // out 3% beyond r on either side.
  const Rect top{r.x - r.w * 0.03, r.y, r.w * 1.06, r.h * 0.06};
  woodBlock(c, top, p, 3);
  for (int i = 0; i < drawers; ++i)
    drawer(c, chestDrawer(r, drawers, i), p, false);
}

// Opened, the door swings out to the left of r by more than half the opening's width, so that wall
// must be free or drawn earlier.
void closet(Canvas& c, const Rect& r, const Palette& p, bool open) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.6, r.h * 0.05);
  woodBlock(c, r, p, 4);
  const Rect door = inset(r, r.w * 0.07, r.h * 0.05);
  if (open) {
    fillRect(c, door, vertical(door, kInside, darker(p.wood, 0.55)));
    for (double f : {0.33, 0.66}) {
      const double y = door.y + door.h * f;
      fillRect(c, {door.x, y, door.w, door.h * 0.03}, darker(p.wood, 0.2));
    }
    swungDoor(c, door.x, door.y, door.y + door.h, door.w * 0.6, p);
    return;
  }
  woodBlock(c, door, p, 3);
  roundRectPath(c, inset(door, door.w * 0.12, door.h * 0.08), 3);
  c.stroke(withAlpha(darker(p.woodDark, 0.2), 0.7), 2);
  // The knob is on the right because the door is hinged on the left, as swungDoor() shows it. The
  // radius never falls below 5, so it stays visible on a small closet.
  smallKnob(c, door.x + door.w * 0.86, door.centreY(), std::max(5.0, door.w * 0.05), p);
}

void lockedCloset(Canvas& c, const Rect& r, const Palette& p) {
  closet(c, r, p, false);
  // Must be the same inset as in closet(), or the keyhole drifts away from the knob.
  const Rect door = inset(r, r.w * 0.07, r.h * 0.05);
  // Sits just below the knob: on a door 100 wide the knob reaches 5 below the middle, and the
  // lock's plate starts at 16 - 9 = 7.
  keyhole(c, door.x + door.w * 0.86, door.centreY() + door.w * 0.16, door.w * 0.1, p);
}

namespace {

// Both public wardrobes come through here; `clothes` matters only when `open` is set.
void wardrobeWith(Canvas& c, const Rect& r, const Palette& p, bool open, bool clothes) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.6, r.h * 0.04);
  const double footH = r.h * 0.05;
  feet(c, r, footH, p);
  // Starts at 6%, just under the crown's 7% so that they overlap, and ends at 95%, where the feet
  // begin.
  const Rect body{r.x, r.y + r.h * 0.06, r.w, r.h * 0.94 - footH};
  woodBlock(c, body, p, 3);
  // The crown along the top.
  woodBlock(c, {r.x - r.w * 0.04, r.y, r.w * 1.08, r.h * 0.07}, p, 4);
  const Rect doors = inset(body, body.w * 0.06, body.h * 0.04);
  const double half = doors.w / 2;
  if (open) {
    fillRect(c, doors, vertical(doors, kInside, darker(p.wood, 0.55)));
    const double rail = doors.y + doors.h * 0.14;
    line(c, {doors.x + 6, rail}, {doors.x + doors.w - 6, rail}, p.metal, 5);
    // Two shirts on hangers, in the room's colour.
    for (int i = 0; clothes && i < 2; ++i) {
      // The shirts hang at 32% and 68%, evenly about the middle. At 28% wide each they leave 8%
      // between them. With an opening 200 high the rail is at 28, the hems at 132 and the shelf at
      // 156, so the shirts hang clear of it.
      const double cx = doors.x + doors.w * (0.32 + 0.36 * i), top = rail + 8;
      const double w = doors.w * 0.28, h = doors.h * 0.48;
      line(c, {cx, rail}, {cx, top}, rgb(0x999999), 2);
      const Color shirt = i == 0 ? p.accent : lighter(p.accent, 0.45);
      // The outline runs clockwise from the neck: shoulder, cuff, underarm and hem on the right,
      // then the same points mirrored back up the left.
      fillPolygon(c,
                  {{cx - w * 0.2, top},
                   {cx + w * 0.2, top},
                   {cx + w / 2, top + h * 0.12},
                   {cx + w * 0.42, top + h * 0.3},
                   {cx + w * 0.32, top + h * 0.26},
                   {cx + w * 0.32, top + h},
                   {cx - w * 0.32, top + h},
                   {cx - w * 0.32, top + h * 0.26},
                   {cx - w * 0.42, top + h * 0.3},
                   {cx - w / 2, top + h * 0.12}},
                  shirt);
      line(c, {cx, top + 4}, {cx, top + h}, withAlpha(darker(shirt, 0.3), 0.7), 2);
    }
    const double shelf = doors.y + doors.h * 0.78;
    fillRect(c, {doors.x, shelf, doors.w, doors.h * 0.03}, darker(p.wood, 0.2));
    swungDoor(c, doors.x, doors.y, doors.y + doors.h, half * 0.55, p);
    // The right leaf is built by hand, since swungDoor() only turns to the left. Its growth of 4%
    // and its shades match that function's, with the gradient reversed so the hinge side is again
    // the darker.
    const double rx = doors.x + doors.w, grow = doors.h * 0.04, w = half * 0.55;
    fillPolygon(c,
                {{rx, doors.y},
                 {rx + w, doors.y - grow},
                 {rx + w, doors.y + doors.h + grow},
                 {rx, doors.y + doors.h}},
                horizontal({rx, 0, w, 1}, darker(p.wood, 0.32), darker(p.wood, 0.02)));
    line(c, {rx, doors.y}, {rx, doors.y + doors.h}, darker(p.woodDark, 0.3), 2.5);
    return;
  }
  for (int i = 0; i < 2; ++i) {
    const Rect leaf{doors.x + i * half, doors.y, half, doors.h};
    woodBlock(c, leaf, p, 2);
    roundRectPath(c, inset(leaf, leaf.w * 0.14, leaf.h * 0.05), 4);
    c.fill(vertical(leaf, darker(p.wood, 0.1), darker(p.wood, 0.02)));
    // Filling ended the path, so the same outline is built again for the stroke.
    roundRectPath(c, inset(leaf, leaf.w * 0.14, leaf.h * 0.05), 4);
    c.stroke(darker(p.woodDark, 0.25), 2);
    // Each knob sits 12 units from the edge where the two leaves meet.
    smallKnob(c, i == 0 ? leaf.x + leaf.w - 12 : leaf.x + 12, leaf.centreY(),
              std::max(5.0, leaf.w * 0.05), p);
  }
}

}  // namespace

void wardrobe(Canvas& c, const Rect& r, const Palette& p, bool open) {
  wardrobeWith(c, r, p, open, true);
}

// Always open, since behind shut doors the missing clothes would not show.
void emptyWardrobe(Canvas& c, const Rect& r, const Palette& p) {
  wardrobeWith(c, r, p, true, false);
}

// The board fills the bottom of `r`, and its brackets hang below by a quarter of r's height, so
// leave room under it.
void bookShelf(Canvas& c, const Rect& r, const Palette& p) {
  const double board = std::max(8.0, r.h * 0.1);
  const double shelfY = r.y + r.h - board;
  // Books standing on the board, of every colour the room can spare.
  const std::array<Color, 5> colours{p.accent, darker(p.accent, 0.3), rgb(0x3F6E8C), rgb(0xD9B45A),
                                     rgb(0x4F7A46)};
  double x = r.x + r.w * 0.06;
  // Books start at 6% of the width and none begins past 70%, which leaves room for the leaning
  // book and the vase. A shelf 200 wide holds 10, the last starting at 132.6. Widths repeat every
  // 3 books, heights every 4 and colours every 5, so the row looks irregular but comes out the
  // same in each frame.
  for (int i = 0; x < r.x + r.w * 0.7; ++i) {
    const double w = r.w * (0.045 + 0.012 * (i % 3)), h = (r.h - board) * (0.68 + 0.09 * (i % 4));
    const Rect book{x, shelfY - h, w, h};
    const Color colour = colours[i % colours.size()];
    rectPath(c, book);
    c.fillAndStroke(horizontal(book, lighter(colour, 0.15), darker(colour, 0.2)),
                    darker(colour, 0.5), 1.2);
    fillRect(c, {book.x, book.y + h * 0.15, w, h * 0.05}, withAlpha(lighter(colour, 0.5), 0.8));
    x += w + 2;
  }
  // One book leaning, and a round vase at the end.
  c.save();
  // The origin moves to the book's lower left corner, so it turns about the point resting on the
  // board and its top leans right.
  c.translate(x + 4, shelfY);
  c.rotate(0.35);
  const double lh = (r.h - board) * 0.7;
  rectPath(c, {0, -lh, r.w * 0.05, lh});
  c.fillAndStroke(colours[2], darker(colours[2], 0.5), 1.2);
  c.restore();
  // The second limit keeps the vase inside a low shelf: with its neck it stands 2.4 radii tall, at
  // most 84% of the space above the board.
  const double vx = r.x + r.w * 0.86, vr = std::min(r.w * 0.08, (r.h - board) * 0.35);
  circlePath(c, vx, shelfY - vr, vr);
  c.fillAndStroke(radial(vx - vr * 0.3, shelfY - vr * 1.3, vr * 1.6,
                         {{0, lighter(colours[3], 0.4)}, {1, darker(colours[3], 0.2)}}),
                  darker(colours[3], 0.5), 1.2);
  // The neck's foot is at 1.8 radii, below the top of the round body at 2, so the two join.
  fillRect(c, {vx - vr * 0.3, shelfY - vr * 2.4, vr * 0.6, vr * 0.6}, darker(colours[3], 0.1));
  // The board and its brackets.
  for (double bx : {0.15, 0.85})
    fillPolygon(c,
                {{r.x + r.w * bx - 5, shelfY + board},
                 {r.x + r.w * bx + 5, shelfY + board},
                 {r.x + r.w * bx + 5, shelfY + board + r.h * 0.25}},
                p.woodDark);
  // Drawn last to hide what dips below shelfY: tilted by 0.35, the leaning book's right corner
  // sinks about 3.4 on a shelf 200 wide, less than the board's least height of 8.
  woodBlock(c, {r.x, shelfY, r.w, board}, p, 2);
}

// Layered from back to front: back legs, apron, front legs, slab. The back legs stop at 88% of the
// height, as feet further off stand higher in the picture.
void table(Canvas& c, const Rect& r, const Palette& p) {
  floorShadow(c, r.centreX(), r.y + r.h, r.w * 0.55, r.h * 0.08);
  const double top = std::max(14.0, r.h * 0.1), leg = std::max(14.0, r.w * 0.05);
  // Back legs first, in shade, then the front ones.
  for (double lx : {0.12, 0.82})
    fillRect(c, {r.x + r.w * lx, r.y + top, leg * 0.8, r.h * 0.88 - top}, darker(p.wood, 0.4));
  const Rect apron{r.x + r.w * 0.04, r.y + top, r.w * 0.92, r.h * 0.14};
  woodBlock(c, apron, p, 2);
  for (double lx : {0.05, 0.95}) {
    // The right leg is placed by its right edge, so the margins match: at 400 wide the legs span
    // 20 to 40 and 360 to 380.
    const Rect l{r.x + r.w * lx - (lx > 0.5 ? leg : 0), r.y + top, leg, r.h - top};
    rectPath(c, l);
    c.fillAndStroke(horizontal(l, lighter(p.wood, 0.08), darker(p.wood, 0.2)),
                    darker(p.woodDark, 0.3), 2);
  }
  // Overhangs r by 2% on each side and covers the line where the legs and the apron start.
  const Rect slab{r.x - r.w * 0.02, r.y, r.w * 1.04, top};
  woodBlock(c, slab, p, 3);
  line(c, {slab.x + 6, slab.y + 3}, {slab.x + slab.w - 6, slab.y + 3},
       withAlpha(lighter(p.wood, 0.4), 0.8), 2);
}

}  // namespace art
