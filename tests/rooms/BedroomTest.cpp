#include "BedroomTest.h"

#include "engine/Director.h"
#include "engine/FileNames.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rooms/DirtRings.h"
#include "rooms/LitterBin.h"

using engine::Vec2;
using namespace BedroomLayout;

void BedroomTest::SetUp() {
  EngineTest::SetUp();
  engine::Scene* scene = RoomCleanning::createScene();
  engine::Director::instance().runWithScene(scene);
  room_ = dynamic_cast<RoomCleanning*>(scene->children().front());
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
bool BedroomTest::treated(int item) const {
  return windowDirt(item)->numberOfRunningActions() > 0 || windowDirt(item)->scaleX() == 0;
}
int BedroomTest::heldLitter(Vec2 to) {
  return carriedTo(to, kLitterCount, [this](int item) { return litterItem(item); });
}
int BedroomTest::heldTool(Vec2 to) {
  return carriedTo(to, kToolCount, [this](int j) { return tool(j); }, kToolOffsets);
}
bool BedroomTest::toolFinished(int tool) const {
  return this->tool(tool)->numberOfRunningActions() == (tool == kTreater ? 2 : 1);
}
engine::Sprite* BedroomTest::windowRing(int item) const { return childSprite(windowDirt(item), DirtRings::kFile); }
engine::Sprite* BedroomTest::tool(int tool) const {
  return childSprite(room_, engine::numberedFile(kToolFormat, tool));
}

Vec2 BedroomTest::mopOn(int puddle) { return kPuddlePoints[puddle] - kProbeOffsets[kMop]; }
Vec2 BedroomTest::rubberOn(int item) { return kWindowDirtPoints[item] - kProbeOffsets[kRubber]; }
Vec2 BedroomTest::treaterOn(int item) { return kWindowDirtPoints[item] - kProbeOffsets[kTreater]; }

double BedroomTest::dropLitter(int item) {
  down(kLitterHomes[item]);
  seconds(LitterBin::kBinMoveSeconds);
  move(kBinIn);
  EXPECT_TRUE(litterItem(item)->opacity() == LitterBin::kBinnedOpacity) << "litter " << item;
  return now();
}

void BedroomTest::binAllLitter() {
  for (int k = 1; k <= kLitterCount; ++k) {
    dropLitter(k);
    seconds(kDropCycleSeconds);
  }
  waitUntilAt(kMop, kEntryPoint);
}

void BedroomTest::waitUntilAt(int tool, Vec2 point) {
  engine::Sprite* sprite = this->tool(tool);
  for (int frame = 0; frame < 600 && !(sprite->position() == point && sprite->numberOfRunningActions() == 0); ++frame) {
    frames(1);
  }
  ASSERT_EQ(sprite->position(), point) << "tool " << tool << " never got there";
}

void BedroomTest::playTool1() {
  down(kEntryPoint);
  for (int k = 1; k <= kPuddleCount; ++k) rub(mopOn(k), 255);
  ASSERT_TRUE(toolFinished(kMop));
  up(mopOn(kPuddleCount));
}

void BedroomTest::playTool2() {
  waitUntilAt(kRubber, kHome);
  down(kHome);
  for (int m : kRubbedWindowDirt) rub(rubberOn(m), 51);
  ASSERT_TRUE(toolFinished(kRubber));
  up(rubberOn(2));
}

void BedroomTest::playTool3() {
  waitUntilAt(kTreater, kHome);
  Vec2 pick = kHome;
  for (int m : kTreatedWindowDirt) {
    down(pick);
    move(treaterOn(m));
    up(treaterOn(m));
    pick = treatmentSpot(m);
    if (m == kLastTreated) {
      ASSERT_TRUE(toolFinished(kTreater));
    }
    seconds(2.3);
  }
}

void BedroomTest::playToTool(int tool) {
  binAllLitter();
  if (tool > 1) playTool1();
  if (tool > 2) playTool2();
  if (tool > 3) playTool3();
  if (tool == 2 || tool == 3) waitUntilAt(tool, kHome);
  takeAudio();
}
