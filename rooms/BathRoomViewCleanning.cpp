/*
 * Runs a cleaning room as a chain of four tools, each sent in once the one before has left. A
 * touch selects the tool, each move drags it and calls that tool's own work method, and those
 * methods fade stains or tag rings until finishIfDue() lets finishTool() send the tool out.
 * Progress is kept in the sprites themselves: a stain is clean at opacity 0, and a ring's tag
 * tells whether its stain was sprayed or wiped. init() has to fill each position table before
 * making the sprites placed from it.
 */
#include "rooms/BathRoomViewCleanning.h"

#include <array>
#include <functional>
#include <numeric>
#include <vector>

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "rooms/BathroomLayout.h"
#include "rooms/CleaningStep.h"
#include "rooms/DirtRings.h"
#include "rooms/HitScan.h"
#include "rooms/InputLock.h"
#include "rooms/Probe.h"
#include "rooms/RoomMotion.h"
#include "rooms/RoomSetup.h"
#include "rooms/ToolCelebration.h"
#include "rooms/ToolCompletion.h"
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
using namespace BathroomLayout;

// A picked tool stops what still moves it (its pulse, the rest of its entry).
constexpr EarlierMotion kEarlierMotion = EarlierMotion::Stops;

constexpr const char* kRubSound = "towel.mp3";
constexpr const char* kSpraySound = "Sprey.mp3";

constexpr int kItemZ = 1;
constexpr int kToolZ = 10;
constexpr int kStarBurstZ = 10;

constexpr int kMopBodyStep = 5;
constexpr int kRubStep = 1;

constexpr double kSprayFlightSeconds = 0.5;

constexpr double kFirstEntryWait = 1.0;
constexpr double kLaterEntryWait = 0.5;
constexpr double kEntryMoveSeconds = 1.0;
constexpr double kLeaveSeconds = 1.0;
constexpr float kStarBurstScale = 0.4f;

// How each tool is sent off when its stains are done.
// A scheduled one plays 0.5 s after the finish.
enum class Celebration { None, Scheduled, AtOnce };
struct Finish {
  bool stopsCleaningSound;
  Celebration celebration;
  bool stopsActions;
  double waitBeforeLeaving;
  bool handsOver;
};
// Indexed by tool number, so the empty first entry only pads index 0. finishTool() reads this
// table without a range check, so a further tool needs its own entry here.
constexpr Finish kFinishes[] = {
    {},
    {.stopsCleaningSound = true,
     .celebration = Celebration::Scheduled,
     .stopsActions = true,
     .waitBeforeLeaving = 0.0,
     .handsOver = true},
    {.stopsCleaningSound = false,
     .celebration = Celebration::Scheduled,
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
  // Tool 1 counts as handed over before its entry starts, so it can be picked up while it is still
  // moving in.
  handedOver_ = 1;
  ToolHandOver::bringIn(
      tools_[1],
      {.waitSeconds = kFirstEntryWait, .moveSeconds = kEntryMoveSeconds, .target = toolPositions_[kTraySlot]});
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
    // A stain and its ring share the index i, which lets the hit scans and rub() reach both
    // through one number.
    dirtItems_[i] = DesignSprite::add(this, engine::numberedFile(kDirtItemFormat, i), kItemZ, dirtItemPositions_[i]);
    rings_[i] = DesignSprite::add(this, "Round_Indication.png", kItemZ, dirtItemPositions_[i]);
    rings_[i]->setVisible(false);
    rings_[i]->runAction(RoomMotion::pulse());
  }
}

void BathRoomViewCleanning::fillToolPositions() {
  // Entry j is also the home of tool j, which onTouchEnded() relies on when it sends a released
  // tool back.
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
  sprayEmitter_ = engine::ParticleSystem::create(kSprayFile);
  tools_[3]->addChild(sprayEmitter_);
  sprayEmitter_->setPosition(kNozzle);
  sprayEmitter_->setDuration(-1);
  sprayEmitter_->setFlippedX(true);
}

void BathRoomViewCleanning::fillSpraySpots() {
  for (int k = 1; k <= 4; ++k) spraySpots_[k] = design(kSpraySpotPoints[k]);
}

void BathRoomViewCleanning::addProbe() { probe_ = Probe::add(this, windowCentre()); }

void BathRoomViewCleanning::onKeyReleased(int, engine::Event*) {}

bool BathRoomViewCleanning::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // Only the tool handed over last and still at work can be taken: a finished one
  // is on its way out, and catching it would stop the flight that brings in the
  // next; one still waiting off-screen has not had its turn.
  const ToolPick::Rule rule{.skip = [this](int j) { return isToolDone(j) || j > handedOver_; }};
  // The rule leaves at most one candidate: with handedOver_ at 2, tool 1 is done and tools 3 and 4
  // lie above it, so only tool 2 can be hit.
  for (int j : ToolPick::hits(tools_, kToolCount, touchPoint_, rule)) {
    selectedTool_ = j;
    // Its pulse, or its entry if it is still coming in, stops where it is.
    RoomMotion::takeHold(tools_[j], kEarlierMotion);
    SoundPolicy::playEffect(SoundPolicy::kTapSound);
    showRingsForPickedTool(j);
  }
  return true;
}

void BathRoomViewCleanning::showRingsForPickedTool(int tool) {
  switch (tool) {
    case 1:
      ringsOf({kBrushedItem}).change(DirtRings::Change::Show);
      break;
    case 2:
      ringsOf({kMoppedItem, kMoppedByBodyItem}).change(DirtRings::Change::Show);
      break;
    case 3:
    case 4:
      // The spray shows the stains still to spray, the towel those sprayed and not yet wiped.
      for (int item : kSharedItems) {
        // Both sides have to agree: an untagged ring gives false == false for tool 3 and shows, a
        // ring tagged 10 gives true == true for tool 4 and shows. A ring tagged 100 gives false ==
        // true for the towel and stays hidden.
        if ((rings_[item]->tag() == kSprayedTag) == (tool == 4)) rings_[item]->setVisible(true);
      }
      break;
  }
}

DirtRings BathRoomViewCleanning::ringsOf(std::vector<int> items) const {
  return DirtRings(dirtItems_, rings_, std::move(items));
}

void BathRoomViewCleanning::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // finishTool() clears the selection in the middle of a drag; without this test the remaining
  // moves would pull the leaving tool back under the finger.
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

// Opacity is the only record of a stain's progress, so fading a stain for any other reason would
// count as cleaning it. The exact test against 0 works because CleaningStep::apply() clamps there.
bool BathRoomViewCleanning::isClean(int item) const { return dirtItems_[item]->opacity() == 0; }

void BathRoomViewCleanning::rub(int item, int step, const char* sound, engine::Sprite* shaken) {
  // Steps are given as positive amounts and negated here. From opacity 255, a step of 1 takes 255
  // moves to clean a stain and a step of 5 takes 51.
  CleaningStep::apply(dirtItems_[item], rings_[item], -step);
  // An id comes back only when a sound was started; otherwise the previous one is kept, so
  // finishTool() still knows which sound to stop.
  if (auto id = CleaningStep::feedback(background_, {.sound = sound, .shaken = shaken})) cleaningSoundId_ = *id;
}

void BathRoomViewCleanning::finishIfDue(int tool, bool stepped, bool itemsDone) {
  if (ToolCompletion::isDue(ToolCompletion::On::NextMove, stepped, itemsDone, isToolDone(tool))) finishTool(tool);
}

// Tools 1 and 2 leave the probe's scale as it is: they come before the tools that change it.
void BathRoomViewCleanning::rubWithTool1() {
  Probe::place(probe_, touchPoint_, kBrushProbeOffset);
  // The result is the stain's number, or 0 for no hit. A stain that has become clean drops out of
  // the scan, so the next move over it steps nothing, and that is the move that can complete the
  // tool.
  const int hit = HitScan::firstHit(probe_->boundingBox(), dirtItems_, std::array{kBrushedItem}, notClean());
  if (hit) rub(hit, kRubStep, kRubSound, tools_[1]);
  finishIfDue(1, hit != 0, isClean(kBrushedItem));
}

void BathRoomViewCleanning::rubWithTool2() {
  Probe::place(probe_, touchPoint_, kMopProbeOffset);
  // Item 3 is tried first and a hit returns at once, so a single move never works on both stains.
  if (HitScan::firstHit(probe_->boundingBox(), dirtItems_, std::array{kMoppedItem}, notClean())) {
    rub(kMoppedItem, kRubStep, kRubSound, tools_[2]);
    return;
  }
  // The whole mop works on item 5, faster and silently.
  if (HitScan::firstHit(tools_[2]->boundingBox(), dirtItems_, std::array{kMoppedByBodyItem}, notClean())) {
    rub(kMoppedByBodyItem, kMopBodyStep, nullptr, tools_[2]);
    return;
  }
  // Reached only when neither stain was stepped by this move, hence the fixed false.
  finishIfDue(2, false, isClean(kMoppedItem) && isClean(kMoppedByBodyItem));
}

HitScan::Workable BathRoomViewCleanning::notClean() const {
  // The predicate reads the opacity at the time it is called and captures this, so it must not
  // outlive the room.
  return [this](int item) { return !isClean(item); };
}

void BathRoomViewCleanning::sprayWithTool3() {
  Probe::place(probe_, touchPoint_, kSprayProbeOffset, kSprayProbeScale);
  // The ring's tag decides here, not the opacity: spraying leaves the stain visible for the towel,
  // so opacity would never rule out a stain already sprayed.
  const int item = HitScan::firstHit(probe_->boundingBox(), dirtItems_, kSharedItems,
                                     [this](int i) { return rings_[i]->tag() != kSprayedTag; });
  if (item) {
    // Cannot be 0 here, as the item came out of kSharedItems. Item 6 stands third, for example, so
    // k is 3 and the bottle flies to spot {68, 101} and waits 3.0 s.
    const int k = sharedIndex(item);
    spray(item, k, kSprayPauses[k]);
  }
  finishIfDue(3, item != 0, allSprayed());
}

int BathRoomViewCleanning::sharedIndex(int item) {
  for (int k = 1; k <= 4; ++k) {
    // The item list counts from 0 while spots and pauses count from 1, hence k - 1.
    if (kSharedItems[k - 1] == item) return k;
  }
  return 0;
}

void BathRoomViewCleanning::spray(int item, int spot, double pauseSeconds) {
  // The bottle flies on its own; nothing may grab it until the flight is long over.
  _touchOff();
  // A pause of 0.2 s makes the flight 0.5 + 0.2 + 0.5 = 1.2 s, and one of 3.0 s makes it 4.0 s,
  // the full length of the lock. Raising a pause further means raising kSprayLockSeconds as well.
  scheduleOnce([this] { _touchOn(); }, kSprayLockSeconds);
  rings_[item]->setVisible(false);
  // The tag is set as the flight begins, not on arrival, so from here on the stain counts as
  // sprayed and later scans pass it over.
  rings_[item]->setTag(kSprayedTag);
  sprayEmitter_->setVisible(true);
  SoundPolicy::playEffect(kSpraySound);
  tools_[3]->runAction(Actions::sequence(Actions::moveTo(kSprayFlightSeconds, spraySpots_[spot]),
                                         Actions::delay(pauseSeconds),
                                         Actions::moveTo(kSprayFlightSeconds, toolPositions_[3])));
}

// Holds only until the towel starts retagging rings as wiped, so it answers for tool 3 alone and
// cannot serve as a lasting sign that the spraying is over.
bool BathRoomViewCleanning::allSprayed() const {
  for (int item : kSharedItems) {
    if (rings_[item]->tag() != kSprayedTag) return false;
  }
  return true;
}

void BathRoomViewCleanning::wipeWithTool4() {
  Probe::place(probe_, touchPoint_, kTowelProbeOffset, kTowelProbeScale);
  // The towel makes its sound but does not wiggle.
  const int hit = HitScan::firstHit(probe_->boundingBox(), dirtItems_, kSharedItems, notClean());
  if (hit) rub(hit, kRubStep, kRubSound, nullptr);
  finishIfDue(4, hit != 0, allSprayedItemsWiped());
  for (int item : kSharedItems) {
    // Replacing the sprayed tag keeps this ring hidden when the towel is picked up again, while
    // the rings of stains still to wipe come back.
    if (isClean(item)) rings_[item]->setTag(kWipedTag);
  }
}

bool BathRoomViewCleanning::allSprayedItemsWiped() const {
  for (int item : kSharedItems) {
    if (!isClean(item)) return false;
  }
  return true;
}

void BathRoomViewCleanning::finishTool(int tool) {
  const Finish& finish = kFinishes[tool];
  // Being done bars the tool from new touches, and clearing the selection releases it from the
  // current drag, both before it starts to fly out.
  toolDone_[tool] = true;
  selectedTool_ = 0;
  if (finish.stopsCleaningSound) engine::AudioEngine::instance().stopEffect(cleaningSoundId_);
  // The next tool comes in through the callback given to leave(). The towel passes an empty
  // function instead, since tool + 1 would be 5, one past the end of toolDone_.
  ToolHandOver::leave(tools_[tool],
                      {.offScreen = toolPositions_[kOffScreenSpot],
                       .waitSeconds = finish.waitBeforeLeaving,
                       .moveSeconds = kLeaveSeconds,
                       .stopActions = finish.stopsActions,
                       .then = finish.handsOver ? std::function<void()>([this, tool] { bringIn(tool + 1); })
                                                : std::function<void()>()});
  addStarBurst();
  if (finish.celebration == Celebration::Scheduled) scheduleCelebration();
  if (finish.celebration == Celebration::AtOnce) CompletePartical();
}

void BathRoomViewCleanning::bringIn(int tool) {
  // A hand-over never brings back a tool that is already done.
  if (isToolDone(tool)) return;
  // Raising this is what lets onTouchBegan() accept the new tool; the one before it stays barred
  // by its done flag.
  handedOver_ = tool;
  ToolHandOver::bringIn(
      tools_[tool],
      {.waitSeconds = kLaterEntryWait, .moveSeconds = kEntryMoveSeconds, .target = toolPositions_[kTraySlot]});
}

void BathRoomViewCleanning::addStarBurst() {
  engine::ParticleSystem* burst = engine::ParticleSystem::create(kStarBurstFile);
  DesignSprite::scale(burst, DesignSprite::Fit::PerAxis, kStarBurstScale);
  addChild(burst, kStarBurstZ);
  burst->setPosition(designCentre());
}

void BathRoomViewCleanning::scheduleCelebration() {
  ToolHandOver::celebrate(
      this, [this] { CompletePartical(); }, kCelebrationDelaySeconds);
}

void BathRoomViewCleanning::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // A tool that finished during this drag is no longer selected, so letting go does not call it
  // home while it is flying out.
  if (selectedTool_ == 0) return;
  engine::Sprite* held = tools_[selectedTool_];
  sprayEmitter_->setVisible(false);
  std::vector<int> everyItem(kItemCount);
  // Counting starts at 1 to match the arrays, giving stains 1 to 7.
  std::iota(everyItem.begin(), everyItem.end(), 1);
  const DirtRings everyRing = ringsOf(std::move(everyItem));
  ToolRelease::jumpHomeAndBreathe(selectedTool_, held, toolPositions_[selectedTool_], &everyRing);
}

void BathRoomViewCleanning::_touchOff() { InputLock::off(); }

void BathRoomViewCleanning::_touchOn() { InputLock::on(); }

void BathRoomViewCleanning::CompletePartical() { celebrationEmitter_ = ToolCelebration::play(this); }
