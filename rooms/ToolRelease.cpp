#include "rooms/ToolRelease.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "rooms/RoomMotion.h"

void ToolRelease::release(int& selected, engine::Sprite* tool, engine::Vec2 home, const Rule& rule,
                          const DirtRings* rings) {
  RoomMotion::takeHold(tool, rule.earlierMotion);
  if (rule.glideSeconds > 0) {
    tool->runAction(engine::Actions::moveTo(rule.glideSeconds, home));
  } else {
    tool->setPosition(home);
  }
  if (rule.restartPulse) tool->runAction(RoomMotion::pulse());
  if (rings) rings->change(rule.rings);
  if (!rule.keepSelection) selected = 0;
}
