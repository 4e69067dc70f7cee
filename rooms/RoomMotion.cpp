/*
 * Builds the actions that rooms run on their sprites, and decides whether a grabbed sprite loses
 * its earlier ones. Apart from takeHold, the methods only return an action; nothing moves until
 * the caller runs it on a sprite.
 */
#include "rooms/RoomMotion.h"

#include <vector>

#include "engine/Actions.h"
#include "engine/Node.h"
#include "shell/DesignSprite.h"
#include "shell/ScreenSupport.h"

using engine::Actions;

void RoomMotion::takeHold(engine::Node* sprite, EarlierMotion earlier) {
  if (earlier == EarlierMotion::Stops) sprite->stopAllActions();
}

engine::IntervalPtr RoomMotion::pressBounce() {
  // The leading :: picks the free function; without it the name would mean this method.
  return ::pressBounce(DesignSprite::scaled(), kPressedFraction, kPressHalfSeconds);
}

engine::ActionPtr RoomMotion::pulse() { return Actions::repeatForever(pressBounce()); }

engine::IntervalPtr RoomMotion::entry(double waitSeconds, double moveSeconds, engine::Vec2 target, MoveEasing easing) {
  // Only the move is eased, so the delay keeps its plain length.
  return Actions::sequence(Actions::delay(waitSeconds), eased(Actions::moveTo(moveSeconds, target), easing));
}

engine::IntervalPtr RoomMotion::eased(engine::IntervalPtr move, MoveEasing easing) {
  switch (easing.curve) {
    case MoveEasing::Curve::BackOut:
      return Actions::easeBackOut(std::move(move));
    case MoveEasing::Curve::InOut:
      return Actions::easeInOut(std::move(move), easing.rate);
    case MoveEasing::Curve::None:
      // The move is returned unchanged; rate matters to InOut alone.
      break;
  }
  return move;
}

engine::IntervalPtr RoomMotion::turns(double turnSeconds, std::span<const float> degrees) {
  std::vector<engine::IntervalPtr> steps;
  // Angles are absolute: -2 then 2 swings by 4 degrees.
  for (float angle : degrees) steps.push_back(Actions::rotateTo(turnSeconds, angle));
  return Actions::sequence(std::move(steps));
}

engine::IntervalPtr RoomMotion::shrinkAway(double waitSeconds, double seconds) {
  return Actions::sequence(Actions::delay(waitSeconds), Actions::scaleTo(seconds, 0));
}
