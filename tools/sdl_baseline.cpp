// sdl-baseline: the least an SDL2 window costs on this machine, for the desktop program's figures
// to be compared with in the same run. It opens a window as the game does (software renderer,
// no OpenGL under the window surface), draws one frame, then either waits for events (the floor of
// a still screen) or, with --redraw, clears and presents the whole window 60 times a second (the
// floor of an animation drawn whole). Closing the window or SIGTERM ends it.
//   sdl-baseline [--size WxH] [--redraw] [--timing] [--accelerated]
// --timing prints "first-frame NS" and "last-frame NS" (CLOCK_REALTIME) as vantrel --timing does,
// and with --redraw "frame NS US" for each frame (presented at, drawing and presenting took).
// --accelerated draws through SDL's accelerated renderer (OpenGL), as the game does where the
// machine has one.

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

long long realtime_ns() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void draw(SDL_Renderer* renderer, int frame, bool timing) {
  const long long started = timing ? realtime_ns() : 0;
  SDL_SetRenderDrawColor(renderer, 36, 22, 56, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 245, 166, 35, 255);
  const SDL_Rect moving{(frame * 4) % 400, 100, 200, 200};
  SDL_RenderFillRect(renderer, &moving);
  SDL_RenderPresent(renderer);
  if (timing && frame > 0) {
    const long long presented = realtime_ns();
    std::printf("frame %lld %lld\n", presented, (presented - started) / 1000);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  bool redraw = false, timing = false, accelerated = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--redraw") == 0) {
      redraw = true;
    } else if (std::strcmp(argv[i], "--timing") == 0) {
      timing = true;
    } else if (std::strcmp(argv[i], "--accelerated") == 0) {
      accelerated = true;
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
               std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: sdl-baseline [--size WxH] [--redraw] [--timing] [--accelerated]\n");
      return 2;
    }
  }
  if (!accelerated) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl-baseline: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("sdl-baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "sdl-baseline: %s\n", SDL_GetError());
    return 1;
  }
  draw(renderer, 0, timing);
  if (timing) std::printf("first-frame %lld\n", realtime_ns()), std::fflush(stdout);
  bool running = true;
  int frame = 0;
  Uint64 next = SDL_GetTicks64() + 16;
  while (running) {
    SDL_Event event;
    const Uint64 now = SDL_GetTicks64();
    const bool got = redraw ? SDL_WaitEventTimeout(&event, next > now ? static_cast<int>(next - now) : 0) == 1
                            : SDL_WaitEvent(&event) == 1;
    if (got &&
        (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))) {
      running = false;
    }
    if (redraw && SDL_GetTicks64() >= next) {
      draw(renderer, ++frame, timing);
      next += 16 + (frame % 3 == 0 ? 1 : 0);  // 60 a second on average
    }
  }
  if (timing) std::printf("last-frame %lld\n", realtime_ns()), std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
