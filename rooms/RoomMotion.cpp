#include "rooms/RoomMotion.h"

#include "engine/Actions.h"
#include "rooms/RoomSprites.h"

using engine::Actions;

engine::IntervalPtr RoomMotion::pressBounce() {
  const engine::Vec2 pressed = RoomSprites::designScaled(kPressedFraction);
  const engine::Vec2 rest = RoomSprites::designScaled();
  return Actions::sequence(Actions::scaleTo(kPressHalfSeconds, pressed.x, pressed.y),
                           Actions::scaleTo(kPressHalfSeconds, rest.x, rest.y));
}

engine::ActionPtr RoomMotion::pulse() { return Actions::repeatForever(pressBounce()); }

engine::IntervalPtr RoomMotion::entry(double waitSeconds, double moveSeconds, engine::Vec2 target) {
  return Actions::sequence(Actions::delay(waitSeconds), Actions::moveTo(moveSeconds, target));
}
