#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

// The one order in which a node and its children are drawn: children with a
// z-order below zero, then the node, then the other children (each group by
// z-order, then as added). Input reaches nodes front-most first, the reverse.
class DrawingOrder {
 public:
  using Visit = std::function<void(const Node&)>;

  // Calls `child` for each child below zero, `self` for the node, then `child`
  // for the other children.
  template <typename Child, typename Self>
  static void around(const Node& node, Child&& child, Self&& self) {
    const auto& children = node.children();
    auto it = children.begin();
    for (; it != children.end() && (*it)->localZOrder() < 0; ++it) child(**it);
    self();
    for (; it != children.end(); ++it) child(**it);
  }

  // Visits `root` and every node below it, in drawing order.
  static void walk(const Node& root, const Visit& visit);
};

}  // namespace engine
