/*
 * Gives the bedroom tests their room, its sprites and ways to reach a stage. SetUp starts the
 * room, and sprites are then looked up by picture file at each call. The held and finished checks
 * infer the room's state from sprite positions and running actions, and the held checks move the
 * finger to do so.
 */
#include "BedroomTest.h"

#include "BedroomPlayer.h"
#include "engine/FileNames.h"
#include "engine/Sprite.h"
#include "rooms/DirtRings.h"
#include "rooms/LitterBin.h"

using engine::Vec2;
using namespace BedroomLayout;

void BedroomTest::SetUp() {
  EngineTest::SetUp();
  room_ = runRoom<RoomCleanning>();
  ASSERT_NE(room_, nullptr);
}

engine::Sprite* BedroomTest::litterItem(int item) const {
  return childSprite(room_, engine::numberedFile(kLitterFormat, item));
}
engine::Sprite* BedroomTest::litterRing(int item) const { return childSprite(litterItem(item), DirtRings::kFile); }
engine::Sprite* BedroomTest::puddle(int puddle) const {
  return childSprite(room_, engine::numberedFile(kPuddleFormat, puddle));
}
engine::Sprite* BedroomTest::puddleRing(int puddle) const {
  return childSprite(this->puddle(puddle), DirtRings::kFile);
}
engine::Sprite* BedroomTest::windowDirt(int item) const {
  return childSprite(room_, engine::numberedFile(kWindowDirtFormat, item));
}
// The count of actions covers the shrinking and the zero scale what follows it, when no action
// need be left.
bool BedroomTest::treated(int item) const {
  return windowDirt(item)->numberOfRunningActions() > 0 || windowDirt(item)->scaleX() == 0;
}
int BedroomTest::heldLitter(Vec2 to) {
  return carriedTo(to, kLitterCount, [this](int item) { return litterItem(item); });
}
int BedroomTest::heldTool(Vec2 to) {
  return carriedTo(to, kToolCount, [this](int j) { return tool(j); }, kToolOffsets);
}
// An entry or a glide home also counts as one action, so this means nothing outside the finishing
// event.
bool BedroomTest::toolFinished(int tool) const {
  return this->tool(tool)->numberOfRunningActions() == (tool == kTreater ? 2 : 1);
}
engine::Sprite* BedroomTest::windowRing(int item) const { return childSprite(windowDirt(item), DirtRings::kFile); }
engine::Sprite* BedroomTest::tool(int tool) const {
  return childSprite(room_, engine::numberedFile(kToolFormat, tool));
}

// The probe sits at the finger plus its offset, so subtracting the offset puts it on the item:
// with (0, -175) the finger goes 175 above the puddle's centre.
Vec2 BedroomTest::mopOn(int puddle) { return kPuddlePoints[puddle] - kProbeOffsets[kMop]; }
Vec2 BedroomTest::rubberOn(int item) { return kWindowDirtPoints[item] - kProbeOffsets[kRubber]; }
Vec2 BedroomTest::treaterOn(int item) { return kWindowDirtPoints[item] - kProbeOffsets[kTreater]; }

void BedroomTest::waitUntilAt(int tool, Vec2 point) {
  engine::Sprite* sprite = this->tool(tool);
  // The limit of 600 frames, 10 s, keeps a tool that never arrives from hanging the test.
  for (int frame = 0; frame < 600 && !(sprite->position() == point && sprite->numberOfRunningActions() == 0); ++frame) {
    frames(1);
  }
  ASSERT_EQ(sprite->position(), point) << "tool " << tool << " never got there";
}

void BedroomTest::playToTool(int tool) {
  BedroomPlayer player(driverRun());
  ASSERT_TRUE(player.playUntil(tool)) << "stage " << player.currentStage() << " instead of tool " << tool;
  if (tool <= kToolCount) waitUntilAt(tool, tool == kMop ? kEntryPoint : kHome);
  takeAudio();
}
