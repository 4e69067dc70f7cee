#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "rooms/DirtRings.h"
#include "rooms/GardenLayout.h"
#include "rooms/LitterBin.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The garden, level 1, in two stages. Fifteen litter items are carried one by
// one into the dust bin, which comes in from the right at every pick; then three
// tools come in from the left one after the other, each rubbed over its own
// wall dirt until it has faded. Arrays are used from index 1.
class GardenView : public engine::Layer {
 public:
  static constexpr int kLitterCount = GardenLayout::kLitterCount;
  static constexpr int kWallDirtCount = GardenLayout::kWallDirtCount;
  static constexpr int kToolCount = GardenLayout::kToolCount;
  // Tools are never faded: one on screen under the finger is always taken.
  static constexpr int kToolPickOpacity = 254;
  static constexpr double kGlideHomeSeconds = 0.3;

  static engine::Scene* createScene();
  static GardenView* create();
  bool init() override;
  // The settings panel owns the back key; the room ignores it.
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void touchOff();
  void touchOn();
  void tapSound();
  void CompletePartical();

 private:
  void fillPositions();
  // Litter and wall dirt alternate in drawing order: litter 1, wall 1, litter 2, ...
  void addLitterAndWallDirt();
  engine::Sprite* addRing(engine::Sprite* item, bool visible);
  void addDustBin();
  void addTools();
  void addProbe();

  void pickTools();
  // A finished tool is leaving and a tool off-screen has not had its turn yet:
  // neither may be caught.
  bool isOutOfPlay(int tool) const;
  bool isToolDone(int tool) const { return toolDone_[tool]; }
  bool isWaitingForTurn(int tool) const;
  void rubWithSelectedTool();
  bool allClean(int tool) const;
  DirtRings toolRings(int tool) const;
  void finishTool(int tool);
  void leave(int tool);
  void bringInFirstTool();

  int selectedTool_ = 0;
  std::array<bool, kToolCount + 1> toolDone_{};
  std::array<engine::Sprite*, kLitterCount + 1> litterRings_{};
  std::array<engine::Sprite*, kWallDirtCount + 1> wallRings_{};
  engine::Sprite* background_ = nullptr;
  std::array<engine::Sprite*, kLitterCount + 1> litterItems_{};
  std::array<engine::Sprite*, kWallDirtCount + 1> wallDirtItems_{};
  // The dust bin with its in and out positions, and the selected litter.
  LitterBin litterBin_;
  std::array<engine::Vec2, kLitterCount + 1> litterHomes_{};
  std::array<engine::Vec2, kWallDirtCount + 1> wallDirtPositions_{};
  engine::Vec2 touchPoint_;
  std::array<engine::Vec2, 3> toolPositions_{};
  engine::ParticleSystem* celebrationEmitter_ = nullptr;
  std::array<engine::Sprite*, kToolCount + 1> tools_{};
  engine::Sprite* probe_ = nullptr;
};
