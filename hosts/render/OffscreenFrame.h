#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Size.h"

class SceneRenderer;

// The current frame drawn without any display: a software renderer on an
// XRGB8888 surface (an RGBA target lets the destination alpha drift), kept with
// its textures from one frame to the next.
class OffscreenFrame {
 public:
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

  // The size the window has: the view's frame size, or the host's before launch.
  static engine::Size frameSize();
  // A copy of the frame; null (with SDL's message in `error`) when the surface cannot be made.
  static SurfacePtr render(engine::Size size, std::string* error = nullptr);
  // Writes the frame as a PNG at exactly `file`; returns "" or what went wrong.
  static std::string save(const std::string& file);

 private:
  struct Kept {
    ~Kept();
    void forget();
    SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> scene;
  };
  static Kept& kept();
  // The kept surface with the frame drawn on it, valid until the next call.
  static SDL_Surface* draw(engine::Size size, std::string* error);
};
