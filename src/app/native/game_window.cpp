#include "app/native/game_window.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>

#include "app/native/sdl_audio.h"
#include "art/cairo/stage_image.h"
#include "game/keyboard_focus.h"
#include "game/ways.h"
#include "rooms/rooms.h"
#include "shell/game_stage.h"

namespace {

// Animations (the loading bar and gear tick every millisecond) are drawn at a screen's pace:
// their timers are run in a batch once a frame rather than woken for one by one.
constexpr std::uint64_t kFrameMs = 16;
// While the sounds are still being made, a slice of that work between frames.
constexpr std::chrono::milliseconds kSoundSlice{4};

// Cairo's RGB24 is SDL's XRGB8888 (and ARGB8888 ignoring alpha) in memory on every host we
// build for: the window's pixels can be drawn in directly.
bool cairoCanDrawIn(const SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  return (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) &&
         surface.pitch % 4 == 0;
}

}  // namespace

GameWindow::GameWindow(SDL_Window* window, bool announce) : window_(window), announce_(announce) {}

GameWindow::~GameWindow() {
  if (convert_) cairo_surface_destroy(convert_);
}

art::StageFit GameWindow::fit() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return art::StageFit::of(width, height);
}

void GameWindow::wakeUp() {
  SDL_Event woken{};
  woken.type = SDL_USEREVENT;
  SDL_PushEvent(&woken);
}

void GameWindow::run(GameStage& stage, SdlAudio& audio) {
  focus_.emplace(stage, allRooms());
  std::uint64_t last = SDL_GetTicks64();
  bool soundsReady = false;
  while (!quit_) {
    const std::uint64_t now = SDL_GetTicks64();
    if (now > last) {
      stage.advance(static_cast<std::int64_t>(now - last));
      last = now;
    }
    stage.takeNetworkReports();
    if (dirty_ && (!drawn_ || now >= lastFrame_ + kFrameMs)) draw(stage);
    if (!soundsReady) soundsReady = audio.renderSome(kSoundSlice);
    // A view ahead waits for a turn with nothing else to do: input first, then a frame.
    if (!ahead_.empty() && !dirty_) {
      SDL_PumpEvents();
      if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        drawAhead(stage);
        continue;
      }
    }

    SDL_Event event;
    std::optional<std::uint64_t> sleep = soundsReady ? sleepFor(stage, SDL_GetTicks64()) : 0;
    if (const auto quiet = audio.sleepWhenQuiet())
      sleep = std::min<std::uint64_t>(sleep.value_or(UINT64_MAX), quiet->count());
    const bool woken =
        sleep ? SDL_WaitEventTimeout(
                    &event, static_cast<int>(std::min<std::uint64_t>(*sleep, INT_MAX))) == 1
              : SDL_WaitEvent(&event) == 1;
    if (!woken) continue;
    handle(event, stage);
    while (SDL_PollEvent(&event))
      handle(event, stage);
  }
}

std::optional<std::uint64_t> GameWindow::sleepFor(GameStage& stage, std::uint64_t now) const {
  const std::uint64_t nextFrame = lastFrame_ + kFrameMs;
  std::optional<std::uint64_t> wake;
  if (dirty_) wake = nextFrame;
  if (const auto due = stage.timers().nextDue()) {
    const std::int64_t in = *due - stage.timers().now();
    wake = std::min(wake.value_or(UINT64_MAX),
                    std::max(now + std::max<std::int64_t>(in, 0), nextFrame));
  }
  if (!wake) return std::nullopt;
  return *wake > now ? *wake - now : 0;
}

void GameWindow::handle(const SDL_Event& event, GameStage& stage) {
  const art::StageFit at = fit();
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A finger comes as finger events; the mouse events SDL would make of it are not taps.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        stage.touchDown(at.stageX(event.button.x), at.stageY(event.button.y));
      } else {
        stage.touchUp(at.stageX(event.button.x), at.stageY(event.button.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      int width = 0, height = 0;
      SDL_GetWindowSize(window_, &width, &height);
      const double x = at.stageX(event.tfinger.x * width), y = at.stageY(event.tfinger.y * height);
      if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = event.tfinger.fingerId;
        stage.touchDown(x, y);
      } else if (event.type == SDL_FINGERUP && finger_ == event.tfinger.fingerId) {
        finger_.reset();
        stage.touchUp(x, y);
      }
      break;
    }
    case SDL_KEYDOWN:
      key(event.key.keysym);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setActive(false, stage);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          setActive(true, stage);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
          dirty_ = true;
          break;
      }
      break;
  }
}

// Tab and Shift-Tab walk the objects a tap reaches, Enter or Space taps the one ringed, Escape
// goes back, 1 to 6 select the items in the bar's slots.
void GameWindow::key(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_TAB:
      focus_->move(key.mod & KMOD_SHIFT ? -1 : 1);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      focus_->press();
      break;
    case SDLK_ESCAPE:
      focus_->back();
      break;
    default:
      if (key.sym >= SDLK_1 && key.sym < SDLK_1 + kSlotCount)
        focus_->selectSlot(key.sym - SDLK_1 + 1);
  }
}

// Losing the focus and being minimised often come together: the game hears of it once.
void GameWindow::setActive(bool active, GameStage& stage) {
  if (active == active_) return;
  active_ = active;
  active ? stage.activate() : stage.deactivate();
}

void GameWindow::draw(GameStage& stage) {
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  dirty_ = false;
  drawn_ = true;
  lastFrame_ = SDL_GetTicks64();
  // What neither this frame nor a view one tap away from it wants goes before anything is drawn:
  // the last view's pictures (or a room's, leaving for the menu) and the next ones are never
  // held together.
  const std::vector<int> ahead = scenesOneTapAway(stage);
  pictures_.newFrame(stage.scene(), stage.closeUpShown() ? stage.closeUpState() : 0);
  pictures_.letGoOfTheRest(ahead);
  if (cairoCanDrawIn(*window)) {
    if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
    cairo_surface_t* pixels = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(window->pixels), CAIRO_FORMAT_RGB24, window->w, window->h,
        window->pitch);
    paint(pixels, stage);
    cairo_surface_destroy(pixels);
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
  } else {
    // Some other pixel layout: draw aside and let SDL convert.
    if (!convert_ || cairo_image_surface_get_width(convert_) != window->w ||
        cairo_image_surface_get_height(convert_) != window->h) {
      if (convert_) cairo_surface_destroy(convert_);
      convert_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, window->w, window->h);
    }
    paint(convert_, stage);
    SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(convert_), window->w, window->h, 32,
        cairo_image_surface_get_stride(convert_), SDL_PIXELFORMAT_RGB888);
    SDL_BlitSurface(drawn, nullptr, window, nullptr);
    SDL_FreeSurface(drawn);
  }
  SDL_UpdateWindowSurface(window_);
  planAhead(stage, *window, ahead);
  if (announce_) {
    announce_ = false;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first-frame %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
    std::fflush(stdout);
  }
}

void GameWindow::paint(cairo_surface_t* surface, GameStage& stage) {
  art::paintFitted(surface, stage.root(), &pictures_);
  if (const std::optional<Rect> ring = focus_ ? focus_->ring() : std::nullopt) {
    art::paintFocusRing(surface, *ring);
  }
}

void GameWindow::planAhead(GameStage& stage, const SDL_Surface& window,
                           const std::vector<int>& scenes) {
  ahead_.clear();
  for (const int scene : scenes) {
    pictures_.keepFor(scene);
    if (!art::keepSceneFitted(window.w, window.h, stage.root(), scene, pictures_,
                              art::Canvas::Missing::kLeave))
      ahead_.push_back(scene);
  }
  std::reverse(ahead_.begin(), ahead_.end());
}

void GameWindow::drawAhead(GameStage& stage) {
  const SDL_Surface* window = SDL_GetWindowSurface(window_);
  pictures_.keepFor(ahead_.back());
  // What does not fit is given up, and the views less likely after it too.
  if (!window || !art::keepSceneFitted(window->w, window->h, stage.root(), ahead_.back(), pictures_,
                                       art::Canvas::Missing::kDraw)) {
    ahead_.clear();
    return;
  }
  ahead_.pop_back();
}
