#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "menus/MenusLayout.h"

namespace engine {
class Sprite;
}

// The loading screen on the way to level selection, from the title screen and
// from a room. It is where the advertisements are put up; it takes no input and
// always moves on after five seconds.
class SplashScreenForLevel : public engine::Layer {
 public:
  static constexpr double kFullScreenAdDelaySeconds = 1.0;
  static constexpr double kStaySeconds = 5.0;
  static constexpr double kFadeSeconds = 1.0;
  static constexpr double kDotStepSeconds = 0.3;
  static constexpr double kDotCycleSeconds = 2.1;

  static engine::Scene* createScene();
  static SplashScreenForLevel* create();
  bool init() override;
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void ShowFullAddWithDelay();
  void ReplaceSeane();

 private:
  static void requestAdvertisements();
  void addPictures();
  void startDotBlinking();
  void hideDots();

  engine::Vec2 touchPoint_;
  engine::Sprite* background_ = nullptr;
  std::array<engine::Sprite*, MenusLayout::Loading::kDotCount + 1> dots_{};  // used from index 1
};
