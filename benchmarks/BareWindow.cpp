// The floor for the window's launch: a bare SDL program that opens the same
// window with the same renderer, presents one picture (the splash) and ends.
// Prints "first frame" once the picture is presented, then its peak memory.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pellinqua_bare_window PICTURE\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Pellinqua", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_Surface* picture = IMG_Load(argv[1]);
  if (!renderer || !picture) return 1;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  std::printf("first frame\n");
  std::fflush(stdout);
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    for (char line[256]; std::fgets(line, sizeof line, status);) {
      if (std::strncmp(line, "VmHWM:", 6) == 0) std::printf("peak memory %s", line + 6);
    }
    std::fclose(status);
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
