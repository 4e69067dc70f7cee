#include "rooms/Probe.h"

#include "engine/Sprite.h"
#include "rooms/RoomSprites.h"

engine::Sprite* Probe::add(engine::Node* room, engine::Vec2 start, bool visible) {
  engine::Sprite* probe = RoomSprites::add(room, kFile, kZOrder, start);
  probe->setVisible(visible);
  return probe;
}

void Probe::place(engine::Sprite* probe, engine::Vec2 touchPoint, engine::Vec2 rawOffset,
                  std::optional<float> scaleFraction) {
  probe->setPosition(touchPoint + rawOffset);
  if (scaleFraction) RoomSprites::scaleToDesign(probe, *scaleFraction);
}
