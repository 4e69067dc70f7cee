#pragma once

#include <SDL.h>

#include "engine/AffineTransform.h"
#include "engine/Size.h"
#include "hosts/render/QuadBatch.h"
#include "hosts/render/TextureStore.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// Draws what the director shows, stretched exactly onto the renderer's whole
// output (each axis on its own), then the black of a running fade over it.
class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, TextureStore::Pixels pixels = TextureStore::Pixels::Keep)
      : renderer_(renderer), textures_(renderer, pixels) {}

  // Clears to black and draws the frame; the caller presents it.
  void drawFrame();
  // Design units (origin bottom left) to output pixels (origin top left).
  static engine::AffineTransform designToOutput(engine::Size design, engine::Size output);

  TextureStore& textures() { return textures_; }

 private:
  void drawNode(const engine::Node& node, const engine::AffineTransform& parentToOutput);
  void drawContent(const engine::Node& node, const engine::AffineTransform& toOutput);
  void drawSprite(const engine::Sprite& sprite, const engine::AffineTransform& toOutput);
  void drawParticles(const engine::ParticleSystem& emitter, const engine::AffineTransform& toOutput);
  void drawFadeCover(engine::Size output);
  engine::Size outputSize() const;

  SDL_Renderer* renderer_;
  TextureStore textures_;
  QuadBatch batch_;
};
