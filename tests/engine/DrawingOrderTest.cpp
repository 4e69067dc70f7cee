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
  add(level, "under level", -5);
  add(scene, "beside", 0);

  std::vector<std::string> walked;
  engine::DrawingOrder::walk(*scene, [&](const engine::Node& node) { walked.push_back(nameOf(node)); });
  EXPECT_EQ(walked, (std::vector<std::string>{"root", "behind", "behind, later", "parent", "under level", "level",
                                              "level, later", "front", "beside"}));

  std::vector<std::string> around;
  engine::DrawingOrder::around(
      *parent, [&](const engine::Node& child) { around.push_back(nameOf(child)); }, [&] { around.push_back("self"); });
  EXPECT_EQ(around, (std::vector<std::string>{"behind", "behind, later", "self", "level", "level, later", "front"}));
}

}  // namespace
