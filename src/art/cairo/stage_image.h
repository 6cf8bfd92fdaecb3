// Pictures of the stage made with Cairo: into a window's pixels at any size, or into a PNG at
// the logical size for the console's `shot` and `--render`.
#pragma once

#include <cairo.h>

#include <string>

#include "art/cairo/cairo_canvas.h"
#include "shell/display_object.h"

namespace art {

// Paints the stage onto `surface`, fitted as StageFit says, the letterbox black; backdrops and
// kept looks are kept in `cache` when there is one.
void paintFitted(cairo_surface_t* surface, const DisplayObject& root,
                 CairoPictureCache* cache = nullptr);
// Rings `at`, a rectangle of the stage, on `surface` painted by paintFitted: the keyboard's
// focus.
void paintFocusRing(cairo_surface_t* surface, const Rect& at);
// Has `cache` keep the backdrop of scene `scene` as paintFitted would draw it on a surface of
// `width` x `height`, drawing nothing on the surface: a view one tap away, drawn ahead. False
// when it is not kept (see Canvas::keep).
bool keepSceneFitted(int width, int height, const DisplayObject& root, int scene,
                     CairoPictureCache& cache, Canvas::Missing missing);
// Writes the stage at 1280 x 720 to `path` as a PNG, with every tappable rectangle outlined
// over it when `hotspots` is set; on failure returns false and says why.
bool writeStagePng(const DisplayObject& root, const std::string& path, std::string& error,
                   bool hotspots = false);

}  // namespace art
