#include "hosts/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hosts/render/ParticleBlend.h"

namespace {

SDL_FPoint toPoint(const engine::AffineTransform& t, double x, double y) {
  return {static_cast<float>(t.a * x + t.c * y + t.tx), static_cast<float>(t.b * x + t.d * y + t.ty)};
}

Uint8 toByte(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

engine::AffineTransform SceneRenderer::designToOutput(engine::Size design, engine::Size output) {
  engine::AffineTransform t;
  if (design.width <= 0 || design.height <= 0) return t;
  t.a = output.width / design.width;
  t.d = -output.height / design.height;
  t.ty = output.height;
  return t;
}

engine::Size SceneRenderer::outputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SceneRenderer::drawFrame() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  textures_.forgetReleased();
  const engine::Director& director = engine::Director::instance();
  const engine::Size output = outputSize();
  if (const engine::Scene* scene = director.drawnScene()) {
    drawNode(*scene, designToOutput(director.winSize(), output));
  }
  drawFadeCover(output);
}

void SceneRenderer::drawNode(const engine::Node& node, const engine::AffineTransform& parentToOutput) {
  if (!node.isVisible()) return;
  const engine::AffineTransform toOutput = parentToOutput.concat(node.nodeToParentTransform());
  engine::DrawingOrder::around(
      node, [&](const engine::Node& child) { drawNode(child, toOutput); }, [&] { drawContent(node, toOutput); });
}

void SceneRenderer::drawContent(const engine::Node& node, const engine::AffineTransform& toOutput) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    drawSprite(*sprite, toOutput);
  } else if (const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(&node)) {
    drawParticles(*emitter, toOutput);
  }
}

void SceneRenderer::drawSprite(const engine::Sprite& sprite, const engine::AffineTransform& toOutput) {
  SDL_Texture* texture = textures_.get(sprite.texture());
  const engine::Size size = sprite.contentSize();
  if (!texture || size.width <= 0 || size.height <= 0 || sprite.opacity() == 0) return;
  QuadBatch::Corners picture = QuadBatch::kWholePicture;
  if (sprite.isFlippedX()) {
    for (SDL_FPoint& corner : picture) corner.x = 1.0f - corner.x;
  }
  const engine::Color3B tint = sprite.color();
  batch_.add({toPoint(toOutput, 0, 0), toPoint(toOutput, size.width, 0), toPoint(toOutput, size.width, size.height),
              toPoint(toOutput, 0, size.height)},
             picture, {tint.r, tint.g, tint.b, static_cast<Uint8>(sprite.opacity())});
  batch_.draw(renderer_, texture, SDL_BLENDMODE_BLEND);
}

// Particles live in the emitter's own space: a square of the particle's size
// around its position, turned by its spin (degrees, clockwise).
void SceneRenderer::drawParticles(const engine::ParticleSystem& emitter, const engine::AffineTransform& toOutput) {
  SDL_Texture* texture = textures_.get(emitter.texture());
  if (!texture || emitter.particles().empty()) return;
  const float opacity = static_cast<float>(emitter.opacity()) / 255.0f;
  for (const engine::ParticleSystem::Particle& p : emitter.particles()) {
    const double half = p.size * 0.5;
    const double radians = -static_cast<double>(p.spin) * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians) * half, sine = std::sin(radians) * half;
    auto corner = [&](double u, double v) {
      return toPoint(toOutput, p.position.x + u * cosine - v * sine, p.position.y + u * sine + v * cosine);
    };
    batch_.add({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, QuadBatch::kWholePicture,
               {toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a * opacity)});
  }
  batch_.draw(renderer_, texture, ParticleBlend::fromGL(emitter.blendSource(), emitter.blendDestination()));
}

void SceneRenderer::drawFadeCover(engine::Size output) {
  const float cover = engine::Director::instance().fadeCover();
  if (cover <= 0.0f) return;
  QuadBatch::fillRect(renderer_, {0, 0, output.width, output.height}, {0, 0, 0, toByte(cover)});
}
