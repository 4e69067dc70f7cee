/*
 * Maintains the tree of nodes, their place in it and their transforms. A parent holds one
 * reference to each child, and every child remembers its slot in the parent's vector. Adding and
 * removing only mark the vector unsorted; children() sorts it when next asked. Changes to the
 * tree, z-order or running state call graphChanged(), which is what lets cached orders notice
 * them. Actions, timed calls and listeners live in the director's managers, keyed by node, and
 * cleanup() takes them out.
 */
#include "engine/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/Warnings.h"

namespace engine {
namespace {

std::uint64_t nextNodeId() {
  static std::uint64_t counter = 0;
  return ++counter;
}

std::size_t liveNodes = 0;

// Misuse of the tree is a fault in the calling code: the debug build stops on it;
// the plain build warns once per kind and leaves the tree as it was.
void misuse(const std::string& kind, const std::string& consequence) {
  Warnings::once("node tree: " + kind, "node tree: " + kind + "; " + consequence);
  assert(!"misuse of the node tree (see the warning above)");
}

bool isAncestorOf(const Node* node, const Node* descendant) {
  // Starts at the parent, so a node does not count as its own ancestor.
  for (const Node* up = descendant->parent(); up; up = up->parent()) {
    if (up == node) return true;
  }
  return false;
}

// Why `child` cannot join `parent`, or nothing when it can.
const char* refusal(const Node* parent, const Node* child) {
  if (!child) return "addChild without a node";
  if (child == parent) return "a node added to itself";
  if (child->parent()) return "a node added while it has a parent";
  if (isAncestorOf(child, parent)) return "a node added to its own descendant";
  return nullptr;
}

}  // namespace

Node::Node() : id_(nextNodeId()) { ++liveNodes; }

Node::~Node() {
  --liveNodes;
  // Normally cleaned up when its scene ended; this covers nodes that never ran.
  Director& director = Director::instance();
  director.actionManager().stopAll(this);
  director.scheduler().cancelCalls(this);
  director.scheduler().removeUpdate(this);
  director.eventDispatcher().removeListeners(this);
  for (Node* child : children_) {
    // The vector is read directly here, so it may still hold the empty slots that removals leave.
    if (!child) continue;
    // Cleared before the release, because a child that someone else still holds would otherwise
    // point at a destroyed parent.
    child->parent_ = nullptr;
    child->release();
  }
}

std::size_t Node::liveCount() { return liveNodes; }

Node* Node::create() { return createNode<Node>(); }

bool Node::init() { return true; }

void Node::addChild(Node* child, int localZOrder) {
  if (const char* why = refusal(this, child)) {
    misuse(why, "nothing was added");
    return;
  }
  child->retain();
  child->parent_ = this;
  child->zOrder_ = localZOrder;
  child->arrival_ = nextArrival_++;
  // The size counts empty slots too, so the index is the child's true position until the next
  // sort.
  child->indexInParent_ = children_.size();
  children_.push_back(child);
  childrenSorted_ = false;
  graphChanged();
  // Comes last, so the child enters as a full member of the tree. Under a parent that is not
  // running it waits for the parent's onEnter().
  if (running_) child->onEnter();
}

void Node::removeFromParent() {
  Node* parent = parent_;
  if (!parent) {
    misuse("removeFromParent of a node without a parent", "nothing was removed");
    return;
  }
  if (running_) onExit();
  // A removed node loses its actions, calls and listeners, as do its descendants; adding it again
  // does not bring them back.
  cleanup();
  // The slot is emptied rather than erased, so siblings keep their indices and a loop over the
  // vector is not shifted; sortChildren() closes the gap later.
  parent->children_[indexInParent_] = nullptr;
  ++parent->holes_;
  parent->childrenSorted_ = false;
  parent_ = nullptr;
  graphChanged();
  // Must be last: this may drop the final reference and delete the node.
  release();
}

const std::vector<Node*>& Node::children() const {
  if (!childrenSorted_) sortChildren();
  return children_;
}

void Node::sortChildren() const {
  // Empty slots have to go before the sort, whose comparison dereferences every pointer.
  if (holes_ > 0) std::erase(children_, nullptr);
  holes_ = 0;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
    // Equal z-orders fall back to the order of adding, even after a child's z-order has changed
    // and changed back.
    return a->arrival_ < b->arrival_;
  });
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->indexInParent_ = i;
  childrenSorted_ = true;
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

// A node is shown only if it and all its ancestors are visible.
bool Node::isShown() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

void Node::setLocalZOrder(int z) {
  if (z == zOrder_) return;
  zOrder_ = z;
  if (parent_) parent_->childrenSorted_ = false;
  graphChanged();
}

AffineTransform Node::nodeToParentTransform() const {
  const double anchorX = static_cast<double>(anchor_.x) * contentSize_.width;
  const double anchorY = static_cast<double>(anchor_.y) * contentSize_.height;
  double cosine = 1.0, sine = 0.0;
  if (rotation_ != 0.0f) {
    // Clockwise positive in a y-up space is a negative mathematical angle.
    const double radians = -static_cast<double>(rotation_) * std::numbers::pi / 180.0;
    // A rotation of 90 gives cosine 0 and sine -1, so the node's x axis points down.
    cosine = std::cos(radians);
    sine = std::sin(radians);
  }
  AffineTransform t;
  t.a = cosine * scaleX_;
  t.b = sine * scaleX_;
  t.c = -sine * scaleY_;
  t.d = cosine * scaleY_;
  // Puts the anchor point exactly on position_. For size 100 by 40, anchor (0.5, 0.5), no scaling
  // or rotation and position (200, 100), the origin lands at (150, 80).
  t.tx = position_.x - (t.a * anchorX + t.c * anchorY);
  t.ty = position_.y - (t.b * anchorX + t.d * anchorY);
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Walks from the parent up to the root, putting each ancestor's transform around the result so
  // far.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
  return t;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorldTransform().inverse().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

void Node::runAction(ActionPtr action) { Director::instance().actionManager().add(this, std::move(action)); }

void Node::stopAllActions() { Director::instance().actionManager().stopAll(this); }

void Node::scheduleOnce(std::function<void()> call, double delaySeconds) {
  Director::instance().scheduler().scheduleOnce(this, std::move(call), delaySeconds);
}

// Cancels timed calls only; the per-frame update registration stays until cleanup() or
// destruction.
void Node::unscheduleAllCallbacks() { Director::instance().scheduler().cancelCalls(this); }

void Node::onEnter() {
  // Parents are marked running before their children enter; onExit() goes the other way round,
  // children first.
  running_ = true;
  graphChanged();
  for (Node* child : children()) {
    if (child) child->onEnter();
  }
}

void Node::onExit() {
  for (Node* child : children()) {
    // A child removed by a sibling's handler leaves a null slot, which the test skips.
    if (child) child->onExit();
  }
  running_ = false;
  graphChanged();
}

void Node::cleanup() {
  Director& director = Director::instance();
  director.actionManager().stopAll(this);
  director.scheduler().cancelCalls(this);
  director.scheduler().removeUpdate(this);
  director.eventDispatcher().removeListeners(this);
  for (Node* child : children()) {
    if (child) child->cleanup();
  }
}

void Node::update(Ticks) {}

std::string Node::className() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the pointer is given free as its deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
  // Keeps what follows the last "::", so "engine::Layer" becomes "Layer".
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

}  // namespace engine
