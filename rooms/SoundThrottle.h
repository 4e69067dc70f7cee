#pragma once

namespace engine {
class Node;
}

// Rubbing sends a move event every frame; the cleaning sound may start at most
// once per 0.5 s. The room's chosen sprite carries the timer: while it runs an
// action the throttle is closed.
class SoundThrottle {
 public:
  static constexpr double kSeconds = 0.5;

  // When `timer` runs no action, starts the 0.5 s delay on it and returns true:
  // the caller plays its sound now. Otherwise returns false.
  static bool tryStart(engine::Node* timer);
};
