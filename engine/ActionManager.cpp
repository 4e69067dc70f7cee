/*
 * Keeps each node's count of running actions in step with its entries: adding raises it, retiring
 * lowers it, and a count of zero lets stopAll skip the search.
 */
#include "engine/ActionManager.h"

#include "engine/Node.h"

namespace engine {

void ActionManager::add(Node* target, ActionPtr action) {
  if (!target || !action) return;
  action->start(target, nullptr);
  target->countActionStarted();
  entries_.add({target, std::move(action), true});
}

void ActionManager::retire(Entry& entry) {
  entry.alive = false;
  entry.action->cancel();
  entry.owner->countActionEnded();
}

void ActionManager::stopAll(Node* target) {
  if (target && target->numberOfRunningActions() > 0) entries_.removeOwnedBy(target, retire);
}

void ActionManager::tick(Ticks ticks) {
  // Actions started during this pass begin with the next frame.
  entries_.pass([ticks](Entry& entry) {
    if (!entry.owner->isRunning()) return;
    entry.action->step(ticks);
    // A step can stop its own node's actions; the check keeps an entry already retired from
    // lowering the count twice.
    if (entry.alive && entry.action->isDone()) retire(entry);
  });
}

void ActionManager::clear() {
  entries_.removeIf([](const Entry&) { return true; }, retire);
}

}  // namespace engine
