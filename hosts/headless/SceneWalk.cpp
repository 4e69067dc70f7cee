/*
 * Walks a node tree recursively, or one level deep, calling the visitor in drawing order.
 */
#include "hosts/headless/SceneWalk.h"

#include "engine/Node.h"

namespace {

void walk(const engine::Node& node, const SceneWalk::Visit& visit, bool deep, bool isRoot) {
  const auto& children = node.children();
  const bool descend = deep || isRoot;
  std::size_t i = 0;
  if (descend) {
    // Counts on children sorted by z-order: `i` stops at the first one not below zero and the
    // later loop resumes there, so -1, 0, 2 gives child, node, child, child.
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
      deep ? walk(*children[i], visit, deep, false) : visit(*children[i]);
    }
  }
  visit(node);
  if (!descend) return;
  for (; i < children.size(); ++i) deep ? walk(*children[i], visit, deep, false) : visit(*children[i]);
}

}  // namespace

void SceneWalk::inDrawingOrder(const engine::Node& root, const Visit& visit, bool deep) {
  walk(root, visit, deep, true);
}
