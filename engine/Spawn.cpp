#include "engine/Spawn.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Ticks longest(const std::vector<IntervalPtr>& parts) {
  Ticks result = 0;
  for (const IntervalPtr& part : parts) result = std::max(result, part->duration());
  return result;
}

}  // namespace

Spawn::Spawn(std::vector<IntervalPtr> parts) : IntervalAction(longest(parts)), parts_(std::move(parts)) {}

void Spawn::start(Node* target, Action* root) {
  IntervalAction::start(target, root);
  for (IntervalPtr& part : parts_) part->start(target, this->root());
}

void Spawn::update(double t) {
  const double whole = static_cast<double>(duration());
  for (IntervalPtr& part : parts_) {
    if (isCancelled()) return;
    const double own = static_cast<double>(part->duration());
    // A shorter part has finished once the whole has passed its length; the longest
    // part follows an eased progress freely, overshoot included.
    const double local = own <= 0.0 ? 1.0 : t * whole / own;
    if (own <= 0.0 || (own < whole && local >= 1.0)) {
      part->land();
    } else {
      part->update(local);
    }
  }
}

void Spawn::land() {
  for (IntervalPtr& part : parts_) {
    if (isCancelled()) return;
    part->land();
  }
}

}  // namespace engine
