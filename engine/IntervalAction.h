#pragma once

#include "engine/Action.h"

namespace engine {

// An action with a fixed length whose effect is a function of its progress t
// (0 at the start, 1 at the end), so easing curves can reshape it.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(Ticks duration) : duration_(duration) {}

  void start(Node* target, Action* root) override;
  Ticks step(Ticks ticks) override;
  // Applies the state at progress t; eased progress may leave [0, 1] and may
  // reach 1 before the time is up, so it never means the end by itself.
  virtual void update(double t) = 0;
  // Applies the exact end state, once the time is up.
  virtual void land() { update(1.0); }

  Ticks duration() const { return duration_; }

 protected:
  Ticks elapsed() const { return elapsed_; }

 private:
  Ticks duration_;
  Ticks elapsed_ = 0;
};

using IntervalPtr = std::unique_ptr<IntervalAction>;

}  // namespace engine
