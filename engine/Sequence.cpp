/*
 * Plays steps in order by spending a budget of ticks on the current one and passing on what it
 * leaves. step() supplies that budget directly, while update() works it out from a progress value;
 * both keep position_ in line with the ticks given so far.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace engine {
namespace {

Ticks totalDuration(const std::vector<IntervalPtr>& steps) {
  return std::accumulate(steps.begin(), steps.end(), Ticks{0},
                         [](Ticks sum, const IntervalPtr& s) { return sum + s->duration(); });
}

}  // namespace

// The base is initialised before steps_, so the total is read before the move empties the list.
Sequence::Sequence(std::vector<IntervalPtr> steps) : IntervalAction(totalDuration(steps)), steps_(std::move(steps)) {}

void Sequence::start(Node* target, Action* root) {
  IntervalAction::start(target, root);
  current_ = 0;
  currentStarted_ = false;
  position_ = 0;
}

Ticks Sequence::advance(Ticks ticks) {
  Ticks left = ticks;
  while (current_ < steps_.size()) {
    IntervalAction& step = *steps_[current_];
    if (!currentStarted_) {
      // Started just when its turn comes, not together with the whole sequence.
      step.start(target(), root());
      currentStarted_ = true;
    }
    left = step.step(left);
    if (isCancelled() || !step.isDone()) return 0;
    ++current_;
    currentStarted_ = false;
  }
  finish();
  return left;
}

Ticks Sequence::step(Ticks ticks) {
  position_ += ticks;
  return advance(ticks);
}

void Sequence::update(double t) {
  const double clamped = std::clamp(t, 0.0, 1.0);
  const Ticks wanted = static_cast<Ticks>(std::llround(clamped * static_cast<double>(duration())));
  // Progress never runs backwards. With duration 100 and position 30, t = 0.5 advances by 20; an
  // equal position still passes, with 0 ticks.
  if (wanted < position_ || isDone()) return;
  const Ticks delta = wanted - position_;
  position_ = wanted;
  advance(delta);
}

}  // namespace engine
