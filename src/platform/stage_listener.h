// What a front-end learns from the stage model: which scene and close-up are showing, and that
// something changed and a new frame is due.
#pragma once

#include <string_view>

namespace platform {

class StageListener {
 public:
  virtual ~StageListener() = default;
  virtual void sceneShown(int scene) = 0;
  // `state` is the close-up's state while it is shown, 0 when it is hidden.
  virtual void overlayShown(int state) = 0;
  virtual void changed() {}
  // A promoted game's picture, loaded from `url`, now shows in the picture area `area`.
  virtual void picturePlaced(std::string_view /*area*/, std::string_view /*url*/) {}
};

}  // namespace platform
