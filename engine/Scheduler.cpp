/*
 * Counts down one-shot calls and forwards frame ticks to nodes that asked for updates. Each tick
 * serves the due calls first and the node updates second, and skips owners that are not running,
 * so a delay pauses with its node.
 */
#include "engine/Scheduler.h"

#include <utility>

#include "engine/Node.h"

namespace engine {

void Scheduler::scheduleOnce(Node* target, std::function<void()> call, double delaySeconds) {
  if (!target || !call) return;
  calls_.add({target, std::move(call), secondsToTicks(delaySeconds), true});
}

void Scheduler::cancelCalls(Node* target) { calls_.removeOwnedBy(target); }

void Scheduler::addUpdate(Node* target) {
  // A second request for the same node is ignored, so it is not updated twice a tick.
  if (!updates_.hasLiveEntryOf(target)) updates_.add({target, true});
}

void Scheduler::removeUpdate(Node* target) { updates_.removeOwnedBy(target); }

void Scheduler::tick(Ticks ticks) {
  // Both kinds hold their dead entries until the whole tick is over.
  const PassSafeList<Call>::Hold holdCalls(calls_);
  const PassSafeList<Update>::Hold holdUpdates(updates_);
  calls_.pass([ticks](Call& call) {
    if (!call.owner->isRunning()) return;
    call.remaining -= ticks;
    if (call.remaining > 0) return;
    // Marked dead before the body runs, and the body moved to a local, so the callable stays valid
    // whatever it does to this entry.
    call.alive = false;
    std::function<void()> body = std::move(call.body);
    body();
  });
  updates_.pass([ticks](const Update& update) {
    if (update.owner->isRunning()) update.owner->update(ticks);
  });
}

void Scheduler::clear() {
  calls_.removeIf([](const Call&) { return true; });
  updates_.removeIf([](const Update&) { return true; });
}

}  // namespace engine
