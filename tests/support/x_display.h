// A virtual X display for the window's smoke test: an Xvfb server of our own, and a client on
// it that finds the game's window, reads its pixels and clicks into it as a mouse would.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A process started with its arguments (no shell); stopped and reaped when destroyed.
class Child {
 public:
  // With `display`, the child sees DISPLAY set to it. Its output goes to `log`.
  Child(const std::vector<std::string>& argv, const std::string& display, const std::string& log);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool started() const { return pid_ > 0; }
  bool running();

 private:
  pid_t pid_ = -1;
};

// Xvfb on a display number it picks itself, for as long as this lives.
class Xvfb {
 public:
  Xvfb(int width, int height);
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  bool started() const { return pid_ > 0; }
  const std::string& name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Pixels as Cairo's RGB24 keeps them: 0x00RRGGBB, row by row.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;
};

class XClient {
 public:
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;
  bool connected() const { return display_ != nullptr; }

  // Waits up to `seconds` for a mapped top-level window called `title`.
  bool findWindow(const std::string& title, double seconds);
  Pixels screenshot();
  // A left click at (x, y) in the window's own pixels.
  void click(int x, int y);
  // A key pressed and let go in the window, named as X names it ("Tab", "Return", "1"), with
  // Shift held when `shift`.
  void key(const char* name, bool shift = false);

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
};

// The share of pixels whose colour differs by more than a little in some channel.
double differingShare(const Pixels& a, const Pixels& b);
bool writePng(const Pixels& pixels, const std::string& path);
