#pragma once

#include "engine/Action.h"
#include "engine/IntervalAction.h"
#include "engine/Vec2.h"

// Movements that several rooms give their sprites.
class RoomMotion {
 public:
  static constexpr float kPressedFraction = 0.95f;
  static constexpr double kPressHalfSeconds = 0.2;

  // Down to 0.95 of the design scale in 0.2 s and back in 0.2 s.
  static engine::IntervalPtr pressBounce();
  // The press bounce for ever: rings and waiting tools breathe to draw the eye.
  static engine::ActionPtr pulse();
  // A tool coming on screen: it waits, then glides to `target`.
  static engine::IntervalPtr entry(double waitSeconds, double moveSeconds, engine::Vec2 target);
};
