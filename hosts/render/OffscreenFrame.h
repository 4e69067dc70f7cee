#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Size.h"

// The current frame drawn without any display: a software renderer on an
// XRGB8888 surface (an RGBA target lets the destination alpha drift).
class OffscreenFrame {
 public:
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

  // The size the window has: the view's frame size, or the host's before launch.
  static engine::Size frameSize();
  // Null (with SDL's message in `error`) when the surface cannot be made.
  static SurfacePtr render(engine::Size size, std::string* error = nullptr);
  // Writes the frame as a PNG at exactly `file`; returns "" or what went wrong.
  static std::string save(const std::string& file);
};
