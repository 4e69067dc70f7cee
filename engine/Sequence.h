#pragma once

#include <vector>

#include "engine/IntervalAction.h"

namespace engine {

// Runs its steps one after another; time left over when one step ends goes to the
// next step in the same frame.
class Sequence : public IntervalAction {
 public:
  explicit Sequence(std::vector<IntervalPtr> steps);

  void start(Node* target, Action* root) override;
  Ticks step(Ticks ticks) override;
  // Used when the sequence is eased or spawned: moves forward to progress t.
  void update(double t) override;

 private:
  Ticks advance(Ticks ticks);

  std::vector<IntervalPtr> steps_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
  Ticks position_ = 0;
};

}  // namespace engine
