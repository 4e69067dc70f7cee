/*
 * Runs the sink as a cycle of scrubbing and rinsing. Dragging the tool raises the lather item's
 * opacity to 255, then finishScrubbing sends the tool home, swells the bubbles and makes the tap
 * ready, and an arrow points at it. A release on the tap runs the water, which washes bubbles and
 * dirt away before turnWaterOff ends it. The tap's tag says whether it still answers, and the
 * shower's visibility whether water is flowing; the two can differ, because the tag outlasts the
 * water.
 */
#include "rooms/ShinkView.h"

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "rooms/Bubbles.h"
#include "rooms/CleaningStep.h"
#include "rooms/HintLoop.h"
#include "rooms/HitScan.h"
#include "rooms/Probe.h"
#include "rooms/RoomMotion.h"
#include "rooms/RoomSetup.h"
#include "rooms/SinkLayout.h"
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
using namespace SinkLayout;

// The tool picked during its entry keeps being pulled towards its rest position.
constexpr EarlierMotion kEarlierMotion = EarlierMotion::KeepsRunning;

constexpr int kTapZ = 15;
constexpr int kShowerZ = 5;
constexpr int kItemZ = 2;
constexpr int kToolZ = 15;

// The tap's tag once the water has been turned on.
constexpr int kWaterOnTag = 10;
constexpr int kFullLather = 255;
// With one step per scrubbing move, the lather needs 255 moves over it to go from 0 to full.
constexpr int kScrubStep = 1;

constexpr double kEntryWaitSeconds = 1.0;
constexpr double kEntryMoveSeconds = 1.0;
constexpr double kHomeSeconds = 0.5;
constexpr double kArrowAfterHomeSeconds = 1.5;
constexpr double kSwellWaitSeconds = 1.0;
constexpr double kSwellSeconds = 1.0;
constexpr double kCelebrationDelaySeconds = 1.0;
constexpr double kHandHintSeconds = 1.0;
constexpr double kArrowHintSeconds = 0.3;
constexpr double kWashWaitSeconds = 1.0;
constexpr double kWashSeconds = 1.0;
// The water stops 1.0 + 1.0 + 0.3 = 2.3 s after the tap is opened, a moment after the last dirt
// has faded.
constexpr double kWaterOffAfterWashSeconds = 0.3;

Vec2 design(Vec2 point) { return designPoint(point.x, point.y); }

}  // namespace

engine::Scene* ShinkView::createScene() { return sceneWith<ShinkView>(); }

ShinkView* ShinkView::create() { return engine::createNode<ShinkView>(); }

// The water sound loops and could outlast the room, so it is stopped here; an id of 0 counts as no
// sound.
ShinkView::~ShinkView() {
  // Stopping a water that has already stopped does nothing.
  if (waterSoundId_ != 0) engine::AudioEngine::instance().stopEffect(waterSoundId_);
}

bool ShinkView::init() {
  if (!Layer::init()) return false;
  background_ = RoomSetup::addCommonParts(this, sett_ShinkView, kBackground);
  addTap();
  addShowerEmitter();
  fillDirtItemPositions();
  addDirtItems();
  addTool();
  addProbe();
  fillBubblePositions();
  addBubbles();
  addHandHint();
  addArrowHint();
  return true;
}

void ShinkView::addTap() { tap_ = DesignSprite::add(this, kTapOff, kTapZ, design(kTapPoint)); }

void ShinkView::addShowerEmitter() {
  showerEmitter_ = engine::ParticleSystem::create(kShower);
  // The shower hangs on the tap, so addTap must have run first.
  tap_->addChild(showerEmitter_, kShowerZ);
  showerEmitter_->setScale(1.0f);
  showerEmitter_->setPosition(design(kShowerPoint));
  // This visibility is also the record of running water that isWaterRunning reads.
  showerEmitter_->setVisible(false);
}

void ShinkView::fillDirtItemPositions() {
  for (int i = 1; i <= kItemCount; ++i) dirtItemPositions_[i] = design(kDirtItemPoints[i]);
}

void ShinkView::addDirtItems() {
  for (int i = 1; i <= kItemCount; ++i) {
    dirtItems_[i] = DesignSprite::add(this, engine::numberedFile(kDirtItemFormat, i), kItemZ, dirtItemPositions_[i]);
  }
  // The lather starts unseen and is the one item that scrubbing changes; the others stay as they
  // are until the wash fades them.
  dirtItems_[kLatherItem]->setOpacity(0);
}

void ShinkView::addTool() {
  toolRestPosition_ = design(kToolRestPoint);
  // The start point is used raw, while the rest position goes through design().
  tool_ = DesignSprite::add(this, engine::numberedFile(kToolFormat, kToolNumber), kToolZ, kToolStartRaw);
  // Moves put the tool's position right on the touch point, so the anchor decides which part of it
  // sits under the finger.
  tool_->setAnchorPoint(kToolAnchor);
  // Taking the tool leaves this running: it keeps pulling the tool to its rest.
  tool_->runAction(RoomMotion::entry(kEntryWaitSeconds, kEntryMoveSeconds, toolRestPosition_,
                                     {.curve = MoveEasing::Curve::BackOut}));
}

void ShinkView::addProbe() { probe_ = Probe::add(this, windowCentre()); }

void ShinkView::fillBubblePositions() {
  for (int j = 1; j <= kBubbleCount; ++j) bubblePositions_[j] = design(kBubblePoints[j]);
}

void ShinkView::addBubbles() { Bubbles::add(this, bubbles_, bubblePositions_, kBubbleCount); }

void ShinkView::addHandHint() {
  handHintPath_[1] = design(kHandHintPath[1]);
  handHintPath_[2] = design(kHandHintPath[2]);
  handHint_ = HintLoop::add(this, kHandHint,
                            {.start = handHintPath_[1], .end = handHintPath_[2], .moveSeconds = kHandHintSeconds});
}

void ShinkView::addArrowHint() {
  arrowHintPath_[1] = design(kArrowHintPath[1]);
  arrowHintPath_[2] = design(kArrowHintPath[2]);
  // It loops unseen until the scrubbing is done.
  arrowHint_ = HintLoop::add(this, kArrowHint, arrowPath(), 0);
}

void ShinkView::onKeyReleased(int, engine::Event*) {}

bool ShinkView::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // Slot 0 is filler: tools count from 1, and pick returns 0 for no hit.
  const std::array<engine::Sprite*, 2> tools{nullptr, tool_};
  // A miss still returns true, because the tap is tested in onTouchEnded and needs the rest of
  // this touch.
  if (ToolPick::pick(tools, 1, touchPoint_, {.threshold = kPickThreshold}) == 0) return true;
  selectedTool_ = 1;
  HintLoop::hide(handHint_);
  RoomMotion::takeHold(tool_, kEarlierMotion);
  tool_->runAction(RoomMotion::pressBounce());
  tool_->setImage(engine::numberedFile(kToolInUseFormat, kToolNumber));
  tapSound();
  return true;
}

void ShinkView::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (selectedTool_ != 1) return;
  tool_->setPosition(touchPoint_);
  Probe::place(probe_, touchPoint_, kProbeOffset);
  // Scrub first, then read the opacity. The move that brings the lather to 255 gives stepped as
  // true; on the following one scrub finds nothing unfinished and gives false, which is how isDue
  // can tell the two apart.
  const bool stepped = scrub();
  const bool latherFull = dirtItems_[kLatherItem]->opacity() == kFullLather;
  if (ToolCompletion::isDue(ToolCompletion::On::NextMove, stepped, latherFull, isScrubbed())) finishScrubbing();
}

// A lather raised again after the water has run finishes once more: the sink is
// never left dirty with a tap that no longer answers.
bool ShinkView::isScrubbed() const { return toolDone_ && tap_->tag() != kWaterOnTag; }

bool ShinkView::scrub() {
  static constexpr int kLather[] = {kLatherItem};
  const auto unfinished = [this](int item) { return dirtItems_[item]->opacity() != kFullLather; };
  if (HitScan::firstHit(probe_->boundingBox(), dirtItems_, kLather, unfinished) == 0) return false;
  // cleaningSoundId_ keeps its old value when feedback returns no id.
  if (auto id = CleaningStep::feedback(background_, {.sound = kScrubSound})) cleaningSoundId_ = *id;
  CleaningStep::apply(dirtItems_[kLatherItem], nullptr, kScrubStep);
  HintLoop::hide(handHint_);
  return true;
}

void ShinkView::finishScrubbing() {
  toolDone_ = true;
  // Ends the drag here, so later moves of the same touch do not fight the glide home.
  selectedTool_ = 0;
  tool_->runAction(Actions::sequence(Actions::moveTo(kHomeSeconds, toolRestPosition_),
                                     Actions::delay(kArrowAfterHomeSeconds),
                                     Actions::call([this] { pointAtTheTap(); })));
  tool_->setImage(engine::numberedFile(kToolFormat, kToolNumber));
  tool_->setOpacity(255);
  for (int j = 1; j <= kBubbleCount; ++j) {
    bubbles_[j]->runAction(Bubbles::growing(kSwellWaitSeconds, kSwellSeconds, kSwollenFraction));
  }
  ToolHandOver::celebrate(
      this, [this] { CompletePartical(); }, kCelebrationDelaySeconds);
  // The tap answers again: now, or once the running water has stopped.
  if (isWaterRunning()) {
    // Resetting the tag now would let a release on the tap start a second wash over the running
    // one, so turnWaterOff does it later.
    tapReadyAtWaterOff_ = true;
  } else {
    makeTapReady();
  }
}

HintLoop::Path ShinkView::arrowPath() const {
  return {.start = arrowHintPath_[1], .end = arrowHintPath_[2], .moveSeconds = kArrowHintSeconds};
}

bool ShinkView::isWaterRunning() const { return showerEmitter_->isVisible(); }

// Tag 0 lets onTouchEnded accept the tap again. The pending flag is cleared too, so a later
// water-off does not repeat this without a new scrubbing.
void ShinkView::makeTapReady() {
  tapReadyAtWaterOff_ = false;
  tap_->setTag(0);
  tap_->setImage(kTapOff);
}

// The arrow moves over the tap until the water runs; a water-on before this
// step leaves it unseen.
void ShinkView::pointAtTheTap() {
  if (tap_->tag() == kWaterOnTag) return;
  // turnWaterOn stops the loop, so a second round must start it again; in the first round it still
  // runs unseen, and a second start would stack another loop on it.
  if (arrowHint_->numberOfRunningActions() == 0) {
    HintLoop::start(arrowHint_, arrowPath());
  }
  HintLoop::show(arrowHint_);
}

void ShinkView::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // A release that ends a tool drag returns here, so letting the tool go over the tap does not
  // open it.
  if (selectedTool_ == 1) {
    ToolRelease::jumpHome(selectedTool_, tool_, toolRestPosition_);
    tool_->setImage(engine::numberedFile(kToolFormat, kToolNumber));
    return;
  }
  if (tap_->boundingBox().containsPoint(touchPoint_) && tap_->tag() != kWaterOnTag) turnWaterOn();
}

void ShinkView::turnWaterOn() {
  // Blocks further taps at once. The tag stays after the water stops, until makeTapReady clears
  // it.
  tap_->setTag(kWaterOnTag);
  tap_->setImage(kTapOn);
  showerEmitter_->setVisible(true);
  tapSound();
  HintLoop::stop(arrowHint_);
  // The id is kept because a looping sound ends only when stopped, by turnWaterOff or the
  // destructor.
  waterSoundId_ = SoundPolicy::playEffect(kWaterSound, SoundPolicy::Loop::On);
  for (int j = 1; j <= kBubbleCount; ++j) {
    bubbles_[j]->runAction(Actions::sequence(Bubbles::shrinking(kWashWaitSeconds, kWashSeconds),
                                             Actions::delay(kWaterOffAfterWashSeconds),
                                             Actions::call([this] { turnWaterOff(); })));
    // One loop serves both arrays, so this guards dirtItems_ against the higher bubble numbers,
    // and kBubbleCount must not be below kItemCount or some dirt would stay. The fade includes the
    // lather, which brings it back to 0 for another round.
    if (j <= kItemCount) {
      dirtItems_[j]->runAction(Actions::sequence(Actions::delay(kWashWaitSeconds), Actions::fadeTo(kWashSeconds, 0)));
    }
  }
}

void ShinkView::turnWaterOff() {
  showerEmitter_->setVisible(false);
  engine::AudioEngine::instance().stopEffect(waterSoundId_);
  // Without a scrubbing finished during the wash, the tap keeps its water-on tag and does not
  // answer.
  if (tapReadyAtWaterOff_) makeTapReady();
  CompletePartical();
}

void ShinkView::tapSound() { SoundPolicy::playEffect(SoundPolicy::kTapSound); }

void ShinkView::CompletePartical() { celebrationEmitter_ = ToolCelebration::play(this); }
