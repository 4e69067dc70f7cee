/*
 * Plays the bedroom cleaning room through touches alone, as a child's finger would. finish() bins
 * the litter, then works through the tools in order, waiting for each to come to rest before
 * dragging it over its dirt. All gestures are built from touch() and slide(), which keep the
 * finger's last position in finger_ so the next step can go on from there. Session time must
 * advance between touches, because the room's animations and cleaning progress only with frames.
 */
#include "BedroomChild.h"

#include "engine/Sprite.h"
#include "rooms/BedroomLayout.h"
#include "rooms/RoomCleanning.h"

using engine::Vec2;
using Phase = engine::EventDispatcher::TouchPhase;
using namespace BedroomLayout;

namespace {

constexpr int kSlideMoves = 20;
// Ends the rubbing even if the dirt never fades: at one frame per move this is 3000 frames.
constexpr int kMaxRubMoves = 3000;

Vec2 centre(const engine::Sprite* sprite) {
  const engine::Rect box = sprite->boundingBox();
  return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

}  // namespace

void BedroomChild::binAllLitter() {
  for (int item = 1; item <= kLitterCount; ++item) {
    if (room_.litterItem(item)->opacity() != LitterBin::kBinnedOpacity) binLitter(item);
  }
}

// A tool that never comes to rest is skipped rather than waited for again; the final loop then
// reports false for it.
bool BedroomChild::finish() {
  binAllLitter();
  for (int tool = 1; tool <= kToolCount; ++tool) {
    if (room_.isToolDone(tool) || !waitForRest(tool)) continue;
    if (tool == kMop) {
      for (int k = 1; k <= kPuddleCount; ++k) rubAway(tool, room_.puddle(k));
    } else if (tool == kRubber) {
      for (int m : kRubbedWindowDirt) rubAway(tool, room_.windowDirt(m));
    } else {
      for (int m : kTreatedWindowDirt) treat(m);
    }
  }
  for (int tool = 1; tool <= kToolCount; ++tool) {
    if (!room_.isToolDone(tool)) return false;
  }
  return true;
}

void BedroomChild::binLitter(int item) {
  touch(Phase::Began, room_.litterItem(item)->position());
  // The bin's position is read only after this wait, so the slide aims at where the bin stands by
  // then.
  session_.advanceSeconds(LitterBin::kBinMoveSeconds);
  slide(finger_, room_.dustBin()->position());
  touch(Phase::Ended, finger_);
  session_.advanceSeconds(3.2);
}

// True only when the tool stands still at a positive x. False means either that it is already done
// or that 1200 frames passed without rest.
bool BedroomChild::waitForRest(int tool) {
  const engine::Sprite* sprite = room_.tool(tool);
  for (int frame = 0; frame < 1200; ++frame) {
    if (room_.isToolDone(tool)) return false;
    if (sprite->numberOfRunningActions() == 0 && sprite->position().x > 0) return true;
    session_.advanceFrames(1);
  }
  return false;
}

void BedroomChild::carry(int tool, Vec2 target) {
  waitForRest(tool);
  touch(Phase::Began, centre(room_.tool(tool)));
  // The tool's probe point, not the finger, has to land on the target. With a target of (100, 100)
  // and an offset of (10, -20) the finger goes to (90, 120).
  slide(finger_, target - kProbeOffsets[tool]);
}

void BedroomChild::rubAway(int tool, engine::Sprite* dirt) {
  if (dirt->opacity() == 0 || room_.isToolDone(tool)) return;
  carry(tool, centre(dirt));
  const Vec2 rubbing = finger_;
  for (int moves = 0; moves < kMaxRubMoves && dirt->opacity() > 0; ++moves) {
    // Gives offsets of +20, +20, -20, -20 and so on, so the finger changes sides every second
    // frame.
    touch(Phase::Moved, rubbing + Vec2{(moves % 4 < 2) ? 20.0f : -20.0f, 0});
    session_.advanceFrames(1);
  }
  touch(Phase::Moved, rubbing);
  touch(Phase::Ended, rubbing);
  session_.advanceFrames(1);
}

void BedroomChild::treat(int item) {
  if (room_.isTreated(item) || room_.isToolDone(kTreater)) return;
  carry(kTreater, centre(room_.windowDirt(item)));
  session_.advanceSeconds(2.5);
  touch(Phase::Ended, finger_);
  session_.advanceFrames(1);
}

// The points are taken by value because touch() overwrites finger_, which callers pass as the
// start. From x 0 to 100 the moves go 5, 10, up to exactly 100.
void BedroomChild::slide(Vec2 from, Vec2 to) {
  for (int i = 1; i <= kSlideMoves; ++i) {
    const float f = static_cast<float>(i) / kSlideMoves;
    touch(Phase::Moved, from + (to - from) * f);
    session_.advanceFrames(1);
  }
}

void BedroomChild::touch(Phase phase, Vec2 at) {
  finger_ = at;
  session_.touch(phase, at);
}
