/*
 * Runs the room as two stages that share one touch stream. A touch-down tries the litter bin first
 * and then the tools; a move or a touch-up goes to the tool only when the bin holds nothing. The
 * bin's last drop brings in tool 1, and each tool that has finished its wall dirt leaves and
 * brings in the next. Progress lives in the sprites: a dirt item's opacity says how much is left,
 * and a tool's position helps to tell whether its turn has come. selectedTool_ is 0 while no tool
 * is held.
 */
#include "rooms/GardenView.h"

#include <span>
#include <vector>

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

using engine::Vec2;
using namespace GardenLayout;

constexpr int kItemZ = 2;
// Counts among the item's children, not the room's.
constexpr int kRingZ = 2;
// Above the bin (10) and a held litter item (12).
constexpr int kToolZ = 15;

constexpr double kFirstEntryWait = 0.5;
constexpr double kEntryMoveSeconds = 0.5;
constexpr double kLeaveWait = 0.5;
constexpr double kLeaveSeconds = 1.0;
// Litter and tools alike: a finger that takes one, or lets a tool go, stops what
// still moves it.
constexpr EarlierMotion kEarlierMotion = EarlierMotion::Stops;

Vec2 design(Vec2 point) { return designPoint(point.x, point.y); }

// The span points into the constexpr table, so it stays valid after the return; tool 2 yields 6,
// 7, 8.
std::span<const int> itemsOf(int tool) { return {kToolItems[tool].numbers, std::size_t(kToolItems[tool].count)}; }

}  // namespace

engine::Scene* GardenView::createScene() { return sceneWith<GardenView>(); }

GardenView* GardenView::create() { return engine::createNode<GardenView>(); }

bool GardenView::init() {
  if (!Layer::init()) return false;
  background_ = RoomSetup::addCommonParts(this, sett_GardenView, kBackground);
  // Must come first: the sprites below are placed from these tables.
  fillPositions();
  addLitterAndWallDirt();
  addDustBin();
  addTools();
  addProbe();
  return true;
}

void GardenView::fillPositions() {
  for (int i = 1; i <= kLitterCount; ++i) litterHomes_[i] = design(kLitterHomes[i]);
  for (int k = 1; k <= kWallDirtCount; ++k) wallDirtPositions_[k] = design(kWallDirtPoints[k]);
}

void GardenView::addLitterAndWallDirt() {
  for (int i = 1; i <= kLitterCount; ++i) {
    litterItems_[i] = DesignSprite::add(this, engine::numberedFile(kLitterFormat, i), kItemZ, litterHomes_[i]);
    litterRings_[i] = addRing(litterItems_[i], true);
    // Litter outnumbers wall dirt: rounds 9 to 15 add litter only.
    if (i > kWallDirtCount) continue;
    wallDirtItems_[i] = DesignSprite::add(this, engine::numberedFile(kWallDirtFormat, kWallDirtImages[i]), kItemZ,
                                          wallDirtPositions_[i]);
    // Hidden until the tool for this dirt is picked.
    wallRings_[i] = addRing(wallDirtItems_[i], false);
  }
}

// A ring is a child of its item, at the item's centre; litter rings show from the start.
engine::Sprite* GardenView::addRing(engine::Sprite* item, bool visible) {
  // In the item's own units: an 80 by 60 item gets its ring at (40, 30).
  const engine::Size size = item->contentSize();
  engine::Sprite* ring = DesignSprite::add(item, kRing, kRingZ, {size.width / 2, size.height / 2});
  ring->runAction(RoomMotion::pulse());
  ring->setVisible(visible);
  return ring;
}

void GardenView::addDustBin() {
  // The bin gets views of these arrays, not copies, so they must live as long as it does.
  litterBin_.add(this, {.items = litterItems_, .rings = litterRings_, .homes = litterHomes_, .count = kLitterCount},
                 LitterBin::garden(kEarlierMotion, [this] { bringInFirstTool(); }));
}

void GardenView::addTools() {
  for (int entry = kHome; entry <= kOffScreenSpot; ++entry) toolPositions_[entry] = design(kToolPoints[entry]);
  // They wait off-screen; the first comes in when the litter is all binned.
  for (int j = 1; j <= kToolCount; ++j) {
    // isWaitingForTurn() compares with this same entry, so a tool has to be parked exactly here.
    tools_[j] = DesignSprite::add(this, engine::numberedFile(kToolFormat, j), kToolZ, toolPositions_[kOffScreenSpot]);
  }
}

void GardenView::addProbe() {
  const Vec2 centre = windowCentre();
  // With a half window width of 512, x becomes 5120000, so the probe meets no dirt before the
  // first rub places it.
  probe_ = Probe::add(this, {centre.x * kProbeParkingFactor, centre.y});
}

void GardenView::onKeyReleased(int, engine::Event*) {}

bool GardenView::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  litterBin_.pick(touchPoint_);
  // Litter and a tool are never taken together: the tools stay off-screen until all litter is
  // binned, and binned litter is below the pick threshold.
  pickTools();
  return true;
}

void GardenView::pickTools() {
  const ToolPick::Rule rule{.threshold = kToolPickOpacity,
                            .order = ToolPick::Order::HighestWins,
                            .skip = [this](int tool) { return isOutOfPlay(tool); }};
  for (int j : ToolPick::hits(tools_, kToolCount, touchPoint_, rule)) {
    // With several hits each gets the feedback, and the last in the list stays selected.
    selectedTool_ = j;
    RoomMotion::takeHold(tools_[j], kEarlierMotion);
    DesignSprite::scale(tools_[j]);
    toolRings(j).change(DirtRings::Change::Show);
    tapSound();
  }
}

bool GardenView::isOutOfPlay(int tool) const { return isToolDone(tool) || isWaitingForTurn(tool); }

bool GardenView::isWaitingForTurn(int tool) const {
  const engine::Sprite* sprite = tools_[tool];
  // At the spot with nothing running, the tool has not been called yet; with an action running it
  // counts as on its way in.
  return sprite->position() == toolPositions_[kOffScreenSpot] && sprite->numberOfRunningActions() == 0;
}

void GardenView::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (litterBin_.drag(touchPoint_)) return;
  if (selectedTool_ != 0) rubWithSelectedTool();
}

void GardenView::rubWithSelectedTool() {
  const int tool = selectedTool_;
  tools_[tool]->setPosition(touchPoint_ + kToolOffsets[tool]);
  Probe::place(probe_, touchPoint_, kProbeOffsets[tool]);
  // Items already at 0 are left out, so an empty list means that this move cleaned nothing.
  const std::vector<int> hits = HitScan::allHits(probe_->boundingBox(), wallDirtItems_, itemsOf(tool),
                                                 [this](int item) { return wallDirtItems_[item]->opacity() != 0; });
  // From full opacity an item takes 255 moves under tools 1 and 3, and 255 / 5 = 51 under tool 2.
  for (int item : hits) CleaningStep::apply(wallDirtItems_[item], wallRings_[item], -kOpacitySteps[tool]);
  // allClean() is asked after the steps above, so the move that takes the last item to 0 can
  // finish the tool at once.
  if (ToolCompletion::isDue(ToolCompletion::On::SameEvent, !hits.empty(), allClean(tool), isToolDone(tool))) {
    finishTool(tool);
  }
}

bool GardenView::allClean(int tool) const {
  for (int item : itemsOf(tool)) {
    if (wallDirtItems_[item]->opacity() != 0) return false;
  }
  return true;
}

DirtRings GardenView::toolRings(int tool) const {
  const auto numbers = itemsOf(tool);
  return DirtRings(wallDirtItems_, wallRings_, {numbers.begin(), numbers.end()});
}

void GardenView::finishTool(int tool) {
  toolDone_[tool] = true;
  // The finger is still down here. With the selection cleared, later moves and the touch-up pass
  // the tool by, so nothing pulls it home while it leaves.
  selectedTool_ = 0;
  // The last tool is sent off first and celebrated in the same event.
  if (tool < kToolCount) CompletePartical();
  leave(tool);
  if (tool == kToolCount) CompletePartical();
}

void GardenView::leave(int tool) {
  ToolHandOver::Leave leaving{.offScreen = toolPositions_[kOffScreenSpot],
                              .waitSeconds = kLeaveWait,
                              .moveSeconds = kLeaveSeconds,
                              .stopActions = true,
                              .then = {}};
  if (tool < kToolCount) {
    engine::Sprite* next = tools_[tool + 1];
    const Vec2 home = toolPositions_[kHome];
    // Captured by value, since `home` is a local and the step may run after this method has
    // returned.
    leaving.then = [next, home] {
      ToolHandOver::bringIn(next, {.waitSeconds = 0,
                                   .moveSeconds = kEntryMoveSeconds,
                                   .target = home,
                                   .easing = {.curve = MoveEasing::Curve::BackOut}});
    };
  }
  ToolHandOver::leave(tools_[tool], leaving);
}

void GardenView::bringInFirstTool() {
  // The bin calls this as the wobble for the last litter item starts, so the wait is counted from
  // there.
  ToolHandOver::bringIn(
      tools_[1], {.waitSeconds = kFirstEntryWait, .moveSeconds = kEntryMoveSeconds, .target = toolPositions_[kHome]});
}

void GardenView::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  // release() stands first so that it runs at every touch-up, even when no tool is selected.
  if (litterBin_.release() || selectedTool_ == 0) return;
  const int tool = selectedTool_;
  const DirtRings rings = toolRings(tool);
  // Hide is for the rings of dirt not rubbed during this hold; rubbing hides an item's ring
  // itself.
  ToolRelease::glideHome(selectedTool_, tools_[tool], toolPositions_[kHome], kGlideHomeSeconds, kEarlierMotion, rings,
                         DirtRings::Change::Hide);
}

void GardenView::touchOff() { InputLock::off(); }

void GardenView::touchOn() { InputLock::on(); }

void GardenView::tapSound() { SoundPolicy::playEffect(SoundPolicy::kTapSound); }

void GardenView::CompletePartical() { celebrationEmitter_ = ToolCelebration::play(this); }
