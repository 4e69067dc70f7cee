#pragma once

#include <optional>

#include "engine/IntervalAction.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// One step of cleaning on one dirt item, and the feedback of a rub. Opacity is
// the item's progress: most items fade by 1 (or 5) to 0, the sink's lather rises
// by 1 to 255; the steps divide 255, so an item lands exactly on its end value.
class CleaningStep {
 public:
  static constexpr float kShakeDegrees = 5.0f;
  static constexpr double kShakeHalfSeconds = 0.2;

  struct Feedback {
    // Played once per throttle period; none for silent steps.
    const char* sound = nullptr;
    // The tool that wiggles with the sound, in rooms that shake it.
    engine::Sprite* shaken = nullptr;
  };

  // Hides the item's ring (if it has one) and changes its opacity by `delta`,
  // kept within 0..255.
  static void apply(engine::Sprite* item, engine::Sprite* ring, int delta);
  // When the room's throttle sprite is free: starts its timer, plays the sound
  // and shakes the tool. Returns the sound's id when it was played, so the room
  // can stop it later.
  static std::optional<unsigned> feedback(engine::Node* throttle, const Feedback& feedback);
  // To +5 degrees and back to -5, 0.2 s each.
  static engine::IntervalPtr shake();
};
