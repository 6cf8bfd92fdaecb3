// PictureCache: the pictures Canvas::cached keeps from one frame to the next, for the canvases
// that draw frame after frame (the window, the web page), each owning one. A picture is kept at
// the device pixels it was drawn at, so it is shown again only for the same key at the same scale
// and offset.
//
// What a cache holds is the view on the screen and the views one tap away from it, and no more:
// each picture is kept for the scene it was last shown on (a view's controls and its close-ups
// with it) or drawn ahead for (Canvas::keep). A front-end starts each frame with newFrame(),
// finds after it the views one tap away that are kept already, and lets go of the rest before it
// draws any of them. Under that, a budget of bytes (`stages` whole-stage pictures of four bytes
// a pixel at the size drawn) bounds it all: past it the least recently shown goes first, but
// never a picture the frame being drawn shows (it would be drawn again every frame), and a view
// ahead is drawn only while it fits.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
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
    std::size_t bytes;
    std::uint64_t lastUsed;
    int scene;    // the view it was last shown on or kept for
    int closeUp;  // the close-up state shown over that view then, 0 for none
  };

  // The window's budget holds the view shown with its controls and the two likeliest views one
  // tap away (kept at two bytes a pixel), or the view with a close-up open over it.
  explicit PictureCache(double stages = 1.75) : stages_(stages) {}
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
        entry.scene = keepingFor_;
        entry.closeUp = closeUp_;
        return &entry;
      }
    }
    return nullptr;
  }

  // Whether a picture of `bytes` would fit in the budget beside those held.
  bool fits(std::size_t bytes, const Placement& at) const {
    return static_cast<double>(bytesHeld() + bytes) <= budget(at);
  }

  // Lets the least recently shown go, as long as it is not shown by the frame being drawn, until
  // a picture of `bytes` fits beside those held. Called before drawing it, so what goes is never
  // held together with it.
  void makeRoom(std::size_t bytes, const Placement& at) {
    double held = static_cast<double>(bytesHeld() + bytes);
    while (held > budget(at)) {
      auto oldest = entries_.end();
      for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->lastUsed <= frameStart_ &&
            (oldest == entries_.end() || entry->lastUsed < oldest->lastUsed))
          oldest = entry;
      }
      if (oldest == entries_.end()) return;
      held -= static_cast<double>(oldest->bytes);
      release(oldest->picture);
      entries_.erase(oldest);
    }
  }

  // Keeps `picture`, which the cache now owns, making room for it as makeRoom does.
  const Entry& add(std::uint64_t key, const Placement& at, Picture picture, const PixelBox& box,
                   std::size_t bytes) {
    makeRoom(bytes, at);
    return entries_.emplace_back(
        Entry{key, at, picture, box, bytes, ++clock_, keepingFor_, closeUp_});
  }

  // A frame of scene `scene` is drawn, with close-up state `closeUp` over it (0: none): what is
  // found or added from now on is shown there.
  void newFrame(int scene, int closeUp) {
    shown_ = keepingFor_ = scene;
    closeUp_ = closeUp;
    frameStart_ = clock_;
  }
  // What is found or added from now on is kept for scene `scene`, one tap away.
  void keepFor(int scene) {
    keepingFor_ = scene;
    closeUp_ = 0;
  }
  // Frees every picture but those last shown on the scene on the screen (with any close-up over
  // it, closed again or not) and those last shown on one of the scenes `ahead` (without a
  // close-up) or kept for them.
  void letGoOfTheRest(const std::vector<int>& ahead) {
    std::erase_if(entries_, [&](const Entry& entry) {
      const bool oneTapAway =
          entry.closeUp == 0 && std::find(ahead.begin(), ahead.end(), entry.scene) != ahead.end();
      if (entry.scene == shown_ || oneTapAway) return false;
      release(entry.picture);
      return true;
    });
  }

  std::size_t bytesHeld() const {
    std::size_t held = 0;
    for (const Entry& entry : entries_)
      held += entry.bytes;
    return held;
  }

 private:
  double budget(const Placement& at) const {
    return stages_ * kStageWidth * kStageHeight * 4 * at.xx * at.yy;
  }

  double stages_;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
  int shown_ = 0;                 // the scene of the frame on the screen
  int keepingFor_ = 0;            // the scene what is found or added now is for
  int closeUp_ = 0;               // the close-up state over it
  std::uint64_t frameStart_ = 0;  // the clock when the frame on the screen began
};

}  // namespace art
