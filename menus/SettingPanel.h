#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"

namespace engine {
class Sprite;
}

// The overlay each room carries in its top-left corner: a settings button that
// opens a leave button and a sound item beside it. It also owns the back key
// inside a room. Rooms add it to their layer at z-order 1000; it never swallows
// touches, so the room underneath keeps receiving them.
class SettingPanel : public engine::Layer {
 public:
  // The settings button's opacity marks the panel state.
  static constexpr int kClosedOpacity = 255;
  static constexpr int kOpenOpacity = 254;
  static constexpr double kStartupBusySeconds = 1.5;
  static constexpr double kTapBusySeconds = 1.2;
  static constexpr double kLeaveFadeSeconds = 1.0;
  static constexpr double kBackKeyFadeSeconds = 0.5;

  static SettingPanel* create();
  bool init() override;
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void OpenSettingPanel();
  void CloseSettingPanel();

 private:
  enum Item { kSettingsButton = 1, kLeaveButton = 2, kSoundItem = 3 };

  void addItems();
  // The first item under the touch point, or 0.
  int itemAtTouchPoint() const;
  void onItemTapped(int item);
  void toggleSound();
  void flyBack(engine::Sprite* item, double moveSeconds);
  static engine::Vec2 homePosition();

  engine::Vec2 touchPoint_;
  std::array<engine::Sprite*, 4> items_{};  // used from index 1
  engine::Sprite* busyTimer_ = nullptr;
};
