#include "engine/RepeatForever.h"

#include <utility>

namespace engine {

RepeatForever::RepeatForever(IntervalPtr inner) : inner_(std::move(inner)) {}

void RepeatForever::start(Node* target, Action* root) {
  Action::start(target, root);
  inner_->start(target, this->root());
}

Ticks RepeatForever::step(Ticks ticks) {
  Ticks left = ticks;
  for (;;) {
    left = inner_->step(left);
    if (isCancelled() || !inner_->isDone()) return 0;
    inner_->start(target(), root());
    // A round without length would spin for ever: at most one such round a frame.
    if (inner_->duration() == 0 || left == 0) {
      if (inner_->duration() != 0) inner_->step(0);
      return 0;
    }
  }
}

}  // namespace engine
