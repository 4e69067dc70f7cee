// Ownership and misuse of the scene graph: the reference-holding pointer, and
// what the tree does when it is asked for something it cannot be.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Warnings.h"

namespace {

using engine::Node;
using engine::RefPtr;

// A node that tells when it is freed.
class Watched : public Node {
 public:
  // The flag belongs to the test and must outlive the node, because the destructor writes through
  // this pointer.
  explicit Watched(bool* freed) : freed_(freed) {}
  ~Watched() override { *freed_ = true; }

 private:
  bool* freed_;
};

// A node from createNode starts with a reference that the release pool gives back here. After a
// drain only the holders keep a node alive, so a test must drain before it can expect a holder to
// free anything.
void drain() { engine::ReleasePool::instance().drain(); }

using RefPtrTest = EngineTest;

TEST_F(RefPtrTest, AHolderKeepsItsObjectPastTheReleasePoolAndTheLastOneFreesIt) {
  bool freed = false;
  Node* node = engine::createNode<Watched>(&freed);
  {
    RefPtr<Node> first(node);
    EXPECT_EQ(node->referenceCount(), 2u) << "the pool's and the holder's";
    drain();
    ASSERT_FALSE(freed);
    EXPECT_EQ(node->referenceCount(), 1u);
    {
      // The copy takes a reference of its own and returns it at the end of the inner scope, so the
      // count goes 1, 2, 1.
      const RefPtr<Node> copy = first;
      EXPECT_EQ(node->referenceCount(), 2u);
    }
    EXPECT_EQ(node->referenceCount(), 1u);
    RefPtr<Node> moved = std::move(first);
    EXPECT_FALSE(first) << "a move hands the reference over";
    EXPECT_EQ(moved.get(), node);
    EXPECT_EQ(node->referenceCount(), 1u);
    // Releasing the old object before retaining the new one would free the node here, since this
    // holder has the only reference.
    moved = moved;
    EXPECT_EQ(node->referenceCount(), 1u) << "assigning a holder to itself";
    EXPECT_FALSE(freed);
  }
  EXPECT_TRUE(freed);
}

TEST_F(RefPtrTest, ReplacingOrResettingReleasesTheObjectHeldBefore) {
  bool firstFreed = false, secondFreed = false;
  RefPtr<Node> holder(engine::createNode<Watched>(&firstFreed));
  // Without this drain the pool would still hold the first node, and replacing it below would not
  // free it.
  drain();
  holder = RefPtr<Node>(engine::createNode<Watched>(&secondFreed));
  EXPECT_TRUE(firstFreed);
  drain();
  EXPECT_FALSE(secondFreed);
  holder.reset();
  EXPECT_TRUE(secondFreed);
  EXPECT_FALSE(holder);
  holder.reset();  // nothing held: nothing happens
  EXPECT_EQ(holder.get(), nullptr);
}

// A small tree: scene > parent > child, and root > leaf outside any scene.
struct Tree {
  engine::Scene* scene = nullptr;
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* root = Node::create();
  Node* leaf = Node::create();
  // Must stay declared after root: members are initialised in order, and this one copies the root
  // pointer.
  RefPtr<Node> held{root};  // keeps the loose tree alive

  explicit Tree(engine::Scene* running) : scene(running) {
    scene->addChild(parent);
    parent->addChild(child);
    root->addChild(leaf);
  }
  // Each node's parent and number of children.
  std::vector<std::pair<const Node*, std::size_t>> shape() const {
    std::vector<std::pair<const Node*, std::size_t>> all;
    // The fixed order lets two snapshots be compared entry by entry, the scene's own missing
    // parent included.
    for (const Node* node : std::vector<const Node*>{scene, parent, child, root, leaf}) {
      all.emplace_back(node->parent(), node->children().size());
    }
    return all;
  }
};

class NodeTreeMisuseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tree = std::make_unique<Tree>(runEmptyScene());
  }
  // The tree goes first, so its hold on the loose nodes is dropped before the base fixture tears
  // down.
  void TearDown() override {
    tree.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<Tree> tree;
};

// One wrong call and the text it must produce. The release test compares the text whole, while the
// debug test passes it to EXPECT_DEATH as a regular expression, so it should stay free of pattern
// characters.
struct Misuse {
  const char* warning;
  std::function<void(Tree&)> act;
};

// Some cases also fix which check wins. The node added to itself already has a parent, the scene,
// yet the self-addition must be reported. The root has no parent, so adding it under its leaf can
// only be refused as a descendant.
const Misuse kMisuses[] = {
    {"node tree: addChild without a node; nothing was added", [](Tree& t) { t.parent->addChild(nullptr); }},
    {"node tree: a node added to itself; nothing was added", [](Tree& t) { t.parent->addChild(t.parent, 3); }},
    {"node tree: a node added while it has a parent; nothing was added", [](Tree& t) { t.root->addChild(t.child); }},
    {"node tree: a node added to its own descendant; nothing was added", [](Tree& t) { t.leaf->addChild(t.root); }},
    {"node tree: removeFromParent of a node without a parent; nothing was removed",
     [](Tree& t) { t.root->removeFromParent(); }},
};

#ifdef NDEBUG

TEST_F(NodeTreeMisuseTest, EachKindWarnsOnceAndLeavesTheTreeAsItWas) {
  const auto before = tree->shape();
  for (const Misuse& misuse : kMisuses) {
    SCOPED_TRACE(misuse.warning);
    // Warnings of the previous case would otherwise still be in the list compared below.
    engine::Warnings::reset();
    misuse.act(*tree);
    // The second identical call must add nothing: the expected list has exactly one entry.
    misuse.act(*tree);
    EXPECT_EQ(engine::Warnings::issued(), std::vector<std::string>{misuse.warning});
    EXPECT_EQ(tree->shape(), before);
  }
  frames(2);
  EXPECT_TRUE(tree->child->isRunning());
  EXPECT_FALSE(tree->leaf->isRunning());
}

#else

TEST_F(NodeTreeMisuseTest, EachKindStopsTheDebugBuildWithItsWarning) {
  // The threadsafe style runs the test again in a fresh process up to the dying statement, instead
  // of only forking the current one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Misuse& misuse : kMisuses) {
    EXPECT_DEATH(misuse.act(*tree), misuse.warning);
  }
}

#endif

TEST_F(NodeTreeMisuseTest, ANodeTakenOutMayJoinAnotherParent) {
  Tree& t = *tree;
  // Removal ends the old parent's hold, so this reference keeps the child alive until root takes
  // it.
  const RefPtr<Node> keep(t.child);
  t.child->removeFromParent();
  t.root->addChild(t.child, 2);
  EXPECT_EQ(t.child->parent(), t.root);
  EXPECT_EQ(t.root->children().back(), t.child);
  EXPECT_TRUE(engine::Warnings::issued().empty());
}

}  // namespace
