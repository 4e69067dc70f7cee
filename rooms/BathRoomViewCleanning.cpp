#include "rooms/BathRoomViewCleanning.h"

#include <vector>

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "rooms/BathroomLayout.h"
#include "rooms/InputLock.h"
#include "rooms/RoomMotion.h"
#include "rooms/RoomSetup.h"
#include "rooms/SoundThrottle.h"
#include "rooms/ToolCelebration.h"
#include "shell/DesignGrid.h"
#include "shell/DesignSprite.h"
#include "shell/GameState.h"
#include "shell/ScreenSupport.h"
#include "shell/SoundPolicy.h"

namespace {

using engine::Actions;
using engine::Vec2;
using namespace BathroomLayout;

constexpr const char* kRubSound = "towel.mp3";
constexpr const char* kSpraySound = "Sprey.mp3";

constexpr int kItemZ = 1;
constexpr int kToolZ = 10;
constexpr int kProbeZ = 0;
constexpr int kStarBurstZ = 10;

constexpr int kMopBodyStep = 5;
constexpr int kRubStep = 1;

constexpr double kSprayFlightSeconds = 0.5;

constexpr float kWiggleDegrees = 5.0f;
constexpr double kWiggleHalfSeconds = 0.2;

constexpr double kFirstEntryWait = 1.0;
constexpr double kLaterEntryWait = 0.5;
constexpr double kEntryMoveSeconds = 1.0;
constexpr double kLeaveSeconds = 1.0;
constexpr float kStarBurstScale = 0.4f;

// How each tool is sent off when its stains are done.
enum class Celebration { None, ScheduledBeforeLeaving, ScheduledAfterBurst, AtOnce };
struct Finish {
  bool stopsCleaningSound;
  Celebration celebration;
  bool stopsActions;
  double waitBeforeLeaving;
  bool handsOver;
};
constexpr Finish kFinishes[] = {
    {},
    {.stopsCleaningSound = true,
     .celebration = Celebration::ScheduledBeforeLeaving,
     .stopsActions = true,
     .waitBeforeLeaving = 0.0,
     .handsOver = true},
    {.stopsCleaningSound = false,
     .celebration = Celebration::ScheduledAfterBurst,
     .stopsActions = true,
     .waitBeforeLeaving = 0.0,
     .handsOver = true},
    {.stopsCleaningSound = false,
     .celebration = Celebration::AtOnce,
     .stopsActions = true,
     .waitBeforeLeaving = 0.0,
     .handsOver = true},
    // The towel lingers a moment and leaves the room clean; no celebration sound.
    {.stopsCleaningSound = false,
     .celebration = Celebration::None,
     .stopsActions = false,
     .waitBeforeLeaving = 1.0,
     .handsOver = false},
};

Vec2 design(Vec2 point) { return designPoint(point.x, point.y); }

}  // namespace

engine::Scene* BathRoomViewCleanning::createScene() { return sceneWith<BathRoomViewCleanning>(); }

BathRoomViewCleanning* BathRoomViewCleanning::create() { return engine::createNode<BathRoomViewCleanning>(); }

bool BathRoomViewCleanning::init() {
  if (!Layer::init()) return false;
  background_ = RoomSetup::addCommonParts(this, sett_BathView, kBackground);
  fillDirtItemPositions();
  addDirtItemsWithRings();
  fillToolPositions();
  addTools();
  tools_[1]->runAction(RoomMotion::entry(kFirstEntryWait, kEntryMoveSeconds, toolPositions_[kTraySlot]));
  fillSpraySpots();
  addProbe();
  return true;
}

void BathRoomViewCleanning::fillDirtItemPositions() {
  for (int i = 1; i <= kItemCount; ++i) dirtItemPositions_[i] = design(kDirtItemPoints[i]);
}

void BathRoomViewCleanning::addDirtItemsWithRings() {
  // Items and rings share one z-order: each ring draws over its own item and
  // under the items made after it.
  for (int i = 1; i <= kItemCount; ++i) {
    dirtItems_[i] = DesignSprite::add(this, engine::numberedFile(kDirtItemFormat, i), kItemZ, dirtItemPositions_[i]);
    rings_[i] = DesignSprite::add(this, "Round_Indication.png", kItemZ, dirtItemPositions_[i]);
    rings_[i]->setVisible(false);
    rings_[i]->runAction(RoomMotion::pulse());
  }
}

void BathRoomViewCleanning::fillToolPositions() {
  for (int entry = kTraySlot; entry <= kOffScreenSpot; ++entry) toolPositions_[entry] = design(kToolPoints[entry]);
}

void BathRoomViewCleanning::addTools() {
  for (int j = 1; j <= kToolCount; ++j) {
    tools_[j] = DesignSprite::add(this, engine::numberedFile(kToolFormat, j), kToolZ, toolPositions_[kOffScreenSpot]);
    tools_[j]->runAction(RoomMotion::pulse());
    tools_[j]->setAnchorPoint(kToolAnchors[j]);
    if (j == 3) makeSprayBottle();
  }
}

void BathRoomViewCleanning::makeSprayBottle() {
  tools_[3]->setFlippedX(true);
  sprayEmitter_ = engine::ParticleSystem::create("spray.plist");
  tools_[3]->addChild(sprayEmitter_);
  sprayEmitter_->setPosition(kNozzle);
  sprayEmitter_->setDuration(-1);
  sprayEmitter_->setFlippedX(true);
}

void BathRoomViewCleanning::fillSpraySpots() {
  for (int k = 1; k <= 4; ++k) spraySpots_[k] = design(kSpraySpotPoints[k]);
}

void BathRoomViewCleanning::addProbe() {
  probe_ = engine::Sprite::create("CommonDummy.png");
  DesignSprite::scale(probe_);
  addChild(probe_, kProbeZ);
  probe_->setPosition(windowCentre());
  probe_->setVisible(false);
}

void BathRoomViewCleanning::onKeyReleased(int, engine::Event*) {}

bool BathRoomViewCleanning::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  for (int j = 1; j <= kToolCount; ++j) {
    // A finished tool is on its way out: catching it would stop the flight whose
    // end brings in the next tool, and the room could never be finished.
    if (isToolDone(j)) continue;
    if (!tools_[j]->boundingBox().containsPoint(touchPoint_) || tools_[j]->opacity() < kPickOpacity) continue;
    selectedTool_ = j;
    // Its pulse, or its entry if it is still coming in, stops where it is.
    tools_[j]->stopAllActions();
    SoundPolicy::playEffect(SoundPolicy::kTapSound);
    showRingsForPickedTool(j);
  }
  return true;
}

void BathRoomViewCleanning::showRingsForPickedTool(int tool) {
  switch (tool) {
    case 1:
      if (dirtItems_[kBrushedItem]->opacity() != 0) rings_[kBrushedItem]->setVisible(true);
      break;
    case 2:
      for (int item : {kMoppedItem, kMoppedByBodyItem}) {
        if (dirtItems_[item]->opacity() != 0) rings_[item]->setVisible(true);
      }
      break;
    case 3:
    case 4:
      // The spray shows the stains still to spray, the towel those sprayed and not yet wiped.
      for (int item : kSharedItems) {
        if ((rings_[item]->tag() == kSprayedTag) == (tool == 4)) rings_[item]->setVisible(true);
      }
      break;
  }
}

void BathRoomViewCleanning::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (selectedTool_ == 0) return;
  tools_[selectedTool_]->setPosition(touchPoint_);
  if (isToolDone(selectedTool_)) return;
  switch (selectedTool_) {
    case 1:
      rubWithTool1();
      break;
    case 2:
      rubWithTool2();
      break;
    case 3:
      sprayWithTool3();
      break;
    case 4:
      wipeWithTool4();
      break;
  }
}

void BathRoomViewCleanning::placeProbe(Vec2 rawOffset, float scaleFraction) {
  probe_->setPosition(touchPoint_ + rawOffset);
  DesignSprite::scale(probe_, DesignSprite::Fit::PerAxis, scaleFraction);
}

bool BathRoomViewCleanning::probeMeets(int item) const {
  return probe_->boundingBox().intersectsRect(dirtItems_[item]->boundingBox());
}

void BathRoomViewCleanning::cleaningStep(int item, int step) {
  rings_[item]->setVisible(false);
  dirtItems_[item]->setOpacity(dirtItems_[item]->opacity() - step);
}

void BathRoomViewCleanning::rubFeedback(int tool, bool withSound) {
  if (!SoundThrottle::tryStart(background_)) return;
  if (withSound) cleaningSoundId_ = SoundPolicy::playEffect(kRubSound);
  tools_[tool]->runAction(Actions::sequence(Actions::rotateTo(kWiggleHalfSeconds, kWiggleDegrees),
                                            Actions::rotateTo(kWiggleHalfSeconds, -kWiggleDegrees)));
}

// Tools 1 and 2 leave the probe's scale as it is: they come before the tools that change it.
void BathRoomViewCleanning::rubWithTool1() {
  probe_->setPosition(touchPoint_ + kBrushProbeOffset);
  if (probeMeets(kBrushedItem) && dirtItems_[kBrushedItem]->opacity() != 0) {
    cleaningStep(kBrushedItem, kRubStep);
    rubFeedback(1, true);
  } else if (dirtItems_[kBrushedItem]->opacity() == 0) {
    finishTool(1);
  }
}

void BathRoomViewCleanning::rubWithTool2() {
  probe_->setPosition(touchPoint_ + kMopProbeOffset);
  engine::Sprite* bodyItem = dirtItems_[kMoppedByBodyItem];
  if (probeMeets(kMoppedItem) && dirtItems_[kMoppedItem]->opacity() != 0) {
    cleaningStep(kMoppedItem, kRubStep);
    rubFeedback(2, true);
  } else if (tools_[2]->boundingBox().intersectsRect(bodyItem->boundingBox()) && bodyItem->opacity() != 0) {
    // The whole mop works on item 5, faster and silently.
    cleaningStep(kMoppedByBodyItem, kMopBodyStep);
    rubFeedback(2, false);
  } else if (dirtItems_[kMoppedItem]->opacity() == 0 && bodyItem->opacity() == 0) {
    finishTool(2);
  }
}

void BathRoomViewCleanning::sprayWithTool3() {
  placeProbe(kSprayProbeOffset, kSprayProbeScale);
  for (int k = 1; k <= 4; ++k) {
    const int item = kSharedItems[k - 1];
    if (probeMeets(item) && rings_[item]->tag() != kSprayedTag) {
      spray(item, k, kSprayPauses[k - 1]);
      return;
    }
  }
  if (allSprayed()) finishTool(3);
}

void BathRoomViewCleanning::spray(int item, int spot, double pauseSeconds) {
  // The bottle flies on its own; nothing may grab it until the flight is long over.
  _touchOff();
  scheduleOnce([this] { _touchOn(); }, kSprayLockSeconds);
  rings_[item]->setVisible(false);
  rings_[item]->setTag(kSprayedTag);
  sprayEmitter_->setVisible(true);
  SoundPolicy::playEffect(kSpraySound);
  tools_[3]->runAction(Actions::sequence(Actions::moveTo(kSprayFlightSeconds, spraySpots_[spot]),
                                         Actions::delay(pauseSeconds),
                                         Actions::moveTo(kSprayFlightSeconds, toolPositions_[3])));
}

bool BathRoomViewCleanning::allSprayed() const {
  for (int item : kSharedItems) {
    if (rings_[item]->tag() != kSprayedTag) return false;
  }
  return true;
}

void BathRoomViewCleanning::wipeWithTool4() {
  placeProbe(kTowelProbeOffset, kTowelProbeScale);
  bool stepped = false;
  for (int item : kSharedItems) {
    if (probeMeets(item) && dirtItems_[item]->opacity() != 0) {
      cleaningStep(item, kRubStep);
      // The towel makes its sound but does not wiggle.
      if (SoundThrottle::tryStart(background_)) cleaningSoundId_ = SoundPolicy::playEffect(kRubSound);
      stepped = true;
      break;
    }
  }
  if (!stepped && allSprayedItemsWiped()) finishTool(4);
  for (int item : kSharedItems) {
    if (dirtItems_[item]->opacity() == 0) rings_[item]->setTag(kWipedTag);
  }
}

bool BathRoomViewCleanning::allSprayedItemsWiped() const {
  for (int item : kSharedItems) {
    if (dirtItems_[item]->opacity() != 0) return false;
  }
  return true;
}

void BathRoomViewCleanning::finishTool(int tool) {
  const Finish& finish = kFinishes[tool];
  toolDone_[tool - 1] = true;
  selectedTool_ = 0;
  if (finish.stopsCleaningSound) engine::AudioEngine::instance().stopEffect(cleaningSoundId_);
  if (finish.celebration == Celebration::ScheduledBeforeLeaving) scheduleCelebration();
  if (finish.stopsActions) tools_[tool]->stopAllActions();
  tools_[tool]->runAction(leaving(tool));
  addStarBurst();
  if (finish.celebration == Celebration::ScheduledAfterBurst) scheduleCelebration();
  if (finish.celebration == Celebration::AtOnce) CompletePartical();
}

engine::IntervalPtr BathRoomViewCleanning::leaving(int tool) {
  const Finish& finish = kFinishes[tool];
  std::vector<engine::IntervalPtr> steps;
  if (finish.waitBeforeLeaving > 0) steps.push_back(Actions::delay(finish.waitBeforeLeaving));
  steps.push_back(Actions::moveTo(kLeaveSeconds, toolPositions_[kOffScreenSpot]));
  if (finish.handsOver) steps.push_back(Actions::call([this, tool] { bringIn(tool + 1); }));
  return Actions::sequence(std::move(steps));
}

void BathRoomViewCleanning::bringIn(int tool) {
  tools_[tool]->runAction(RoomMotion::entry(kLaterEntryWait, kEntryMoveSeconds, toolPositions_[kTraySlot]));
}

void BathRoomViewCleanning::addStarBurst() {
  engine::ParticleSystem* burst = engine::ParticleSystem::create("color_star_particle.plist");
  DesignSprite::scale(burst, DesignSprite::Fit::PerAxis, kStarBurstScale);
  addChild(burst, kStarBurstZ);
  burst->setPosition(designPoint(512, 384));
}

void BathRoomViewCleanning::scheduleCelebration() {
  scheduleOnce([this] { CompletePartical(); }, kCelebrationDelaySeconds);
}

void BathRoomViewCleanning::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (selectedTool_ == 0) return;
  engine::Sprite* held = tools_[selectedTool_];
  held->setPosition(toolPositions_[selectedTool_]);
  held->runAction(RoomMotion::pulse());
  sprayEmitter_->setVisible(false);
  for (int i = 1; i <= kItemCount; ++i) {
    if (dirtItems_[i]->opacity() != 0) rings_[i]->setVisible(false);
  }
  selectedTool_ = 0;
}

void BathRoomViewCleanning::_touchOff() { InputLock::off(); }

void BathRoomViewCleanning::_touchOn() { InputLock::on(); }

void BathRoomViewCleanning::CompletePartical() { celebrationEmitter_ = ToolCelebration::play(this); }
