#include "art/hotspot_overlay.h"

#include <algorithm>
#include <vector>

#include "art/shapes.h"
#include "shell/stage_tree.h"

namespace art {

void paintHotspots(Canvas& canvas, const DisplayObject& root) {
  // What a tap can reach, in paint order: a backdrop (the close-up) swallows the taps aimed at
  // what lies under it, so those are no longer outlined.
  std::vector<const DisplayObject*> reachable;
  stage::forEachShown(root, [&](const DisplayObject& object) {
    if (!object.takesTaps() || object.parent == nullptr) return;
    if (object.backdrop) {
      std::erase_if(reachable, [&](const DisplayObject* below) {
        return object.rect.contains(below->rect.centreX(), below->rect.centreY());
      });
    }
    reachable.push_back(&object);
  });
  // Magenta reads against every palette of the rooms; the label sits on a dark band inside the
  // rectangle's top so neighbouring labels do not cover each other's outlines.
  const Color outline = rgb(0xFF2BD6);
  const TextStyle label{.size = 15, .bold = true, .align = Align::kLeft, .color = rgb(0xFFFFFF)};
  for (const DisplayObject* object : reachable) {
    const Rect& r = object->rect;
    rectPath(canvas, r);
    canvas.fill(rgb(0xFF2BD6, 0.12));
    rectPath(canvas, inset(r, 1.5));
    canvas.stroke(outline, 3);
    const Rect band{r.x + 3, r.y + 3, std::max(0.0, r.w - 6), 20};
    rectPath(canvas, band);
    canvas.fill(rgb(0x000000, 0.6));
    canvas.text(object->name, {band.x + 4, band.y, band.w - 8, band.h}, label);
  }
}

}  // namespace art
