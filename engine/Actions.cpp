#include "engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Ease.h"
#include "engine/Easing.h"
#include "engine/Instant.h"
#include "engine/Node.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Tween.h"

namespace engine {
namespace {

float lerp(float from, float to, double t) { return static_cast<float>(from + (to - from) * t); }

Vec2 lerp(Vec2 from, Vec2 to, double t) { return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }

// Where a tween stands: on the eased way, or exactly at its end once its time is up.
template <typename Value>
Value along(Value from, Value to, Tween::Progress p) {
  return p.ended ? to : lerp(from, to, p.t);
}

IntervalPtr tween(double seconds, Tween::Begin begin) {
  return std::make_unique<Tween>(secondsToTicks(seconds), std::move(begin));
}

// Height of a hop pattern at progress t: `jumps` parabolic arcs of the given height.
// Eased progress beyond either end carries on into the next or the previous arc.
float jumpLift(double t, float height, int jumps) {
  const double phase = std::fmod(t * jumps, 1.0);
  return static_cast<float>(height * 4.0 * phase * (1.0 - phase));
}

// Moves and jumps stack: each one carries along whatever else moved the node since
// its last step (another move or jump running at the same time, or the game), so
// a move and a hop in place run together give a hopping move.
Tween::Apply stackedPath(Node* node, Vec2 delta, float height, int jumps) {
  auto start = std::make_shared<Vec2>(node->position());
  auto last = std::make_shared<Vec2>(node->position());
  return [node, delta, height, jumps, start, last](Tween::Progress progress) {
    *start = *start + (node->position() - *last);
    Vec2 p = along(*start, *start + delta, progress);
    if (jumps > 0 && !progress.ended) p.y += jumpLift(progress.t, height, jumps);
    node->setPosition(p);
    *last = p;
  };
}

}  // namespace

IntervalPtr Actions::delay(double seconds) { return tween(seconds, nullptr); }

IntervalPtr Actions::moveTo(double seconds, Vec2 target) {
  return tween(seconds, [target](Node* node) { return stackedPath(node, target - node->position(), 0, 0); });
}

IntervalPtr Actions::moveBy(double seconds, Vec2 delta) {
  return tween(seconds, [delta](Node* node) { return stackedPath(node, delta, 0, 0); });
}

IntervalPtr Actions::jumpTo(double seconds, Vec2 target, float height, int jumps) {
  return tween(seconds, [target, height, jumps](Node* node) {
    return stackedPath(node, target - node->position(), height, jumps);
  });
}

IntervalPtr Actions::jumpBy(double seconds, Vec2 delta, float height, int jumps) {
  return tween(seconds, [delta, height, jumps](Node* node) { return stackedPath(node, delta, height, jumps); });
}

IntervalPtr Actions::scaleTo(double seconds, float scale) { return scaleTo(seconds, scale, scale); }

IntervalPtr Actions::scaleTo(double seconds, float scaleX, float scaleY) {
  return tween(seconds, [scaleX, scaleY](Node* node) {
    const float fromX = node->scaleX(), fromY = node->scaleY();
    return [=](Tween::Progress p) { node->setScale(along(fromX, scaleX, p), along(fromY, scaleY, p)); };
  });
}

IntervalPtr Actions::rotateTo(double seconds, float degrees) {
  return tween(seconds, [degrees](Node* node) {
    const float from = node->rotation();
    // Turn the short way round.
    float diff = std::fmod(degrees - from, 360.0f);
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    return [node, from, diff, degrees](Tween::Progress p) {
      node->setRotation(p.ended ? degrees : lerp(from, from + diff, p.t));
    };
  });
}

IntervalPtr Actions::rotateBy(double seconds, float degrees) {
  return tween(seconds, [degrees](Node* node) {
    const float from = node->rotation();
    return [node, from, degrees](Tween::Progress p) { node->setRotation(along(from, from + degrees, p)); };
  });
}

IntervalPtr Actions::fadeTo(double seconds, int opacity) {
  const int to = std::clamp(opacity, 0, 255);
  return tween(seconds, [to](Node* node) {
    const int from = node->opacity();
    // Opacity follows the curve as far as its range of 0 to 255 allows.
    return [node, from, to](Tween::Progress p) {
      const double value = p.ended ? to : from + (to - from) * p.t;
      node->setOpacity(static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0))));
    };
  });
}

IntervalPtr Actions::show() {
  return std::make_unique<Instant>([](Node* node) { node->setVisible(true); });
}

IntervalPtr Actions::hide() {
  return std::make_unique<Instant>([](Node* node) { node->setVisible(false); });
}

IntervalPtr Actions::flipX(bool flipped) {
  return std::make_unique<Instant>([flipped](Node* node) { node->setFlippedX(flipped); });
}

IntervalPtr Actions::call(std::function<void()> body) {
  return std::make_unique<Instant>([body = std::move(body)](Node*) {
    if (body) body();
  });
}

IntervalPtr Actions::easeBackIn(IntervalPtr inner) { return std::make_unique<Ease>(std::move(inner), Easing::backIn); }

IntervalPtr Actions::easeBackOut(IntervalPtr inner) {
  return std::make_unique<Ease>(std::move(inner), Easing::backOut);
}

IntervalPtr Actions::easeInOut(IntervalPtr inner, double rate) {
  return std::make_unique<Ease>(std::move(inner), [rate](double t) { return Easing::inOut(t, rate); });
}

IntervalPtr Actions::sequence(std::vector<IntervalPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }

IntervalPtr Actions::spawn(std::vector<IntervalPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }

ActionPtr Actions::repeatForever(IntervalPtr inner) { return std::make_unique<RepeatForever>(std::move(inner)); }

}  // namespace engine
