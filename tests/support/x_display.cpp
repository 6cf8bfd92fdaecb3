/*
 * Starts programs as child processes, runs a private X server among them, and acts on that server
 * as a user would, with pixels read back for comparison. The server comes first: its constructor
 * waits for the display number, and the resulting name is what a child and a client are given. On
 * the client, connected() has to be true before anything else is called, and findWindow() has to
 * succeed before a screenshot, click or key, which all use the window it stored. A pid of -1
 * stands for no process throughout.
 */
#include "support/x_display.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Asks with SIGTERM, polls for 3 seconds, then forces the end with SIGKILL; both ways reap the
// child, so no zombie stays.
void stop(pid_t pid) {
  // Passed on to kill(), 0 would signal our own process group and -1 every process we may signal.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const auto until = Clock::now() + std::chrono::seconds(3);
  while (Clock::now() < until) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Starts argv[0] from PATH with the environment plus `extra`, output to `log`.
// Pipes are made without close-on-exec, so the child inherits them as they are.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra,
            const std::string& log) {
  // These pointers borrow the strings of `argv`, which outlive the call; the list must end in a
  // null.
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env;
  // The inherited DISPLAY is dropped, because with two entries a lookup that takes the first would
  // find the old one.
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "DISPLAY=", 8) != 0) env.emplace_back(*e);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  // Pointers are taken only once `env` is complete: growing the vector could move its strings and
  // leave them dangling.
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Actions run in the order added, so stdout already is the log when stderr is made a copy of it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  // The result is an error number, not -1, and after a failure `pid` has no defined value, hence
  // the reset.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::string& display,
             const std::string& log)
    : pid_(spawn(argv, {"DISPLAY=" + display}, log)) {}

Child::~Child() {
  stop(pid_);
}

// Reaps a child that has ended and forgets its pid, which the system may reuse, so the destructor
// signals nobody else. From then on started() is false too.
bool Child::running() {
  if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;  // reaped: not ours now
  return pid_ > 0;
}

Xvfb::Xvfb(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) return;
  // Xvfb picks a free display and writes its number down the pipe once it accepts clients.
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = spawn(
      {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
      {}, "/dev/null");
  // While we held a write end, read() could not report end of file when the server dies.
  close(fds[1]);
  std::string number;
  // A blocking read would wait past the 10-second limit; now an empty pipe gives -1 and the loop
  // sleeps.
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (pid_ > 0 && Clock::now() < until) {
    char c;
    const ssize_t got = read(fds[0], &c, 1);
    // The newline ends the number: '9', '9', '\n' gives "99" and the name ":99".
    if (got == 1 && c == '\n') break;
    if (got == 1) {
      number += c;
    } else if (got == 0 || waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;  // it ended without a display
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  close(fds[0]);
  // No digit came, so whatever still runs is stopped and started() reports false.
  if (number.empty()) {
    stop(pid_);
    pid_ = -1;
    return;
  }
  name_ = ":" + number;
}

Xvfb::~Xvfb() {
  stop(pid_);
}

XClient::XClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

XClient::~XClient() {
  if (display_) XCloseDisplay(display_);
}

bool XClient::findWindow(const std::string& title, double seconds) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // Lists direct children of the root only, so a window that a window manager has put inside a
    // frame would not be found.
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !window_; ++i) {
      char* name = nullptr;
      XWindowAttributes attributes;
      if (XFetchName(display_, children[i], &name) && name && title == name &&
          XGetWindowAttributes(display_, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        window_ = children[i];
      }
      if (name) XFree(name);
    }
    if (children) XFree(children);
    if (window_) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

Pixels XClient::screenshot() {
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, window_, &attributes);
  XImage* image =
      XGetImage(display_, window_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  Pixels pixels{attributes.width, attributes.height, {}};
  // The size is kept but the data stays empty, which differingShare() rates as 1 when it is the
  // first argument.
  if (!image) return pixels;
  pixels.data.reserve(static_cast<std::size_t>(pixels.width) * pixels.height);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x)
      pixels.data.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return pixels;
}

void XClient::click(int x, int y) {
  int rootX = 0, rootY = 0;
  Window child;
  // XTest moves the pointer in root coordinates: with the window at (100, 50), a click at (10, 20)
  // goes to (110, 70).
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                        &child);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  // Without the flush the press could sit in Xlib's buffer during the pause and arrive together
  // with the release.
  XFlush(display_);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

void XClient::key(const char* name, bool shift) {
  // Key events go to the window with the focus, so it is set here and not left to a window
  // manager.
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
  const KeyCode shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
  // A keycode names a key, not a character, so Shift is held around it and let go last.
  if (shift) XTestFakeKeyEvent(display_, shiftCode, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(display_, shiftCode, False, CurrentTime);
  XFlush(display_);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

double differingShare(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height || a.data.empty()) return 1;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.data.size(); ++i) {
    // One channel more than 12 apart is enough, and the break counts the pixel once: 0x102030
    // against 0x10203D differs by 13 and counts, against 0x10203C by 12 and does not.
    for (int shift : {0, 8, 16}) {
      const int p = (a.data[i] >> shift) & 0xFF, q = (b.data[i] >> shift) & 0xFF;
      if (std::abs(p - q) > 12) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / a.data.size();
}

bool writePng(const Pixels& pixels, const std::string& path) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width, pixels.height);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  // Cairo gives the row length in bytes and may pad rows, so rows are stepped by this and not by
  // the width.
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x)
      data[y * stride + x] = pixels.data[static_cast<std::size_t>(y) * pixels.width + x];
  }
  // Cairo has to be told that its memory was written to directly.
  cairo_surface_mark_dirty(surface);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
