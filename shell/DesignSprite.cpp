/*
 * Creates sprites that are already scaled for the window. The scale is worked out from the window
 * size at the time of the call, while the position is applied as given, with no design scaling.
 */
#include "shell/DesignSprite.h"

#include "engine/Sprite.h"
#include "shell/DesignGrid.h"

engine::Sprite* DesignSprite::add(engine::Node* parent, const std::string& file, int z, engine::Vec2 position, Fit fit,
                                  float fraction) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  parent->addChild(sprite, z);
  scale(sprite, fit, fraction);
  sprite->setPosition(position);
  return sprite;
}

void DesignSprite::scale(engine::Node* node, Fit fit, float fraction) {
  // With a design scale of (2, 1) and fraction 0.9, Mean gives 1.35 on both axes and PerAxis gives
  // (1.8, 0.9).
  if (fit == Fit::Mean) {
    node->setScale(meanScale() * fraction);
    return;
  }
  const engine::Vec2 perAxis = scaled(fraction);
  node->setScale(perAxis.x, perAxis.y);
}

engine::Vec2 DesignSprite::scaled(float fraction) {
  const engine::Vec2 scale = designScale();
  return {scale.x * fraction, scale.y * fraction};
}
