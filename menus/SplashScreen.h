#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

namespace engine {
class Sprite;
}

// The maker's logo for two seconds, then the title screen. It takes no input.
class SplashScreen : public engine::Layer {
 public:
  static constexpr double kShowSeconds = 2.0;

  static engine::Scene* createScene();
  static SplashScreen* create();
  bool init() override;

  void CallMethod();

 private:
  engine::Sprite* logo_ = nullptr;
};
