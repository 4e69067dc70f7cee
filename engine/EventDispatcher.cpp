#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {
void EventDispatcher::addTouchListener(Node* owner, TouchCallbacks callbacks) {
  listeners_.add({nextId_++, owner, std::move(callbacks), nullptr, true});
}

void EventDispatcher::addKeyListener(Node* owner, KeyCallback released) {
  listeners_.add({nextId_++, owner, {}, std::move(released), true});
}

void EventDispatcher::removeListeners(Node* owner) {
  listeners_.removeIf([owner](const Listener& listener) { return listener.owner == owner; });
}

std::size_t EventDispatcher::listenerCount() const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.alive; }));
}

void EventDispatcher::queueTouch(TouchPhase phase, int touchId, Vec2 locationInView) {
  pending_.push_back({false, phase, touchId, locationInView});
}

void EventDispatcher::queueKeyReleased(int keyCode) { pending_.push_back({true, TouchPhase::Ended, keyCode, {}}); }

void EventDispatcher::deliverQueued() {
  while (!pending_.empty()) {
    const Pending event = pending_.front();
    pending_.pop_front();
    if (!enabled_) continue;
    if (event.isKey) {
      dispatchKey(event.id);
    } else {
      dispatchTouch(event.phase, event.id, event.location);
    }
  }
}

std::vector<EventDispatcher::Listener*> EventDispatcher::frontToBack(bool keys) {
  std::unordered_map<const Node*, std::size_t> order;
  Director& director = Director::instance();
  const DrawingOrder::Visit number = [&order](const Node& node) {
    const std::size_t next = order.size();
    order[&node] = next;
  };
  if (Scene* outgoing = director.outgoingScene()) DrawingOrder::walk(*outgoing, number);
  if (Scene* running = director.runningScene()) DrawingOrder::walk(*running, number);
  std::vector<Listener*> result;
  for (Listener& listener : listeners_) {
    const bool isKey = static_cast<bool>(listener.key);
    if (listener.alive && isKey == keys && listener.owner->isRunning() && order.contains(listener.owner)) {
      result.push_back(&listener);
    }
  }
  std::stable_sort(result.begin(), result.end(),
                   [&order](const Listener* a, const Listener* b) { return order.at(a->owner) > order.at(b->owner); });
  return result;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 locationInView) {
  const PassSafeList<Listener>::Hold hold(listeners_);
  Event event(Event::Kind::Touch);
  if (phase == TouchPhase::Began) {
    // A new touch with an id whose end was never reported replaces the old one.
    claims_[touchId].clear();
    touches_.insert_or_assign(touchId, Touch(touchId, locationInView));
    Touch* touch = &touches_.at(touchId);
    for (Listener* listener : frontToBack(false)) {
      if (listener->alive && listener->touch.began && listener->touch.began(touch, &event)) {
        claims_[touchId].push_back(listener->id);
      }
    }
  } else if (auto found = touches_.find(touchId); found != touches_.end()) {
    Touch* touch = &found->second;
    touch->setLocationInView(locationInView);
    const std::vector<std::uint64_t> claimers = claims_[touchId];
    for (Listener* listener : frontToBack(false)) {
      if (!listener->alive || std::find(claimers.begin(), claimers.end(), listener->id) == claimers.end()) continue;
      auto& callback = phase == TouchPhase::Moved ? listener->touch.moved : listener->touch.ended;
      if (callback) callback(touch, &event);
    }
    if (phase == TouchPhase::Ended) {
      claims_.erase(touchId);
      touches_.erase(touchId);
    }
  }
}

void EventDispatcher::dispatchKey(int keyCode) {
  const PassSafeList<Listener>::Hold hold(listeners_);
  Event event(Event::Kind::Key);
  for (Listener* listener : frontToBack(true)) {
    if (listener->alive) listener->key(keyCode, &event);
  }
}

void EventDispatcher::clear() {
  listeners_.removeIf([](const Listener&) { return true; });
  claims_.clear();
  touches_.clear();
  pending_.clear();
  enabled_ = true;
}

}  // namespace engine
