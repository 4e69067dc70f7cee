#include "rooms/DirtRings.h"

#include "engine/Sprite.h"
#include "rooms/RoomMotion.h"
#include "shell/DesignSprite.h"

engine::Sprite* DirtRings::addOnItem(engine::Sprite* item, int z, bool visible, bool pulsing) {
  const engine::Size size = item->contentSize();
  engine::Sprite* ring = DesignSprite::add(item, kFile, z, {size.width / 2, size.height / 2});
  ring->setVisible(visible);
  if (pulsing) ring->runAction(RoomMotion::pulse());
  return ring;
}

void DirtRings::change(Change change, int atLeast) const {
  if (change == Change::Leave) return;
  for (int number : numbers_) {
    if (items_[number]->opacity() >= atLeast) rings_[number]->setVisible(change == Change::Show);
  }
}
