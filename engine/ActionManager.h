#pragma once

#include "engine/Action.h"
#include "engine/PassSafeList.h"
#include "engine/Ticks.h"

namespace engine {

class Node;

// Steps every running action once a frame, in the order they were started. Actions
// whose target is not in a running scene wait. Stopping never frees an action
// mid-step: it is cancelled at once and swept after the frame's pass.
class ActionManager {
 public:
  void add(Node* target, ActionPtr action);
  void stopAll(Node* target);
  void tick(Ticks ticks);
  void clear();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Node* owner;
    ActionPtr action;
    bool alive;
  };
  static void retire(Entry& entry);

  PassSafeList<Entry> entries_;
};

}  // namespace engine
