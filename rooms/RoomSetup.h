#pragma once

#include <string>

#include "engine/Layer.h"
#include "shell/ScreenSupport.h"

class SettingPanel;

namespace engine {
class Sprite;
}

// The opening steps that every room's set-up shares, in the order every room
// takes them, after the layer's own set-up: its input listeners, its settings
// panel, its background.
class RoomSetup {
 public:
  static constexpr int kSettingPanelZ = 1000;

  // Binds the room's handlers (one touch at a time, never swallowed, so the
  // settings panel hears the same touches), adds a new settings panel, keeps it
  // in the room's own global, and adds the background; returns the background.
  template <typename Room>
  static engine::Sprite* addCommonParts(Room* room, SettingPanel*& panelGlobal, const std::string& backgroundFile) {
    listenForInput(room);
    addSettingPanel(room, panelGlobal);
    return addBackground(room, backgroundFile);
  }

 private:
  static void addSettingPanel(engine::Layer* room, SettingPanel*& panelGlobal);
  static engine::Sprite* addBackground(engine::Layer* room, const std::string& file);
};
