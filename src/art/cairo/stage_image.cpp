/*
 * Turns the stage into pixels by fitting its logical units to a surface with one move and one
 * scale, then handing a CairoCanvas to the shared painter. A window's frames can draw through a
 * picture cache, and a scene ahead is drawn into that cache under the same fit, so a later frame
 * can show it rather than draw it. The PNG path uses no cache. The focus ring must go on after a
 * frame, since painting starts by blacking out the surface.
 */
#include "art/cairo/stage_image.h"

#include "art/cairo/cairo_canvas.h"
#include "art/hotspot_overlay.h"
#include "art/painter.h"
#include "art/stage_fit.h"

namespace art {

namespace {

void paint(cairo_surface_t* surface, const DisplayObject& root, CairoPictureCache* cache,
           bool hotspots) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const StageFit fit = StageFit::of(width, height);
  cairo_t* cairo = cairo_create(surface);
  // Filled before the transform is set, so the black reaches the whole surface, letterbox
  // included.
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_paint(cairo);
  cairo_translate(cairo, fit.x, fit.y);
  cairo_scale(cairo, fit.scale, fit.scale);
  {
    // The inner scope ends the canvas before the context it borrows is destroyed.
    CairoCanvas canvas(cairo, cache);
    paintStage(canvas, root);
    if (hotspots) paintHotspots(canvas, root);
  }
  cairo_destroy(cairo);
  cairo_surface_flush(surface);
}

}  // namespace

void paintFitted(cairo_surface_t* surface, const DisplayObject& root, CairoPictureCache* cache) {
  paint(surface, root, cache, false);
}

// Gold over black, in the colours the browser's layer rings its focus in.
void paintFocusRing(cairo_surface_t* surface, const Rect& at) {
  cairo_surface_flush(surface);
  const StageFit fit =
      StageFit::of(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  cairo_t* cr = cairo_create(surface);
  // No transform is set here: the fit is applied by hand, so the line widths stay 7 and 4 surface
  // pixels at any window size.
  cairo_rectangle(cr, fit.screenX(at.x), fit.screenY(at.y), at.w * fit.scale, at.h * fit.scale);
  cairo_set_line_width(cr, 7);
  cairo_set_source_rgb(cr, 0, 0, 0);
  // The path is kept for the gold stroke, which leaves 1.5 pixels of black showing on either side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 1, 0xD7 / 255.0, 0x5E / 255.0);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(surface);
}

bool keepSceneFitted(int width, int height, const DisplayObject& root, int scene,
                     CairoPictureCache& cache, Canvas::Missing missing) {
  const StageFit fit = StageFit::of(width, height);
  // The picture is drawn into the cache alone: the surface under the canvas is never touched.
  cairo_surface_t* nowhere = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cairo = cairo_create(nowhere);
  // The fit comes from the target size, not the 1 x 1 surface: a kept picture is only good for the
  // transform it was drawn at.
  cairo_translate(cairo, fit.x, fit.y);
  cairo_scale(cairo, fit.scale, fit.scale);
  bool kept = false;
  {
    CairoCanvas canvas(cairo, &cache);
    kept = keepSceneBackdrop(canvas, root, scene, missing);
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(nowhere);
  return kept;
}

bool writeStagePng(const DisplayObject& root, const std::string& path, std::string& error,
                   bool hotspots) {
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
  paint(surface, root, nullptr, hotspots);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace art
