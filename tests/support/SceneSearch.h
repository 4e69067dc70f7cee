#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Layer;
class Node;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

// Where every test finds things in the running scene: by picture or particle
// file, never by a room's own getters. Fixtures derive from it so their tests
// call these unqualified; anything else calls SceneSearch:: directly.
class SceneSearch {
 public:
  // The running scene's one screen, or null before the first scene.
  static engine::Layer* shownLayer();
  // The class of that screen ("" before the first scene).
  static std::string shownScreen();
  // The class of a scene's one screen ("" for none).
  static std::string screenOf(const engine::Scene* scene);

  // Every sprite of the running scene in drawing order (shown ones only, unless
  // `shownOnly` is false).
  static std::vector<engine::Sprite*> shownSprites(bool shownOnly = true);
  // The first of those with this picture, or null.
  static engine::Sprite* findSprite(const std::string& image, bool shownOnly = true);
  // Every sprite of the running scene from this picture, shown or not, in drawing order.
  static std::vector<engine::Sprite*> sprites(const std::string& image);
  // The one such sprite; fails the test when there is not exactly one.
  static engine::Sprite* sprite(const std::string& image);
  // An emitter of the running scene from this particle file; fails the test when there is none.
  static engine::ParticleSystem* emitter(const std::string& file);

  // The children of `parent` made from a picture or particle file, in child order.
  static std::vector<engine::Node*> childrenNamed(const engine::Node* parent, const std::string& file);
  // The one child of `parent` from `file`; fails the test when there is not exactly one.
  static engine::Node* childNamed(const engine::Node* parent, const std::string& file);

  // The sprite child of `parent` numbered `ordinal` (from 0) among those from
  // `image`; fails the test when there are not that many.
  static engine::Sprite* childSprite(const engine::Node* parent, const std::string& image, int ordinal = 0);

  // The centre of a node's box in design points.
  static engine::Vec2 centreOf(const engine::Node& node);
};
