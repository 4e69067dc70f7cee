/*
 * Lets tests look into the running scene and get back live, changeable nodes. The scene-wide
 * searches share one helper that walks the director's running scene in drawing order and keeps
 * nodes by type and filter; the child searches look only at the direct children of a given parent.
 * Nothing is cached, so each call sees the scene as it stands. Lookups that expect a match record
 * a gtest failure and still return, with null when nothing was found.
 */
#include "SceneSearch.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

// Every node of the running scene in drawing order, as `T` where it is one.
template <typename T, typename Keep>
std::vector<T*> runningSceneNodes(Keep keep) {
  // Without a running scene the list stays empty, so callers need no check of their own.
  std::vector<T*> found;
  if (const engine::Scene* scene = engine::Director::instance().runningScene()) {
    engine::DrawingOrder::walk(*scene, [&](const engine::Node& node) {
      // The walk hands out const nodes; the const is cast away so that tests can act on what they
      // find.
      if (auto* t = dynamic_cast<T*>(const_cast<engine::Node*>(&node)); t && keep(*t)) found.push_back(t);
    });
  }
  return found;
}

// Sprites match by picture and emitters by particle file; a node of neither type never matches.
bool isFrom(const engine::Node& node, const std::string& file) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(&node);
  return (sprite && sprite->imageFile() == file) || (emitter && emitter->file() == file);
}

}  // namespace

// Null also for a scene without children, or when its first child is not a Layer.
engine::Layer* SceneSearch::shownLayer() {
  const engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene || scene->children().empty()) return nullptr;
  return dynamic_cast<engine::Layer*>(scene->children().front());
}

std::string SceneSearch::shownScreen() { return screenOf(engine::Director::instance().runningScene()); }

std::string SceneSearch::screenOf(const engine::Scene* scene) {
  if (!scene || scene->children().empty()) return "";
  return scene->children().front()->className();
}

std::vector<engine::Sprite*> SceneSearch::shownSprites(bool shownOnly) {
  return runningSceneNodes<engine::Sprite>([&](const engine::Sprite& s) { return s.isShown() || !shownOnly; });
}

engine::Sprite* SceneSearch::findSprite(const std::string& image, bool shownOnly) {
  for (engine::Sprite* sprite : shownSprites(shownOnly)) {
    if (sprite->imageFile() == image) return sprite;
  }
  return nullptr;
}

std::vector<engine::Sprite*> SceneSearch::sprites(const std::string& image) {
  return runningSceneNodes<engine::Sprite>([&](const engine::Sprite& s) { return s.imageFile() == image; });
}

engine::Sprite* SceneSearch::sprite(const std::string& image) {
  const std::vector<engine::Sprite*> found = sprites(image);
  // EXPECT does not stop the test: with two matches it fails here, yet the caller still gets the
  // first one drawn.
  EXPECT_EQ(found.size(), 1u) << image;
  return found.empty() ? nullptr : found.front();
}

engine::ParticleSystem* SceneSearch::emitter(const std::string& file) {
  const std::vector<engine::ParticleSystem*> found =
      runningSceneNodes<engine::ParticleSystem>([&](const engine::ParticleSystem& e) { return e.file() == file; });
  EXPECT_FALSE(found.empty()) << file;
  // Several emitters may share a file; the one drawn last is returned.
  return found.empty() ? nullptr : found.back();
}

// Reads through `parent` unchecked, so it must not be null; grandchildren are not searched.
std::vector<engine::Node*> SceneSearch::childrenNamed(const engine::Node* parent, const std::string& file) {
  std::vector<engine::Node*> found;
  for (engine::Node* child : parent->children()) {
    if (isFrom(*child, file)) found.push_back(child);
  }
  return found;
}

engine::Node* SceneSearch::childNamed(const engine::Node* parent, const std::string& file) {
  const std::vector<engine::Node*> found = childrenNamed(parent, file);
  EXPECT_EQ(found.size(), 1u) << file;
  return found.empty() ? nullptr : found.front();
}

engine::Sprite* SceneSearch::childSprite(const engine::Node* parent, const std::string& image, int ordinal) {
  const std::vector<engine::Node*> found = childrenNamed(parent, image);
  EXPECT_GT(static_cast<int>(found.size()), ordinal) << image;
  // With two matches, ordinal 1 passes (2 > 1) and ordinal 2 gives null. Emitters from the same
  // file count too, and one at that position also comes back as null.
  return static_cast<int>(found.size()) > ordinal ? dynamic_cast<engine::Sprite*>(found[ordinal]) : nullptr;
}

engine::Vec2 SceneSearch::centreOf(const engine::Node& node) {
  // A 100 by 40 box gives the local point (50, 20), which is then converted to world space.
  const engine::Size size = node.contentSize();
  return node.convertToWorldSpace({size.width / 2, size.height / 2});
}
