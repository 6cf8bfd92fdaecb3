// WebGame: the game on a web page. It owns the platform of the browser build, turns pointer
// events into touches on the stage, page visibility into the activate and deactivate
// notifications, and the animation frame's clock into GameStage::advance; each frame it draws
// only when the model changed, and renders a slice of the sounds once the first frame is shown.
#pragma once

#include "app/seeded_random.h"
#include "app/web/web_audio.h"
#include "app/web/web_browser.h"
#include "app/web/web_canvas.h"
#include "app/web/web_store.h"
#include "art/stage_fit.h"
#include "platform/stage_listener.h"
#include "shell/game_stage.h"

namespace web {

class WebGame : public platform::StageListener {
 public:
  WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // Starts the game and its frame loop; the page keeps it running from then on.
  void start();

  // A pointer went down (`kind` 0), up (1) or was taken by the browser (2) at device pixels.
  void pointer(int kind, int id, double x, double y);
  void setActive(bool active);
  // The centre of the shown object `name` that takes taps, in stage units: for the page's tests.
  bool centreOf(const char* name, double& x, double& y);
  void resized() { dirty_ = true; }
  bool frame(double now);

  void sceneShown(int scene) override;
  void overlayShown(int state) override;
  void changed() override { dirty_ = true; }

 private:
  void draw();

  WebAudio audio_;
  WebStore store_;
  WebBrowser browser_;
  SeededRandom random_;
  GameStage stage_;
  PictureCache pictures_;
  art::StageFit fit_;
  bool dirty_ = true;
  bool drawn_ = false;
  bool soundsReady_ = false;
  bool active_ = true;
  int pointerId_ = -1;  // the one pointer that plays; others are ignored
  double last_ = -1;    // the previous frame's time, ms
  double carried_ = 0;  // time not yet handed to the stage, under a millisecond
};

}  // namespace web
