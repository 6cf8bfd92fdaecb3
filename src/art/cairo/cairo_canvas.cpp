#include "art/cairo/cairo_canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps the fonts it found until the process ends, by design; a sanitizer build
// (scripts/test.sh) is told so here, beside the code that has it look them up, rather than
// report it as a leak of every program that draws text.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

namespace art {

namespace {

// The game's face, then a wide one for what it lacks. Emoji come from fontconfig's fallback to the
// emoji font; naming that font here would take digits and spaces from it too.
constexpr const char* kFamily = "Comfortaa, DejaVu Sans";

cairo_pattern_t* pattern(const Paint& paint, double fade) {
  cairo_pattern_t* p =
      paint.kind == Paint::Kind::kLinear
          ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
          : cairo_pattern_create_radial(paint.x0, paint.y0, paint.r0, paint.x1, paint.y1, paint.r1);
  for (std::size_t i = 0; i < paint.stopCount; ++i) {
    const Stop& s = paint.stops[i];
    cairo_pattern_add_color_stop_rgba(p, s.at, s.color.r, s.color.g, s.color.b, s.color.a * fade);
  }
  return p;
}

PangoAlignment pangoAlign(Align align) {
  switch (align) {
    case Align::kLeft:
      return PANGO_ALIGN_LEFT;
    case Align::kRight:
      return PANGO_ALIGN_RIGHT;
    case Align::kCentre:
      break;
  }
  return PANGO_ALIGN_CENTER;
}

// How much of a kept picture is drawn at a time, at full depth: held beside the kept pictures
// while a view is drawn ahead, so a part of the window's peak.
constexpr int kBandBytes = 512 * 1024;

// The alpha of a kept picture that is not opaque, kept beside its colours.
const cairo_user_data_key_t kAlphaKey{};

cairo_surface_t* alphaOf(cairo_surface_t* picture) {
  return static_cast<cairo_surface_t*>(cairo_surface_get_user_data(picture, &kAlphaKey));
}

void destroyAlpha(void* alpha) {
  cairo_surface_destroy(static_cast<cairo_surface_t*>(alpha));
}

// Whether the first `rows` rows of `band`, an ARGB32 picture, are fully opaque.
bool opaque(cairo_surface_t* band, int rows) {
  const unsigned char* data = cairo_image_surface_get_data(band);
  const int stride = cairo_image_surface_get_stride(band);
  const int width = cairo_image_surface_get_width(band);
  for (int y = 0; y < rows; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    if (!std::all_of(row, row + width, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; }))
      return false;
  }
  return true;
}

// Takes the alpha of the first `rows` rows of `band`, an ARGB32 picture, into the rows of `alpha`
// from `top` on, and leaves `band` holding the colours alone, no longer multiplied by it: laid on
// through its alpha, the colours come out as drawn.
void takeAlpha(cairo_surface_t* band, int rows, cairo_surface_t* alpha, int top) {
  unsigned char* data = cairo_image_surface_get_data(band);
  const int stride = cairo_image_surface_get_stride(band);
  const int width = cairo_image_surface_get_width(band);
  unsigned char* alphas = cairo_image_surface_get_data(alpha);
  const int alphaStride = cairo_image_surface_get_stride(alpha);
  for (int y = 0; y < rows; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    unsigned char* alphaRow = alphas + (top + y) * alphaStride;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t a = row[x] >> 24;
      alphaRow[x] = static_cast<unsigned char>(a);
      if (a == 0xFF || a == 0) continue;
      auto channel = [&](int shift) {
        return std::min<std::uint32_t>(0xFF, (((row[x] >> shift) & 0xFF) * 0xFF + a / 2) / a)
               << shift;
      };
      row[x] = channel(16) | channel(8) | channel(0);
    }
  }
  cairo_surface_mark_dirty(alpha);
}

// The thresholds of an 8 x 8 ordered dither, 0 to 63, each once.
constexpr std::array<std::array<int, 8>, 8> kBayer{{{0, 32, 8, 40, 2, 34, 10, 42},
                                                    {48, 16, 56, 24, 50, 18, 58, 26},
                                                    {12, 44, 4, 36, 14, 46, 6, 38},
                                                    {60, 28, 52, 20, 62, 30, 54, 22},
                                                    {3, 35, 11, 43, 1, 33, 9, 41},
                                                    {51, 19, 59, 27, 49, 17, 57, 25},
                                                    {15, 47, 7, 39, 13, 45, 5, 37},
                                                    {63, 31, 55, 23, 61, 29, 53, 21}}};

// For each threshold, a channel's 8-bit value in `bits` bits: c * levels / 255 plus the
// threshold's share of one step, rounded down, so the dithered levels average to the value.
template <int bits>
constexpr std::array<std::array<std::uint8_t, 256>, 64> ditherTable() {
  constexpr int levels = (1 << bits) - 1;
  std::array<std::array<std::uint8_t, 256>, 64> table{};
  for (int t = 0; t < 64; ++t)
    for (int c = 0; c < 256; ++c)
      table[t][c] =
          static_cast<std::uint8_t>((c * levels * 64 + (2 * t + 1) * 255 / 2) / (255 * 64));
  return table;
}

// Copies the colours of `from`, its alpha aside, into the rows of `into` from `top` on, as far as
// they go. Two bytes a pixel keep twice as many views in the same memory; dithered, the soft
// gradients of a room do not band. (Pixman's conversion to two bytes ignores its own dither
// setting on the fast path it takes, so the dither is done here.)
void ditherInto(cairo_surface_t* into, int top, cairo_surface_t* from) {
  static constexpr auto kFive = ditherTable<5>();
  static constexpr auto kSix = ditherTable<6>();
  const int width = cairo_image_surface_get_width(into);
  const int rows =
      std::min(cairo_image_surface_get_height(from), cairo_image_surface_get_height(into) - top);
  const unsigned char* source = cairo_image_surface_get_data(from);
  const int sourceStride = cairo_image_surface_get_stride(from);
  unsigned char* target = cairo_image_surface_get_data(into);
  const int targetStride = cairo_image_surface_get_stride(into);
  for (int y = 0; y < rows; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(source + y * sourceStride);
    auto* out = reinterpret_cast<std::uint16_t*>(target + (top + y) * targetStride);
    // The pattern goes on across bands as over one picture.
    const std::array<int, 8>& thresholds = kBayer[(top + y) & 7];
    for (int x = 0; x < width; ++x) {
      const int t = thresholds[x & 7];
      const std::uint32_t pixel = in[x];
      out[x] =
          static_cast<std::uint16_t>(kFive[t][(pixel >> 16) & 0xFF] << 11 |
                                     kSix[t][(pixel >> 8) & 0xFF] << 5 | kFive[t][pixel & 0xFF]);
    }
  }
  cairo_surface_mark_dirty(into);
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cairo, CairoPictureCache* cache)
    : cairo_(cairo),
      cache_(cache),
      layout_(pango_cairo_create_layout(cairo)),
      font_(pango_font_description_from_string(kFamily)) {
  // Layout in stage units whatever the window's scale, so text breaks the same everywhere.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout_), options);
  cairo_font_options_destroy(options);
  cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
}

CairoCanvas::~CairoCanvas() {
  pango_font_description_free(font_);
  g_object_unref(layout_);
}

void CairoCanvas::moveTo(double x, double y) {
  cairo_move_to(cairo_, x, y);
}

void CairoCanvas::lineTo(double x, double y) {
  cairo_line_to(cairo_, x, y);
}

void CairoCanvas::curveTo(double x1, double y1, double x2, double y2, double x, double y) {
  cairo_curve_to(cairo_, x1, y1, x2, y2, x, y);
}

void CairoCanvas::arc(double cx, double cy, double r, double a0, double a1) {
  cairo_arc(cairo_, cx, cy, r, a0, a1);
}

void CairoCanvas::closePath() {
  cairo_close_path(cairo_);
}

void CairoCanvas::setSource(const Paint& paint) {
  const double fade = fades_.back();
  if (paint.kind == Paint::Kind::kSolid) {
    const Color& c = paint.color;
    cairo_set_source_rgba(cairo_, c.r, c.g, c.b, c.a * fade);
    return;
  }
  cairo_pattern_t* p = pattern(paint, fade);
  cairo_set_source(cairo_, p);
  cairo_pattern_destroy(p);
}

void CairoCanvas::fill(const Paint& paint) {
  setSource(paint);
  cairo_fill(cairo_);
}

void CairoCanvas::stroke(const Paint& paint, double width) {
  setSource(paint);
  cairo_set_line_width(cairo_, width);
  cairo_stroke(cairo_);
}

void CairoCanvas::fillAndStroke(const Paint& fill, const Paint& line, double width) {
  setSource(fill);
  cairo_fill_preserve(cairo_);
  stroke(line, width);
}

void CairoCanvas::clip() {
  cairo_clip(cairo_);
}

void CairoCanvas::save() {
  cairo_save(cairo_);
  fades_.push_back(fades_.back());
}

void CairoCanvas::restore() {
  // An unmatched restore is a picture's bug; it must not take the caller's state with it.
  if (fades_.size() == 1) return;
  cairo_restore(cairo_);
  fades_.pop_back();
}

void CairoCanvas::translate(double dx, double dy) {
  cairo_translate(cairo_, dx, dy);
}

void CairoCanvas::scale(double sx, double sy) {
  cairo_scale(cairo_, sx, sy);
}

void CairoCanvas::rotate(double radians) {
  cairo_rotate(cairo_, radians);
}

void CairoCanvas::transform(double xx, double yx, double xy, double yy, double x0, double y0) {
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, xx, yx, xy, yy, x0, y0);
  cairo_transform(cairo_, &matrix);
}

void CairoCanvas::fade(double opacity) {
  fades_.back() *= std::clamp(opacity, 0.0, 1.0);
}

void CairoCanvas::text(std::string_view utf8, const Rect& box, const TextStyle& style) {
  if (utf8.empty() || box.w <= 0) return;
  pango_font_description_set_weight(font_, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font_, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font_);
  pango_layout_set_alignment(layout_, pangoAlign(style.align));
  pango_layout_set_width(layout_, style.wrap ? static_cast<int>(box.w * PANGO_SCALE) : -1);
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  pango_cairo_update_layout(cairo_, layout_);

  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  const double width = static_cast<double>(logical.width) / PANGO_SCALE;
  const double height = static_cast<double>(logical.height) / PANGO_SCALE;
  // One line wider than its box is drawn smaller rather than cut.
  const double shrink = !style.wrap && width > box.w ? box.w / width : 1.0;

  double x = box.x;
  if (!style.wrap) {
    if (style.align == Align::kCentre) x += (box.w - width * shrink) / 2;
    if (style.align == Align::kRight) x += box.w - width * shrink;
  }
  const double y = box.y + (box.h - height * shrink) / 2;

  cairo_save(cairo_);
  cairo_translate(cairo_, x, y);
  cairo_scale(cairo_, shrink, shrink);
  const Color& c = style.color;
  cairo_set_source_rgba(cairo_, c.r, c.g, c.b, c.a * fades_.back());
  pango_cairo_show_layout(cairo_, layout_);
  cairo_restore(cairo_);
}

void CairoCanvas::image(const Image& image, const Rect& into) {
  if (image.width <= 0 || image.height <= 0 || into.w <= 0 || into.h <= 0) return;
  if (image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return;
  // Cairo only reads the pixels of a source surface.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      data, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
  cairo_save(cairo_);
  cairo_translate(cairo_, into.x, into.y);
  cairo_scale(cairo_, into.w / image.width, into.h / image.height);
  // Scaled up, the picture's edge pixels are stretched to its edge rather than blended with
  // the nothing around it.
  cairo_rectangle(cairo_, 0, 0, image.width, image.height);
  cairo_clip(cairo_);
  cairo_set_source_surface(cairo_, surface, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cairo_, fades_.back());
  cairo_restore(cairo_);
  cairo_surface_destroy(surface);
}

std::optional<Placement> CairoCanvas::keptAt() const {
  cairo_matrix_t m;
  cairo_get_matrix(cairo_, &m);
  // Kept pictures are whole device pixels: only a transform that scales and moves keeps them
  // exact.
  if (!cache_ || m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) return std::nullopt;
  return Placement{m.xx, m.yy, m.x0, m.y0};
}

const CairoPictureCache::Entry* CairoCanvas::drawAndKeep(std::uint64_t key, const Rect& area,
                                                         Ground ground,
                                                         const std::function<void(Canvas&)>& paint,
                                                         const Placement& at, bool ifItFits) {
  const PixelBox box = PixelBox::of(area, at);
  if (box.w <= 0 || box.h <= 0) return nullptr;
  auto bytesOf = [&](cairo_format_t format) {
    return static_cast<std::size_t>(cairo_format_stride_for_width(format, box.w)) * box.h;
  };
  // At most: the colours at two bytes a pixel and, over anything, an alpha at one.
  const std::size_t needed =
      bytesOf(CAIRO_FORMAT_RGB16_565) + (ground == Ground::kBlack ? 0 : bytesOf(CAIRO_FORMAT_A8));
  if (ifItFits && !cache_->fits(needed, at)) return nullptr;
  if (!ifItFits) cache_->makeRoom(needed, at);
  // Draws the rows from `top` of the picture on `surface`, whose first row that is.
  auto drawRows = [&](cairo_surface_t* surface, int top) {
    cairo_t* cairo = cairo_create(surface);
    if (ground == Ground::kBlack) {
      cairo_set_source_rgb(cairo, 0, 0, 0);
    } else {
      cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
    }
    cairo_paint(cairo);
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
    cairo_matrix_t shifted;
    cairo_matrix_init(&shifted, at.xx, 0, 0, at.yy, at.x0 - box.x, at.y0 - box.y - top);
    cairo_set_matrix(cairo, &shifted);
    cairo_rectangle(cairo, area.x, area.y, area.w, area.h);
    cairo_clip(cairo);
    {
      CairoCanvas canvas(cairo);
      paint(canvas);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
  };
  // The picture is drawn a band of rows at a time, so the full depth it is drawn at is never
  // held for the whole of it beside its small copy: its colours dithered at two bytes a pixel
  // (the soft gradients of a room do not band) and, from the first band that is not opaque, its
  // alpha at one.
  const cairo_format_t depth = ground == Ground::kBlack ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, box.w, box.h);
  cairo_surface_t* alpha = nullptr;
  const int rows = std::max(1, kBandBytes / cairo_format_stride_for_width(depth, box.w));
  cairo_surface_t* band = cairo_image_surface_create(depth, box.w, std::min(rows, box.h));
  for (int top = 0; top < box.h; top += rows) {
    drawRows(band, top);
    const int drawn = std::min(rows, box.h - top);
    if (ground == Ground::kAnything && !alpha && !opaque(band, drawn)) {
      alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, box.w, box.h);
      cairo_surface_flush(alpha);
      std::fill_n(cairo_image_surface_get_data(alpha),
                  static_cast<std::size_t>(cairo_image_surface_get_stride(alpha)) * top, 0xFF);
    }
    if (alpha) takeAlpha(band, drawn, alpha, top);
    ditherInto(small, top, band);
  }
  cairo_surface_destroy(band);
  std::size_t bytes = bytesOf(CAIRO_FORMAT_RGB16_565);
  if (alpha) {
    cairo_surface_set_user_data(small, &kAlphaKey, alpha, destroyAlpha);
    bytes += bytesOf(CAIRO_FORMAT_A8);
  }
  return &cache_->add(key, at, small, box, bytes);
}

void CairoCanvas::cached(std::uint64_t key, const Rect& area, Ground ground,
                         const std::function<void(Canvas&)>& paint) {
  const std::optional<Placement> at = keptAt();
  if (!at) {
    // Faded as a whole, as a kept picture is laid on: its parts do not show through each other.
    const double fade = fades_.back();
    if (fade >= 1) {
      paint(*this);
      return;
    }
    cairo_push_group(cairo_);
    save();
    fades_.back() = 1;
    paint(*this);
    restore();
    cairo_pop_group_to_source(cairo_);
    cairo_paint_with_alpha(cairo_, fade);
    return;
  }
  const CairoPictureCache::Entry* entry = cache_->find(key, *at);
  if (!entry) entry = drawAndKeep(key, area, ground, paint, *at, false);
  if (!entry) return;
  cairo_save(cairo_);
  cairo_identity_matrix(cairo_);
  const double fade = fades_.back();
  const PixelBox& box = entry->box;
  cairo_surface_t* alpha = alphaOf(entry->picture);
  if (alpha && fade < 1) {
    // Faded, the picture is laid through its alpha aside first, over its own box alone.
    cairo_rectangle(cairo_, box.x, box.y, box.w, box.h);
    cairo_clip(cairo_);
    cairo_push_group(cairo_);
  }
  cairo_set_source_surface(cairo_, entry->picture, box.x, box.y);
  if (!alpha) {
    cairo_paint_with_alpha(cairo_, fade);
  } else {
    cairo_mask_surface(cairo_, alpha, box.x, box.y);
    if (fade < 1) {
      cairo_pop_group_to_source(cairo_);
      cairo_paint_with_alpha(cairo_, fade);
    }
  }
  cairo_restore(cairo_);
}

bool CairoCanvas::keep(std::uint64_t key, const Rect& area, Ground ground, Missing missing,
                       const std::function<void(Canvas&)>& paint) {
  const std::optional<Placement> at = keptAt();
  if (!at) return false;
  return cache_->find(key, *at) ||
         (missing == Missing::kDraw && drawAndKeep(key, area, ground, paint, *at, true));
}

}  // namespace art
