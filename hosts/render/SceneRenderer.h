#pragma once

#include <SDL.h>

#include "engine/Size.h"
#include "hosts/common/DrawList.h"
#include "hosts/render/QuadBatch.h"
#include "hosts/render/TextureStore.h"

// The SDL backend: draws a frame's draw list into any SDL renderer, the window's
// or a software renderer on a surface.
class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, DecodedPixels pixels = DecodedPixels::Keep)
      : renderer_(renderer), textures_(renderer, pixels) {}

  // Clears to black and draws what the director shows; the caller presents it.
  void drawFrame();
  void clear();
  // Draws `list` over what is there.
  void draw(const DrawList& list);
  engine::Size outputSize() const;

  TextureStore& textures() { return textures_; }

 private:
  static SDL_BlendMode sdlBlend(DrawList::Blend blend);
  void drawRun(const DrawList::Run& run);
  void drawFadeCover(const DrawList& list);

  SDL_Renderer* renderer_;
  TextureStore textures_;
  QuadBatch batch_;
};
