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

// The room whose scene range holds `scene`. The menus take the first room's colours and
// pictures: the tutorial tours room 01.
std::string_view roomOfScene(int scene) {
  for (const RoomRange& range : kRoomRanges) {
    if (scene >= range.firstScene && scene <= range.lastScene) return range.code;
  }
  return kRoomRanges[0].code;
}

// A backdrop is drawn from its key, its rectangle and the palette alone, and a kept object's
// picture from those and its text, state and tint (see looks.h): they name the picture a
// canvas may keep.
class PictureKey {
 public:
  explicit PictureKey(const Piece& piece) {
    mix(piece.key.data(), piece.key.size());
    const Palette* palette = &piece.palette;
    mix(&palette, sizeof palette);
    mix(&piece.at, sizeof piece.at);
  }
  PictureKey& with(const DisplayObject& object) {
    mix(object.text.data(), object.text.size());
    mix(&object.state, sizeof object.state);
    const std::uint32_t tint = object.tint.value_or(0xFFFFFFFFu);
    mix(&tint, sizeof tint);
    return *this;
  }
  // A picture on the black ground is kept apart from the same picture over something else: the
  // canvas may keep the one opaque and the other not.
  PictureKey& on(Canvas::Ground ground) {
    mix(&ground, sizeof ground);
    return *this;
  }
  std::uint64_t hash() const { return hash_; }

 private:
  void mix(const void* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= static_cast<const unsigned char*>(data)[i];
      hash_ *= 1099511628211ull;
    }
  }
  std::uint64_t hash_ = 1469598103934665603ull;  // FNV-1a
};

class Painter {
 public:
  Painter(Canvas& canvas, const DisplayObject& root, std::string_view room)
      : canvas_(canvas), root_(root), room_(room), palette_(roomPalette(room)) {}

  // Keeps the backdrop `root` shows in scene `scene` as paint() would draw it there.
  bool keepBackdrop(int scene, Canvas::Missing missing) {
    const StateDef* state = root_.clip ? root_.clip->state(scene) : nullptr;
    if (!state || state->look.empty()) return true;
    const Piece backdrop{state->look, root_, root_.rect, palette_};
    return canvas_.keep(PictureKey(backdrop).on(groundOf(root_)).hash(), backdrop.at,
                        groundOf(root_), missing,
                        [&](Canvas& into) { drawBackdrop(into, backdrop); });
  }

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
    const Piece piece{object.look, object, object.rect, palette_};
    if (const Look* look = object.look.empty() ? nullptr : findLook(object.look, room_)) {
      if (look->kept) {
        c.cached(PictureKey(piece).with(object).hash(), inset(piece.at, -kKeptMargin),
                 Canvas::Ground::kAnything, [&](Canvas& into) { look->draw(into, piece); });
      } else {
        look->draw(c, piece);
      }
    } else if (!object.look.empty() || object.kind == ObjectKind::kText) {
      unknownObject(c, piece);
    }
    if (const StateDef* state = object.clip ? object.clip->state(object.state) : nullptr) {
      if (!state->look.empty()) {
        const Piece backdrop{state->look, object, object.rect, palette_};
        c.cached(PictureKey(backdrop).on(groundOf(object)).hash(), backdrop.at, groundOf(object),
                 [&](Canvas& into) { drawBackdrop(into, backdrop); });
      }
    }
    for (const DisplayObject& child : object.stateChildren)
      paint(child);
    for (const DisplayObject& child : object.fixedChildren)
      paint(child);
    c.restore();
  }

 private:
  // A scene's backdrop lies on the black paintStage fills the stage with, unless the root has a
  // look of its own under it.
  Canvas::Ground groundOf(const DisplayObject& clip) const {
    return &clip == &root_ && root_.look.empty() ? Canvas::Ground::kBlack
                                                 : Canvas::Ground::kAnything;
  }
  void drawBackdrop(Canvas& into, const Piece& backdrop) const {
    const Look* look = findLook(backdrop.key, room_);
    (look ? look->draw : unknownBackdrop)(into, backdrop);
  }

  Canvas& canvas_;
  const DisplayObject& root_;
  std::string_view room_;  // whose pictures are found first
  const Palette& palette_;
};

}  // namespace

void paintStage(Canvas& canvas, const DisplayObject& root) {
  canvas.save();
  rectPath(canvas, root.rect);
  canvas.clip();
  fillRect(canvas, root.rect, rgb(0x000000));
  Painter(canvas, root, roomOfScene(root.state)).paint(root);
  canvas.restore();
}

bool keepSceneBackdrop(Canvas& canvas, const DisplayObject& root, int scene,
                       Canvas::Missing missing) {
  return Painter(canvas, root, roomOfScene(scene)).keepBackdrop(scene, missing);
}

}  // namespace art
