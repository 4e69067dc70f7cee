#pragma once

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "shell/GameState.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// Level selection: one room picture at a time, paged with two arrows; tapping
// the picture opens that room. `level_count` is the room shown, `which_level`
// the room to open.
class Level_screen : public engine::Layer {
 public:
  // Paging runs through the room numbers, from the garden to the sink.
  static constexpr int kFirstRoom = kGarden;
  static constexpr int kLastRoom = kSink;
  // An arrow's opacity is its state.
  static constexpr int kActiveOpacity = 255;
  static constexpr int kDimmedOpacity = 150;
  static constexpr double kSettlingSeconds = 1.0;
  static constexpr double kPagingSeconds = 1.3;
  static constexpr double kChosenSeconds = 3.5;
  static constexpr double kBackKeyBusySeconds = 1.0;
  static constexpr double kRoomDelaySeconds = 0.5;
  static constexpr double kRoomFadeSeconds = 1.0;
  static constexpr double kHomeFadeSeconds = 1.0;
  static constexpr double kBackKeyFadeSeconds = 0.5;

  static engine::Scene* createScene();
  static Level_screen* create();
  bool init() override;
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // Opens the room numbered `which_level`.
  void ReplaceScene();

 private:
  void addItems();
  engine::Sprite* addSprite(const std::string& image, engine::Vec2 position);
  bool canPage(const engine::Sprite* arrow) const;
  bool thumbnailHit() const;
  // step +1 pages to the next room, -1 to the previous one.
  void page(int step);
  void showRoom(int step);
  void chooseRoom();
  void goHome();

  engine::Vec2 touchPoint_;
  engine::ParticleSystem* roomBurst_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* nextArrow_ = nullptr;
  engine::Sprite* prevArrow_ = nullptr;
  engine::Sprite* thumbnail_ = nullptr;
  engine::Sprite* homeButton_ = nullptr;
};
