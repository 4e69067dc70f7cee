/*
 * Places a room's working-area sprite and moves it with the finger; a move without a scale
 * fraction leaves the sprite's size as it was.
 */
#include "rooms/Probe.h"

#include "engine/Sprite.h"
#include "shell/DesignSprite.h"

engine::Sprite* Probe::add(engine::Node* room, engine::Vec2 start, bool visible) {
  engine::Sprite* probe = DesignSprite::add(room, kFile, kZOrder, start);
  probe->setVisible(visible);
  return probe;
}

void Probe::place(engine::Sprite* probe, engine::Vec2 touchPoint, engine::Vec2 rawOffset,
                  std::optional<float> scaleFraction) {
  probe->setPosition(touchPoint + rawOffset);
  if (scaleFraction) DesignSprite::scale(probe, DesignSprite::Fit::PerAxis, *scaleFraction);
}
