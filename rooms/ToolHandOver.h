#pragma once

#include <functional>

#include "engine/Vec2.h"
#include "rooms/RoomMotion.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// A finished tool leaves and the next one comes in. The room decides the order
// of celebration, leaving and entry; this piece times them on the tool's own actions.
class ToolHandOver {
 public:
  struct Leave {
    engine::Vec2 offScreen = {};
    // A moment of rest before leaving (the bathroom's towel, the garden's tools).
    double waitSeconds = 0.0;
    double moveSeconds = 1.0;
    // Stops the tool's pulse or entry first.
    bool stopActions = true;
    // Run by a call step when the tool is off screen: usually bringing in the next.
    std::function<void()> then = {};
  };

  struct Entry {
    double waitSeconds = 0.5;
    double moveSeconds = 1.0;
    engine::Vec2 target = {};
    MoveEasing easing{};
  };

  static void leave(engine::Sprite* tool, const Leave& leave);
  static void bringIn(engine::Sprite* tool, const Entry& entry);
  // The room's `CompletePartical`, at once or `delaySeconds` later on `room`.
  static void celebrate(engine::Node* room, std::function<void()> celebration, double delaySeconds = 0.0);
};
