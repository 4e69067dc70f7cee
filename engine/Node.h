#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/AffineTransform.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/Ticks.h"
#include "engine/Vec2.h"

namespace engine {

// A node of the scene graph. Its parent owns it (one reference); game code keeps
// plain pointers. Children draw in order of local z-order, then in the order they
// were added.
class Node : public Ref {
 public:
  static Node* create();
  virtual bool init();

  // Tree. A node has one parent at a time. Adding no node, a node to itself, to
  // its own descendant or while it has a parent, and removing a node that has
  // none, are faults of the caller: the debug build stops on them, the plain
  // build warns once per kind and leaves the tree as it was.
  void addChild(Node* child, int localZOrder = 0);
  void removeFromParent();
  Node* parent() const { return parent_; }
  // Children in drawing order.
  const std::vector<Node*>& children() const;
  // Changes whenever a node joins or leaves a tree or a running scene, or its
  // z-order changes: whoever keeps an order of nodes rebuilds it then.
  static std::uint64_t graphVersion() { return graphVersion_; }

  // Properties
  void setPosition(Vec2 position) { position_ = position; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
  Vec2 anchorPoint() const { return anchor_; }
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScale(float scaleX, float scaleY) { scaleX_ = scaleX, scaleY_ = scaleY; }
  void setScaleX(float scale) { scaleX_ = scale; }
  void setScaleY(float scale) { scaleY_ = scale; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Degrees, clockwise positive.
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  // 0 to 255; values outside are clamped. Opacity does not pass to children.
  void setOpacity(int opacity);
  int opacity() const { return opacity_; }
  // A hidden node hides its children.
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  bool isShown() const;
  void setLocalZOrder(int z);
  int localZOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  // Mirrors the picture only: the box and the children stay where they are.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  void setColor(Color3B color) { color_ = color; }
  Color3B color() const { return color_; }
  void setContentSize(Size size) { contentSize_ = size; }
  Size contentSize() const { return contentSize_; }

  // Geometry
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  // The content rectangle through this node's transform, in the parent's space.
  Rect boundingBox() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;

  // Actions and timed calls
  void runAction(ActionPtr action);
  void stopAllActions();
  int numberOfRunningActions() const { return runningActions_; }
  void scheduleOnce(std::function<void()> call, double delaySeconds);
  void unscheduleAllCallbacks();

  // Life in a scene
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  // Cancels everything pending on this node and its children: actions, calls,
  // listeners, updates. Nothing of theirs runs afterwards.
  void cleanup();
  virtual void update(Ticks ticks);

  // Introspection for tools: a stable id, the engine type and the game's class.
  std::uint64_t id() const { return id_; }
  virtual const char* typeName() const { return "Node"; }
  std::string className() const;
  // Nodes created and not yet freed, in or out of a scene: what a leak check counts.
  static std::size_t liveCount();

  // Bookkeeping of the action manager.
  void countActionStarted() { ++runningActions_; }
  void countActionEnded() { --runningActions_; }

 public:
  Node();

 protected:
  ~Node() override;

 private:
  void sortChildren() const;
  static void graphChanged() { ++graphVersion_; }

  static inline std::uint64_t graphVersion_ = 0;

  Node* parent_ = nullptr;
  // A removed child leaves a hole (null) at its place, closed the next time the
  // children are asked for: removing many children one by one stays linear.
  mutable std::vector<Node*> children_;
  mutable bool childrenSorted_ = true;
  mutable std::size_t holes_ = 0;
  mutable std::size_t indexInParent_ = 0;
  std::uint64_t arrival_ = 0;
  std::uint64_t nextArrival_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  int opacity_ = 255;
  bool visible_ = true;
  int zOrder_ = 0;
  int tag_ = 0;
  bool flippedX_ = false;
  Color3B color_;
  Size contentSize_;

  bool running_ = false;
  int runningActions_ = 0;
  std::uint64_t id_;
};

// Two-phase creation: allocate with every field zero, run `init`; on failure the
// object is destroyed and nothing is returned, on success it goes to the release
// pool (its parent, once added, keeps it alive).
template <typename T, typename... Args>
T* createNode(Args&&... args) {
  T* node = new T(std::forward<Args>(args)...);
  if (!node->init()) {
    node->release();
    return nullptr;
  }
  node->autorelease();
  return node;
}

}  // namespace engine
