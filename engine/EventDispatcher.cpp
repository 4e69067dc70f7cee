/*
 * Queues input and hands it to listeners in the reverse of drawing order. deliverQueued() takes
 * events one by one; each dispatch asks frontToBack() for a listener list that is cached against
 * the version counters of the node graph and of the listener list. A touch that begins records its
 * claimers in claims_, and later phases of the same touch id go to those alone, re-sorted when the
 * order has changed. Keys go to every live key listener in the order.
 */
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
  // A set key callback is what files a listener under keys in rebuildOrder(); with an empty one it
  // would be filed under touches.
  listeners_.add({nextId_++, owner, {}, std::move(released), true});
}

void EventDispatcher::removeListeners(Node* owner) { listeners_.removeOwnedBy(owner); }

std::size_t EventDispatcher::listenerCount() const {
  std::size_t count = 0;
  listeners_.forEach([&count](const Listener& listener) { count += listener.alive ? 1 : 0; });
  return count;
}

void EventDispatcher::queueTouch(TouchPhase phase, int touchId, Vec2 locationInView) {
  pending_.push_back({false, phase, touchId, locationInView});
}

void EventDispatcher::queueKeyReleased(int keyCode) { pending_.push_back({true, TouchPhase::Ended, keyCode, {}}); }

void EventDispatcher::deliverQueued() {
  while (!pending_.empty()) {
    // Copied and removed before dispatch, so a handler may queue more events; those are delivered
    // in this same loop.
    const Pending event = pending_.front();
    pending_.pop_front();
    // Tested for each event, so when a handler starts a fade the rest of the queue is dropped.
    if (!enabled_) continue;
    if (event.isKey) {
      dispatchKey(event.id);
    } else {
      dispatchTouch(event.phase, event.id, event.location);
    }
  }
}

const std::vector<EventDispatcher::Listener*>& EventDispatcher::frontToBack(bool keys) {
  const bool current =
      order_.built && order_.graphVersion == Node::graphVersion() && order_.listenersVersion == listeners_.version();
  if (!current) rebuildOrder();
  return keys ? order_.key : order_.touch;
}

void EventDispatcher::rebuildOrder() {
  std::unordered_map<const Node*, std::size_t> order;
  Director& director = Director::instance();
  const DrawingOrder::Visit number = [&order](const Node& node) {
    // The size is read before operator[] inserts the node, so numbers run from 0 at the back
    // upwards.
    const std::size_t next = order.size();
    order[&node] = next;
  };
  // Numbering the outgoing scene first puts the incoming scene's nodes in front of it.
  if (Scene* outgoing = director.outgoingScene()) DrawingOrder::walk(*outgoing, number);
  if (Scene* running = director.runningScene()) DrawingOrder::walk(*running, number);
  order_.touch.clear();
  order_.key.clear();
  listeners_.forEach([&](Listener& listener) {
    if (listener.alive && listener.owner->isRunning() && order.contains(listener.owner)) {
      (listener.key ? order_.key : order_.touch).push_back(&listener);
    }
  });
  const auto frontFirst = [&order](const Listener* a, const Listener* b) {
    return order.at(a->owner) > order.at(b->owner);
  };
  // Stable, so several listeners on one node keep the order in which forEach() gave them.
  std::stable_sort(order_.touch.begin(), order_.touch.end(), frontFirst);
  std::stable_sort(order_.key.begin(), order_.key.end(), frontFirst);
  order_.graphVersion = Node::graphVersion();
  order_.listenersVersion = listeners_.version();
  order_.built = true;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 locationInView) {
  // Callbacks can add or remove listeners while the loops below still use raw Listener pointers,
  // hence the hold; `alive` is tested before each call for the same reason.
  const PassSafeList<Listener>::Hold hold(listeners_);
  Event event(Event::Kind::Touch);
  if (phase == TouchPhase::Began) {
    // A new touch with an id whose end was never reported replaces the old one.
    const std::vector<Listener*>& order = frontToBack(false);
    Claim& claim = claims_[touchId];
    // The versions are copied after frontToBack() has refreshed order_, so they describe the very
    // list the claimers are taken from.
    claim = {{}, {}, order_.graphVersion, order_.listenersVersion};
    touches_.insert_or_assign(touchId, Touch(touchId, locationInView));
    Touch* touch = &touches_.at(touchId);
    for (Listener* listener : order) {
      if (listener->alive && listener->touch.began && listener->touch.began(touch, &event)) {
        claim.ids.push_back(listener->id);
        claim.frontFirst.push_back(listener);
      }
    }
    // claimersFrontFirst() looks ids up by binary search, which needs them sorted.
    std::sort(claim.ids.begin(), claim.ids.end());
  } else if (auto found = touches_.find(touchId); found != touches_.end()) {
    Touch* touch = &found->second;
    touch->setLocationInView(locationInView);
    for (Listener* listener : claimersFrontFirst(claims_[touchId])) {
      if (!listener->alive) continue;
      auto& callback = phase == TouchPhase::Moved ? listener->touch.moved : listener->touch.ended;
      if (callback) callback(touch, &event);
    }
    // Erased only after the callbacks, which receive a pointer into touches_.
    if (phase == TouchPhase::Ended) {
      claims_.erase(touchId);
      touches_.erase(touchId);
    }
  }
}

const std::vector<EventDispatcher::Listener*>& EventDispatcher::claimersFrontFirst(Claim& claim) {
  const std::vector<Listener*>& order = frontToBack(false);
  if (claim.graphVersion == order_.graphVersion && claim.listenersVersion == order_.listenersVersion) {
    return claim.frontFirst;
  }
  // The order changed since the touch began: take the claimers' places anew.
  claim.frontFirst.clear();
  // A claimer whose node has left the running scenes is not in the order, so it gets no further
  // moves or end unless it returns during the touch.
  for (Listener* listener : order) {
    if (std::binary_search(claim.ids.begin(), claim.ids.end(), listener->id)) claim.frontFirst.push_back(listener);
  }
  claim.graphVersion = order_.graphVersion;
  claim.listenersVersion = order_.listenersVersion;
  return claim.frontFirst;
}

void EventDispatcher::dispatchKey(int keyCode) {
  const PassSafeList<Listener>::Hold hold(listeners_);
  Event event(Event::Kind::Key);
  for (Listener* listener : frontToBack(true)) {
    // The callback needs no test for emptiness, since rebuildOrder() puts only listeners with one
    // in this list.
    if (listener->alive) listener->key(keyCode, &event);
  }
}

// Everything but nextId_ is reset, so ids of earlier listeners are not handed out again.
void EventDispatcher::clear() {
  listeners_.removeIf([](const Listener&) { return true; });
  order_ = {};
  claims_.clear();
  touches_.clear();
  pending_.clear();
  enabled_ = true;
}

}  // namespace engine
