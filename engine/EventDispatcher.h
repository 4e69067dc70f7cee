#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/Event.h"
#include "engine/PassSafeList.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"

namespace engine {

class Node;

// Touch and key listeners bound to nodes at scene-graph priority: the front-most
// node hears an event first. Touch listeners take one touch at a time: a touch
// whose began callback returned true is claimed, and its moves and end go to that
// listener. Nothing is swallowed. While disabled, every event is dropped.
class EventDispatcher {
 public:
  struct TouchCallbacks {
    std::function<bool(Touch*, Event*)> began;
    std::function<void(Touch*, Event*)> moved;
    std::function<void(Touch*, Event*)> ended;
  };
  using KeyCallback = std::function<void(int keyCode, Event*)>;
  enum class TouchPhase { Began, Moved, Ended };
  // The platform's back key, the one key the game listens for; hosts map theirs to it.
  static constexpr int kBackKey = 6;

  void addTouchListener(Node* owner, TouchCallbacks callbacks);
  void addKeyListener(Node* owner, KeyCallback released);
  void removeListeners(Node* owner);
  std::size_t listenerCount() const;

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Host side: events wait in arrival order until the frame delivers them.
  void queueTouch(TouchPhase phase, int touchId, Vec2 locationInView);
  void queueKeyReleased(int keyCode);
  void deliverQueued();
  void clear();

 private:
  struct Listener {
    std::uint64_t id;
    Node* owner;
    TouchCallbacks touch;
    KeyCallback key;
    bool alive;
  };
  struct Pending {
    bool isKey;
    TouchPhase phase;
    int id;
    Vec2 location;
  };

  // Listeners of nodes in the running scenes, front-most first; rebuilt only when
  // the scene graph or the listeners changed since the last event.
  const std::vector<Listener*>& frontToBack(bool keys);
  void rebuildOrder();
  void dispatchTouch(TouchPhase phase, int touchId, Vec2 locationInView);
  void dispatchKey(int keyCode);

  struct Order {
    std::uint64_t graphVersion = 0;
    std::uint64_t listenersVersion = 0;
    bool built = false;
    std::vector<Listener*> touch;
    std::vector<Listener*> key;
  };

  PassSafeList<Listener> listeners_;
  Order order_;
  // The listeners that claimed a touch: their ids, sorted, and the listeners
  // themselves front-most first, valid while the order they came from is.
  struct Claim {
    std::vector<std::uint64_t> ids;
    std::vector<Listener*> frontFirst;
    std::uint64_t graphVersion = 0;
    std::uint64_t listenersVersion = 0;
  };
  const std::vector<Listener*>& claimersFrontFirst(Claim& claim);

  std::map<int, Claim> claims_;
  std::map<int, Touch> touches_;
  std::deque<Pending> pending_;
  std::uint64_t nextId_ = 1;
  bool enabled_ = true;
};

}  // namespace engine
