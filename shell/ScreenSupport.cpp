/*
 * Builds the busy timer and the press feedback from engine actions.
 */
#include "shell/ScreenSupport.h"

#include "engine/Actions.h"
#include "engine/Node.h"

// Any running action counts, not just the delay, so a timer node should run nothing else.
bool isBusy(const engine::Node* timer) { return timer->numberOfRunningActions() > 0; }

void startBusyTimer(engine::Node* timer, double seconds) { timer->runAction(engine::Actions::delay(seconds)); }

engine::IntervalPtr pressBounce(engine::Vec2 restScale, float pressedFraction, double halfSeconds) {
  using engine::Actions;
  // Both targets are absolute: a rest scale of 2 with fraction 0.9 goes to 1.8 and ends at 2, even
  // if started from another scale.
  const engine::Vec2 pressed = restScale * pressedFraction;
  return Actions::sequence(Actions::scaleTo(halfSeconds, pressed.x, pressed.y),
                           Actions::scaleTo(halfSeconds, restScale.x, restScale.y));
}

engine::Vec2 windowCentre() {
  const engine::Size window = engine::Director::instance().winSize();
  return {window.width / 2.0f, window.height / 2.0f};
}
