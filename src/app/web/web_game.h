// WebGame: the game on a web page. It owns the platform of the browser build, turns pointer
// events into touches on the stage, page visibility into the activate and deactivate
// notifications, and the page's clock into GameStage::advance. It asks the browser for a frame
// only when the model changed (and, once the first frame is shown, while the sounds are still
// being made, a slice each frame). Between frames, with no input waiting, it draws the backdrops
// of the views one tap away, one a turn, so the answer to the next tap is laid together from
// kept pictures. Otherwise it asks for a wake-up when the next timer is due: an idle screen
// costs nothing. Network reports are handed to the game on its next turn.
#pragma once

#include <string>
#include <vector>

#include "app/seeded_random.h"
#include "app/web/web_audio.h"
#include "app/web/web_browser.h"
#include "app/web/web_canvas.h"
#include "app/web/web_network.h"
#include "app/web/web_store.h"
#include "app/web/web_xml.h"
#include "art/stage_fit.h"
#include "game/narrator.h"
#include "platform/stage_listener.h"
#include "shell/game_stage.h"

namespace web {

class WebGame : public platform::StageListener {
 public:
  WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // Starts the game; the page's callbacks keep it running from then on.
  void start();
  // Runs the game up to now: time, then a frame if one is due, then the sounds' slice.
  void run();
  // Draws the next view ahead, unless a frame is due first.
  void drawAhead();

  // A pointer went down (`kind` 0), up (1) or was taken by the browser (2) at device pixels.
  void pointer(int kind, int id, double x, double y);
  void setActive(bool active);
  // The centre of the shown object `name` that takes taps, in stage units: for the page's tests.
  bool centreOf(const char* name, double& x, double& y);
  void tapAt(double x, double y);
  void resized();

  void sceneShown(int scene) override;
  void overlayShown(int state) override;
  void changed() override { dirty_ = true; }
  void picturePlaced(std::string_view area, std::string_view url) override;

 private:
  void advanceClock();
  void draw();
  void tell();
  // After a frame, or a tap that changed nothing: which views one tap away are still to draw
  // ahead.
  void planAhead();
  // Asks the browser to call run() again when there is something to do.
  void schedule();

  WebAudio audio_;
  WebStore store_;
  WebBrowser browser_;
  SeededRandom random_;
  WebNetwork network_;
  WebXmlReader xml_;
  GameStage stage_;
  Narrator narrator_;
  std::string told_;  // what the accessible layer offers now, as last sent
  // A page keeps every picture at four bytes a pixel: five whole stages hold a view and its ways
  // one tap away.
  PictureCache pictures_{5};
  std::vector<int> ahead_;  // scenes whose backdrops are still to draw ahead, likeliest last
  bool aheadPending_ = false;
  art::StageFit fit_;
  bool dirty_ = true;
  bool drawn_ = false;
  bool soundsReady_ = false;
  bool active_ = true;
  int pointerId_ = -1;  // the one pointer that plays; others are ignored
  bool framePending_ = false;
  long wakeUp_ = 0;     // the pending timer wake-up's id, 0 for none
  double last_ = -1;    // the page's clock when the stage last heard the time, ms
  double carried_ = 0;  // time not yet handed to the stage, under a millisecond
};

}  // namespace web
