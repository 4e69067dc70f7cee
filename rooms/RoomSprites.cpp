/*
 * Creates sprites and sizes them by a fraction of the design scale, applied to x and y separately:
 * a design scale of (2, 3) at fraction 0.5 gives (1, 1.5).
 */
#include "rooms/RoomSprites.h"

#include "engine/Sprite.h"
#include "shell/DesignGrid.h"

engine::Vec2 RoomSprites::designScaled(float fraction) {
  const engine::Vec2 scale = designScale();
  return {scale.x * fraction, scale.y * fraction};
}

void RoomSprites::scaleToDesign(engine::Node* node, float fraction) {
  const engine::Vec2 scale = designScaled(fraction);
  node->setScale(scale.x, scale.y);
}

engine::Sprite* RoomSprites::add(engine::Node* parent, const std::string& file, int z, engine::Vec2 position) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  parent->addChild(sprite, z);
  scaleToDesign(sprite);
  sprite->setPosition(position);
  return sprite;
}
