#pragma once

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"

namespace engine {
class Sprite;
}

// The title screen: a play button that leads through the loading screen to level
// selection, and the sound button that mutes or unmutes the music.
class MainScreen : public engine::Layer {
 public:
  // The play button reacts only while armed; pressing it disarms it.
  static constexpr int kArmedOpacity = 254;
  static constexpr int kPressedOpacity = 250;
  static constexpr double kPlayBusySeconds = 3.5;
  static constexpr double kPlayFadeSeconds = 1.0;

  static engine::Scene* createScene();
  static MainScreen* create();
  bool init() override;
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void tapSound();

 private:
  void addItems();
  engine::Sprite* addSprite(const char* image, int z, engine::Vec2 position);
  bool playPressed() const;
  void play();
  void toggleSound();

  engine::Sprite* background_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Sprite* playButton_ = nullptr;
  engine::Sprite* soundButton_ = nullptr;
  engine::Vec2 touchPoint_;
};
