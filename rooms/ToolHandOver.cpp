/*
 * Moves tools off and onto the screen with actions and starts the celebration, at once or after a
 * delay. A leaving tool's sequence is built from what the caller sets: a wait if positive, the
 * move, then the callback.
 */
#include "rooms/ToolHandOver.h"

#include <vector>

#include "engine/Actions.h"
#include "engine/Sprite.h"

using engine::Actions;

void ToolHandOver::leave(engine::Sprite* tool, const Leave& leave) {
  // Done before the new sequence starts, or it would be stopped too.
  if (leave.stopActions) tool->stopAllActions();
  std::vector<engine::IntervalPtr> steps;
  if (leave.waitSeconds > 0) steps.push_back(Actions::delay(leave.waitSeconds));
  steps.push_back(Actions::moveTo(leave.moveSeconds, leave.offScreen));
  if (leave.then) steps.push_back(Actions::call(leave.then));
  tool->runAction(Actions::sequence(std::move(steps)));
}

void ToolHandOver::bringIn(engine::Sprite* tool, const Entry& entry) {
  tool->runAction(RoomMotion::entry(entry.waitSeconds, entry.moveSeconds, entry.target, entry.easing));
}

void ToolHandOver::celebrate(engine::Node* room, std::function<void()> celebration, double delaySeconds) {
  if (delaySeconds > 0) {
    room->scheduleOnce(std::move(celebration), delaySeconds);
  } else {
    celebration();
  }
}
