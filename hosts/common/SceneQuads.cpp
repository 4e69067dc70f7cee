/*
 * Flattens the scene the director shows into textured quads in output pixels. The walk starts from
 * the design-to-output transform, and each visible node combines its own transform with its
 * parent's, so a corner needs only one transform to reach the output. The engine's drawing order
 * decides where a node's own content falls among its children. Sprites and particle systems add
 * quads; other nodes only carry their children.
 */
#include "hosts/common/SceneQuads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "hosts/common/ParticleBlend.h"

namespace {

DrawList::Point toPoint(const engine::AffineTransform& t, double x, double y) {
  return {DrawList::bounded(t.a * x + t.c * y + t.tx), DrawList::bounded(t.b * x + t.d * y + t.ty)};
}

// Clamping comes before the narrowing, so a colour outside 0 to 1 cannot wrap round to a wrong
// byte; 0.5 gives 127.5 and rounds to 128.
std::uint8_t toByte(float unit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

bool hasPixels(const std::shared_ptr<engine::Texture>& texture) {
  return texture && texture->width() > 0 && texture->height() > 0;
}

}  // namespace

// The negative d and the shift by the output height turn the y axis over. A 480x320 design on a
// 960x640 output gives a = 2, d = -2 and ty = 640, so design point (0, 0) lands at (0, 640) and
// (0, 320) at (0, 0). An empty design size returns the default transform rather than dividing by
// zero.
engine::AffineTransform SceneQuads::designToOutput(engine::Size design, engine::Size output) {
  engine::AffineTransform t;
  if (design.width <= 0 || design.height <= 0) return t;
  t.a = output.width / design.width;
  t.d = -output.height / design.height;
  t.ty = output.height;
  return t;
}

DrawList SceneQuads::build(engine::Size output) {
  DrawList list(output);
  const engine::Director& director = engine::Director::instance();
  if (const engine::Scene* scene = director.drawnScene()) {
    SceneQuads(list).addNode(*scene, designToOutput(director.winSize(), output));
  }
  // Set even when there is no scene, so the list then holds no quads but still carries the fade.
  list.setFadeCover(director.fadeCover());
  return list;
}

void SceneQuads::addNode(const engine::Node& node, const engine::AffineTransform& parentToOutput) {
  // Children are reached only through their parent, so a hidden node hides its whole subtree.
  if (!node.isVisible()) return;
  const engine::AffineTransform toOutput = parentToOutput.concat(node.nodeToParentTransform());
  engine::DrawingOrder::around(
      node, [&](const engine::Node& child) { addNode(child, toOutput); }, [&] { addContent(node, toOutput); });
}

void SceneQuads::addContent(const engine::Node& node, const engine::AffineTransform& toOutput) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    addSprite(*sprite, toOutput);
  } else if (const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(&node)) {
    addParticles(*emitter, toOutput);
  }
}

void SceneQuads::addSprite(const engine::Sprite& sprite, const engine::AffineTransform& toOutput) {
  const engine::Size size = sprite.contentSize();
  if (!hasPixels(sprite.texture()) || size.width <= 0 || size.height <= 0 || sprite.opacity() == 0) return;
  DrawList::Corners picture = DrawList::kWholePicture;
  // Mirroring swaps 0 and 1 in the picture's x coordinates and leaves the quad itself where it is.
  if (sprite.isFlippedX()) {
    for (DrawList::Point& corner : picture) corner.x = 1.0f - corner.x;
  }
  const engine::Color3B tint = sprite.color();
  // Blending can be skipped only when neither the picture nor the sprite lets anything through; an
  // opacity of 254 already needs Alpha.
  const bool covers = sprite.texture()->isOpaque() && sprite.opacity() == 255;
  list_.add(sprite.texture(), covers ? DrawList::Blend::Opaque : DrawList::Blend::Alpha,
            {{toPoint(toOutput, 0, 0), toPoint(toOutput, size.width, 0), toPoint(toOutput, size.width, size.height),
              toPoint(toOutput, 0, size.height)},
             picture,
             {tint.r, tint.g, tint.b, static_cast<std::uint8_t>(sprite.opacity())}});
}

// Particles live in the emitter's own space: a square of the particle's size
// around its position, turned by its spin (degrees, clockwise).
void SceneQuads::addParticles(const engine::ParticleSystem& emitter, const engine::AffineTransform& toOutput) {
  if (!hasPixels(emitter.texture()) || emitter.particles().empty()) return;
  const DrawList::Blend blend = ParticleBlend::fromGL(emitter.blendSource(), emitter.blendDestination());
  const float opacity = static_cast<float>(emitter.opacity()) / 255.0f;
  for (const engine::ParticleSystem::Particle& p : emitter.particles()) {
    const double half = p.size * 0.5;
    // Negated because a positive angle turns counterclockwise where y points up, while spin counts
    // clockwise.
    const double radians = -static_cast<double>(p.spin) * std::numbers::pi / 180.0;
    // Both factors already hold half the size. With size 10 and spin 90 they are 0 and -5, so the
    // bottom right corner (1, -1) moves to (-5, -5) from the centre, a quarter turn clockwise.
    const double cosine = std::cos(radians) * half, sine = std::sin(radians) * half;
    auto corner = [&](double u, double v) {
      return toPoint(toOutput, p.position.x + u * cosine - v * sine, p.position.y + u * sine + v * cosine);
    };
    list_.add(emitter.texture(), blend,
              {{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)},
               DrawList::kWholePicture,
               {toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a * opacity)}});
  }
}
