#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

// The driver's view of a node: its properties, boxes in the parent's and the
// scene's space, and (optionally) its children in drawing order.
class NodeJson {
 public:
  static nlohmann::ordered_json describe(const engine::Node& node, bool withChildren);
  // The class the driver reports: the game's own class for its layers, else the
  // engine type.
  static std::string reportedClass(const engine::Node& node);
};
