// The floor for the window: a bare SDL program that opens the same window with
// the same renderer and presents one picture (the splash). Prints "first frame"
// once the picture is presented, then its peak memory. Given a number of seconds,
// it goes on presenting the picture at 60 frames a second for that long and
// prints the longest time one frame (clear, copy, present) took.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pellinqua_bare_window PICTURE [SECONDS]\n");
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 0.0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Pellinqua", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_Surface* picture = IMG_Load(argv[1]);
  if (!renderer || !picture) return 1;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  const auto present = [&] {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  };
  present();
  std::printf("first frame\n");
  std::fflush(stdout);
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    for (char line[256]; std::fgets(line, sizeof line, status);) {
      if (std::strncmp(line, "VmHWM:", 6) == 0) std::printf("peak memory %s", line + 6);
    }
    std::fclose(status);
  }
  const Uint64 perSecond = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  double longest = 0;
  for (Uint64 frame = 1; static_cast<double>(frame) < seconds * 60; ++frame) {
    const Uint64 due = start + frame * perSecond / 60;
    while (SDL_GetPerformanceCounter() < due) SDL_Delay(1);
    const Uint64 begun = SDL_GetPerformanceCounter();
    SDL_PumpEvents();
    present();
    const double taken = static_cast<double>(SDL_GetPerformanceCounter() - begun) * 1000.0 / perSecond;
    if (taken > longest) longest = taken;
  }
  if (seconds > 0) std::printf("longest frame %.2f ms\n", longest);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
