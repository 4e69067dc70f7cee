/*
 * Sends a released tool home, either by setting its position or by running a move action.
 * jumpHomeAndBreathe builds on jumpHome, and glideHome adds only the clearing of the selection to
 * glideHomeKeepingSelection.
 */
#include "rooms/ToolRelease.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

void ToolRelease::jumpHome(int& selected, engine::Sprite* tool, engine::Vec2 home) {
  tool->setPosition(home);
  selected = 0;
}

void ToolRelease::jumpHomeAndBreathe(int& selected, engine::Sprite* tool, engine::Vec2 home, const DirtRings* rings) {
  jumpHome(selected, tool, home);
  // Nothing here stops an earlier pulse, so it has to have ended when the tool was picked up.
  tool->runAction(RoomMotion::pulse());
  if (rings) rings->change(DirtRings::Change::Hide);
}

void ToolRelease::glideHome(int& selected, engine::Sprite* tool, engine::Vec2 home, double seconds,
                            EarlierMotion earlier, const DirtRings& rings, DirtRings::Change change) {
  glideHomeKeepingSelection(tool, home, seconds, earlier, rings, change);
  selected = 0;
}

void ToolRelease::glideHomeKeepingSelection(engine::Sprite* tool, engine::Vec2 home, double seconds,
                                            EarlierMotion earlier, const DirtRings& rings, DirtRings::Change change) {
  RoomMotion::takeHold(tool, earlier);
  tool->runAction(engine::Actions::moveTo(seconds, home));
  rings.change(change);
}
