#pragma once

#include <functional>

#include "engine/IntervalAction.h"

namespace engine {

// A timed change of node properties. At start the factory reads what it needs
// from the target (the start values) and returns the function that applies
// progress t; a delay is a tween that changes nothing.
class Tween : public IntervalAction {
 public:
  using Apply = std::function<void(double t)>;
  using Begin = std::function<Apply(Node* target)>;

  Tween(Ticks duration, Begin begin);

  void start(Node* target, Action* root) override;
  void update(double t) override;

 private:
  Begin begin_;
  Apply apply_;
};

}  // namespace engine
