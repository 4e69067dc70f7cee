/*
 * Visits a whole subtree recursively, finishing each child's descendants before its next sibling.
 */
#include "engine/DrawingOrder.h"

namespace engine {

void DrawingOrder::walk(const Node& root, const Visit& visit) {
  around(
      root, [&visit](const Node& child) { walk(child, visit); }, [&] { visit(root); });
}

}  // namespace engine
