#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "rooms/HintLoop.h"
#include "rooms/KitchenLayout.h"
#include "rooms/LitterBin.h"
#include "rooms/ToolTray.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The kitchen, level 3, in five stages: five litter items into the dust bin;
// the spray dragged onto a water patch sprays three of them by itself and all
// four fade; the spray puts a drop on each of eleven dirt spots; the towel wipes
// the wet spots away; two kettles are carried from the tool tray onto their
// outlines. Arrays are used from index 1.
class kitchenCleaningView : public engine::Layer {
 public:
  static constexpr int kLitterCount = KitchenLayout::kLitterCount;
  static constexpr int kPatchCount = KitchenLayout::kPatchCount;
  static constexpr int kSpotCount = KitchenLayout::kSpotCount;
  static constexpr int kToolCount = KitchenLayout::kToolCount;
  static constexpr int kKettleCount = KitchenLayout::kKettleCount;
  static constexpr int kKettlePickOpacity = 254;
  // A kettle standing in its place, like a binned litter item, stays below every pick threshold.
  static constexpr int kPlacedOpacity = 250;
  // Tags on the first and the last spot drop: the wetting and the wiping are over.
  static constexpr int kWettedTag = 10;
  static constexpr int kWipedTag = 100;
  static constexpr int kOutlineTagStep = 10;
  static constexpr double kSprayRunSeconds = 5.5;

  static engine::Scene* createScene();
  static kitchenCleaningView* create();
  bool init() override;
  // The settings panel owns the back key; the room ignores it.
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void PressureKetliCreate();
  void tapSound();
  void CompletePartical();
  void _touchOff();
  void _touchOn();

 private:
  void fillPositionTables();
  void addLitterWithRings();
  void addWaterPatches();
  void addDirtSpots();
  void addTools();
  void makeSpray();
  void addKettleOutline(int kettle);
  void addArrowHint();

  // A tool is in play from the moment it is sent for until its stage is over:
  // waiting off-screen, or leaving, it is not touched at all.
  bool isInPlay(int tool) const;
  void pickTool(int tool);
  bool isKettleStage() const;
  void pickKettle(int kettle);

  void dragSpray();
  void startSprayRun();
  void sprayRunEnd();
  void wetSpot(int spot);
  bool allSpotsWet() const;
  void endWetting();
  void dragTowel();
  bool allSpotsWiped() const;
  void endWiping();
  void trayIn();
  void dragKettle(engine::Vec2 trayPoint);
  void placeKettle(int kettle);
  bool bothKettlesPlaced() const;

  void releaseTool();
  void releaseKettle();
  // The rings of the spots still dry, once the spray run has shown the child what the spray does.
  void changeDrySpotRings(bool shown);
  bool probeMeets(const engine::Sprite* target) const;

  // Holds the selected litter item and the z-order it had before it was raised.
  LitterBin litterBin_;
  int selectedTool_ = 0;
  bool sprayRunBusy_ = false;
  bool patchesDone_ = false;
  int selectedKettle_ = 0;
  bool sprayRunStarted_ = false;
  engine::Sprite* arrowHint_ = nullptr;
  HintLoop::Path arrowHintPath_;
  engine::Sprite* background_ = nullptr;
  std::array<engine::Sprite*, kLitterCount + 1> litterItems_{};
  std::array<engine::Sprite*, kPatchCount + 1> waterPatches_{};
  std::array<engine::Sprite*, kSpotCount + 1> dirtSpots_{};
  std::array<engine::Sprite*, kLitterCount + 1> litterRings_{};
  std::array<engine::Sprite*, kToolCount + 1> tools_{};
  engine::Sprite* probe_ = nullptr;
  std::array<engine::Sprite*, kPatchCount + 1> patchDrops_{};
  std::array<engine::Sprite*, kSpotCount + 1> spotDrops_{};
  std::array<engine::Sprite*, kSpotCount + 1> spotRings_{};
  engine::Vec2 touchPoint_;
  std::array<engine::Vec2, kLitterCount + 1> litterHomes_{};
  std::array<engine::Vec2, kPatchCount + 1> patchPositions_{};
  std::array<engine::Vec2, kSpotCount + 1> spotPositions_{};
  std::array<engine::Vec2, KitchenLayout::kOffScreenSpot + 1> toolPositions_{};
  std::array<engine::Vec2, kPatchCount + 1> sprayStops_{};
  std::array<engine::Vec2, kKettleCount + 1> traySlots_{};
  std::array<engine::Vec2, kKettleCount + 1> kettlePlaces_{};
  engine::ParticleSystem* celebrationEmitter_ = nullptr;
  engine::ParticleSystem* sprayEmitter_ = nullptr;
  // The tray layer and its background.
  ToolTray toolTray_;
  std::array<engine::Sprite*, kKettleCount + 1> kettles_{};
  std::array<engine::Sprite*, kKettleCount + 1> kettleOutlines_{};
};
