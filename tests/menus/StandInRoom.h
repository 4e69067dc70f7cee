#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

class SettingPanel;

// A room as far as the settings panel cares: a layer that adds the panel at
// z-order 1000 and counts the touch-downs it receives itself.
class StandInRoom : public engine::Layer {
 public:
  static constexpr int kPanelZ = 1000;

  static engine::Scene* createScene();
  static StandInRoom* create();
  bool init() override;

  SettingPanel* panel() const { return panel_; }
  int touchDowns() const { return touchDowns_; }

 private:
  SettingPanel* panel_ = nullptr;
  int touchDowns_ = 0;
};
