#include "BathroomTest.h"

#include "engine/Director.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rooms/DirtRings.h"
#include "shell/DesignGrid.h"

using engine::Vec2;

using namespace BathroomLayout;

void BathroomTest::SetUp() {
  EngineTest::SetUp();
  engine::Scene* scene = BathRoomViewCleanning::createScene();
  enterRoom(scene);
  room_ = dynamic_cast<BathRoomViewCleanning*>(scene->children().front());
  ASSERT_NE(room_, nullptr);
}

void BathroomTest::enterRoom(engine::Scene* scene) { engine::Director::instance().runWithScene(scene); }

engine::Sprite* BathroomTest::background() const { return childSprite(room_, kBackground); }
engine::Sprite* BathroomTest::dirtItem(int item) const {
  return childSprite(room_, engine::numberedFile(kDirtItemFormat, item));
}
engine::Sprite* BathroomTest::ring(int item) const { return childSprite(room_, DirtRings::kFile, item - 1); }
engine::Sprite* BathroomTest::tool(int tool) const {
  return childSprite(room_, engine::numberedFile(kToolFormat, tool));
}
engine::ParticleSystem* BathroomTest::sprayEmitter() const {
  return dynamic_cast<engine::ParticleSystem*>(childNamed(tool(3), kSprayFile));
}
Vec2 BathroomTest::toolPosition(int entry) { return designPoint(kToolPoints[entry]); }

int BathroomTest::heldTool(Vec2 to, int id) {
  return carriedTo(to, kToolCount, [this](int j) { return tool(j); }, {}, id);
}

int BathroomTest::starBursts() const { return static_cast<int>(childrenNamed(room_, kStarBurstFile).size()); }

bool BathroomTest::toolFinished(int tool) const {
  const engine::Sprite* sprite = this->tool(tool);
  const bool gone = sprite->position() == toolPosition(kOffScreenSpot) && sprite->numberOfRunningActions() == 0;
  return starBursts() >= tool && (sprite->numberOfRunningActions() == 1 || gone);
}

Vec2 BathroomTest::itemPoint(int item) { return kDirtItemPoints[item]; }
Vec2 BathroomTest::sprayOn(int item) { return kDirtItemPoints[item] - kSprayProbeOffset; }
Vec2 BathroomTest::towelOn(int item) { return kDirtItemPoints[item] - kTowelProbeOffset; }

void BathroomTest::waitUntilAtTray(int tool) {
  const Vec2 tray = toolPosition(1);
  for (int frame = 0; frame < 600 && !(this->tool(tool)->position() == tray); ++frame) frames(1);
  ASSERT_EQ(this->tool(tool)->position(), tray) << "tool " << tool << " never reached the tray slot";
}

void BathroomTest::playTool1() {
  waitUntilAtTray(1);
  down(kOnTrayTool);
  rub(kBrushOnItem4, 256);
  ASSERT_TRUE(toolFinished(1));
  up(kBrushOnItem4);
}

void BathroomTest::playTool2() {
  waitUntilAtTray(2);
  down(kOnTrayTool);
  rub(kMopOnItem3, 255);
  rub(kMopBodyOnItem5, 52);
  ASSERT_TRUE(toolFinished(2));
  up(kMopBodyOnItem5);
}

void BathroomTest::playTool3() {
  waitUntilAtTray(3);
  Vec2 pick = kOnTrayTool;
  for (int item : kSharedItems) {
    down(pick);
    move(sprayOn(item));
    seconds(BathRoomViewCleanning::kSprayLockSeconds);
    up(toolPosition(3));
    pick = kOnSprayAtHome;
  }
  down(pick);
  move(kNowhere);
  ASSERT_TRUE(toolFinished(3));
  up(kNowhere);
}

void BathroomTest::playTool4() {
  waitUntilAtTray(4);
  down(kOnTrayTool);
  for (int item : kSharedItems) rub(towelOn(item), 255);
  move(towelOn(7));
  ASSERT_TRUE(toolFinished(4));
  up(towelOn(7));
}

void BathroomTest::playToTool(int tool) {
  if (tool > 1) playTool1();
  if (tool > 2) playTool2();
  if (tool > 3) playTool3();
  if (tool > 4) playTool4();
  if (tool <= 4) waitUntilAtTray(tool);
  takeAudio();
}
