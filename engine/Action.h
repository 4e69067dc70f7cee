#pragma once

#include <memory>

#include "engine/Ticks.h"

namespace engine {

class Node;

// Something a node does over time. The action manager starts it on its target and
// steps it once a frame; an action that ends part-way through a step hands the rest
// of the step back, so the next action in a sequence (or the next round of a
// repeat) gets it in the same frame.
class Action {
 public:
  virtual ~Action() = default;

  // (Re)starts the action on `target`; `root` is the outermost action, whose
  // cancellation every inner action sees.
  virtual void start(Node* target, Action* root);
  // Advances by `ticks`; once the action is done, returns the ticks it did not use.
  virtual Ticks step(Ticks ticks) = 0;

  bool isDone() const { return done_; }
  Node* target() const { return target_; }

  void cancel() { cancelled_ = true; }
  bool isCancelled() const { return root_ ? root_->cancelled_ : cancelled_; }

 protected:
  void finish() { done_ = true; }
  Action* root() const { return root_; }

 private:
  Node* target_ = nullptr;
  Action* root_ = nullptr;
  bool done_ = false;
  bool cancelled_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
