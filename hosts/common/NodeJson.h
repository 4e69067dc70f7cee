#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The driver's view of a node: its properties, boxes in the parent's and the
// scene's space, and (optionally) its children in drawing order.
class NodeJson {
 public:
  static nlohmann::ordered_json describe(const engine::Node& node, bool withChildren);
  // The class the driver reports: the game's own class for its layers, else the
  // engine type.
  static std::string reportedClass(const engine::Node& node);
  // The class of the scene's layer (the scene's own without one); null without a scene.
  static nlohmann::ordered_json layerClass(const engine::Scene* scene);
  // The running scene's layer class, whether a fade runs, and the outgoing one's.
  static nlohmann::ordered_json sceneState();
  // The running scene with every node under it; null before the first scene.
  static nlohmann::ordered_json runningTree();
};
