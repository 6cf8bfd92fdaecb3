// Canvas: the few drawing calls every picture of the game is made of. The painter and the prop
// library draw through it and know no graphics library, so the native build (Cairo and Pango)
// and the browser build (an HTML canvas) share every picture.
//
// The calls follow the HTML canvas model: build a path, then fill, stroke or clip with it; a
// state stack (save/restore) holds the transform, the clip and the fade.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/bitmap.h"
#include "shell/geometry.h"

namespace art {

// Straight (not premultiplied) colour, each channel 0 to 1.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;
};

constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

struct Stop {
  double at = 0;  // 0 to 1 along the gradient
  Color color;
};

// What fills or strokes a path: one colour, or a gradient in the current user space.
struct Paint {
  enum class Kind { kSolid, kLinear, kRadial };
  static constexpr std::size_t kMaxStops = 4;

  Kind kind = Kind::kSolid;
  Color color;  // kSolid
  // kLinear: from (x0, y0) to (x1, y1). kRadial: from the circle (x0, y0, r0) to (x1, y1, r1).
  double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
  std::array<Stop, kMaxStops> stops{};
  std::size_t stopCount = 0;

  // A colour is a paint: fill(rgb(0xFFAA00)) reads as it should.
  Paint(const Color& solid = {});
};

// A gradient from (x0, y0) to (x1, y1); stops past the fourth are dropped.
Paint linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
// A gradient from the centre (cx, cy) out to radius r.
Paint radial(double cx, double cy, double r, std::initializer_list<Stop> stops);

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  double size = 28;  // the font's em in stage pixels, as CSS "28px"
  bool bold = false;
  Align align = Align::kCentre;
  Color color;
  bool wrap = false;  // break lines at the box's width; otherwise one line, shrunk to fit
};

// Pixels for Canvas::image: the pictures the network brings are drawn as they arrive.
using Image = platform::Bitmap;

class Canvas {
 public:
  virtual ~Canvas() = default;

  // --- the current path ---
  virtual void moveTo(double x, double y) = 0;
  virtual void lineTo(double x, double y) = 0;
  virtual void curveTo(double x1, double y1, double x2, double y2, double x, double y) = 0;
  // An arc of the circle (cx, cy, r) from angle a0 to a1, radians clockwise from the x axis,
  // joined to the path by a line.
  virtual void arc(double cx, double cy, double r, double a0, double a1) = 0;
  virtual void closePath() = 0;

  // --- using the path: each of these ends it ---
  virtual void fill(const Paint& paint) = 0;
  // Round joins and caps: the pictures are soft, hand-drawn shapes.
  virtual void stroke(const Paint& paint, double width) = 0;
  virtual void fillAndStroke(const Paint& fill, const Paint& line, double width) = 0;
  // A colour paints as itself. A paint is large, and built here once rather than at each of the
  // pictures' thousands of calls: the browser downloads every one of them.
  void fill(const Color& color);
  void stroke(const Color& color, double width);
  void fillAndStroke(const Color& fill, const Color& line, double width);
  void fillAndStroke(const Paint& fill, const Color& line, double width);
  // Narrows the drawing area to the inside of the path until the matching restore().
  virtual void clip() = 0;

  // --- state ---
  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void translate(double dx, double dy) = 0;
  virtual void scale(double sx, double sy) = 0;
  virtual void rotate(double radians) = 0;  // clockwise
  // Multiplies the transform by the affine map (x, y) -> (xx*x + xy*y + x0, yx*x + yy*y + y0):
  // how a picture is laid onto a wall seen at an angle.
  virtual void transform(double xx, double yx, double xy, double yy, double x0, double y0) = 0;
  // Everything drawn until the matching restore() is that much more transparent.
  virtual void fade(double opacity) = 0;

  // --- text and pictures ---
  // `utf8` in `box`, aligned by the style and centred vertically; colour emoji come out in
  // colour. Draws nothing for empty text.
  virtual void text(std::string_view utf8, const Rect& box, const TextStyle& style) = 0;
  virtual void image(const Image& image, const Rect& into) = 0;

  // What a kept picture is laid on: whatever lies under it, or the stage's black ground alone (a
  // scene's backdrop), where the picture is opaque and may be kept in fewer bytes.
  enum class Ground { kAnything, kBlack };
  // Draws what `paint` draws inside `area`; it must draw the same whenever it is given the same
  // key. An implementation may keep the result and show it again for the same key at the same
  // transform rather than draw it anew: a scene's backdrop is drawn once, not every frame.
  virtual void cached(std::uint64_t key, const Rect& area, Ground ground,
                      const std::function<void(Canvas&)>& paint) = 0;
  // What keep() does with a picture not kept yet: draws it, or only says so.
  enum class Missing { kDraw, kLeave };
  // Draws nothing, but has the picture cached() would show kept for a frame to come: a view one
  // tap away, drawn ahead. False when it is not kept: nothing keeps pictures here, it was
  // missing and left, or it would not fit beside what the frame on the screen shows.
  virtual bool keep(std::uint64_t key, const Rect& area, Ground ground, Missing missing,
                    const std::function<void(Canvas&)>& paint) = 0;
};

}  // namespace art
