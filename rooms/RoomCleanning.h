#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "rooms/BedroomLayout.h"
#include "rooms/DirtRings.h"
#include "rooms/LitterBin.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The bedroom, level 2: eight litter items carried into the dust bin, then three
// tools one after the other. Tool 1 mops three puddles off the floor, tool 2 rubs
// two window dirt items away, tool 3 treats three more, one per pick-up: it flies
// beside the item, wiggles, and the item shrinks to nothing. Window dirt 6 and 7
// stay for good. Arrays are used from index 1 (the treated flags from index 3).
class RoomCleanning : public engine::Layer {
 public:
  static constexpr int kLitterCount = BedroomLayout::kLitterCount;
  static constexpr int kPuddleCount = BedroomLayout::kPuddleCount;
  static constexpr int kWindowDirtCount = BedroomLayout::kWindowDirtCount;
  static constexpr int kToolCount = BedroomLayout::kToolCount;
  // Tools are never faded: one on screen under the finger is always taken.
  static constexpr int kToolPickOpacity = 254;

  static engine::Scene* createScene();
  static RoomCleanning* create();
  bool init() override;
  // The settings panel owns the back key; the room ignores it.
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void touchOff();
  void touchOn();
  void tapSound();
  void dustbin_Sound();
  void CompletePartical();

 private:
  void addProps();
  void fillItemPositions();
  void addPuddles();
  void addLitter();
  void addWindowDirt();
  void addDustBin();
  void fillToolPositions();
  void addTools();
  void addProbe();
  void fillTreatmentSpots();

  // A tool still standing at the off-screen spot with nothing moving it waits for its turn.
  bool isWaitingOffScreen(int tool) const;
  void pickTool(int tool);
  DirtRings ringsOf(int tool) const;

  void rub(int tool);
  engine::Sprite* rubbedItem(int tool, int item) const;
  // The item's own burst, on the first move event after it reached 0.
  void celebrateOnItem(engine::Sprite* item, bool& celebrated);
  bool& celebratedFlag(int tool, int item);
  bool allRubbedAway(int tool) const;
  void finishRubbing(int tool);
  void bringIn(int tool);

  void treat();
  void treatItem(int item);
  bool allTreated() const;
  void finishTreating();

  void sendTool1In();

  // The litter bin keeps the selected litter item, its saved z-order and the dust bin.
  LitterBin litter_;
  int selectedTool_ = 0;
  // The selected tool was let go and keeps its selection: the next move takes it again.
  bool keptToolLetGo_ = false;
  std::array<bool, kToolCount + 1> toolDone_{};
  std::array<bool, BedroomLayout::kLastTreated + 1> treated_{};
  std::array<bool, kPuddleCount + 1> puddleCelebrated_{};
  std::array<bool, std::size(BedroomLayout::kRubbedWindowDirt) + 1> windowCelebrated_{};
  std::array<engine::Sprite*, kLitterCount + 1> litterRings_{};
  std::array<engine::Sprite*, BedroomLayout::kRingedWindowDirtCount + 1> windowRings_{};
  std::array<engine::Sprite*, kPuddleCount + 1> puddleRings_{};
  engine::Sprite* background_ = nullptr;
  engine::Sprite* bed_ = nullptr;
  engine::Sprite* window_ = nullptr;
  std::array<engine::Sprite*, kLitterCount + 1> litterItems_{};
  std::array<engine::Sprite*, kPuddleCount + 1> puddles_{};
  std::array<engine::Sprite*, kWindowDirtCount + 1> windowDirt_{};
  std::array<engine::Sprite*, kToolCount + 1> tools_{};
  engine::Sprite* probe_ = nullptr;
  engine::Vec2 touchPoint_;
  std::array<engine::Vec2, kLitterCount + 1> litterHomes_{};
  std::array<engine::Vec2, kPuddleCount + 1> puddlePositions_{};
  std::array<engine::Vec2, kWindowDirtCount + 1> windowDirtPositions_{};
  std::array<engine::Vec2, std::size(BedroomLayout::kToolPoints)> toolPositions_{};
  std::array<engine::Vec2, BedroomLayout::kLastTreated + 1> treatmentSpots_{};
  engine::ParticleSystem* celebrationEmitter_ = nullptr;
};
