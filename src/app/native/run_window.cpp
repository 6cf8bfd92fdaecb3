#include "app/native/run_window.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <iostream>

#include "app/desktop_start.h"
#include "app/file_store.h"
#include "app/native/curl_network.h"
#include "app/native/feed_xml.h"
#include "app/native/game_window.h"
#include "app/native/native_browser.h"
#include "app/native/sdl_audio.h"
#include "app/native/window_icon.h"
#include "app/seeded_random.h"
#include "game/game_content.h"
#include "progress/level_flow.h"
#include "shell/game_stage.h"

int runWindow(const Options& options) {
  auto desktop = readDesktopStart(options.saveDir, options.settingsFile, std::cerr);
  if (!desktop) return 2;

#if defined(__GLIBC__)
  // Kept pictures (a control's tens of kilobytes, a view's megabytes) come and go with the
  // views. Left to itself, glibc raises the size it maps memory apart for to the largest block
  // freed so far, so after the first picture lets go every later one lands in the heap, whose
  // freed middle is never given back: the process would hold the most its pictures ever took,
  // and more. Mapped apart, each goes back to the system when it is let go. (Lower, the
  // scratch memory a frame's drawing takes is mapped anew each frame, and frames slow down.)
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif

  // A finger is handled as a finger: SDL is not to make mouse clicks of it, nor fingers of the
  // mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Cairo's pixels go to the window as they are. Left to itself, SDL would first make a test
  // OpenGL context to see whether to present through a texture instead, and on a machine
  // without a GPU that loads a software rasteriser: 90 MB and a dozen threads, for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "roomlock: cannot open a window (" << SDL_GetError()
              << "); --headless plays without one\n";
    return 1;
  }
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow("Roomlock", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.windowWidth, options.windowHeight, flags);
  if (!window) {
    std::cerr << "roomlock: cannot open a window (" << SDL_GetError() << ")\n";
    SDL_Quit();
    return 1;
  }
  // Without its icon the window is still the game; the reason is worth a line all the same.
  if (SDL_Surface* icon = windowIcon()) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  } else {
    std::cerr << "roomlock: the window has no icon (" << SDL_GetError() << ")\n";
  }
  {
    Content content = gameContent();
    content.settings = std::make_shared<const Settings>(std::move(desktop->settings));
    FileStore store(desktop->saveDir, std::cerr);
    SdlAudio audio(std::cerr);
    NativeBrowser browser(std::cerr);
    SeededRandom random(options.seed);
    GameWindow game(window, options.bench);
    // A report wakes the event loop, which hands it to the game between events.
    CurlNetwork network(content.settings->caFile, std::cerr, {}, GameWindow::wakeUp);
    FeedXmlReader xml;
    GameStage stage(std::move(content), {audio, store, browser, random, game, network, xml});
    stage.start();
    if (options.allLevelsOpen) openAllLevels(stage);
    game.run(stage, audio);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
