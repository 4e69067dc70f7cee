#include "hosts/render/OffscreenFrame.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Director.h"
#include "engine/View.h"
#include "hosts/render/PngWriter.h"
#include "hosts/render/SceneRenderer.h"

namespace {

// The PNG goes through a stdio stream of our own so that every write, the last
// flush and the close included, is checked: a full disk is not a screenshot.
std::string writePng(const SDL_Surface* surface, const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return std::strerror(errno);
  const std::string encoderError = PngWriter::write(*surface, out);
  bool written = std::fflush(out) == 0 && !std::ferror(out);
  int cause = errno;
  if (std::fclose(out) != 0 && written) {
    written = false;
    cause = errno;
  }
  if (!written) return std::strerror(cause);
  return encoderError;
}

}  // namespace

engine::Size OffscreenFrame::frameSize() {
  if (const engine::View* view = engine::Director::instance().view()) return view->frameSize();
  return engine::View::hostFrameSize();
}

OffscreenFrame::Kept::~Kept() { forget(); }

void OffscreenFrame::Kept::forget() {
  scene.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  surface.reset();
}

OffscreenFrame::Kept& OffscreenFrame::kept() {
  static Kept frame;
  return frame;
}

// The surface, its renderer and every texture stay for the next frame of the same
// size: a new renderer would upload every picture again.
SDL_Surface* OffscreenFrame::draw(engine::Size size, std::string* error) {
  const int width = DrawList::wholePixels(size.width);
  const int height = DrawList::wholePixels(size.height);
  Kept& frame = kept();
  if (!frame.surface || frame.surface->w != width || frame.surface->h != height) {
    frame.forget();
    frame.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    frame.renderer = frame.surface ? SDL_CreateSoftwareRenderer(frame.surface.get()) : nullptr;
    if (!frame.renderer) {
      if (error) *error = std::string("cannot draw off-screen: ") + SDL_GetError();
      frame.forget();
      return nullptr;
    }
    frame.scene = std::make_unique<SceneRenderer>(frame.renderer);
  }
  frame.scene->drawFrame();
  SDL_RenderFlush(frame.renderer);
  return frame.surface.get();
}

OffscreenFrame::SurfacePtr OffscreenFrame::render(engine::Size size, std::string* error) {
  SDL_Surface* drawn = draw(size, error);
  if (!drawn) return nullptr;
  return SurfacePtr(SDL_DuplicateSurface(drawn));
}

std::string OffscreenFrame::save(const std::string& file) {
  std::string error;
  const SDL_Surface* surface = draw(frameSize(), &error);
  if (!surface) return error;
  const std::string failure = writePng(surface, file);
  if (failure.empty()) return "";
  // No truncated picture is left behind; a device such as /dev/full stays as it is.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
  return "cannot write " + file + ": " + failure;
}
