#pragma once

#include <functional>

#include "engine/PassSafeList.h"
#include "engine/Ticks.h"

namespace engine {

class Node;

// Calls scheduled once after a delay, and per-frame updates of nodes that need
// them (particle emitters). Like actions, they wait while their node is not in a
// running scene, and cancelling never frees an entry in the middle of a pass.
class Scheduler {
 public:
  void scheduleOnce(Node* target, std::function<void()> call, double delaySeconds);
  void cancelCalls(Node* target);
  void addUpdate(Node* target);
  void removeUpdate(Node* target);
  void tick(Ticks ticks);
  void clear();

 private:
  struct Call {
    Node* owner;
    std::function<void()> body;
    Ticks remaining;
    bool alive;
  };
  struct Update {
    Node* owner;
    bool alive;
  };
  PassSafeList<Call> calls_;
  PassSafeList<Update> updates_;
};

}  // namespace engine
