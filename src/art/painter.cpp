#include "art/painter.h"

#include <cstdint>
#include <string_view>

#include "art/looks.h"
#include "art/palette.h"
#include "art/screen_pictures.h"
#include "art/shapes.h"
#include "rooms/room_ranges.h"
#include "shell/scene_def.h"

namespace art {

namespace {

// The room whose scene range holds `scene`; the menus take the first room's colours.
std::string_view roomOfScene(int scene) {
  for (const RoomRange& range : kRoomRanges) {
    if (scene >= range.firstScene && scene <= range.lastScene) return range.code;
  }
  return {};
}

// A backdrop is drawn from its key, its rectangle and the palette alone (see looks.h), so
// those name the picture a canvas may keep.
std::uint64_t backdropKey(const Piece& piece) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  auto mix = [&hash](const void* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      hash ^= static_cast<const unsigned char*>(data)[i];
      hash *= 1099511628211ull;
    }
  };
  mix(piece.key.data(), piece.key.size());
  const Palette* palette = &piece.palette;
  mix(&palette, sizeof palette);
  mix(&piece.at, sizeof piece.at);
  return hash;
}

class Painter {
 public:
  Painter(Canvas& canvas, const Palette& palette) : canvas_(canvas), palette_(palette) {}

  void paint(const DisplayObject& object) {
    if (!object.visible) return;
    Canvas& c = canvas_;
    c.save();
    if (object.opacity < 1) c.fade(object.opacity);
    if (object.rotation != 0) {
      const double cx = object.rect.centreX(), cy = object.rect.centreY();
      c.translate(cx, cy);
      c.rotate(object.rotation * kPi / 180);
      c.translate(-cx, -cy);
    }
    if (!object.look.empty()) {
      draw(c, object.look, {object.look, object, object.rect, palette_}, unknownObject);
    } else if (object.kind == ObjectKind::kText) {
      unknownObject(c, {object.look, object, object.rect, palette_});
    }
    if (const StateDef* state = object.clip ? object.clip->state(object.state) : nullptr) {
      if (!state->look.empty()) {
        const Piece piece{state->look, object, object.rect, palette_};
        c.cached(backdropKey(piece), piece.at,
                 [&](Canvas& into) { draw(into, piece.key, piece, unknownBackdrop); });
      }
    }
    for (const DisplayObject& child : object.stateChildren)
      paint(child);
    for (const DisplayObject& child : object.fixedChildren)
      paint(child);
    c.restore();
  }

 private:
  static void draw(Canvas& canvas, std::string_view key, const Piece& piece, Picture fallback) {
    Picture picture = findLook(key);
    (picture ? picture : fallback)(canvas, piece);
  }

  Canvas& canvas_;
  const Palette& palette_;
};

}  // namespace

void paintStage(Canvas& canvas, const DisplayObject& root) {
  canvas.save();
  rectPath(canvas, root.rect);
  canvas.clip();
  fillRect(canvas, root.rect, rgb(0x000000));
  Painter(canvas, roomPalette(roomOfScene(root.state))).paint(root);
  canvas.restore();
}

}  // namespace art
