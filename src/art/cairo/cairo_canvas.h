// The Canvas of the native build: Cairo draws the shapes, Pango lays out the text (colour emoji
// included, through fontconfig's fallback to the emoji font).
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <optional>
#include <vector>

#include "art/canvas.h"
#include "art/picture_cache.h"

namespace art {

// The window's kept pictures, each a Cairo image surface.
using CairoPictureCache = PictureCache<cairo_surface_t*, cairo_surface_destroy>;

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
  using Canvas::fill;
  using Canvas::fillAndStroke;
  using Canvas::stroke;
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
  void cached(std::uint64_t key, const Rect& area, Ground ground,
              const std::function<void(Canvas&)>& paint) override;
  bool keep(std::uint64_t key, const Rect& area, Ground ground, Missing missing,
            const std::function<void(Canvas&)>& paint) override;

 private:
  void setSource(const Paint& paint);
  // The transform kept pictures are laid at, when there is a cache and the transform only
  // scales and moves.
  std::optional<Placement> keptAt() const;
  // Draws a picture and keeps it, or nothing when its box is empty or, `ifItFits`, when it
  // would not fit beside what the frame wants.
  const CairoPictureCache::Entry* drawAndKeep(std::uint64_t key, const Rect& area, Ground ground,
                                              const std::function<void(Canvas&)>& paint,
                                              const Placement& at, bool ifItFits);

  cairo_t* cairo_;
  CairoPictureCache* cache_;
  PangoLayout* layout_;
  PangoFontDescription* font_;
  std::vector<double> fades_{1.0};  // one per save level
};

}  // namespace art
