/*
 * Builds a layer in the room and keeps plain pointers to it and its background, so copies of a
 * ToolTray share one layer. build has to come first: a default ToolTray has a null layer_.
 */
#include "rooms/ToolTray.h"

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "shell/DesignGrid.h"
#include "shell/DesignSprite.h"

ToolTray ToolTray::build(engine::Node* room, int z, engine::Vec2 backgroundPoint) {
  ToolTray tray;
  tray.layer_ = engine::Layer::create();
  room->addChild(tray.layer_, z);
  tray.background_ = DesignSprite::add(tray.layer_, kBackgroundFile, 0, backgroundPoint);
  return tray;
}

engine::Sprite* ToolTray::addTool(const std::string& file, engine::Vec2 slot, float scaleFraction) const {
  engine::Sprite* tool = DesignSprite::add(layer_, file, 0, slot);
  DesignSprite::scale(tool, DesignSprite::Fit::PerAxis, scaleFraction);
  return tool;
}

// The tools are children of the layer, so they move with it and keep their slots.
void ToolTray::place(engine::Vec2 raw) const { layer_->setPosition(raw); }

void ToolTray::slideIn(double waitSeconds, double moveSeconds, engine::Vec2 target, MoveEasing easing) const {
  layer_->runAction(RoomMotion::entry(waitSeconds, moveSeconds, target, easing));
}

engine::Vec2 ToolTray::trayPoint(const engine::Touch* touch) const { return touchPoint(layer_, touch); }
