#include "rooms/RoomMotion.h"

#include "engine/Actions.h"
#include "shell/DesignSprite.h"
#include "shell/ScreenSupport.h"

using engine::Actions;

engine::IntervalPtr RoomMotion::pressBounce() {
  return ::pressBounce(DesignSprite::scaled(), kPressedFraction, kPressHalfSeconds);
}

engine::ActionPtr RoomMotion::pulse() { return Actions::repeatForever(pressBounce()); }

engine::IntervalPtr RoomMotion::entry(double waitSeconds, double moveSeconds, engine::Vec2 target, MoveEasing easing) {
  return Actions::sequence(Actions::delay(waitSeconds), eased(Actions::moveTo(moveSeconds, target), easing));
}

engine::IntervalPtr RoomMotion::eased(engine::IntervalPtr move, MoveEasing easing) {
  switch (easing.curve) {
    case MoveEasing::Curve::BackOut:
      return Actions::easeBackOut(std::move(move));
    case MoveEasing::Curve::InOut:
      return Actions::easeInOut(std::move(move), easing.rate);
    case MoveEasing::Curve::None:
      break;
  }
  return move;
}
