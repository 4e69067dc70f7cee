/*
 * Creates bubbles and builds the delayed scale actions that grow or shrink them. Nothing is run
 * here: callers run the actions and can then read a bubble's stage from its horizontal scale.
 */
#include "rooms/Bubbles.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "shell/DesignSprite.h"

using engine::Actions;

void Bubbles::add(engine::Node* room, std::span<engine::Sprite*> bubbles, std::span<const engine::Vec2> points,
                  int count) {
  for (int j = 1; j <= count; ++j) {
    bubbles[j] = DesignSprite::add(room, kFile, kZOrder, points[j]);
    bubbles[j]->setScale(0);
  }
}

engine::IntervalPtr Bubbles::growing(double waitSeconds, double seconds, float fraction) {
  const engine::Vec2 scale = DesignSprite::scaled(fraction);
  return Actions::sequence(Actions::delay(waitSeconds), Actions::scaleTo(seconds, scale.x, scale.y));
}

engine::IntervalPtr Bubbles::shrinking(double waitSeconds, double seconds) {
  return Actions::sequence(Actions::delay(waitSeconds), Actions::scaleTo(seconds, 0));
}

bool Bubbles::isUnstarted(const engine::Sprite* bubble) { return bubble->scaleX() == 0; }

bool Bubbles::isGrown(const engine::Sprite* bubble, float fraction) {
  // An exact comparison, so the fraction must be the same one that was given to growing(); a
  // bubble still on its way there does not count.
  return bubble->scaleX() == DesignSprite::scaled(fraction).x;
}
