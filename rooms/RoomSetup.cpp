/*
 * Adds the settings panel at z 1000, above the room's sprites, and the background at z 0 in the
 * window's centre.
 */
#include "rooms/RoomSetup.h"

#include "engine/Sprite.h"
#include "shell/DesignSprite.h"
#include "shell/ScreenFactories.h"

void RoomSetup::addSettingPanel(engine::Layer* room, SettingPanel*& panelGlobal) {
  screenFactories().addSettingPanel(room, panelGlobal, kSettingPanelZ);
}

engine::Sprite* RoomSetup::addBackground(engine::Layer* room, const std::string& file) {
  return DesignSprite::add(room, file, 0, windowCentre());
}
