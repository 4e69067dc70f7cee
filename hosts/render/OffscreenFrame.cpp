#include "hosts/render/OffscreenFrame.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/Director.h"
#include "engine/View.h"
#include "hosts/render/SceneRenderer.h"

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
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) return "cannot write " + file + ": " + SDL_GetError();
  return "";
}
