/*
 * Runs a cleaning room as a chain of touch stages. init builds the sprites for all of them at
 * once, and those of later stages wait hidden or off screen. A touch-down selects an item, moves
 * drag it and test one shared probe against the targets, and the lift sends it back. Progress
 * lives in the sprites: a spot's drop is hidden while dry, visible once wet and at opacity 0 once
 * wiped, while tags on the first and last drop close the wetting and the wiping. A finished stage
 * clears the selection, so the lift no longer acts on its tool.
 */
#include "rooms/kitchenCleaningView.h"

#include <array>
#include <vector>

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "rooms/CleaningStep.h"
#include "rooms/HitScan.h"
#include "rooms/InputLock.h"
#include "rooms/Probe.h"
#include "rooms/RoomMotion.h"
#include "rooms/RoomSetup.h"
#include "rooms/ToolCelebration.h"
#include "rooms/ToolHandOver.h"
#include "rooms/ToolPick.h"
#include "rooms/ToolRelease.h"
#include "shell/DesignGrid.h"
#include "shell/DesignSprite.h"
#include "shell/GameState.h"
#include "shell/ScreenSupport.h"
#include "shell/SoundPolicy.h"

namespace {

using engine::Actions;
using engine::Vec2;
using namespace KitchenLayout;

// A picked tool or litter item stops what still moves it (a pulse, the rest of an entry, a bounce).
constexpr EarlierMotion kEarlierMotion = EarlierMotion::Stops;

constexpr const char* kRingFile = "Round_Indication.png";
constexpr const char* kSprayFile = "spray.plist";
constexpr const char* kRubSound = "towel.mp3";
constexpr const char* kSpraySound = "Sprey.mp3";

// In the room, kettle outlines lie under the items, rings above the items, tools above the rings
// and the tray on top.
constexpr int kItemZ = 1;
constexpr int kRingZ = 7;
constexpr int kToolZ = 10;
constexpr int kOutlineZ = 0;
constexpr int kTrayZ = 15;
// These two count inside the tray, where an untouched kettle has z 0: the held one is on top, and
// a returned one stays above one that was never lifted.
constexpr int kHeldKettleZ = 10;
constexpr int kReturnedKettleZ = 5;

// The spray wets the first dry spot it meets in this order; the towel wipes every wet one it meets.
constexpr std::array<int, kSpotCount> kSpotOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// From a full opacity of 255, steps of 5 reach exactly 0 after 51 towel moves, and exactly 0 is
// what allSpotsWiped tests for.
constexpr int kWipeStep = 5;
constexpr float kKettlePressedScale = 0.65f;
constexpr double kKettlePressHalfSeconds = 0.2;
constexpr double kKettlePlaceSeconds = 0.2;
constexpr double kPanelAwaySeconds = 1.0;

constexpr double kArrowMoveSeconds = 0.3;
constexpr double kSprayEntryWait = 1.0;
constexpr double kEntryMoveSeconds = 1.0;
// Three stops of 0.5 + 1.0 seconds and 1.0 second home make 5.5, the sum kSprayRunSeconds states;
// a change here has to be carried over there. The 0.6 second turn runs beside the flight home and
// adds nothing.
constexpr double kRunFlightSeconds = 0.5;
constexpr double kRunPauseSeconds = 1.0;
constexpr double kRunHomeSeconds = 1.0;
constexpr double kRunUprightSeconds = 0.6;
constexpr double kPatchFadeWait = 1.0;
constexpr double kPatchFadeSeconds = 1.0;
constexpr double kSprayLeaveSeconds = 0.8;
constexpr double kTowelEntryWait = 1.0;
constexpr double kTowelLeaveSeconds = 1.0;
constexpr double kTraySlideSeconds = 0.5;

Vec2 design(Vec2 point) { return designPoint(point.x, point.y); }

}  // namespace

engine::Scene* kitchenCleaningView::createScene() { return sceneWith<kitchenCleaningView>(); }

kitchenCleaningView* kitchenCleaningView::create() { return engine::createNode<kitchenCleaningView>(); }

bool kitchenCleaningView::init() {
  if (!Layer::init()) return false;
  background_ = RoomSetup::addCommonParts(this, sett_KitchenView, kBackground);
  // Comes before the parts are added, because the add methods read their points from these tables
  // and addArrowHint reads its path.
  fillPositionTables();
  addLitterWithRings();
  addWaterPatches();
  addDirtSpots();
  // Follows addLitterWithRings, which makes the sprites handed over here. The last callback starts
  // the spray stage; it looks up tools_ only when it runs, so addTools may come later in init.
  litterBin_.add(this, {.items = litterItems_, .rings = litterRings_, .homes = litterHomes_, .count = kLitterCount},
                 LitterBin::kitchen(
                     kEarlierMotion, [this] { CompletePartical(); },
                     [this] {
                       ToolHandOver::bringIn(tools_[kSpray], {.waitSeconds = kSprayEntryWait,
                                                              .moveSeconds = kEntryMoveSeconds,
                                                              .target = toolPositions_[kSpray]});
                     }));
  addTools();
  probe_ = Probe::add(this, windowCentre());
  PressureKetliCreate();
  // Needs the layer PressureKetliCreate has just made. The tray stays out here until trayIn.
  toolTray_.place(kTrayOutOfSight);
  addArrowHint();
  return true;
}

void kitchenCleaningView::fillPositionTables() {
  for (int i = 1; i <= kLitterCount; ++i) litterHomes_[i] = design(kLitterHomes[i]);
  for (int k = 1; k <= kPatchCount; ++k) patchPositions_[k] = design(kPatchPoints[k]);
  for (int i = 1; i <= kSpotCount; ++i) spotPositions_[i] = design(kSpots[i].point);
  // The off-screen spot is the last entry, after the tools' homes: tools start there and go back
  // there when their stage is over.
  for (int entry = 1; entry <= kOffScreenSpot; ++entry) toolPositions_[entry] = design(kToolPoints[entry]);
  for (int stop = kFirstStop; stop <= kLastStop; ++stop) sprayStops_[stop] = design(kSprayStops[stop]);
  for (int k = 1; k <= kKettleCount; ++k) {
    traySlots_[k] = design(kTraySlots[k]);
    kettlePlaces_[k] = design(kKettlePlaces[k]);
  }
  arrowHintPath_ = {.start = design(kArrowStart), .end = design(kArrowEnd), .moveSeconds = kArrowMoveSeconds};
}

void kitchenCleaningView::addLitterWithRings() {
  for (int i = 1; i <= kLitterCount; ++i) {
    litterItems_[i] = DesignSprite::add(this, engine::numberedFile(kLitterFormat, i), kItemZ, litterHomes_[i]);
    litterRings_[i] = DesignSprite::add(this, kRingFile, kRingZ, litterHomes_[i]);
    litterRings_[i]->runAction(RoomMotion::pulse());
  }
}

void kitchenCleaningView::addWaterPatches() {
  for (int k = 1; k <= kPatchCount; ++k) {
    waterPatches_[k] = DesignSprite::add(this, engine::numberedFile(kPatchFormat, k), kItemZ, patchPositions_[k]);
    if (k == kHalfScalePatch) DesignSprite::scale(waterPatches_[k], DesignSprite::Fit::PerAxis, kHalfScale);
    patchDrops_[k] = engine::Sprite::create(kDropFile);
    waterPatches_[k]->addChild(patchDrops_[k], kItemZ);
    patchDrops_[k]->setScale(kPatchDropRawScale);
    const engine::Size size = waterPatches_[k]->contentSize();
    // Half the content size is the patch's middle in its own space: a patch of 80 by 60 puts the
    // drop at (40, 30). As a child, the drop follows the patch's position and scale.
    patchDrops_[k]->setPosition(size.width / 2, size.height / 2);
    patchDrops_[k]->setVisible(false);
  }
}

void kitchenCleaningView::addDirtSpots() {
  for (int i = 1; i <= kSpotCount; ++i) {
    dirtSpots_[i] = DesignSprite::add(this, engine::numberedFile(kSpotFormat, kSpots[i].picture), kItemZ,
                                      spotPositions_[i], DesignSprite::Fit::PerAxis, kSpots[i].scaleFraction);
    spotDrops_[i] = engine::Sprite::create(kDropFile);
    dirtSpots_[i]->addChild(spotDrops_[i], kItemZ);
    const engine::Size size = dirtSpots_[i]->contentSize();
    spotDrops_[i]->setPosition(size.width / 2, size.height / 2);
    spotDrops_[i]->setVisible(false);
    // The ring belongs to the room, not to the spot, so kRingZ places it above all the items. Its
    // pulse runs while it is hidden, and showing it later is only a change of visibility.
    spotRings_[i] = DesignSprite::add(this, kRingFile, kRingZ, spotPositions_[i]);
    spotRings_[i]->setVisible(false);
    spotRings_[i]->runAction(RoomMotion::pulse());
  }
}

void kitchenCleaningView::addTools() {
  for (int k = 1; k <= kToolCount; ++k) {
    tools_[k] = DesignSprite::add(this, engine::numberedFile(kToolFormat, k + kToolPictureOffset), kToolZ,
                                  toolPositions_[kOffScreenSpot]);
    tools_[k]->runAction(RoomMotion::pulse());
    if (k == kSpray) makeSpray();
    // Kettle outlines are made in the tool loop, so kToolCount and kKettleCount have to be equal:
    // with fewer tools an outline would stay null, with more the index would pass the end of the
    // kettle arrays.
    addKettleOutline(k);
  }
}

void kitchenCleaningView::makeSpray() {
  tools_[kSpray]->setAnchorPoint(kSprayAnchor);
  sprayEmitter_ = engine::ParticleSystem::create(kSprayFile);
  // As a child of the bottle, the emitter follows its moves and its tilt, and kNozzle is a point
  // in the bottle's own space.
  tools_[kSpray]->addChild(sprayEmitter_);
  sprayEmitter_->setPosition(kNozzle);
  // It sprays for ever, on screen or not: only the bottle's place decides where.
  sprayEmitter_->setDuration(-1);
  sprayEmitter_->setRotation(kNozzleRotation);
}

void kitchenCleaningView::addKettleOutline(int kettle) {
  engine::Sprite* outline = DesignSprite::add(this, engine::numberedFile(kKettleFormat, kettle), kOutlineZ,
                                              kettlePlaces_[kettle], DesignSprite::Fit::PerAxis, kKettleScale);
  outline->setColor({0, 0, 0});
  outline->setVisible(false);
  // Kettle 1 gets tag 10 and kettle 2 gets 20. pickKettle puts the same number on the probe, so
  // dragKettle accepts only the matching outline.
  outline->setTag(kOutlineTagStep * kettle);
  kettleOutlines_[kettle] = outline;
}

void kitchenCleaningView::PressureKetliCreate() {
  toolTray_ = ToolTray::build(this, kTrayZ, design(kTrayBackgroundPoint));
  for (int k = 1; k <= kKettleCount; ++k) {
    kettles_[k] = toolTray_.addTool(engine::numberedFile(kKettleFormat, k), traySlots_[k], kKettleScale);
  }
}

void kitchenCleaningView::addArrowHint() { arrowHint_ = HintLoop::add(this, kArrowFile, arrowHintPath_, 0); }

void kitchenCleaningView::onKeyReleased(int, engine::Event*) {}

bool kitchenCleaningView::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // Kettles are children of the tray and are tested with this point; litter and tools belong to
  // the room and use touchPoint_.
  const Vec2 trayPoint = toolTray_.trayPoint(touch);
  litterBin_.pick(touchPoint_);
  const ToolPick::Rule toolRule{.skip = [this](int tool) { return !isInPlay(tool); }};
  for (int tool : ToolPick::hits(tools_, kToolCount, touchPoint_, toolRule)) pickTool(tool);
  const ToolPick::Rule kettleRule{.threshold = kKettlePickOpacity, .skip = [this](int) { return !isKettleStage(); }};
  for (int kettle : ToolPick::hits(kettles_, kKettleCount, trayPoint, kettleRule)) pickKettle(kettle);
  return true;
}

// The spray's span ends with the tag that begins the towel's, so the two are not in play together.
// A leaving tool has to be refused here, because pickTool stops a tool's actions at once: a towel
// caught on its way out would lose the call that brings in the tray.
bool kitchenCleaningView::isInPlay(int tool) const {
  if (tool == kSpray) return litterBin_.allAreBinned() && spotDrops_[1]->tag() != kWettedTag;
  return spotDrops_[1]->tag() == kWettedTag && spotDrops_[kSpotCount]->tag() != kWipedTag;
}

void kitchenCleaningView::pickTool(int tool) {
  // Its pulse, or its entry if it is still coming in, stops where it is.
  RoomMotion::takeHold(tools_[tool], kEarlierMotion);
  tapSound();
  if (tool == kSpray && !sprayRunBusy_ && spotDrops_[1]->tag() != kWettedTag) {
    selectedTool_ = kSpray;
    HintLoop::show(arrowHint_);
    if (sprayRunStarted_) changeDrySpotRings(true);
  } else if (tool == kTowel && spotDrops_[kSpotCount]->tag() != kWipedTag) {
    selectedTool_ = kTowel;
  }
}

bool kitchenCleaningView::isKettleStage() const { return spotDrops_[kSpotCount]->tag() == kWipedTag; }

void kitchenCleaningView::pickKettle(int kettle) {
  selectedKettle_ = kettle;
  tapSound();
  for (int k = 1; k <= kKettleCount; ++k) {
    // An unplaced kettle passes the limit of 254 and a placed one, at 250, does not, so only
    // places still to be filled light up.
    if (kettles_[k]->opacity() >= kKettlePickOpacity) kettleOutlines_[k]->setVisible(true);
  }
  kettles_[kettle]->setLocalZOrder(kHeldKettleZ);
  probe_->setTag(kOutlineTagStep * kettle);
  // The bounce starts from the resting scale, so the pressed scale becomes a fraction of it: a
  // resting scale of 0.8 would give 0.65 / 0.8 = 0.8125.
  const float pressedFraction = kKettlePressedScale / kKettleScale;
  for (engine::Sprite* sprite : {kettles_[kettle], kettleOutlines_[1], kettleOutlines_[2]}) {
    sprite->runAction(pressBounce(DesignSprite::scaled(kKettleScale), pressedFraction, kKettlePressHalfSeconds));
  }
}

void kitchenCleaningView::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (litterBin_.drag(touchPoint_)) return;
  if (selectedTool_ == kSpray) {
    dragSpray();
  } else if (selectedTool_ == kTowel) {
    dragTowel();
  } else if (selectedKettle_ != 0) {
    dragKettle(toolTray_.trayPoint(touch));
  }
}

// Compares boxes in their parents' space, so the target has to be a child of the room like the
// probe. A kettle in the tray would not compare correctly while the tray is away from (0, 0).
bool kitchenCleaningView::probeMeets(const engine::Sprite* target) const {
  return probe_->boundingBox().intersectsRect(target->boundingBox());
}

void kitchenCleaningView::dragSpray() {
  tools_[kSpray]->setPosition(touchPoint_);
  Probe::place(probe_, touchPoint_, kSprayProbeOffset);
  for (int k = kFirstTargetPatch; k <= kPatchCount; ++k) {
    // The first patch met starts the run, and sprayRunBusy_ then turns away the rest of this loop.
    if (probeMeets(waterPatches_[k]) && !sprayRunBusy_ && !patchesDone_) startSprayRun();
  }
  // Wets at most one spot per move, and none until the patches are done; 0 means no hit.
  // Overlapping spots are taken one move after another.
  const int spot = HitScan::firstHit(probe_->boundingBox(), dirtSpots_, kSpotOrder,
                                     [this](int i) { return patchesDone_ && !spotDrops_[i]->isVisible(); });
  if (spot != 0) wetSpot(spot);
  // Wet drops stay visible even after wiping, so the tag is what marks this stage as already
  // ended.
  if (allSpotsWet() && spotDrops_[1]->tag() != kWettedTag) endWetting();
}

void kitchenCleaningView::startSprayRun() {
  // Input stays locked until sprayRunEnd. A touch on the bottle during the run would stop its
  // actions, and with them the closing call that unlocks input.
  _touchOff();
  // With nothing selected, later moves do not drag the bottle and the lift does not jump it home
  // in the middle of its run.
  selectedTool_ = 0;
  sprayRunBusy_ = true;
  sprayRunStarted_ = true;
  HintLoop::stop(arrowHint_, kArrowParking);
  engine::Sprite* spray = tools_[kSpray];
  spray->setRotation(kRunRotation);
  std::vector<engine::IntervalPtr> run;
  for (int stop = kFirstStop; stop <= kLastStop; ++stop) {
    engine::Sprite* drop = patchDrops_[kPatchSprayedAtStop[stop]];
    run.push_back(Actions::moveTo(kRunFlightSeconds, sprayStops_[stop]));
    // The call runs long after this loop has ended, so the drop's pointer is captured by value.
    run.push_back(Actions::call([drop] {
      drop->setVisible(true);
      SoundPolicy::playEffect(kSpraySound);
    }));
    run.push_back(Actions::delay(kRunPauseSeconds));
  }
  // Flight and turn start together, and the spawn lasts as long as the longer one, so the closing
  // call comes after 1.0 second, not 0.6.
  run.push_back(Actions::spawn(Actions::moveTo(kRunHomeSeconds, toolPositions_[kSpray]),
                               Actions::rotateTo(kRunUprightSeconds, 0)));
  run.push_back(Actions::call([this] { sprayRunEnd(); }));
  spray->runAction(Actions::sequence(std::move(run)));
}

void kitchenCleaningView::sprayRunEnd() {
  // Opens the dirt spots at once, while the patches are still in view: they wait 1.0 second and
  // then fade for another.
  patchesDone_ = true;
  sprayRunBusy_ = false;
  _touchOn();
  for (int k = 1; k <= kPatchCount; ++k) {
    std::vector<engine::Sprite*> fading{waterPatches_[k]};
    // A drop is a sprite of its own and gets its own fade beside its patch.
    if (k >= kFirstTargetPatch) fading.push_back(patchDrops_[k]);
    for (engine::Sprite* sprite : fading) {
      sprite->runAction(Actions::sequence(Actions::delay(kPatchFadeWait), Actions::fadeTo(kPatchFadeSeconds, 0)));
    }
  }
}

void kitchenCleaningView::wetSpot(int spot) {
  spotDrops_[spot]->setVisible(true);
  spotRings_[spot]->setVisible(false);
  // Cuts off the sound of the spot before, so that quick hits do not pile up; other effects still
  // playing stop too.
  engine::AudioEngine::instance().stopAllEffects();
  SoundPolicy::playEffect(kSpraySound);
}

bool kitchenCleaningView::allSpotsWet() const {
  for (int i = 1; i <= kSpotCount; ++i) {
    if (!spotDrops_[i]->isVisible()) return false;
  }
  return true;
}

void kitchenCleaningView::endWetting() {
  // This one tag takes the spray out of play and puts the towel in play.
  spotDrops_[1]->setTag(kWettedTag);
  selectedTool_ = 0;
  // The pulse already stopped when the bottle was picked, so stopActions can be off.
  ToolHandOver::leave(
      tools_[kSpray],
      {.offScreen = toolPositions_[kOffScreenSpot], .moveSeconds = kSprayLeaveSeconds, .stopActions = false});
  // Both moves are started now: the bottle is away after 0.8 seconds and the towel sets off after
  // 1.0, so they do not cross.
  ToolHandOver::bringIn(
      tools_[kTowel],
      {.waitSeconds = kTowelEntryWait, .moveSeconds = kEntryMoveSeconds, .target = toolPositions_[kTowel]});
}

void kitchenCleaningView::dragTowel() {
  tools_[kTowel]->setPosition(touchPoint_ + kTowelOffset);
  Probe::place(probe_, touchPoint_, kTowelProbeOffset);
  // Leaves out dry spots and finished ones, so a drop at opacity 0 gets no further step.
  const std::vector<int> wet = HitScan::allHits(probe_->boundingBox(), dirtSpots_, kSpotOrder, [this](int i) {
    return patchesDone_ && spotDrops_[i]->isVisible() && spotDrops_[i]->opacity() != 0;
  });
  for (int spot : wet) {
    CleaningStep::feedback(background_, {.sound = kRubSound});
    // Spot and drop take the same step, so the drop's opacity can stand for both in allSpotsWiped.
    CleaningStep::apply(dirtSpots_[spot], nullptr, -kWipeStep);
    CleaningStep::apply(spotDrops_[spot], nullptr, -kWipeStep);
  }
  if (allSpotsWiped() && spotDrops_[kSpotCount]->tag() != kWipedTag) endWiping();
}

bool kitchenCleaningView::allSpotsWiped() const {
  for (int i = 1; i <= kSpotCount; ++i) {
    if (spotDrops_[i]->opacity() != 0) return false;
  }
  return true;
}

void kitchenCleaningView::endWiping() {
  spotDrops_[kSpotCount]->setTag(kWipedTag);
  selectedTool_ = 0;
  // The tray is sent for by the last step of this leave, so it slides in once the towel is off
  // screen.
  ToolHandOver::leave(tools_[kTowel], {.offScreen = toolPositions_[kOffScreenSpot],
                                       .moveSeconds = kTowelLeaveSeconds,
                                       .stopActions = false,
                                       .then = [this] { trayIn(); }});
}

void kitchenCleaningView::trayIn() {
  // Ending at (0, 0) lines the tray's space up with the room's. placeKettle relies on this when it
  // moves a kettle, a child of the tray, to a point that also places an outline in the room.
  toolTray_.slideIn(0.0, kTraySlideSeconds, {0, 0}, {.curve = MoveEasing::Curve::BackOut});
}

void kitchenCleaningView::dragKettle(Vec2 trayPoint) {
  kettles_[selectedKettle_]->setPosition(trayPoint);
  // The probe and the outline are in the room's space, so this takes touchPoint_ and not the tray
  // point.
  Probe::place(probe_, touchPoint_, kKettleProbeOffset);
  engine::Sprite* outline = kettleOutlines_[selectedKettle_];
  if (probeMeets(outline) && probe_->tag() == outline->tag()) placeKettle(selectedKettle_);
}

void kitchenCleaningView::placeKettle(int kettle) {
  // Cleared first, so the lift does not run releaseKettle and put the kettle back in its slot.
  selectedKettle_ = 0;
  // This opacity is the only record of a placed kettle: it bars another pick and is compared
  // exactly in bothKettlesPlaced.
  kettles_[kettle]->setOpacity(kPlacedOpacity);
  kettles_[kettle]->runAction(Actions::moveTo(kKettlePlaceSeconds, kettlePlaces_[kettle]));
  CompletePartical();
  if (!bothKettlesPlaced()) return;
  engine::Sprite* panel = toolTray_.background();
  // Only the background moves away. The kettles are children of the layer, not of the background,
  // and stay in their places.
  panel->runAction(Actions::moveTo(kPanelAwaySeconds, panel->position() + kTrayBackgroundAway));
}

bool kitchenCleaningView::bothKettlesPlaced() const {
  for (int k = 1; k <= kKettleCount; ++k) {
    if (kettles_[k]->opacity() != kPlacedOpacity) return false;
  }
  return true;
}

void kitchenCleaningView::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (litterBin_.release()) return;
  if (selectedTool_ != 0) {
    releaseTool();
  } else if (selectedKettle_ != 0) {
    releaseKettle();
  }
}

void kitchenCleaningView::releaseTool() {
  const int tool = selectedTool_;
  ToolRelease::jumpHomeAndBreathe(selectedTool_, tools_[tool], toolPositions_[tool]);
  HintLoop::hide(arrowHint_);
  // The release above is given no rings, so they are hidden here. With the towel every drop is
  // visible and this changes nothing.
  if (sprayRunStarted_) changeDrySpotRings(false);
}

void kitchenCleaningView::releaseKettle() {
  engine::Sprite* kettle = kettles_[selectedKettle_];
  kettle->setLocalZOrder(kReturnedKettleZ);
  kettle->setPosition(traySlots_[selectedKettle_]);
  for (int k = 1; k <= kKettleCount; ++k) kettleOutlines_[k]->setVisible(false);
  selectedKettle_ = 0;
}

void kitchenCleaningView::changeDrySpotRings(bool shown) {
  for (int i = 1; i <= kSpotCount; ++i) {
    // A hidden drop means a dry spot. Wet ones are passed over, so the rings wetSpot has hidden
    // stay hidden.
    if (!spotDrops_[i]->isVisible()) spotRings_[i]->setVisible(shown);
  }
}

void kitchenCleaningView::tapSound() { SoundPolicy::playEffect(SoundPolicy::kTapSound); }

void kitchenCleaningView::CompletePartical() { celebrationEmitter_ = ToolCelebration::play(this); }

void kitchenCleaningView::_touchOff() { InputLock::off(); }

void kitchenCleaningView::_touchOn() { InputLock::on(); }
