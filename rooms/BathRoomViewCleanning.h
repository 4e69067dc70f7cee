#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/IntervalAction.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "rooms/BathroomLayout.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The bathroom, level 4: seven stains and four tools handed out one after the
// other. Tool 1 brushes stain 4 away, tool 2 mops stains 3 and 5, the spray
// bottle (tool 3) flies to stains 1, 2, 6 and 7 and sprays them, and the towel
// (tool 4) wipes those four away. Arrays are used from index 1.
class BathRoomViewCleanning : public engine::Layer {
 public:
  static constexpr int kToolCount = BathroomLayout::kToolCount;
  static constexpr int kItemCount = BathroomLayout::kItemCount;
  // A tool fades below this while it cannot be taken.
  static constexpr int kPickOpacity = 253;
  // Ring tags of the stains the spray and the towel share.
  static constexpr int kSprayedTag = 10;
  static constexpr int kWipedTag = 100;
  static constexpr double kSprayLockSeconds = 4.0;
  static constexpr double kCelebrationDelaySeconds = 0.5;

  static engine::Scene* createScene();
  static BathRoomViewCleanning* create();
  bool init() override;
  // The settings panel owns the back key; the room ignores it.
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void _touchOff();
  void _touchOn();
  void CompletePartical();

  // Read access for tests and tools.
  int selectedTool() const { return selectedTool_; }
  bool isToolDone(int tool) const { return toolDone_[tool - 1]; }
  unsigned cleaningSoundId() const { return cleaningSoundId_; }
  engine::Sprite* background() const { return background_; }
  engine::Sprite* dirtItem(int item) const { return dirtItems_[item]; }
  engine::Sprite* ring(int item) const { return rings_[item]; }
  engine::Sprite* tool(int tool) const { return tools_[tool]; }
  engine::Sprite* probe() const { return probe_; }
  engine::Vec2 toolPosition(int entry) const { return toolPositions_[entry]; }
  engine::ParticleSystem* sprayEmitter() const { return sprayEmitter_; }
  engine::ParticleSystem* celebrationEmitter() const { return celebrationEmitter_; }

 private:
  void fillDirtItemPositions();
  void addDirtItemsWithRings();
  void fillToolPositions();
  void addTools();
  // The bottle is drawn mirrored and carries its spray emitter, running from the start.
  void makeSprayBottle();
  void fillSpraySpots();
  void addProbe();

  void showRingsForPickedTool(int tool);
  void placeProbe(engine::Vec2 rawOffset, float scaleFraction);
  bool probeMeets(int item) const;
  bool allSprayed() const;
  bool allSprayedItemsWiped() const;
  // Hides the item's ring and fades the item by `step`.
  void cleaningStep(int item, int step);
  // The towel sound and the tool's wiggle, at most once per throttle period.
  void rubFeedback(int tool, bool withSound);

  void rubWithTool1();
  void rubWithTool2();
  void sprayWithTool3();
  void wipeWithTool4();
  void spray(int item, int spot, double pauseSeconds);

  void finishTool(int tool);
  engine::IntervalPtr leaving(int tool);
  void bringIn(int tool);
  void addStarBurst();
  void scheduleCelebration();

  int selectedTool_ = 0;
  std::array<bool, kToolCount> toolDone_{};
  unsigned cleaningSoundId_ = 0;
  engine::Sprite* background_ = nullptr;
  std::array<engine::Sprite*, 15> dirtItems_{};
  std::array<engine::Sprite*, 15> rings_{};
  std::array<engine::Sprite*, 15> tools_{};
  engine::Sprite* probe_ = nullptr;
  engine::Vec2 touchPoint_;
  std::array<engine::Vec2, 15> dirtItemPositions_{};
  std::array<engine::Vec2, 8> toolPositions_{};
  std::array<engine::Vec2, 15> spraySpots_{};
  engine::ParticleSystem* sprayEmitter_ = nullptr;
  engine::ParticleSystem* celebrationEmitter_ = nullptr;
};
