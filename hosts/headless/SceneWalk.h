#pragma once

#include <functional>

namespace engine {
class Node;
}

// Visits nodes in drawing order: children below zero, the node, the other children.
class SceneWalk {
 public:
  using Visit = std::function<void(const engine::Node&)>;
  // With `deep` false only `root` and its direct children are visited.
  static void inDrawingOrder(const engine::Node& root, const Visit& visit, bool deep = true);
};
