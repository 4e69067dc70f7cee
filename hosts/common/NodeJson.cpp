/*
 * Reads the live node tree into JSON. The director supplies the running scene, describe walks down
 * from it by calling itself for each child, and numbers with fractions pass through tidy so the
 * output stays short and steady.
 */
#include "hosts/common/NodeJson.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

// Keeps three decimals: 1.23456 becomes 1.235.
double tidy(double value) {
  const double rounded = std::round(value * 1000.0) / 1000.0;
  // A value such as -0.0001 rounds to negative zero, which equals 0.0 and is replaced by the plain
  // one.
  return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

nlohmann::ordered_json box(const engine::Rect& r) {
  return nlohmann::ordered_json::array({tidy(r.origin.x), tidy(r.origin.y), tidy(r.size.width), tidy(r.size.height)});
}

}  // namespace

std::string NodeJson::reportedClass(const engine::Node& node) {
  static const std::set<std::string> engineClasses = {"Node", "Scene", "Layer", "Sprite", "ParticleSystem"};
  const std::string own = node.className();
  // A class name outside the set is reported as it is; one of the engine's own gives way to
  // typeName().
  return engineClasses.contains(own) ? node.typeName() : own;
}

nlohmann::ordered_json NodeJson::describe(const engine::Node& node, bool withChildren) {
  using json = nlohmann::ordered_json;
  // Null for a node of another kind; the keys that depend on these casts are still written, as
  // null, so readers find them on every node.
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(&node);
  const engine::Node* parent = node.parent();
  // A node's position is in its parent's space, so the parent's transform takes it to the world,
  // not the node's own. A root has no parent and its numbers already are world ones.
  const engine::Vec2 world = parent ? parent->convertToWorldSpace(node.position()) : node.position();
  const engine::Rect localBox = node.boundingBox();
  const engine::Rect worldBox = parent ? parent->nodeToWorldTransform().apply(localBox) : localBox;

  json j;
  j["id"] = node.id();
  j["type"] = node.typeName();
  j["class"] = reportedClass(node);
  j["image"] = (sprite && !sprite->imageFile().empty()) ? json(sprite->imageFile()) : json(nullptr);
  j["particle"] = emitter ? json(emitter->file()) : json(nullptr);
  j["x"] = tidy(node.position().x);
  j["y"] = tidy(node.position().y);
  j["wx"] = tidy(world.x);
  j["wy"] = tidy(world.y);
  j["ax"] = tidy(node.anchorPoint().x);
  j["ay"] = tidy(node.anchorPoint().y);
  j["sx"] = tidy(node.scaleX());
  j["sy"] = tidy(node.scaleY());
  j["rot"] = tidy(node.rotation());
  j["opacity"] = node.opacity();
  j["visible"] = node.isVisible();
  j["shown"] = node.isShown();
  j["z"] = node.localZOrder();
  j["tag"] = node.tag();
  j["actions"] = node.numberOfRunningActions();
  j["flipX"] = node.isFlippedX();
  j["w"] = tidy(node.contentSize().width);
  j["h"] = tidy(node.contentSize().height);
  j["box"] = box(localBox);
  j["wbox"] = box(worldBox);
  j["active"] = emitter ? json(emitter->isActive()) : json(nullptr);
  // A node without children gets an empty array; when children are not wanted the key is absent.
  if (withChildren) {
    json children = json::array();
    // The second callback is empty because the node's own properties are already in j.
    engine::DrawingOrder::around(
        node, [&](const engine::Node& child) { children.push_back(describe(child, true)); }, [] {});
    j["children"] = children;
  }
  return j;
}

nlohmann::ordered_json NodeJson::layerClass(const engine::Scene* scene) {
  if (!scene) return nullptr;
  // Only direct children are searched, and the first layer found wins.
  for (const engine::Node* child : scene->children()) {
    if (dynamic_cast<const engine::Layer*>(child)) return reportedClass(*child);
  }
  return reportedClass(*scene);
}

nlohmann::ordered_json NodeJson::sceneState() {
  const engine::Director& director = engine::Director::instance();
  // Lists of a string and a value make the library build an object, not an array.
  return {{"scene", layerClass(director.runningScene())},
          {"transition", director.isInTransition()},
          {"from", director.isInTransition() ? layerClass(director.outgoingScene()) : nlohmann::ordered_json(nullptr)}};
}

nlohmann::ordered_json NodeJson::runningTree() {
  const engine::Scene* running = engine::Director::instance().runningScene();
  return running ? describe(*running, true) : nlohmann::ordered_json(nullptr);
}
