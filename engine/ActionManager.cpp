#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

void ActionManager::add(Node* target, ActionPtr action) {
  if (!target || !action) return;
  action->start(target, nullptr);
  target->countActionStarted();
  entries_.push_back({target, std::move(action), true});
}

void ActionManager::retire(Entry& entry) {
  entry.alive = false;
  entry.action->cancel();
  entry.target->countActionEnded();
}

void ActionManager::stopAll(Node* target) {
  for (Entry& entry : entries_) {
    if (entry.alive && entry.target == target) retire(entry);
  }
  if (ticking_ == 0) sweep();
}

void ActionManager::tick(Ticks ticks) {
  ++ticking_;
  // Actions started during this pass begin with the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].alive || !entries_[i].target->isRunning()) continue;
    Action* action = entries_[i].action.get();
    action->step(ticks);
    if (entries_[i].alive && action->isDone()) retire(entries_[i]);
  }
  --ticking_;
  if (ticking_ == 0) sweep();
}

void ActionManager::sweep() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.alive; });
}

void ActionManager::clear() {
  for (Entry& entry : entries_) {
    if (entry.alive) retire(entry);
  }
  if (ticking_ == 0) sweep();
}

}  // namespace engine
