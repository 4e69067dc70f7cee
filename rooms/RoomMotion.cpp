#include "rooms/RoomMotion.h"

#include "engine/Actions.h"
#include "rooms/RoomSprites.h"
#include "shell/ScreenSupport.h"

using engine::Actions;

engine::IntervalPtr RoomMotion::pressBounce() {
  return ::pressBounce(RoomSprites::designScaled(), kPressedFraction, kPressHalfSeconds);
}

engine::ActionPtr RoomMotion::pulse() { return Actions::repeatForever(pressBounce()); }

engine::IntervalPtr RoomMotion::entry(double waitSeconds, double moveSeconds, engine::Vec2 target) {
  return Actions::sequence(Actions::delay(waitSeconds), Actions::moveTo(moveSeconds, target));
}
