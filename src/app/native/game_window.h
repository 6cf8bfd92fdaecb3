// GameWindow: the game in an SDL2 window. It turns mouse and finger input into touches on the
// stage, keys into keyboard play (game/keyboard_focus.h), focus into the activate and deactivate
// notifications, and the clock into GameStage::advance; it draws the stage with Cairo straight into
// the window's own surface (no accelerated renderer) whenever the model changed. Once a frame is
// shown and no input waits, it draws the backdrops of the views one tap away, one at a time, so the
// answer to the next tap is laid together from kept pictures; then it sleeps in SDL until the next
// timer or input, so an idle screen costs nothing. Network reports are handed to the game between
// events; wakeUp, called from any thread, ends the sleep when one arrives.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "art/cairo/cairo_canvas.h"
#include "art/stage_fit.h"
#include "game/keyboard_focus.h"
#include "platform/stage_listener.h"

class GameStage;
class SdlAudio;

class GameWindow : public platform::StageListener {
 public:
  // `window` stays the caller's. With `announce`, the first frame shown prints one line,
  // "first-frame NS" (the wall clock in nanoseconds), for bench/window_bench.sh.
  GameWindow(SDL_Window* window, bool announce);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Plays until the window is closed. `stage` must have been made with this as its listener.
  void run(GameStage& stage, SdlAudio& audio);

  static void wakeUp();

  void sceneShown(int) override {}
  void overlayShown(int) override {}
  void changed() override { dirty_ = true; }

 private:
  void handle(const SDL_Event& event, GameStage& stage);
  void setActive(bool active, GameStage& stage);
  void key(const SDL_Keysym& key);
  void draw(GameStage& stage);
  void paint(cairo_surface_t* surface, GameStage& stage);
  // After a frame: which of the views one tap away, `scenes`, are still to draw ahead.
  void planAhead(GameStage& stage, const SDL_Surface& window, const std::vector<int>& scenes);
  void drawAhead(GameStage& stage);
  art::StageFit fit() const;
  // How long to sleep before the next timer is due or the next frame may be drawn; empty for
  // as long as it takes.
  std::optional<std::uint64_t> sleepFor(GameStage& stage, std::uint64_t now) const;

  SDL_Window* window_;
  bool announce_;
  bool dirty_ = true;
  bool drawn_ = false;
  bool quit_ = false;
  bool active_ = true;
  std::optional<SDL_FingerID> finger_;  // the one finger that plays; others are ignored
  std::uint64_t lastFrame_ = 0;
  art::CairoPictureCache pictures_;
  std::vector<int> ahead_;  // scenes whose backdrops are still to draw ahead, likeliest last
  cairo_surface_t* convert_ = nullptr;
  std::optional<KeyboardFocus>
      focus_;  // made with the stage it walks  // for a window whose pixels Cairo cannot draw in
};
