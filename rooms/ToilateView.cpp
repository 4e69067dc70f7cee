/*
 * Runs the toilet room through its touch handlers: a press picks a tool from the tray, moves rub
 * with it, and a release sends it home or presses the flush handle. selectedTool_ carries the held
 * tool between the three, 0 meaning none, and toolDone_ records progress. The order is fixed:
 * finishing the brush makes the sponge pickable, both tools done arm the handle, and flush shrinks
 * bubbles and dirt away. The finishes celebrate through CompletePartical, whose praise voice a
 * timer limits.
 */
#include "rooms/ToilateView.h"

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "rooms/Bubbles.h"
#include "rooms/CleaningStep.h"
#include "rooms/HitScan.h"
#include "rooms/Probe.h"
#include "rooms/RoomMotion.h"
#include "rooms/RoomSetup.h"
#include "rooms/SoundThrottle.h"
#include "rooms/ToolCelebration.h"
#include "rooms/ToolCompletion.h"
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
using namespace ToiletLayout;

// A picked tool stops what still moves it (its pulse, the rest of its entry).
constexpr EarlierMotion kEarlierMotion = EarlierMotion::Stops;

constexpr const char* kRubSound = "towel.mp3";
constexpr const char* kSoapSound = "soap rub.mp3";
constexpr const char* kFlushSound = "pouring_water.mp3";
constexpr const char* kWaterSound = "dustbin.mp3";

constexpr int kDirtZ = 1;
constexpr int kFlushZ = 2;
// Above the arrow at 10 and below the hand at 30, so the tray does not cover the hand that points
// at it.
constexpr int kTrayZ = 20;
constexpr int kHandHintZ = 30;
constexpr int kArrowHintZ = 10;

constexpr int kBrushStep = 1;

Vec2 design(Vec2 point) { return designPoint(point.x, point.y); }

}  // namespace

engine::Scene* ToilateView::createScene() { return sceneWith<ToilateView>(); }

ToilateView* ToilateView::create() { return engine::createNode<ToilateView>(); }

bool ToilateView::init() {
  if (!Layer::init()) return false;
  background_ = RoomSetup::addCommonParts(this, sett_ToilateView, kBackground);
  addDirtLayers();
  addFlushHandle();
  for (int j = 1; j <= kBubbleCount; ++j) bubblePositions_[j] = design(kBubblePoints[j]);
  Bubbles::add(this, bubbles_, bubblePositions_, kBubbleCount);
  PressureKetliCreate();
  toolTray_.slideIn(kTrayWaitSeconds, kTraySlideSeconds, kTrayInRaw,
                    {.curve = MoveEasing::Curve::InOut, .rate = kTrayEaseRate});
  probe_ = Probe::add(this, windowCentre());
  addHints();
  return true;
}

void ToilateView::addDirtLayers() {
  for (int i = 1; i <= ToiletLayout::kDirtLayerCount; ++i) {
    dirtPositions_[i] = design(kDirtLayerPoints[i]);
    dirtLayers_[i] = DesignSprite::add(this, engine::numberedFile(kDirtLayerFormat, i), kDirtZ, dirtPositions_[i]);
  }
  dirtLayers_[kRubbedInLayer]->setOpacity(0);
}

void ToilateView::addFlushHandle() { flushHandle_ = DesignSprite::add(this, kFlushFile, kFlushZ, design(kFlushPoint)); }

void ToilateView::addHints() {
  handHintPath_ = {.start = design(kHandHintPath[1]),
                   .end = design(kHandHintPath[2]),
                   .moveSeconds = kHandMoveSeconds,
                   .waitSeconds = kHandWaitSeconds};
  handHint_ = HintLoop::add(this, kHandHintFile, handHintPath_, HintLoop::kShown, kHandHintZ);
  handHint_->setFlippedX(true);
  arrowHintPath_ = {
      .start = design(kArrowHintPath[1]), .end = design(kArrowHintPath[2]), .moveSeconds = kArrowMoveSeconds};
  // Gets 0 where the hand gets kShown: the arrow stays hidden until finishSponge shows it.
  arrowHint_ = HintLoop::add(this, kArrowHintFile, arrowHintPath_, 0, kArrowHintZ);
}

void ToilateView::PressureKetliCreate() {
  toolTray_ = ToolTray::build(this, kTrayZ, design(kTrayBackgroundPoint));
  for (int k = 1; k <= kToolCount; ++k) {
    traySlots_[k] = design(kTraySlotPoints[k]);
    tools_[k] = toolTray_.addTool(engine::numberedFile(kToolFormat, k), traySlots_[k]);
    tools_[k]->setAnchorPoint(kToolAnchors[k]);
  }
  // 200 is under the pick threshold of 254, so the sponge can't be taken until finishBrush sets
  // 255.
  tools_[2]->setOpacity(kDimmedOpacity);
  toolTray_.place(kTrayOutRaw);
}

void ToilateView::onKeyReleased(int, engine::Event*) {}

bool ToilateView::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // Tools live in the tray's space, so the touch is converted to it; a result of 0 means no tool.
  const int tool = ToolPick::pick(tools_, kToolCount, toolTray_.trayPoint(touch),
                                  {.threshold = kPickOpacity, .skip = [this](int k) { return toolDone_[k]; }});
  if (tool != 0) pickTool(tool);
  // Claimed even when no tool was hit, because the flush handle is pressed from onTouchEnded and
  // needs the release.
  return true;
}

void ToilateView::pickTool(int tool) {
  selectedTool_ = tool;
  // Has to come before the bounce, which it would otherwise stop along with the earlier motion.
  RoomMotion::takeHold(tools_[tool], kEarlierMotion);
  showTool(tool, true);
  tools_[tool]->runAction(RoomMotion::pressBounce());
  tapSound();
  // The hand has shown the way; it keeps its rhythm unseen from now on.
  HintLoop::hide(handHint_);
}

void ToilateView::showTool(int tool, bool inUse) {
  tools_[tool]->setImage(engine::numberedFile(inUse ? kToolInUseFormat : kToolFormat, tool));
}

void ToilateView::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (selectedTool_ == 0) return;
  tools_[selectedTool_]->setPosition(toolTray_.trayPoint(touch));
  if (selectedTool_ == 1) {
    rubWithBrush();
  } else {
    rubWithSponge();
  }
}

void ToilateView::rubWithBrush() {
  Probe::place(probe_, touchPoint_, kBrushProbeOffset);
  engine::Sprite* layer = dirtLayers_[kRubbedInLayer];
  // A full layer no longer counts as a hit. The move that brings it to 255 still steps; the next
  // one finds hit false and finishes the brush, wherever the finger is.
  const bool hit = probe_->boundingBox().intersectsRect(layer->boundingBox()) && layer->opacity() != 255;
  if (hit) {
    CleaningStep::feedback(background_, {.sound = kRubSound});
    CleaningStep::apply(layer, nullptr, kBrushStep);
  } else if (ToolCompletion::isDue(ToolCompletion::On::NextMove, hit, layer->opacity() == 255, toolDone_[1])) {
    finishBrush();
  }
}

void ToilateView::finishBrush() {
  toolDone_[1] = true;
  // Cleared here so that the coming release skips jumpHome and leaves the 0.5 s glide to the slot
  // alone.
  selectedTool_ = 0;
  tools_[1]->runAction(Actions::moveTo(kToolBackSeconds, traySlots_[1]));
  showTool(1, false);
  tools_[2]->setOpacity(255);
  CompletePartical();
}

void ToilateView::rubWithSponge() {
  Probe::place(probe_, touchPoint_, kSpongeProbeOffset);
  // Bubbles already touched are filtered out, so each is started once however long the sponge
  // stays on it.
  const auto reached = HitScan::allHits(probe_->boundingBox(), bubbles_, kSpongedBubbles,
                                        [this](int j) { return Bubbles::isUntouched(bubbles_[j]); });
  for (int j : reached) {
    // Every new bubble cuts what is playing, even when the rub sound may not start again yet.
    engine::AudioEngine::instance().stopAllEffects();
    if (SoundThrottle::tryStart(background_)) {
      engine::AudioEngine::instance().stopEffect(soapEffectId_);
      soapEffectId_ = SoundPolicy::playEffect(kSoapSound);
    }
    bubbles_[j]->runAction(Bubbles::growing(0.0, kBubbleGrowSeconds));
  }
  // Growth takes 1.0 s and is checked only here, so the sponge finishes on a later move with it in
  // hand, not at the moment the last bubble is full. The tag keeps it to one finish.
  if (allBubblesGrown() && bubbles_[kBubbleCount]->tag() != kDoneTag) finishSponge();
}

bool ToilateView::allBubblesGrown() const {
  for (int j = 1; j <= kBubbleCount; ++j) {
    if (!Bubbles::isGrown(bubbles_[j])) return false;
  }
  return true;
}

void ToilateView::finishSponge() {
  selectedTool_ = 0;
  bubbles_[kBubbleCount]->setTag(kDoneTag);
  toolDone_[2] = true;
  // The move takes 0 s, so the sponge is home at once and the rest of the sequence times the
  // arrow. toolDone_[2] keeps the sponge from being picked again, which would stop that sequence.
  tools_[2]->runAction(Actions::sequence(Actions::moveTo(0, traySlots_[2]), Actions::delay(kArrowAfterSeconds),
                                         Actions::call([this] { HintLoop::show(arrowHint_); })));
  showTool(2, false);
  CompletePartical();
}

void ToilateView::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (selectedTool_ != 0) {
    // Copied because jumpHome is handed the member itself, and showTool needs the number
    // afterwards.
    const int tool = selectedTool_;
    ToolRelease::jumpHome(selectedTool_, tools_[tool], traySlots_[tool]);
    showTool(tool, false);
  }
  // Tested on every release, so the one that finished the sponge can flush already.
  const bool bothDone = toolDone_[1] && toolDone_[2];
  // Only the release point counts, so a finger that went down elsewhere can press the handle; the
  // tag lets it flush once.
  if (bothDone && flushHandle_->tag() != kDoneTag && flushHandle_->boundingBox().containsPoint(touchPoint_)) flush();
}

void ToilateView::flush() {
  flushHandle_->setTag(kDoneTag);
  flushHandle_->setImage(kFlushedFile);
  HintLoop::stop(arrowHint_, kArrowParkedRaw);
  for (int j = 1; j <= kBubbleCount; ++j)
    bubbles_[j]->runAction(Bubbles::shrinking(kFlushWaitSeconds, kFlushShrinkSeconds));
  SoundPolicy::playEffect(kFlushSound);
  // Both layers end together after 2.0 + 1.0 s and each calls CompletePartical: two bursts, but
  // one voice, as the second PlayVocal finds the guard closed.
  for (int i = 1; i <= ToiletLayout::kDirtLayerCount; ++i) {
    dirtLayers_[i]->runAction(Actions::sequence(Bubbles::shrinking(kFlushWaitSeconds, kFlushShrinkSeconds),
                                                Actions::call([this] { CompletePartical(); })));
  }
}

void ToilateView::tapSound() { SoundPolicy::playEffect(SoundPolicy::kTapSound); }

void ToilateView::CompletePartical() {
  celebrationEmitter_ = ToolCelebration::play(this);
  PlayVocal();
}

// The guard shuts for 2.5 s. Praise from finishSponge does not silence the one after a flush,
// which comes at least 3.0 s later.
void ToilateView::PlayVocal() {
  if (praiseVoiceBusy_) return;
  praiseVoiceBusy_ = true;
  scheduleOnce([this] { vocalAppraiseDone(); }, kPraiseGuardSeconds);
  SoundPolicy::playEffect(kPraiseVoices[engine::Random::intInRange(1, kPraiseVoiceCount)]);
}

void ToilateView::vocalAppraiseDone() { praiseVoiceBusy_ = false; }

void ToilateView::Water_Sound() { SoundPolicy::playEffect(kWaterSound); }

void ToilateView::_touchOff() {}

void ToilateView::_touchOn() {}
