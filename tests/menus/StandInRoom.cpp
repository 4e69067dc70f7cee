/*
 * Wraps a room layer in a scene; init adds the settings panel, then counts touch-downs through its
 * own listener, so tests can tell whether touches get past the panel.
 */
#include "StandInRoom.h"

#include "engine/Director.h"
#include "menus/SettingPanel.h"

engine::Scene* StandInRoom::createScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

StandInRoom* StandInRoom::create() { return engine::createNode<StandInRoom>(); }

bool StandInRoom::init() {
  if (!Layer::init()) return false;
  panel_ = SettingPanel::create();
  addChild(panel_, kPanelZ);
  engine::Director::instance().eventDispatcher().addTouchListener(
      this, {[this](engine::Touch*, engine::Event*) { return ++touchDowns_, true; }, nullptr, nullptr});
  return true;
}
