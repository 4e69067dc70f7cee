#include "hosts/render/OffscreenFrame.h"

#include <SDL_image.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Director.h"
#include "engine/View.h"
#include "hosts/render/SceneRenderer.h"

namespace {

// The PNG goes through a stdio stream of our own so that every write, the last
// flush and the close included, is checked: a full disk is not a screenshot.
std::string writePng(SDL_Surface* surface, const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return std::strerror(errno);
  SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
  const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
  const std::string encoderError = encoded ? "" : SDL_GetError();
  bool written = std::fflush(out) == 0 && !std::ferror(out);
  int cause = errno;
  if (std::fclose(out) != 0 && written) {
    written = false;
    cause = errno;
  }
  if (!written) return std::strerror(cause);
  if (!encoded) return encoderError.empty() ? "the picture could not be encoded" : encoderError;
  return "";
}

}  // namespace

engine::Size OffscreenFrame::frameSize() {
  if (const engine::View* view = engine::Director::instance().view()) return view->frameSize();
  return engine::View::hostFrameSize();
}

OffscreenFrame::SurfacePtr OffscreenFrame::render(engine::Size size, std::string* error) {
  const int width = static_cast<int>(std::lround(size.width));
  const int height = static_cast<int>(std::lround(size.height));
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
  if (!renderer) {
    if (error) *error = std::string("cannot draw off-screen: ") + SDL_GetError();
    return nullptr;
  }
  {
    SceneRenderer scene(renderer);
    scene.drawFrame();
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return surface;
}

std::string OffscreenFrame::save(const std::string& file) {
  std::string error;
  SurfacePtr surface = render(frameSize(), &error);
  if (!surface) return error;
  const std::string failure = writePng(surface.get(), file);
  if (failure.empty()) return "";
  // No truncated picture is left behind; a device such as /dev/full stays as it is.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
  return "cannot write " + file + ": " + failure;
}
