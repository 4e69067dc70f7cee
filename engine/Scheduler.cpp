#include "engine/Scheduler.h"

#include <utility>

#include "engine/Node.h"

namespace engine {

void Scheduler::scheduleOnce(Node* target, std::function<void()> call, double delaySeconds) {
  if (!target || !call) return;
  calls_.push_back({target, std::move(call), secondsToTicks(delaySeconds), true});
}

void Scheduler::cancelCalls(Node* target) {
  for (Call& call : calls_) {
    if (call.target == target) call.alive = false;
  }
  if (ticking_ == 0) sweep();
}

void Scheduler::addUpdate(Node* target) {
  for (const Update& update : updates_) {
    if (update.alive && update.target == target) return;
  }
  updates_.push_back({target, true});
}

void Scheduler::removeUpdate(Node* target) {
  for (Update& update : updates_) {
    if (update.target == target) update.alive = false;
  }
  if (ticking_ == 0) sweep();
}

void Scheduler::tick(Ticks ticks) {
  ++ticking_;
  const std::size_t callCount = calls_.size();
  for (std::size_t i = 0; i < callCount; ++i) {
    if (!calls_[i].alive || !calls_[i].target->isRunning()) continue;
    calls_[i].remaining -= ticks;
    if (calls_[i].remaining > 0) continue;
    calls_[i].alive = false;
    std::function<void()> body = std::move(calls_[i].body);
    body();
  }
  const std::size_t updateCount = updates_.size();
  for (std::size_t i = 0; i < updateCount; ++i) {
    if (updates_[i].alive && updates_[i].target->isRunning()) updates_[i].target->update(ticks);
  }
  --ticking_;
  if (ticking_ == 0) sweep();
}

void Scheduler::sweep() {
  std::erase_if(calls_, [](const Call& call) { return !call.alive; });
  std::erase_if(updates_, [](const Update& update) { return !update.alive; });
}

void Scheduler::clear() {
  for (Call& call : calls_) call.alive = false;
  for (Update& update : updates_) update.alive = false;
  if (ticking_ == 0) sweep();
}

}  // namespace engine
