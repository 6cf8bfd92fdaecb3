/*
 * Draws pictures on browser 2D canvases: WebCanvas turns each call into numbers, and the
 * JavaScript functions carry them out on the context they are given by number. Path calls build up
 * the context's current path, which a fill, stroke or clip then uses up. For pictures worth
 * keeping, cached() and keep() draw once on a canvas of its own and store its context number in
 * the PictureCache, from where cached() copies it pixel for pixel. Context 0 is the canvas fitted
 * to the window, and Module.rl.contexts has to exist before the first call.
 */
#include "app/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>

// The page's side. Contexts live in Module.rl.contexts by number; a paint comes as 28 doubles
// (see setStyle).
// clang-format off
EM_JS(void, rl_path, (int c, int op, double a, double b, double d, double e, double f, double g), {
  var x = Module.rl.contexts[c];
  if (op == 0) x.moveTo(a, b);
  else if (op == 1) x.lineTo(a, b);
  else if (op == 2) x.bezierCurveTo(a, b, d, e, f, g);
  else if (op == 3) x.arc(a, b, d, e, f, false);
  else if (op == 4) x.closePath();
});
// A pointer from C++ is a byte address, so it is shifted by 3 to count in doubles. Stop i starts
// at 8 + 5 * i: stop 1 has its position at 13 and its colour at 14 to 17.
EM_JS(void, rl_style, (int c, const double* p, int stroke), {
  var x = Module.rl.contexts[c];
  var v = function(i) { return HEAPF64[(p >> 3) + i]; };
  var colour = function(i) {
    // CSS takes red, green and blue from 0 to 255 but alpha from 0 to 1: 0.5, 0, 1, 0.25 becomes
    // rgba(128,0,255,0.25).
    return "rgba(" + Math.round(v(i) * 255) + "," + Math.round(v(i + 1) * 255) + "," +
           Math.round(v(i + 2) * 255) + "," + v(i + 3) + ")";
  };
  var style;
  if (v(0) == 0) {
    style = colour(1);
  } else {
    // Kinds other than 0 and 1 are taken as radial, so the values of art::Paint::Kind are tied to
    // these tests. A linear gradient skips the radii at 3 and 6.
    style = v(0) == 1 ? x.createLinearGradient(v(1), v(2), v(4), v(5))
                      : x.createRadialGradient(v(1), v(2), v(3), v(4), v(5), v(6));
    for (var i = 0; i < v(7); i++) style.addColorStop(v(8 + 5 * i), colour(9 + 5 * i));
  }
  if (stroke) x.strokeStyle = style; else x.fillStyle = style;
});
// The fill comes before the stroke so that the line lies over it. The closing beginPath() drops
// the used path; without it the next shape would be drawn together with this one.
EM_JS(void, rl_draw, (int c, int op, double width), {
  var x = Module.rl.contexts[c];
  if (op == 0 || op == 3) x.fill();
  if (op == 1 || op == 3) { x.lineWidth = width; x.lineJoin = "round"; x.lineCap = "round"; x.stroke(); }
  if (op == 2) x.clip();
  x.beginPath();
});
// Fades multiply, so 0.5 inside 0.5 draws at 0.25 until a restore brings back the earlier value.
// The rectangle clip starts a new path on both sides: the first keeps leftover points out of the
// clip, the second keeps the rectangle out of the next fill.
EM_JS(void, rl_state, (int c, int op, double a, double b, double d, double e, double f, double g), {
  var x = Module.rl.contexts[c];
  if (op == 0) x.save();
  else if (op == 1) x.restore();
  else if (op == 2) x.translate(a, b);
  else if (op == 3) x.scale(a, b);
  else if (op == 4) x.rotate(a);
  else if (op == 5) x.transform(a, b, d, e, f, g);
  else if (op == 6) x.globalAlpha *= a;
  else if (op == 7) x.setTransform(a, b, d, e, f, g);
  else if (op == 8) { x.beginPath(); x.rect(a, b, d, e); x.clip(); x.beginPath(); }
});
EM_JS(void, rl_get_transform, (int c, double* out), {
  var m = Module.rl.contexts[c].getTransform();
  [m.a, m.b, m.c, m.d, m.e, m.f].forEach(function(v, i) { HEAPF64[(out >> 3) + i] = v; });
});
// Lines as the native build lays them out: a paragraph a line unless wrapped at the box's width,
// the block centred vertically, one line too wide shrunk to fit.
EM_JS(void, rl_text, (int c, const char* s, int length, double bx, double by, double bw, double bh,
                      double size, int bold, int align, const double* colour, int wrap), {
  var x = Module.rl.contexts[c];
  var text = UTF8ToString(s, length);
  x.font = (bold ? "bold " : "") + size + "px Comfortaa, 'DejaVu Sans', sans-serif";
  var probe = x.measureText("Mg");
  var ascent = probe.fontBoundingBoxAscent || size * 0.9;
  var lineHeight = ascent + (probe.fontBoundingBoxDescent || size * 0.25);
  var lines = [];
  text.split("\n").forEach(function(paragraph) {
    if (!wrap) { lines.push(paragraph); return; }
    var line = "";
    // Words join the line while they fit. A word wider than the box gets a line to itself and
    // sticks out, since wrapped text is not shrunk, and an empty paragraph still leaves its blank
    // line.
    paragraph.split(" ").forEach(function(word) {
      var longer = line ? line + " " + word : word;
      if (line && x.measureText(longer).width > bw) { lines.push(line); line = word; }
      else line = longer;
    });
    lines.push(line);
  });
  var widths = lines.map(function(l) { return x.measureText(l).width; });
  var width = Math.max.apply(null, widths);
  var shrink = !wrap && width > bw ? bw / width : 1;
  var left = bx;
  if (!wrap && align == 1) left += (bw - width * shrink) / 2;
  if (!wrap && align == 2) left += bw - width * shrink;
  var inside = wrap ? bw : width;
  var v = function(i) { return HEAPF64[(colour >> 3) + i]; };
  x.save();
  x.translate(left, by + (bh - lines.length * lineHeight * shrink) / 2);
  x.scale(shrink, shrink);
  x.fillStyle = "rgba(" + Math.round(v(0) * 255) + "," + Math.round(v(1) * 255) + "," +
                Math.round(v(2) * 255) + "," + v(3) + ")";
  x.textBaseline = "alphabetic";
  x.textAlign = "left";
  lines.forEach(function(line, i) {
    // The context is already scaled here, so offsets count in unshrunk units. With a box of 100
    // and a widest line of 125 the scale is 0.8; a centred line of 75 starts at 25, which is 20
    // into the box.
    var lx = align == 1 ? (inside - widths[i]) / 2 : align == 2 ? inside - widths[i] : 0;
    x.fillText(line, lx, ascent + i * lineHeight);
  });
  x.restore();
});
// Premultiplied 0xAARRGGBB in, straight RGBA out, through a canvas of the picture's own size.
EM_JS(void, rl_image, (int c, const unsigned* pixels, int w, int h, double x, double y,
                       double iw, double ih), {
  var data = new ImageData(w, h);
  for (var i = 0; i < w * h; i++) {
    // Dividing by alpha undoes the premultiplying: a red of 64 at alpha 128 becomes 64 * 255 / 128
    // = 127.5, stored as 128. Alpha 0 has no colour to recover and takes the factor 0 instead of a
    // division by zero.
    var p = HEAPU32[(pixels >> 2) + i], a = p >>> 24, k = a ? 255 / a : 0;
    data.data[4 * i] = ((p >>> 16) & 255) * k;
    data.data[4 * i + 1] = ((p >>> 8) & 255) * k;
    data.data[4 * i + 2] = (p & 255) * k;
    data.data[4 * i + 3] = a;
  }
  var picture = document.createElement("canvas");
  picture.width = w;
  picture.height = h;
  picture.getContext("2d").putImageData(data, 0, 0);
  Module.rl.contexts[c].drawImage(picture, x, y, iw, ih);
});
// Numbers of freed contexts are given out again before the list grows: with slots 1 and 3 empty,
// the next picture gets 1.
EM_JS(int, rl_new_context, (int w, int h, int opaque), {
  var picture = document.createElement("canvas");
  picture.width = w;
  picture.height = h;
  var contexts = Module.rl.contexts, free = contexts.indexOf(null);
  if (free < 0) free = contexts.length;
  contexts[free] = picture.getContext("2d", {alpha: !opaque});
  return free;
});
// The slot is emptied, not removed, so the other contexts keep their numbers.
EM_JS(void, rl_free_context, (int c), { Module.rl.contexts[c] = null; });
// A kept picture is already in device pixels, so the transform is set aside for the copy; the clip
// and the opacity in force still apply to it.
EM_JS(void, rl_blit, (int c, int from, int x, int y), {
  var to = Module.rl.contexts[c];
  to.save();
  to.setTransform(1, 0, 0, 1, 0, 0);
  to.drawImage(Module.rl.contexts[from].canvas, x, y);
  to.restore();
});
// Assigning a canvas's width or height clears it and resets its context even when the number is
// the same, hence the comparisons. The sizes are device pixels, at least 1: 360 CSS pixels at a
// density of 2.5 make 900.
EM_JS(void, rl_fit_to_window, (int* size), {
  var canvas = Module.rl.contexts[0].canvas;
  var density = window.devicePixelRatio || 1;
  var w = Math.max(1, Math.round(canvas.clientWidth * density));
  var h = Math.max(1, Math.round(canvas.clientHeight * density));
  if (canvas.width != w) canvas.width = w;
  if (canvas.height != h) canvas.height = h;
  HEAP32[size >> 2] = w;
  HEAP32[(size >> 2) + 1] = h;
});
// clang-format on

namespace web {

namespace {

// The values of these three enums reach the page as plain ints, so their order has to match the op
// tests in rl_path, rl_draw and rl_state.
enum PathOp { kMove, kLine, kCurve, kArc, kClose };
enum DrawOp { kFill, kStroke, kClip, kFillAndStroke };
enum StateOp { kSave, kRestore, kTranslate, kScale, kRotate, kTransform, kFade, kSet, kClipRect };

void state(int c, StateOp op, double a = 0, double b = 0, double d = 0, double e = 0, double f = 0,
           double g = 0) {
  rl_state(c, op, a, b, d, e, f, g);
}

}  // namespace

void freeContext(int context) {
  rl_free_context(context);
}

WebCanvas::WebCanvas(int context, PictureCache* cache) : context_(context), cache_(cache) {}

void WebCanvas::moveTo(double x, double y) {
  rl_path(context_, kMove, x, y, 0, 0, 0, 0);
}

void WebCanvas::lineTo(double x, double y) {
  rl_path(context_, kLine, x, y, 0, 0, 0, 0);
}

void WebCanvas::curveTo(double x1, double y1, double x2, double y2, double x, double y) {
  rl_path(context_, kCurve, x1, y1, x2, y2, x, y);
}

void WebCanvas::arc(double cx, double cy, double r, double a0, double a1) {
  rl_path(context_, kArc, cx, cy, r, a0, a1, 0);
}

void WebCanvas::closePath() {
  rl_path(context_, kClose, 0, 0, 0, 0, 0, 0);
}

// The page reads the array before rl_style returns, so one on the stack is enough. `stroke` picks
// which of the context's two styles is set; the other stays as it was.
void WebCanvas::setStyle(const art::Paint& paint, bool stroke) {
  // kind, the two circles, the stop count, then at and colour for each stop.
  double encoded[8 + 5 * art::Paint::kMaxStops] = {};
  const art::Color& c = paint.color;
  encoded[0] = static_cast<double>(paint.kind);
  if (paint.kind == art::Paint::Kind::kSolid) {
    encoded[1] = c.r, encoded[2] = c.g, encoded[3] = c.b, encoded[4] = c.a;
  } else {
    const double geometry[] = {paint.x0, paint.y0, paint.r0, paint.x1, paint.y1, paint.r1};
    std::copy(std::begin(geometry), std::end(geometry), encoded + 1);
    encoded[7] = static_cast<double>(paint.stopCount);
    for (std::size_t i = 0; i < paint.stopCount; ++i) {
      const art::Stop& s = paint.stops[i];
      double* at = encoded + 8 + 5 * i;
      at[0] = s.at, at[1] = s.color.r, at[2] = s.color.g, at[3] = s.color.b, at[4] = s.color.a;
    }
  }
  rl_style(context_, encoded, stroke);
}

void WebCanvas::fill(const art::Paint& paint) {
  setStyle(paint, false);
  rl_draw(context_, kFill, 0);
}

void WebCanvas::stroke(const art::Paint& paint, double width) {
  setStyle(paint, true);
  rl_draw(context_, kStroke, width);
}

void WebCanvas::fillAndStroke(const art::Paint& fill, const art::Paint& line, double width) {
  setStyle(fill, false);
  setStyle(line, true);
  // One call does both, since a separate fill would drop the path before the stroke could use it.
  rl_draw(context_, kFillAndStroke, width);
}

// Narrows the clip already in force; restoring an earlier save is what widens it again.
void WebCanvas::clip() {
  rl_draw(context_, kClip, 0);
}

void WebCanvas::save() {
  ++depth_;
  state(context_, kSave);
}

void WebCanvas::restore() {
  // An unmatched restore is a picture's bug; it must not take the caller's state with it.
  if (depth_ == 0) return;
  --depth_;
  state(context_, kRestore);
}

void WebCanvas::translate(double dx, double dy) {
  state(context_, kTranslate, dx, dy);
}

void WebCanvas::scale(double sx, double sy) {
  state(context_, kScale, sx, sy);
}

void WebCanvas::rotate(double radians) {
  state(context_, kRotate, radians);
}

void WebCanvas::transform(double xx, double yx, double xy, double yy, double x0, double y0) {
  state(context_, kTransform, xx, yx, xy, yy, x0, y0);
}

void WebCanvas::fade(double opacity) {
  // Browsers ignore an opacity outside 0 to 1, so an unclamped -0.1 would leave the drawing fully
  // visible instead of hiding it.
  state(context_, kFade, std::clamp(opacity, 0.0, 1.0));
}

void WebCanvas::text(std::string_view utf8, const Rect& box, const art::TextStyle& style) {
  if (utf8.empty() || box.w <= 0) return;
  const art::Color& c = style.color;
  const double colour[] = {c.r, c.g, c.b, c.a};
  // The length in bytes goes along because a string_view need not end in a null.
  rl_text(context_, utf8.data(), static_cast<int>(utf8.size()), box.x, box.y, box.w, box.h,
          style.size, style.bold, static_cast<int>(style.align), colour, style.wrap);
}

void WebCanvas::image(const art::Image& image, const Rect& into) {
  if (image.width <= 0 || image.height <= 0 || into.w <= 0 || into.h <= 0) return;
  // The page reads width * height pixels straight from the heap, so a shorter buffer would have it
  // read past the end. The cast comes first to keep the product out of int.
  if (image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return;
  // The page draws through a second canvas because putImageData alone would ignore the transform,
  // the clip and the opacity.
  rl_image(context_, image.pixels.data(), image.width, image.height, into.x, into.y, into.w,
           into.h);
}

// The six numbers are xx, yx, xy, yy, x0, y0. A scale of 2 moved by (30, 40) reads 2, 0, 0, 2, 30,
// 40 and can be kept; a slant makes the second or third nonzero, and a mirror image has a negative
// scale.
std::optional<art::Placement> WebCanvas::keptAt() const {
  double m[6];
  rl_get_transform(context_, m);
  // Kept pictures are whole device pixels: only a transform that scales and moves keeps them
  // exact.
  if (!cache_ || m[1] != 0 || m[2] != 0 || m[0] <= 0 || m[3] <= 0) return std::nullopt;
  return art::Placement{m[0], m[3], m[4], m[5]};
}

// Draws `area` on a new canvas and hands its context number to the cache, with the placement it
// was drawn for. Null means that the area covers no pixels or, with `ifItFits`, that the cache
// declined the size; no canvas has been made by then.
const PictureCache::Entry* WebCanvas::drawAndKeep(std::uint64_t key, const Rect& area,
                                                  Ground ground,
                                                  const std::function<void(Canvas&)>& paint,
                                                  const art::Placement& at, bool ifItFits) {
  const art::PixelBox box = art::PixelBox::of(area, at);
  if (box.w <= 0 || box.h <= 0) return nullptr;
  // Four bytes a pixel: 300 by 200 counts as 240,000.
  const std::size_t bytes = static_cast<std::size_t>(box.w) * box.h * 4;
  if (ifItFits && !cache_->fits(bytes, at)) return nullptr;
  // A backdrop on the black ground needs no alpha, which the browser may then keep without.
  const int picture = rl_new_context(box.w, box.h, ground == Ground::kBlack);
  // The new canvas's corner stands for the pixel box.x, box.y of the target, so that much comes
  // off the offset. With x0 at 100.5 and box.x at 100 the drawing starts from 0.5, which keeps its
  // edges where drawing directly would put them.
  state(picture, kSet, at.xx, 0, 0, at.yy, at.x0 - box.x, at.y0 - box.y);
  state(picture, kClipRect, area.x, area.y, area.w, area.h);
  {
    WebCanvas canvas(picture);
    paint(canvas);
  }
  return &cache_->add(key, at, picture, box, bytes);
}

void WebCanvas::cached(std::uint64_t key, const Rect& area, Ground ground,
                       const std::function<void(Canvas&)>& paint) {
  const std::optional<art::Placement> at = keptAt();
  if (!at) {
    paint(*this);
    return;
  }
  const PictureCache::Entry* entry = cache_->find(key, *at);
  // The picture is needed now, so it is drawn without asking whether it fits; keep() passes true,
  // as it only works ahead.
  if (!entry) entry = drawAndKeep(key, area, ground, paint, *at, false);
  // Without an entry the area covers no pixels, and there is nothing to copy.
  if (entry) rl_blit(context_, entry->picture, entry->box.x, entry->box.y);
}

// Tells whether the picture is in the cache for the present placement, drawing it first if
// `missing` allows that. Nothing appears on this canvas. The lookup takes the placement too, so
// call this under the same transform that cached() will be called under.
bool WebCanvas::keep(std::uint64_t key, const Rect& area, Ground ground, Missing missing,
                     const std::function<void(Canvas&)>& paint) {
  const std::optional<art::Placement> at = keptAt();
  if (!at) return false;
  return cache_->find(key, *at) ||
         (missing == Missing::kDraw && drawAndKeep(key, area, ground, paint, *at, true));
}

void fitToWindow(int& width, int& height) {
  int size[2];
  rl_fit_to_window(size);
  width = size[0];
  height = size[1];
}

}  // namespace web
