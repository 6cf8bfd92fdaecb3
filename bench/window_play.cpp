// Plays the game's window for bench/window_bench.sh: clicks the named objects one after another
// on the X display in DISPLAY, each where a headless twin of the game shows it, and waits after
// each click until the window shows what the twin shows, so every view has been drawn (and its
// pictures kept). Then it prints a line "NAME KB": the game's peak memory so far.
//   window_play GAME_PID NAME...
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "art/cairo/stage_image.h"
#include "art/stage_fit.h"
#include "shell/stage_tree.h"
#include "support/test_game.h"
#include "support/x_display.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

Pixels frameOf(TestGame& twin) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  art::paintFitted(surface, twin.stage().root());
  cairo_surface_flush(surface);
  Pixels pixels{kWidth, kHeight, {}};
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      pixels.data.push_back(data[y * stride + x] & 0xFFFFFF);
  }
  cairo_surface_destroy(surface);
  return pixels;
}

bool shows(XClient& client, const Pixels& wanted) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    if (differingShare(client.screenshot(), wanted) < 0.01) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// VmHWM: the most memory the process has held at once, in KB.
std::string peakKb(const char* pid) {
  std::ifstream status(std::string("/proc/") + pid + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::to_string(std::stol(line.substr(6)));
  }
  return "-";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_play GAME_PID NAME...\n");
    return 2;
  }
  const char* display = std::getenv("DISPLAY");
  XClient client(display ? display : "");
  if (!client.connected() || !client.findWindow("Roomlock", 15)) {
    std::fprintf(stderr, "window_play: no game window on %s\n", display ? display : "(none)");
    return 1;
  }
  TestGame twin;
  if (!shows(client, frameOf(twin))) {
    std::fprintf(stderr, "window_play: the window does not show the main menu\n");
    return 1;
  }
  const art::StageFit fit = art::StageFit::of(kWidth, kHeight);
  for (int i = 2; i < argc; ++i) {
    const DisplayObject* object = stage::findShown(twin.stage().root(), argv[i]);
    if (!object) {
      std::fprintf(stderr, "window_play: %s is not on the screen\n", argv[i]);
      return 1;
    }
    const double x = object->rect.centreX(), y = object->rect.centreY();
    client.click(static_cast<int>(fit.screenX(x)), static_cast<int>(fit.screenY(y)));
    twin.stage().touchDown(x, y);
    twin.stage().touchUp(x, y);
    if (!shows(client, frameOf(twin))) {
      std::fprintf(stderr, "window_play: the window does not follow the tap on %s\n", argv[i]);
      return 1;
    }
    std::printf("%s %s\n", argv[i], peakKb(argv[1]).c_str());
    std::fflush(stdout);
  }
  return 0;
}
