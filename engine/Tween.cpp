/*
 * Asks the factory for a new applying function at each start, then hands it every progress.
 */
#include "engine/Tween.h"

#include <utility>

namespace engine {

Tween::Tween(Ticks duration, Begin begin) : IntervalAction(duration), begin_(std::move(begin)) {}

void Tween::start(Node* target, Action* root) {
  IntervalAction::start(target, root);
  // Without a factory apply_ is empty and both calls below do nothing.
  apply_ = begin_ ? begin_(target) : Apply{};
}

void Tween::update(double t) {
  if (apply_) apply_({t, false});
}

void Tween::land() {
  if (apply_) apply_({1.0, true});
}

}  // namespace engine
