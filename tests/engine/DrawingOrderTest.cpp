/*
 * Builds small node trees and checks the order in which their nodes are drawn, both for a whole
 * tree and around a single node. The fixture remembers a name for each node it adds, so that an
 * order can be compared as a list of words. The second test removes, adds and reorders children
 * and reads the parent's child list after the changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/DrawingOrder.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

class DrawingOrderTest : public EngineTest {
 protected:
  engine::Node* add(engine::Node* parent, const std::string& name, int z) {
    engine::Node* node = engine::Node::create();
    names_[node] = name;
    parent->addChild(node, z);
    return node;
  }
  std::string nameOf(const engine::Node& node) const {
    // The scene is not made by add(), so it has no entry and reads as "root".
    const auto found = names_.find(&node);
    return found == names_.end() ? "root" : found->second;
  }

  std::map<const engine::Node*, std::string> names_;
};

TEST_F(DrawingOrderTest, ChildrenBelowZeroThenTheNodeThenTheRestByZThenArrival) {
  engine::Scene* scene = runEmptyScene();
  engine::Node* parent = add(scene, "parent", 0);
  add(parent, "front", 2);
  add(parent, "behind", -1);
  engine::Node* level = add(parent, "level", 0);
  add(parent, "behind, later", -1);
  add(parent, "level, later", 0);
  // A z counts only among siblings: -5 puts this node just before "level", yet after "behind" with
  // its -1, which belongs to the parent's own children.
  add(level, "under level", -5);
  add(scene, "beside", 0);

  std::vector<std::string> walked;
  engine::DrawingOrder::walk(*scene, [&](const engine::Node& node) { walked.push_back(nameOf(node)); });
  EXPECT_EQ(walked, (std::vector<std::string>{"root", "behind", "behind, later", "parent", "under level", "level",
                                              "level, later", "front", "beside"}));

  std::vector<std::string> around;
  // Only direct children are reported, so "under level" is absent, and the node's own place comes
  // through the second callback.
  engine::DrawingOrder::around(
      *parent, [&](const engine::Node& child) { around.push_back(nameOf(child)); }, [&] { around.push_back("self"); });
  EXPECT_EQ(around, (std::vector<std::string>{"behind", "behind, later", "self", "level", "level, later", "front"}));
}

// Removed children leave the order at once, however many go and whatever comes
// between: the others keep their places, and a child added later takes its own.
TEST_F(DrawingOrderTest, RemovingChildrenOneByOneKeepsTheOthersInOrder) {
  engine::Scene* scene = runEmptyScene();
  std::vector<engine::Node*> nodes;
  // Even names get z 0 and odd ones z 1, so the order starts as 0, 2, 4, 1, 3, 5.
  for (int i = 0; i < 6; ++i) nodes.push_back(add(scene, std::to_string(i), i % 2));
  const auto order = [&] {
    std::vector<std::string> names;
    for (const engine::Node* child : scene->children()) names.push_back(nameOf(*child));
    return names;
  };
  nodes[0]->removeFromParent();
  nodes[3]->removeFromParent();
  add(scene, "new", 0);
  nodes[4]->removeFromParent();
  EXPECT_EQ(order(), (std::vector<std::string>{"2", "new", "1", "5"}));
  nodes[5]->removeFromParent();
  // A changed z must show in the list as well: 1 moves from behind "new" to the very front.
  nodes[1]->setLocalZOrder(-1);
  EXPECT_EQ(order(), (std::vector<std::string>{"1", "2", "new"}));
  nodes[2]->removeFromParent();
  EXPECT_EQ(order(), (std::vector<std::string>{"1", "new"}));
}

}  // namespace
