#pragma once

#include "engine/IntervalAction.h"

namespace engine {

// Restarts its action whenever it ends; the time left over starts the next round.
class RepeatForever : public Action {
 public:
  explicit RepeatForever(IntervalPtr inner);

  void start(Node* target, Action* root) override;
  Ticks step(Ticks ticks) override;

 private:
  IntervalPtr inner_;
};

}  // namespace engine
