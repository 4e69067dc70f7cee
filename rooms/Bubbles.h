#pragma once

#include <span>

#include "engine/IntervalAction.h"
#include "engine/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Shampoo bubbles (sink, toilet): they start at scale 0, unseen, grow or swell
// to a multiple of the design scale, and shrink away when the water comes.
class Bubbles {
 public:
  static constexpr const char* kFile = "shampoo_Bubbles.png";
  static constexpr int kZOrder = 2;

  // Fills `bubbles[1..count]` with new bubbles on `room` at `points[1..count]`
  // (design points already multiplied out), each at scale 0.
  static void add(engine::Node* room, std::span<engine::Sprite*> bubbles, std::span<const engine::Vec2> points,
                  int count);
  // To `fraction` of the design scale in `seconds`, after `waitSeconds`.
  static engine::IntervalPtr growing(double waitSeconds, double seconds, float fraction = 1.0f);
  // Back to scale 0 in `seconds`, after `waitSeconds`; rooms append their own steps.
  static engine::IntervalPtr shrinking(double waitSeconds, double seconds);
  // Not touched yet: still at scale 0.
  static bool isUnstarted(const engine::Sprite* bubble);
  // Grown to `fraction` of the design scale, to the unit.
  static bool isGrown(const engine::Sprite* bubble, float fraction = 1.0f);
};
