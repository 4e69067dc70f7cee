/*
 * Builds the bedroom and turns touches into cleaning. init fills the position tables before the
 * sprites that read them, then all tools wait at one off-screen spot. On a move or release the
 * litter bin has first claim, and only then does the selected tool act, through rub or treat. The
 * tools form a chain: the bin's callback sends in tool 1, finishRubbing brings in the next one,
 * and finishTreating ends it. selectedTool_, keptToolLetGo_ and toolDone_ link the three touch
 * handlers and decide who follows the finger.
 */
#include "rooms/RoomCleanning.h"

#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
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
using namespace BedroomLayout;
using Change = DirtRings::Change;

constexpr int kPropZ = 1;
constexpr int kItemZ = 2;
constexpr int kRingZ = 2;
// Tools draw above the props at 1 and the items at 2, so a dragged tool is not hidden by the dirt
// it works on.
constexpr int kToolZ = 15;

constexpr double kGlideHomeSeconds = 0.3;
constexpr double kTool1WaitSeconds = 0.5;
constexpr double kTool1MoveSeconds = 0.5;
constexpr double kLeaveWaitSeconds = 0.5;
constexpr double kLeaveSeconds = 1.0;
constexpr double kEntrySeconds = 0.5;

// Tool 3's treatment: the flight beside the item, nine turns, the item shrinking
// away meanwhile, the celebration at the centre, and after the last one the tool's departure.
constexpr double kTreatmentFlightSeconds = 0.5;
// The angles below are absolute, not added up: from -2 to 2 is a swing of 4 degrees, and the tool
// ends at 2. Nine turns take 1.8 s, so with the 0.5 s flight a treatment keeps the tool busy for
// 2.3 s.
constexpr double kTurnSeconds = 0.2;
constexpr float kTreatmentTurns[] = {-2, 2, -2, 2, -2, 2, 0, -2, 2};
// Counted from the start of the flight: the item begins to shrink 0.1 s after the tool lands and
// is gone at 1.6 s.
constexpr double kShrinkWaitSeconds = 0.6;
constexpr double kShrinkSeconds = 1.0;
constexpr double kTreatmentCelebrationSeconds = 0.8;
// Also counted from the start of the last flight. It must stay longer than the 0.5 s flight,
// because moves stack; at 2.0 s the departure overlaps only the last 0.3 s of the turns.
constexpr double kTreaterLeaveWaitSeconds = 2.0;

// Which rings a tool's pick-up and its release change. The mop hides its puddle
// rings while held and shows them when let go; the treating tool does the opposite.
struct RingRule {
  Change atPick;
  Change atRelease;
};
// Indexed by tool number, with entry 0 as filler. Tool 2 has Show at both ends, so its rings stay
// visible after the first pick-up, while the other two switch theirs back on release.
constexpr RingRule kRingRules[] = {
    {}, {Change::Hide, Change::Show}, {Change::Show, Change::Show}, {Change::Show, Change::Hide}};

Vec2 design(Vec2 point) { return designPoint(point.x, point.y); }

// Litter and tools alike: a finger that takes one stops what still moves it.
constexpr EarlierMotion kEarlierMotion = EarlierMotion::Stops;

}  // namespace

engine::Scene* RoomCleanning::createScene() { return sceneWith<RoomCleanning>(); }

RoomCleanning* RoomCleanning::create() { return engine::createNode<RoomCleanning>(); }

bool RoomCleanning::init() {
  if (!Layer::init()) return false;
  background_ = RoomSetup::addCommonParts(this, sett_RMCleaning, kBackground);
  addProps();
  // Must come before the puddles, litter and window dirt, which are placed from these tables.
  fillItemPositions();
  addPuddles();
  addLitter();
  addWindowDirt();
  addDustBin();
  fillToolPositions();
  addTools();
  addProbe();
  fillTreatmentSpots();
  return true;
}

void RoomCleanning::addProps() {
  bed_ = DesignSprite::add(this, kBedFile, kPropZ, design(kBedPoint));
  window_ = DesignSprite::add(this, kWindowFile, kPropZ, design(kWindowPoint));
}

void RoomCleanning::fillItemPositions() {
  // Layout tables and member arrays share their numbering from 1, so an item's number finds its
  // sprite, ring and position alike.
  for (int k = 1; k <= kLitterCount; ++k) litterHomes_[k] = design(kLitterHomes[k]);
  for (int k = 1; k <= kPuddleCount; ++k) puddlePositions_[k] = design(kPuddlePoints[k]);
  for (int m = 1; m <= kWindowDirtCount; ++m) windowDirtPositions_[m] = design(kWindowDirtPoints[m]);
}

void RoomCleanning::addPuddles() {
  for (int k = 1; k <= kPuddleCount; ++k) {
    puddles_[k] = DesignSprite::add(this, engine::numberedFile(kPuddleFormat, k), kItemZ, puddlePositions_[k]);
    puddleRings_[k] = DirtRings::addOnItem(puddles_[k], kRingZ, false, true);
  }
}

void RoomCleanning::addLitter() {
  for (int k = 1; k <= kLitterCount; ++k) {
    litterItems_[k] = DesignSprite::add(this, engine::numberedFile(kLitterFormat, k), kItemZ, litterHomes_[k]);
    litterRings_[k] = DirtRings::addOnItem(litterItems_[k], kRingZ, true, true);
  }
}

void RoomCleanning::addWindowDirt() {
  for (int m = 1; m <= kWindowDirtCount; ++m) {
    windowDirt_[m] =
        DesignSprite::add(this, engine::numberedFile(kWindowDirtFormat, m), kItemZ, windowDirtPositions_[m]);
    // windowRings_ ends at kRingedWindowDirtCount, so this test also keeps the index inside the
    // array. Items beyond it have no ring and must not be given to a tool.
    if (m <= kRingedWindowDirtCount) windowRings_[m] = DirtRings::addOnItem(windowDirt_[m], kRingZ, false, false);
  }
}

void RoomCleanning::addDustBin() {
  // Needs addLitter to have run, so that the arrays handed over hold their sprites, rings and
  // homes. The callback starts the tool chain.
  litter_.add(this, {.items = litterItems_, .rings = litterRings_, .homes = litterHomes_, .count = kLitterCount},
              LitterBin::bedroom(kEarlierMotion, [this] { sendTool1In(); }));
}

void RoomCleanning::fillToolPositions() {
  for (int entry = 1; entry < static_cast<int>(toolPositions_.size()); ++entry) {
    toolPositions_[entry] = design(kToolPoints[entry]);
  }
}

void RoomCleanning::addTools() {
  for (int j = 1; j <= kToolCount; ++j) {
    // All tools get exactly the same stored position, which isWaitingOffScreen later compares for
    // equality.
    tools_[j] = DesignSprite::add(this, engine::numberedFile(kToolFormat, j), kToolZ, toolPositions_[kOffScreenSpot]);
  }
}

void RoomCleanning::addProbe() {
  // Far outside the window until a tool is dragged; the bedroom leaves it visible.
  const Vec2 centre = windowCentre();
  probe_ = Probe::add(this, {centre.x * kProbeStartFactor, centre.y}, true);
}

void RoomCleanning::fillTreatmentSpots() {
  // Only the treated items get a spot; the other entries are not read, since treatItem receives
  // its number from the same list.
  for (int m : kTreatedWindowDirt) treatmentSpots_[m] = design(kTreatmentSpots[m]);
}

void RoomCleanning::onKeyReleased(int, engine::Event*) {}

bool RoomCleanning::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // The tools are tested below whatever happens here. If a litter item is held as well, the bin's
  // claim in onTouchMoved keeps the tool still.
  litter_.pick(touchPoint_);
  // A finished tool is on its way out and is never caught again: it would stay
  // the kept selection and come back on screen with a later drag.
  const ToolPick::Rule rule{.threshold = kToolPickOpacity,
                            .order = ToolPick::Order::HighestWins,
                            .skip = [this](int j) { return toolDone_[j] || isWaitingOffScreen(j); }};
  // With several hits the last one returned stays selected. With none, selectedTool_ is left
  // alone, which lets a drag begun on empty floor move the kept tool again.
  for (int j : ToolPick::hits(tools_, kToolCount, touchPoint_, rule)) pickTool(j);
  return true;
}

bool RoomCleanning::isWaitingOffScreen(int tool) const {
  // The position alone is not enough: during its entry delay a tool still stands at this spot, but
  // has a running action and so no longer counts as waiting.
  return tools_[tool]->position() == toolPositions_[kOffScreenSpot] && tools_[tool]->numberOfRunningActions() == 0;
}

// Makes the tool follow later moves. Clearing keptToolLetGo_ tells onTouchMoved that the hold has
// already been taken here.
void RoomCleanning::pickTool(int tool) {
  selectedTool_ = tool;
  keptToolLetGo_ = false;
  RoomMotion::takeHold(tools_[tool], kEarlierMotion);
  DesignSprite::scale(tools_[tool]);
  tapSound();
  ringsOf(tool).change(kRingRules[tool].atPick);
}

// Pairs the tool's dirt and rings with the item numbers it works on; rub and allRubbedAway take
// their loops from those numbers. Whatever is neither kMop nor kRubber gets the treated items, so
// callers rule out tool 0 first.
DirtRings RoomCleanning::ringsOf(int tool) const {
  switch (tool) {
    case kMop:
      return DirtRings(puddles_, puddleRings_, {1, 2, 3});
    case kRubber:
      return DirtRings(windowDirt_, windowRings_, {std::begin(kRubbedWindowDirt), std::end(kRubbedWindowDirt)});
    default:
      return DirtRings(windowDirt_, windowRings_, {std::begin(kTreatedWindowDirt), std::end(kTreatedWindowDirt)});
  }
}

void RoomCleanning::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (litter_.drag(touchPoint_)) return;
  if (selectedTool_ != 0 && keptToolLetGo_) {
    // The kept selection comes back to the finger: its glide home ends here.
    keptToolLetGo_ = false;
    // pickTool did not run for this touch, so the glide is stopped here; otherwise it would go on
    // pulling the tool away from the finger. The cleared flag limits this to the first move after
    // a release.
    RoomMotion::takeHold(tools_[selectedTool_], kEarlierMotion);
  }
  if (selectedTool_ == kMop || selectedTool_ == kRubber) {
    rub(selectedTool_);
  } else if (selectedTool_ == kTreater) {
    treat();
  }
}

// Steps the touched items that are still visible, and gives finished ones their single burst. An
// item that reaches 0 in one event celebrates on the tool's next move, wherever the probe is by
// then, unless it was the tool's last: finishRubbing has then dropped the selection.
void RoomCleanning::rub(int tool) {
  tools_[tool]->setPosition(touchPoint_ + kToolOffsets[tool]);
  // The probe has to move before the loop, since its bounding box decides which items are hit.
  Probe::place(probe_, touchPoint_, kProbeOffsets[tool]);
  const DirtRings rings = ringsOf(tool);
  bool stepped = false;
  for (int item : rings.numbers()) {
    engine::Sprite* dirt = rubbedItem(tool, item);
    if (dirt->opacity() != 0 && probe_->boundingBox().intersectsRect(dirt->boundingBox())) {
      // Negative because this dirt fades out. Several items under the probe can each take a step
      // in the same event.
      CleaningStep::apply(dirt, tool == kMop ? puddleRings_[item] : windowRings_[item], -kRubSteps[tool]);
      stepped = true;
    } else if (dirt->opacity() == 0 && !celebratedFlag(tool, item)) {
      celebrateOnItem(dirt, celebratedFlag(tool, item));
    }
  }
  // Tested on every move: an item finished in the tool's last event gets no burst of its own.
  if (ToolCompletion::isDue(ToolCompletion::On::SameEvent, stepped, allRubbedAway(tool), toolDone_[tool])) {
    finishRubbing(tool);
  }
}

engine::Sprite* RoomCleanning::rubbedItem(int tool, int item) const {
  return tool == kMop ? puddles_[item] : windowDirt_[item];
}

// Returns a reference so that celebrateOnItem can set the stored flag. windowCelebrated_ is sized
// by the count of rubbed items, so their numbers must not exceed that count.
bool& RoomCleanning::celebratedFlag(int tool, int item) {
  return tool == kMop ? puddleCelebrated_[item] : windowCelebrated_[item];
}

void RoomCleanning::celebrateOnItem(engine::Sprite* item, bool& celebrated) {
  celebrated = true;
  // This replaces celebrationEmitter_, so it must run before the position is set; the other way
  // round, the previous burst would be moved.
  CompletePartical();
  celebrationEmitter_->setPosition(item->position());
}

bool RoomCleanning::allRubbedAway(int tool) const {
  const DirtRings rings = ringsOf(tool);
  for (int item : rings.numbers()) {
    if (rubbedItem(tool, item)->opacity() != 0) return false;
  }
  return true;
}

// Drops the selection at once, so the rest of the drag no longer moves the tool and the release
// starts no glide home against its departure. Only kMop and kRubber reach this, so tool + 1 is
// still a valid tool. The callback runs later and therefore captures the number by value.
void RoomCleanning::finishRubbing(int tool) {
  toolDone_[tool] = true;
  selectedTool_ = 0;
  // No celebration of the tool's own: its items had theirs.
  ToolHandOver::leave(tools_[tool], {.offScreen = toolPositions_[kOffScreenSpot],
                                     .waitSeconds = kLeaveWaitSeconds,
                                     .moveSeconds = kLeaveSeconds,
                                     .stopActions = false,
                                     .then = [this, tool] { bringIn(tool + 1); }});
}

// Called once the tool before has left, hence no wait. Back-out easing carries the tool slightly
// past its home before it settles.
void RoomCleanning::bringIn(int tool) {
  ToolHandOver::bringIn(tools_[tool], {.waitSeconds = 0,
                                       .moveSeconds = kEntrySeconds,
                                       .target = toolPositions_[kHome],
                                       .easing = {.curve = MoveEasing::Curve::BackOut}});
}

void RoomCleanning::treat() {
  tools_[kTreater]->setPosition(touchPoint_ + kToolOffsets[kTreater]);
  Probe::place(probe_, touchPoint_, kProbeOffsets[kTreater]);
  // One treatment per move event, and never twice for one item.
  const int item =
      HitScan::firstHit(probe_->boundingBox(), windowDirt_, kTreatedWindowDirt, [this](int m) { return !treated_[m]; });
  // 0 means no hit. The item must be treated before the test below, because allTreated reads the
  // flag that treatItem sets; that way the last treatment also finishes the tool in the same
  // event.
  if (item != 0) treatItem(item);
  if (ToolCompletion::isDue(ToolCompletion::On::SameEvent, item != 0, allTreated(), toolDone_[kTreater])) {
    finishTreating();
  }
}

void RoomCleanning::treatItem(int item) {
  // The tool leaves the finger: the child picks it up again beside the item.
  selectedTool_ = 0;
  // Set at the start, not when the shrinking ends: the item is still visible for a while and would
  // otherwise be hit again.
  treated_[item] = true;
  // Lands exactly beside the item, whatever still moved the tool (moves stack).
  tools_[kTreater]->stopAllActions();
  // The turns wait for the landing because they share one sequence with the flight, while the
  // item's shrinking runs beside it on its own sprite.
  tools_[kTreater]->runAction(Actions::sequence(Actions::moveTo(kTreatmentFlightSeconds, treatmentSpots_[item]),
                                                RoomMotion::turns(kTurnSeconds, kTreatmentTurns)));
  windowDirt_[item]->runAction(RoomMotion::shrinkAway(kShrinkWaitSeconds, kShrinkSeconds));
  windowRings_[item]->setVisible(false);
  ToolHandOver::celebrate(
      this, [this] { CompletePartical(); }, kTreatmentCelebrationSeconds);
}

bool RoomCleanning::allTreated() const {
  for (int m : kTreatedWindowDirt) {
    if (!treated_[m]) return false;
  }
  return true;
}

// Leaves the running actions alone, since treatItem has just started the last flight and turns. No
// callback follows, as this is the last tool.
void RoomCleanning::finishTreating() {
  toolDone_[kTreater] = true;
  selectedTool_ = 0;
  // Started with the last treatment: the tool leaves while it finishes its last turns.
  ToolHandOver::leave(tools_[kTreater], {.offScreen = toolPositions_[kOffScreenSpot],
                                         .waitSeconds = kTreaterLeaveWaitSeconds,
                                         .moveSeconds = kLeaveSeconds,
                                         .stopActions = false});
}

// The first tool arrives at the entry point, not at kHome; it reaches kHome with its first
// release.
void RoomCleanning::sendTool1In() {
  ToolHandOver::bringIn(
      tools_[kMop],
      {.waitSeconds = kTool1WaitSeconds, .moveSeconds = kTool1MoveSeconds, .target = toolPositions_[kEntryPoint]});
}

void RoomCleanning::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // release is called first, so the bin hears of the touch's end even when no tool is selected.
  // The test for 0 also keeps ringsOf and the rule table from being used without a tool.
  if (litter_.release() || selectedTool_ == 0) return;
  // The tool stays selected: a later drag that starts on no tool moves it again.
  const DirtRings rings = ringsOf(selectedTool_);
  ToolRelease::glideHomeKeepingSelection(tools_[selectedTool_], toolPositions_[kHome], kGlideHomeSeconds,
                                         kEarlierMotion, rings, kRingRules[selectedTool_].atRelease);
  // Tells the next move to stop the glide started above before the tool follows the finger again.
  keptToolLetGo_ = true;
}

void RoomCleanning::touchOff() { InputLock::off(); }

void RoomCleanning::touchOn() { InputLock::on(); }

void RoomCleanning::tapSound() { SoundPolicy::playEffect(SoundPolicy::kTapSound); }

void RoomCleanning::dustbin_Sound() { SoundPolicy::playEffect(LitterBin::kSound); }

// Keeps only the newest burst; celebrateOnItem relies on that to place it.
void RoomCleanning::CompletePartical() { celebrationEmitter_ = ToolCelebration::play(this); }
