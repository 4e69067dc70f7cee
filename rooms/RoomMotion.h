#pragma once

#include <span>

#include "engine/Action.h"
#include "engine/IntervalAction.h"
#include "engine/Vec2.h"

namespace engine {
class Node;
}

// The curve a room gives an entry or a slide.
struct MoveEasing {
  enum class Curve { None, BackOut, InOut } curve = Curve::None;
  // The in-out curve's rate.
  double rate = 2.0;
};

// What taking hold of a sprite does to a move it still runs (its entry, a glide
// home). Moves stack: one left running under the finger carries the sprite on
// by the rest of its way, off the screen at worst. Each room states its choice once.
enum class EarlierMotion { Stops, KeepsRunning };

// Movements that several rooms give their sprites.
class RoomMotion {
 public:
  static constexpr float kPressedFraction = 0.95f;
  static constexpr double kPressHalfSeconds = 0.2;

  // A finger takes `sprite`: what still moves it stops, if the room says so.
  static void takeHold(engine::Node* sprite, EarlierMotion earlier);
  // Down to 0.95 of the design scale in 0.2 s and back in 0.2 s.
  static engine::IntervalPtr pressBounce();
  // The press bounce for ever: rings and waiting tools breathe to draw the eye.
  static engine::ActionPtr pulse();
  // A tool coming on screen: it waits, then glides to `target` along `easing`.
  static engine::IntervalPtr entry(double waitSeconds, double moveSeconds, engine::Vec2 target,
                                   MoveEasing easing = MoveEasing{});
  static engine::IntervalPtr eased(engine::IntervalPtr move, MoveEasing easing);
  // A wiggle: rotations to each of `degrees` in turn, `turnSeconds` each.
  static engine::IntervalPtr turns(double turnSeconds, std::span<const float> degrees);
  // Down to scale 0 in `seconds`, after `waitSeconds`: something cleaned or popped away.
  static engine::IntervalPtr shrinkAway(double waitSeconds, double seconds);
};
