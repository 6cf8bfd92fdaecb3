// The Canvas of the browser build: every call goes to a CanvasRenderingContext2D. Contexts are
// known to the page by a small number (0 is the game's own canvas); the fade is the context's
// globalAlpha, which its save and restore keep as the interface wants.
#pragma once

#include <optional>

#include "art/canvas.h"
#include "art/picture_cache.h"

namespace web {

// Frees context `context`: a kept picture's own canvas.
void freeContext(int context);

// The page's kept pictures, each a canvas of its own, by its context's number.
using PictureCache = art::PictureCache<int, freeContext>;

class WebCanvas : public art::Canvas {
 public:
  // Draws on context `context`, whose transform maps stage units to its pixels. Without a
  // cache, cached() draws every time.
  explicit WebCanvas(int context, PictureCache* cache = nullptr);

  void moveTo(double x, double y) override;
  void lineTo(double x, double y) override;
  void curveTo(double x1, double y1, double x2, double y2, double x, double y) override;
  void arc(double cx, double cy, double r, double a0, double a1) override;
  void closePath() override;
  using Canvas::fill;
  using Canvas::fillAndStroke;
  using Canvas::stroke;
  void fill(const art::Paint& paint) override;
  void stroke(const art::Paint& paint, double width) override;
  void fillAndStroke(const art::Paint& fill, const art::Paint& line, double width) override;
  void clip() override;
  void save() override;
  void restore() override;
  void translate(double dx, double dy) override;
  void scale(double sx, double sy) override;
  void rotate(double radians) override;
  void transform(double xx, double yx, double xy, double yy, double x0, double y0) override;
  void fade(double opacity) override;
  void text(std::string_view utf8, const Rect& box, const art::TextStyle& style) override;
  void image(const art::Image& image, const Rect& into) override;
  void cached(std::uint64_t key, const Rect& area, Ground ground,
              const std::function<void(Canvas&)>& paint) override;
  bool keep(std::uint64_t key, const Rect& area, Ground ground, Missing missing,
            const std::function<void(Canvas&)>& paint) override;

 private:
  // The transform kept pictures are laid at, when there is a cache and the transform only
  // scales and moves.
  std::optional<art::Placement> keptAt() const;
  // Draws a picture and keeps it, or nothing when its box is empty or, `ifItFits`, when it
  // would not fit beside what the frame wants.
  const PictureCache::Entry* drawAndKeep(std::uint64_t key, const Rect& area, Ground ground,
                                         const std::function<void(Canvas&)>& paint,
                                         const art::Placement& at, bool ifItFits);
  // Hands `paint` to the page as the current fill (or stroke) style.
  void setStyle(const art::Paint& paint, bool stroke);

  int context_;
  PictureCache* cache_;
  int depth_ = 0;  // saves not yet restored
};

// Makes the game's canvas (context 0) match the window at the device's pixel density; returns
// its size in device pixels.
void fitToWindow(int& width, int& height);

}  // namespace web
