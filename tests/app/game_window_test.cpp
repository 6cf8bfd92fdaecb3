// Smoke test of the game's window under a virtual X display: does it show what the model
// shows, and does a click land where the picture says? A headless twin of the game is tapped
// alongside; after each click the window must show the twin's frame, drawn at the window's size.
// Game rules are the other tests' business; this one clicks only by window coordinates computed
// from the logical stage.
#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "art/cairo/stage_image.h"
#include "art/stage_fit.h"
#include "game/keyboard_focus.h"
#include "shell/stage_tree.h"
#include "support/test_game.h"
#include "support/x_display.h"

namespace {

namespace fs = std::filesystem;

Pixels fromSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Pixels pixels{
      cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x)
      pixels.data.push_back(data[y * stride + x] & 0xFFFFFF);
  }
  return pixels;
}

class GameWindowTest : public ::testing::Test {
 protected:
  // The window at `width` x `height` on a screen of its own, past its loading wait.
  void open(int width, int height) {
    width_ = width;
    height_ = height;
    xvfb_.emplace(1280, 720);
    if (!xvfb_->started()) GTEST_SKIP() << "no virtual display: Xvfb cannot be started here";
    dir_ = fs::temp_directory_path() / ("roomlock-window-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    game_.emplace(std::vector<std::string>{ROOMLOCK_GAME, "--window",
                                           std::to_string(width) + "x" + std::to_string(height),
                                           "--save-dir", (dir_ / "save").string()},
                  xvfb_->name(), (dir_ / "game.log").string());
    client_.emplace(xvfb_->name());
    ASSERT_TRUE(client_->connected()) << "cannot reach " << xvfb_->name();
    ASSERT_TRUE(client_->findWindow("Roomlock", 15)) << "the game opened no window";
  }

  void TearDown() override {
    client_.reset();
    game_.reset();
    if (!dir_.empty() && !HasFailure()) fs::remove_all(dir_);
  }

  // The twin's stage as the window draws it, at the window's size, with the keyboard's focus.
  Pixels twinFrame() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    art::paintFitted(surface, twin_.stage().root());
    if (const std::optional<Rect> ring = keys_.ring()) art::paintFocusRing(surface, *ring);
    Pixels pixels = fromSurface(surface);
    cairo_surface_destroy(surface);
    return pixels;
  }

  // Waits for the window to show `wanted`; on a timeout keeps both pictures for a look.
  void expectShows(const Pixels& wanted, const std::string& what) {
    Pixels shown;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      shown = client_->screenshot();
      if (differingShare(shown, wanted) < 0.01) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    writePng(shown, (dir_ / (what + "-shown.png")).string());
    writePng(wanted, (dir_ / (what + "-wanted.png")).string());
    FAIL() << "the window does not show " << what << " (" << differingShare(shown, wanted) * 100
           << "% of pixels differ); see " << dir_;
  }

  // Clicks the centre of `name` as the twin shows it, taps the twin there, and checks that the
  // window follows.
  void tap(const std::string& name) {
    const DisplayObject* object = stage::findShown(twin_.stage().root(), name);
    ASSERT_TRUE(object) << name << " is not on the screen";
    const double sx = object->rect.centreX(), sy = object->rect.centreY();
    const art::StageFit fit = art::StageFit::of(width_, height_);
    client_->click(static_cast<int>(fit.screenX(sx)), static_cast<int>(fit.screenY(sy)));
    twin_.stage().touchDown(sx, sy);
    twin_.stage().touchUp(sx, sy);
    expectShows(twinFrame(), "after-" + name);
  }

  void tapAll(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      tap(name);
      if (HasFatalFailure() || HasFailure()) return;
    }
  }

  // Tabs to `name` in the window and the twin alike, as a player listens name by name, then
  // presses Enter on it; the window must follow.
  void pressByKeys(const std::string& name) {
    for (int tabs = 0; tabs < 40 && keys_.focused() != name; ++tabs) {
      client_->key("Tab");
      keys_.move(1);
    }
    ASSERT_EQ(keys_.focused(), name);
    expectShows(twinFrame(), "focus-" + name);
    client_->key("Return");
    keys_.press();
    expectShows(twinFrame(), "after-" + name);
  }

  int width_ = 0, height_ = 0;
  std::optional<Xvfb> xvfb_;
  fs::path dir_;
  std::optional<Child> game_;
  std::optional<XClient> client_;
  TestGame twin_;
  std::vector<const Room*> rooms_ = allRooms();
  KeyboardFocus keys_{twin_.stage(), rooms_};
};

TEST_F(GameWindowTest, ShowsTheMainMenuAndPlaysTheTutorialToLevelTwo) {
  open(1280, 720);
  if (IsSkipped() || HasFatalFailure()) return;
  // The main menu as --render draws it on a fresh run.
  const fs::path rendered = dir_ / "render";
  {
    Child render({ROOMLOCK_GAME, "--render", rendered.string()}, "",
                 (dir_ / "render.log").string());
    while (render.running())
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  cairo_surface_t* menu = cairo_image_surface_create_from_png((rendered / "scene-005.png").c_str());
  ASSERT_EQ(cairo_surface_status(menu), CAIRO_STATUS_SUCCESS) << "--render wrote no scene-005.png";
  const Pixels mainMenu = fromSurface(menu);
  cairo_surface_destroy(menu);
  expectShows(mainMenu, "main-menu");

  tapAll({"options_btn", "backmm_btn", "play_btn",  "selectlvl_btn1", "tut_btn0",
          "tut_yes",     "tut_btn2",   "tut_btn4",  "tut_btn5",       "tut_btn6",
          "tut_btn7",    "tut_btn8",   "tut_btn10", "tut_btn11",      "tut_btn11b",
          "tut_btn12",   "tut_btn13",  "tut_btn14", "tut_btn15",      "tut_btn19"});
  EXPECT_EQ(twin_.ask("scene"), "scene 28 B");
}

// The first room by keys alone: Tab to each name, Enter on it, 1 to 6 for the bar, Escape to
// go back; the window rings what has the focus.
TEST_F(GameWindowTest, PlaysTheFirstRoomByKeysAlone) {
  open(1280, 720);
  if (IsSkipped() || HasFatalFailure()) return;
  expectShows(twinFrame(), "main-menu");
  for (const char* name : {"play_btn", "selectlvl_btn1", "tut_btn0", "tut_no", "s01_goright",
                           "s01_gethammer", "s01_back1", "s01_goleft", "s01_getbox"}) {
    pressByKeys(name);
    if (HasFailure()) return;
  }
  for (const char* slot : {"2", "1"}) {  // the box's close-up, then the hammer on it
    client_->key(slot);
    keys_.selectSlot(slot[0] - '0');
    expectShows(twinFrame(), std::string("slot-") + slot);
  }
  for (const char* name : {"s01_usehammer", "s01_getkey2"})
    pressByKeys(name);
  client_->key("Escape");
  keys_.back();
  expectShows(twinFrame(), "back-to-the-middle");
  pressByKeys("s01_godoor");
  client_->key("3");
  keys_.selectSlot(3);
  for (const char* name : {"s01_opendoor", "s01_endlevel"})
    pressByKeys(name);
  EXPECT_EQ(twin_.ask("scene"), "scene 28 B");
}

// A window of another shape: the stage is scaled down, centred across and letterboxed below,
// and clicks still land on what they aim at.
TEST_F(GameWindowTest, ScalesTheStageAndMapsClicksInASmallerWindow) {
  open(1100, 600);
  if (IsSkipped() || HasFatalFailure()) return;
  expectShows(twinFrame(), "main-menu");
  tapAll({"play_btn", "selectlvl_btn1", "tut_btn0", "tut_no", "s01_goright", "s01_gethammer",
          "s01_back1"});
  EXPECT_EQ(twin_.ask("items"), "items s01_hammer@1");
}

}  // namespace
