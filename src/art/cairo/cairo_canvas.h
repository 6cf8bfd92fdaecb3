// The Canvas of the native build: Cairo draws the shapes, Pango lays out the text (colour emoji
// included, through fontconfig's fallback to the emoji font).
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <vector>

#include "art/canvas.h"

namespace art {

// The pictures Canvas::cached keeps from one frame to the next, at the pixel size they were
// drawn at; whoever draws frame after frame (the window) owns one. It holds as many pixels as
// `stages` pictures of the whole stage at the size drawn (a scene's backdrop, a close-up's,
// and the controls of a screen): past that, the least recently shown goes first.
class CairoPictureCache {
 public:
  explicit CairoPictureCache(double stages = 4) : stages_(stages) {}
  ~CairoPictureCache();
  CairoPictureCache(const CairoPictureCache&) = delete;
  CairoPictureCache& operator=(const CairoPictureCache&) = delete;

 private:
  friend class CairoCanvas;
  struct Entry {
    std::uint64_t key;
    cairo_matrix_t matrix;
    cairo_surface_t* surface;
    int x, y;  // where the surface goes, in device pixels
    std::uint64_t lastUsed;
  };
  Entry* find(std::uint64_t key, const cairo_matrix_t& matrix);
  Entry& add(Entry entry);

  double stages_;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};

class CairoCanvas : public Canvas {
 public:
  // Draws on `cairo`, which the caller keeps alive and whose transform maps stage units to its
  // pixels. Without a cache, cached() draws every time.
  explicit CairoCanvas(cairo_t* cairo, CairoPictureCache* cache = nullptr);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void moveTo(double x, double y) override;
  void lineTo(double x, double y) override;
  void curveTo(double x1, double y1, double x2, double y2, double x, double y) override;
  void arc(double cx, double cy, double r, double a0, double a1) override;
  void closePath() override;
  void fill(const Paint& paint) override;
  void stroke(const Paint& paint, double width) override;
  void fillAndStroke(const Paint& fill, const Paint& line, double width) override;
  void clip() override;
  void save() override;
  void restore() override;
  void translate(double dx, double dy) override;
  void scale(double sx, double sy) override;
  void rotate(double radians) override;
  void transform(double xx, double yx, double xy, double yy, double x0, double y0) override;
  void fade(double opacity) override;
  void text(std::string_view utf8, const Rect& box, const TextStyle& style) override;
  void image(const Image& image, const Rect& into) override;
  void cached(std::uint64_t key, const Rect& area,
              const std::function<void(Canvas&)>& paint) override;

 private:
  void setSource(const Paint& paint);

  cairo_t* cairo_;
  CairoPictureCache* cache_;
  PangoLayout* layout_;
  PangoFontDescription* font_;
  std::vector<double> fades_{1.0};  // one per save level
};

}  // namespace art
