/*
 * Small helpers for menu screens: busy timing, press feedback, numbered file names and the
 * window's centre.
 */
#include "menus/MenuSupport.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace {
constexpr float kPressedFraction = 0.9f;
}

// Any running action counts, not only a delay, so an endless animation on the timer node would
// keep it busy for good.
bool isBusy(const engine::Node* timer) { return timer->numberOfRunningActions() > 0; }

void startBusyTimer(engine::Node* timer, double seconds) { timer->runAction(engine::Actions::delay(seconds)); }

engine::IntervalPtr pressBounce(float scale, double halfSeconds) {
  using engine::Actions;
  return Actions::sequence(Actions::scaleTo(halfSeconds, kPressedFraction * scale),
                           Actions::scaleTo(halfSeconds, scale));
}

std::string numberedFile(const char* format, int number) {
  char name[128];
  // A name longer than 127 characters is cut short, not written past the buffer.
  std::snprintf(name, sizeof name, format, number);
  return name;
}

engine::Vec2 windowCentre() {
  const engine::Size window = engine::Director::instance().winSize();
  return {window.width / 2.0f, window.height / 2.0f};
}
