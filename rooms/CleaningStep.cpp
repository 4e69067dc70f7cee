/*
 * Fades a stain by one step and plays the sound and wiggle that go with it; the two calls are
 * independent, and only the second is throttled.
 */
#include "rooms/CleaningStep.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "rooms/SoundThrottle.h"
#include "shell/SoundPolicy.h"

using engine::Actions;

void CleaningStep::apply(engine::Sprite* item, engine::Sprite* ring, int delta) {
  if (ring) ring->setVisible(false);
  item->setOpacity(std::clamp(item->opacity() + delta, 0, 255));
}

std::optional<unsigned> CleaningStep::feedback(engine::Node* throttle, const Feedback& feedback) {
  if (!SoundThrottle::tryStart(throttle)) return std::nullopt;
  if (feedback.shaken) feedback.shaken->runAction(shake());
  // A step without a sound has still used the throttle's turn and may have started the shake.
  if (!feedback.sound) return std::nullopt;
  return SoundPolicy::playEffect(feedback.sound);
}

engine::IntervalPtr CleaningStep::shake() {
  return Actions::sequence(Actions::rotateTo(kShakeHalfSeconds, kShakeDegrees),
                           Actions::rotateTo(kShakeHalfSeconds, -kShakeDegrees));
}
