/*
 * Puts the bathroom on the running director and gives its tests a way to read and play it. SetUp
 * builds the scene, hands it to the overridable enterRoom and keeps the room; the accessors then
 * find sprites by picture name among its children. Tests reach a later stage through playToTool,
 * which lets the player work the earlier tools and then waits for the wanted one.
 */
#include "BathroomTest.h"

#include "BathroomPlayer.h"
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
  // The room has to be the scene's first child.
  room_ = dynamic_cast<BathRoomViewCleanning*>(scene->children().front());
  ASSERT_NE(room_, nullptr);
}

void BathroomTest::enterRoom(engine::Scene* scene) { engine::Director::instance().runWithScene(scene); }

engine::Sprite* BathroomTest::background() const { return childSprite(room_, kBackground); }
engine::Sprite* BathroomTest::dirtItem(int item) const {
  return childSprite(room_, engine::numberedFile(kDirtItemFormat, item));
}
// Items count from 1 and the rings of one picture from 0, so item 4 has ring index 3.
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
  // A pulsing tool at the tray also runs one action, so the burst count is needed to tell it from
  // a leaving one.
  return starBursts() >= tool && (sprite->numberOfRunningActions() == 1 || gone);
}

Vec2 BathroomTest::itemPoint(int item) { return kDirtItemPoints[item]; }
// The probe stands at finger plus offset, so the finger is stain minus offset. These points are
// unscaled and fit a design scale of 1.
Vec2 BathroomTest::sprayOn(int item) { return kDirtItemPoints[item] - kSprayProbeOffset; }
Vec2 BathroomTest::towelOn(int item) { return kDirtItemPoints[item] - kTowelProbeOffset; }

void BathroomTest::waitUntilAtTray(int tool) {
  const Vec2 tray = toolPosition(1);
  // Gives up after 600 frames, 10 s.
  for (int frame = 0; frame < 600 && !(this->tool(tool)->position() == tray); ++frame) frames(1);
  ASSERT_EQ(this->tool(tool)->position(), tray) << "tool " << tool << " never reached the tray slot";
}

void BathroomTest::playToTool(int tool) {
  BathroomPlayer player(driverRun());
  ASSERT_TRUE(player.playUntil(tool)) << "stage " << player.currentStage() << " instead of tool " << tool;
  // Tool 5 has no sprite to wait for.
  if (tool <= kToolCount) waitUntilAtTray(tool);
  takeAudio();
}
