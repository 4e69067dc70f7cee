#pragma once

namespace engine {
class Node;
}

// While a room animates on its own (a spray flight, a drop into the bin) no
// touch or key may reach any listener, the settings panel's included. The
// engine has one dispatcher, so locking it locks everything; a touch that ends
// meanwhile is never reported.
class InputLock {
 public:
  static void off();
  static void on();
  // Off now, and on again `seconds` later, timed on the room.
  static void forSeconds(engine::Node* room, double seconds);
};
