/*
 * Turns elapsed ticks into progress.
 */
#include "engine/IntervalAction.h"

namespace engine {

void IntervalAction::start(Node* target, Action* root) {
  Action::start(target, root);
  elapsed_ = 0;
}

Ticks IntervalAction::step(Ticks ticks) {
  elapsed_ += ticks;
  // A zero duration ends here, before the division. With duration 10, 8 elapsed and a step of 5,
  // the 3 unused ticks are returned.
  if (elapsed_ >= duration_) {
    land();
    finish();
    return elapsed_ - duration_;
  }
  update(static_cast<double>(elapsed_) / static_cast<double>(duration_));
  return 0;
}

}  // namespace engine
