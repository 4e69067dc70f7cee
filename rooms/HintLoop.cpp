/*
 * Builds each round as one repeated action sequence: an optional wait, a reset to the start, the
 * move, and a hide.
 */
#include "rooms/HintLoop.h"

#include <vector>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "shell/DesignSprite.h"

using engine::Actions;

engine::Sprite* HintLoop::add(engine::Node* room, const std::string& file, const Path& path, int opacity, int z) {
  engine::Sprite* hint = DesignSprite::add(room, file, z, path.start);
  hint->setOpacity(opacity);
  start(hint, path);
  return hint;
}

void HintLoop::start(engine::Sprite* hint, const Path& path) {
  std::vector<engine::IntervalPtr> round;
  if (path.waitSeconds > 0) round.push_back(Actions::delay(path.waitSeconds));
  // The path is captured by value, as the loop outlives the caller's reference.
  round.push_back(Actions::call([hint, path] {
    hint->setPosition(path.start);
    hint->setVisible(true);
  }));
  round.push_back(Actions::moveTo(path.moveSeconds, path.end));
  round.push_back(Actions::call([hint, path] {
    hint->setPosition(path.start);
    hint->setVisible(false);
  }));
  hint->runAction(Actions::repeatForever(Actions::sequence(std::move(round))));
}

// Opacity, not visibility: every round sets visibility itself and would undo a setVisible() made
// here.
void HintLoop::hide(engine::Sprite* hint) { hint->setOpacity(0); }

void HintLoop::show(engine::Sprite* hint) { hint->setOpacity(kShown); }

void HintLoop::stop(engine::Sprite* hint, std::optional<engine::Vec2> parkAt) {
  hint->stopAllActions();
  // A later start() does not restore the opacity; show() does.
  hint->setOpacity(0);
  if (parkAt) hint->setPosition(*parkAt);
}
