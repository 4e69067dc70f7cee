/*
 * Runs its body the first time progress reaches 1 after a start; starting again lets it run again.
 */
#include "engine/Instant.h"

#include <utility>

namespace engine {

Instant::Instant(Body body) : IntervalAction(0), body_(std::move(body)) {}

void Instant::start(Node* target, Action* root) {
  IntervalAction::start(target, root);
  ran_ = false;
}

void Instant::update(double t) {
  if (ran_ || t < 1.0 || isCancelled()) return;
  ran_ = true;
  if (body_) body_(target());
}

}  // namespace engine
