// What a front-end learns from the stage model: which scene and close-up are showing, and that
// something changed and a new frame is due.
#pragma once

namespace platform {

class StageListener {
 public:
  virtual ~StageListener() = default;
  virtual void sceneShown(int scene) = 0;
  // `state` is the close-up's state while it is shown, 0 when it is hidden.
  virtual void overlayShown(int state) = 0;
  virtual void changed() {}
};

}  // namespace platform
