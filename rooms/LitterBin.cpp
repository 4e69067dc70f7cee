/*
 * Carries one litter item at a time from pick to bin. pick() selects it and calls the bin in,
 * drag() moves it and starts drop() once it meets the idle bin, and the flight ends in wobble(),
 * which clears the selection, sends the bin out and reports when the last item is in. release() is
 * the way back for an item that was not dropped. selected_, 0 for none, links the touch handlers,
 * and an item's opacity doubles as its binned mark. add() has to run before the rest.
 */
#include "rooms/LitterBin.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "rooms/InputLock.h"
#include "rooms/RoomMotion.h"
#include "shell/DesignGrid.h"
#include "shell/DesignSprite.h"
#include "shell/SoundPolicy.h"

using engine::Actions;

engine::Vec2 LitterBin::design(engine::Vec2 point) { return designPoint(point.x, point.y); }

LitterBin::Rules LitterBin::garden(EarlierMotion earlier, std::function<void()> allBinned) {
  return {.scan = ToolPick::Order::HighestWins,
          .rings = Rings::OfUnbinned,
          .sound = Sound::AfterDrop,
          .release = Release::GlideHome,
          .earlierMotion = earlier,
          .allBinned = std::move(allBinned)};
}

LitterBin::Rules LitterBin::bedroom(EarlierMotion earlier, std::function<void()> allBinned) {
  return {.scan = ToolPick::Order::FirstHit,
          .rings = Rings::All,
          .sound = Sound::AfterDrop,
          .release = Release::GlideHome,
          .restoresZOrder = true,
          .earlierMotion = earlier,
          .allBinned = std::move(allBinned)};
}

LitterBin::Rules LitterBin::kitchen(EarlierMotion earlier, std::function<void()> atWobble,
                                    std::function<void()> allBinned) {
  return {.scan = ToolPick::Order::HighestWins,
          .rings = Rings::OfPicked,
          .sound = Sound::AtWobble,
          .release = Release::JumpHomeBinLeaves,
          .restoresZOrder = true,
          .earlierMotion = earlier,
          .atWobble = std::move(atWobble),
          .allBinned = std::move(allBinned)};
}

void LitterBin::add(engine::Node* room, Litter litter, Rules rules) {
  room_ = room;
  litter_ = litter;
  rules_ = std::move(rules);
  bin_ = DesignSprite::add(room, kFile, kZOrder, design(kOutPoint));
}

bool LitterBin::pick(engine::Vec2 touchPoint) {
  const ToolPick::Rule rule{.threshold = ToolPick::kUsualThreshold, .order = rules_.scan, .skip = {}};
  const std::vector<int> hits = ToolPick::hits(litter_.items, litter_.count, touchPoint, rule);
  // Every hit gets its feedback; of overlapping items the last one stays held.
  for (int item : hits) takeUp(item);
  return !hits.empty();
}

void LitterBin::takeUp(int item) {
  selected_ = item;
  callIn();
  engine::Sprite* sprite = litter_.items[item];
  // Read before the item is raised, for release() to restore. The array has 16 slots, so item
  // numbers may go up to 15, the garden's count.
  savedZOrders_[item] = sprite->localZOrder();
  sprite->setLocalZOrder(kHeldZOrder);
  RoomMotion::takeHold(sprite, rules_.earlierMotion);
  sprite->runAction(RoomMotion::pressBounce());
  SoundPolicy::playEffect(SoundPolicy::kTapSound);
  changeRings(false, item);
}

void LitterBin::callIn() {
  // Whatever the bin was doing (coming, wobbling, leaving) stops where it is.
  bin_->stopAllActions();
  bin_->runAction(Actions::moveTo(kBinMoveSeconds, design(kInPoint)));
}

bool LitterBin::drag(engine::Vec2 touchPoint) {
  if (selected_ == 0) return false;
  engine::Sprite* sprite = litter_.items[selected_];
  sprite->setPosition(touchPoint);
  // A bin still coming in (or wobbling) takes nothing; the next move may.
  if (!isBinned(selected_) && sprite->boundingBox().intersectsRect(bin_->boundingBox()) &&
      bin_->numberOfRunningActions() == 0) {
    drop(selected_);
  }
  return true;
}

void LitterBin::drop(int item) {
  // The flight takes 0.5 + 1.0 = 1.5 s, so the 2 s lock outlasts it: no touch-up can send the item
  // home halfway, and wobble() has cleared the selection before touches return.
  InputLock::forSeconds(room_, kLockSeconds);
  engine::Sprite* sprite = litter_.items[item];
  // Marked at the start of the flight, so isBinned() holds at once and drag() cannot drop the item
  // twice.
  sprite->setOpacity(kBinnedOpacity);
  if (rules_.sound == Sound::AfterDrop) {
    room_->scheduleOnce([] { SoundPolicy::playEffect(kSound); }, kSoundAfterDropSeconds);
  }
  sprite->runAction(Actions::sequence(Actions::moveTo(kToMouthSeconds, design(kMouthPoint)),
                                      Actions::jumpTo(kHopSeconds, design(kLandingPoint), kHopHeight, 1),
                                      Actions::hide(), Actions::call([this] { wobble(); })));
}

void LitterBin::wobble() {
  if (rules_.sound == Sound::AtWobble) SoundPolicy::playEffect(kSound);
  if (rules_.atWobble) rules_.atWobble();
  std::vector<engine::IntervalPtr> steps;
  for (int turn = 0; turn < kWobbleTurns; ++turn) {
    // Even turns go to -3 degrees and odd ones to +3; six turns of 0.2 s last 1.2 s.
    steps.push_back(Actions::rotateTo(kTurnSeconds, turn % 2 == 0 ? -kWobbleDegrees : kWobbleDegrees));
  }
  // A pick during the wobble stops the bin and loses this step; the rings then come back with that
  // pick's own release or wobble.
  steps.push_back(Actions::call([this] { changeRings(true, 0); }));
  steps.push_back(Actions::moveTo(kBinMoveSeconds, design(kOutPoint)));
  bin_->stopAllActions();
  bin_->runAction(Actions::sequence(std::move(steps)));
  // Cleared before the callback, so the room's next stage starts with no item held.
  selected_ = 0;
  if (allAreBinned() && rules_.allBinned) rules_.allBinned();
}

bool LitterBin::release() {
  if (selected_ == 0) return false;
  const int item = selected_;
  engine::Sprite* sprite = litter_.items[item];
  // After a glide the bin is not sent off: it finishes coming in and waits there for the next
  // pick.
  if (rules_.release == Release::GlideHome) {
    sprite->runAction(Actions::moveTo(kGlideHomeSeconds, litter_.homes[item]));
  } else {
    sprite->setPosition(litter_.homes[item]);
    bin_->stopAllActions();
    bin_->runAction(Actions::moveTo(kBinMoveSeconds, design(kOutPoint)));
  }
  if (rules_.restoresZOrder) sprite->setLocalZOrder(savedZOrders_[item]);
  changeRings(true, item);
  selected_ = 0;
  return true;
}

// `item` is the picked or released one; 0 for the bin's departure.
void LitterBin::changeRings(bool show, int item) {
  if (litter_.rings.empty()) return;
  if (rules_.rings == Rings::OfPicked) {
    if (item != 0) litter_.rings[item]->setVisible(show);
    return;
  }
  for (int i = 1; i <= litter_.count; ++i) {
    // A binned item, at 250, fails the test against 254, so its ring stays as the pick left it.
    if (rules_.rings == Rings::All || litter_.items[i]->opacity() >= kUnbinnedFrom) {
      litter_.rings[i]->setVisible(show);
    }
  }
}

bool LitterBin::isBinned(int item) const { return litter_.items[item]->opacity() == kBinnedOpacity; }

bool LitterBin::allAreBinned() const {
  for (int i = 1; i <= litter_.count; ++i) {
    if (!isBinned(i)) return false;
  }
  return true;
}
