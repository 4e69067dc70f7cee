#pragma once

#include "engine/Action.h"
#include "engine/IntervalAction.h"
#include "engine/Vec2.h"

// The curve a room gives an entry or a slide.
struct MoveEasing {
  enum class Curve { None, BackOut, InOut } curve = Curve::None;
  // The in-out curve's rate.
  double rate = 2.0;
};

// Movements that several rooms give their sprites.
class RoomMotion {
 public:
  static constexpr float kPressedFraction = 0.95f;
  static constexpr double kPressHalfSeconds = 0.2;

  // Down to 0.95 of the design scale in 0.2 s and back in 0.2 s.
  static engine::IntervalPtr pressBounce();
  // The press bounce for ever: rings and waiting tools breathe to draw the eye.
  static engine::ActionPtr pulse();
  // A tool coming on screen: it waits, then glides to `target` along `easing`.
  static engine::IntervalPtr entry(double waitSeconds, double moveSeconds, engine::Vec2 target,
                                   MoveEasing easing = MoveEasing{});
  static engine::IntervalPtr eased(engine::IntervalPtr move, MoveEasing easing);
};
