#pragma once

#include <array>
#include <vector>

#include "engine/Event.h"
#include "engine/IntervalAction.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "rooms/BathroomLayout.h"
#include "rooms/DirtRings.h"
#include "rooms/HitScan.h"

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

 private:
  bool isToolDone(int tool) const { return toolDone_[tool]; }
  void fillDirtItemPositions();
  void addDirtItemsWithRings();
  void fillToolPositions();
  void addTools();
  // The bottle is drawn mirrored and carries its spray emitter, running from the start.
  void makeSprayBottle();
  void fillSpraySpots();
  void addProbe();

  void showRingsForPickedTool(int tool);
  DirtRings ringsOf(std::vector<int> items) const;
  bool isClean(int item) const;
  HitScan::Workable notClean() const;
  bool allSprayed() const;
  bool allSprayedItemsWiped() const;
  // One cleaning step on `item`; the sound and the wiggle at most once per throttle period.
  void rub(int item, int step, const char* sound, engine::Sprite* shaken);
  // Completion waits for a move that steps nothing.
  void finishIfDue(int tool, bool stepped, bool itemsDone);
  // Which of the shared items (1 to 4) `item` is: its spray spot and pause.
  static int sharedIndex(int item);

  void rubWithTool1();
  void rubWithTool2();
  void sprayWithTool3();
  void wipeWithTool4();
  void spray(int item, int spot, double pauseSeconds);

  void finishTool(int tool);
  void bringIn(int tool);
  void addStarBurst();
  void scheduleCelebration();

  int selectedTool_ = 0;
  // The tool whose turn it is: the last one sent in, from tool 1 at set-up.
  int handedOver_ = 0;
  std::array<bool, kToolCount + 1> toolDone_{};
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
