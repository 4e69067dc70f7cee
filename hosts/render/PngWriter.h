#pragma once

#include <SDL.h>

#include <cstdio>
#include <string>

// Writes an XRGB8888 surface as an 8-bit RGB PNG with libpng at its fastest
// compression: about a quarter of the time of the default setting, for a file
// about a tenth larger.
class PngWriter {
 public:
  // Returns "" or what went wrong; `out` stays open.
  static std::string write(const SDL_Surface& surface, std::FILE* out);
};
