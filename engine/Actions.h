/*
 * Builds actions before any node is known: the factories store their arguments, and the tweens
 * read the node's position, scale, angle or opacity once they are given one. A repeated moveBy
 * therefore sets out from where the node then stands.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/IntervalAction.h"
#include "engine/Vec2.h"

namespace engine {

// Factories of every action the game uses. Durations are in seconds; angles in
// degrees, clockwise positive.
class Actions {
 public:
  static IntervalPtr delay(double seconds);
  static IntervalPtr moveTo(double seconds, Vec2 target);
  static IntervalPtr moveBy(double seconds, Vec2 delta);
  // Each hop peaks at `height` halfway along its arc: phase 0.5 gives 4 * 0.5 * 0.5 = 1 times the
  // height.
  static IntervalPtr jumpTo(double seconds, Vec2 target, float height, int jumps);
  static IntervalPtr jumpBy(double seconds, Vec2 delta, float height, int jumps);
  static IntervalPtr scaleTo(double seconds, float scale);
  static IntervalPtr scaleTo(double seconds, float scaleX, float scaleY);
  // From 350 to 10 degrees the difference of -340 becomes +20, so the node turns 20 degrees
  // clockwise.
  static IntervalPtr rotateTo(double seconds, float degrees);
  static IntervalPtr rotateBy(double seconds, float degrees);
  static IntervalPtr fadeTo(double seconds, int opacity);
  static IntervalPtr show();
  static IntervalPtr hide();
  static IntervalPtr flipX(bool flipped);
  static IntervalPtr call(std::function<void()> body);
  static IntervalPtr easeBackIn(IntervalPtr inner);
  static IntervalPtr easeBackOut(IntervalPtr inner);
  static IntervalPtr easeInOut(IntervalPtr inner, double rate);
  static IntervalPtr sequence(std::vector<IntervalPtr> steps);
  static IntervalPtr spawn(std::vector<IntervalPtr> parts);
  static ActionPtr repeatForever(IntervalPtr inner);

  template <typename... Steps>
  static IntervalPtr sequence(IntervalPtr first, Steps... rest) {
    return sequence(list(std::move(first), std::move(rest)...));
  }
  template <typename... Parts>
  static IntervalPtr spawn(IntervalPtr first, Parts... rest) {
    return spawn(list(std::move(first), std::move(rest)...));
  }

 private:
  // Moves the pointers in one by one, in argument order; a braced initializer list would have to
  // copy them.
  template <typename... Items>
  static std::vector<IntervalPtr> list(Items... items) {
    std::vector<IntervalPtr> result;
    result.reserve(sizeof...(items));
    (result.push_back(std::move(items)), ...);
    return result;
  }
};

}  // namespace engine
