#pragma once

#include "engine/AffineTransform.h"
#include "engine/Size.h"
#include "hosts/common/DrawList.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// Walks what the director shows into a draw list, stretched exactly onto the
// whole output (each axis on its own), with the black of a running fade. Every
// backend draws this list and nothing else of the scene.
class SceneQuads {
 public:
  static DrawList build(engine::Size output);
  // Design units (origin bottom left) to output pixels (origin top left).
  static engine::AffineTransform designToOutput(engine::Size design, engine::Size output);

 private:
  explicit SceneQuads(DrawList& list) : list_(list) {}

  void addNode(const engine::Node& node, const engine::AffineTransform& parentToOutput);
  void addContent(const engine::Node& node, const engine::AffineTransform& toOutput);
  void addSprite(const engine::Sprite& sprite, const engine::AffineTransform& toOutput);
  void addParticles(const engine::ParticleSystem& emitter, const engine::AffineTransform& toOutput);

  DrawList& list_;
};
