#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "rooms/HintLoop.h"
#include "rooms/ToiletLayout.h"
#include "rooms/ToolTray.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The toilet, level 5: the tray slides in with a brush and a sponge. The brush
// rubs the foam in over the dirt, the sponge grows ten shampoo bubbles, and the
// flush handle then washes everything away with two celebrations. The room never
// locks input. Arrays are used from index 1.
class ToilateView : public engine::Layer {
 public:
  static constexpr int kToolCount = ToiletLayout::kToolCount;
  static constexpr int kBubbleCount = ToiletLayout::kBubbleCount;
  // Bubble 10 carries it once the sponge is done, the handle once it is pressed.
  static constexpr int kDoneTag = 10;

  static engine::Scene* createScene();
  static ToilateView* create();
  bool init() override;
  // The settings panel owns the back key; the room ignores it.
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void PressureKetliCreate();
  void tapSound();
  // The celebration of every room, then a word of praise.
  void CompletePartical();
  void PlayVocal();
  void vocalAppraiseDone();
  // Kept for the room's interface; nothing in the room plays it.
  void Water_Sound();
  // The toilet never locks input: both do nothing.
  void _touchOff();
  void _touchOn();

 private:
  void addDirtLayers();
  void addFlushHandle();
  void addHints();

  void pickTool(int tool);
  void rubWithBrush();
  void rubWithSponge();
  bool allBubblesGrown() const;
  void finishBrush();
  void finishSponge();
  void flush();
  void showTool(int tool, bool inUse);

  int selectedTool_ = 0;
  std::array<bool, kToolCount + 1> toolDone_{};
  unsigned soapEffectId_ = 0;
  std::array<engine::Sprite*, ToiletLayout::kDirtLayerCount + 1> dirtLayers_{};
  engine::Sprite* background_ = nullptr;
  engine::Sprite* flushHandle_ = nullptr;
  std::array<engine::Sprite*, kBubbleCount + 1> bubbles_{};
  engine::Vec2 touchPoint_;
  std::array<engine::Vec2, ToiletLayout::kDirtLayerCount + 1> dirtPositions_{};
  std::array<engine::Vec2, kToolCount + 1> traySlots_{};
  std::array<engine::Vec2, kBubbleCount + 1> bubblePositions_{};
  // The tray layer and its background.
  ToolTray toolTray_;
  std::array<engine::Sprite*, kToolCount + 1> tools_{};
  engine::Sprite* probe_ = nullptr;
  engine::ParticleSystem* celebrationEmitter_ = nullptr;
  HintLoop::Path handHintPath_;
  HintLoop::Path arrowHintPath_;
  engine::Sprite* handHint_ = nullptr;
  engine::Sprite* arrowHint_ = nullptr;
  bool praiseVoiceBusy_ = false;
};
