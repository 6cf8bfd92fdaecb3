// PictureCache: the pictures Canvas::cached keeps from one frame to the next, for the canvases
// that draw frame after frame (the window, the web page), each owning one. A picture is kept at
// the device pixels it was drawn at, so it is shown again only for the same key at the same scale
// and offset. It holds as many pixels as `stages` pictures of the whole stage at the size drawn
// (a scene's backdrop, a close-up's, and the controls of a screen): past that, the least
// recently shown goes first.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "shell/geometry.h"

namespace art {

// The transform a picture is kept at. Kept pictures are whole device pixels, so they are only
// made where the transform does no more than scale and move.
struct Placement {
  double xx = 1, yy = 1;  // scale
  double x0 = 0, y0 = 0;  // offset, in device pixels
  bool operator==(const Placement&) const = default;
};

// The whole device pixels that `area`, in user units, covers at `at`.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;

  static PixelBox of(const Rect& area, const Placement& at) {
    const int x = static_cast<int>(std::floor(at.x0 + area.x * at.xx));
    const int y = static_cast<int>(std::floor(at.y0 + area.y * at.yy));
    return {x, y, static_cast<int>(std::ceil(at.x0 + (area.x + area.w) * at.xx)) - x,
            static_cast<int>(std::ceil(at.y0 + (area.y + area.h) * at.yy)) - y};
  }
};

// `Picture` is a handle that `release` frees: a Cairo surface, a canvas of the page.
template <class Picture, void (*release)(Picture)>
class PictureCache {
 public:
  struct Entry {
    std::uint64_t key;
    Placement at;
    Picture picture;
    PixelBox box;  // where the picture goes
    std::uint64_t lastUsed;
  };

  explicit PictureCache(double stages = 4) : stages_(stages) {}
  ~PictureCache() {
    for (const Entry& entry : entries_)
      release(entry.picture);
  }
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  const Entry* find(std::uint64_t key, const Placement& at) {
    for (Entry& entry : entries_) {
      if (entry.key == key && entry.at == at) {
        entry.lastUsed = ++clock_;
        return &entry;
      }
    }
    return nullptr;
  }

  // Keeps `picture`, which the cache now owns, letting the least recently shown go while the
  // pixels held pass the budget.
  const Entry& add(std::uint64_t key, const Placement& at, Picture picture, const PixelBox& box) {
    auto pixels = [](const Entry& e) { return static_cast<double>(e.box.w) * e.box.h; };
    const Entry entry{key, at, picture, box, ++clock_};
    const double budget = stages_ * kStageWidth * kStageHeight * at.xx * at.yy;
    double held = pixels(entry);
    for (const Entry& kept : entries_)
      held += pixels(kept);
    while (held > budget && !entries_.empty()) {
      auto oldest =
          std::min_element(entries_.begin(), entries_.end(),
                           [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
      held -= pixels(*oldest);
      release(oldest->picture);
      entries_.erase(oldest);
    }
    return entries_.emplace_back(entry);
  }

 private:
  double stages_;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};

}  // namespace art
