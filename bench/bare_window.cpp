// The yardstick of bench/window_bench.sh: the least an SDL2 program with a window does (a
// window surface filled once, then nothing but waiting for events), built by the script and
// measured as the game is. It prints "first-frame NS" (the wall clock in nanoseconds) once its
// first frame is on the screen, as the game's --bench does.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_RESIZABLE);
  if (!window) return 1;
  bool announced = false;
  bool quit = false;
  while (!quit) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x3a, 0x2a, 0x4a));
      SDL_UpdateWindowSurface(window);
    }
    if (!announced) {
      announced = true;
      const auto since = std::chrono::system_clock::now().time_since_epoch();
      std::printf("first-frame %lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
      std::fflush(stdout);
    }
    SDL_Event event;
    quit = SDL_WaitEvent(&event) != 1 || event.type == SDL_QUIT;
    while (!quit && SDL_PollEvent(&event))
      quit = event.type == SDL_QUIT;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
