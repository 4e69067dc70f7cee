/*
 * Finds the garden's sprites by their pictures and plays parts of the room for the garden tests.
 * SetUp must have stored the room first, since the lookups search its children. The held-item
 * helpers move the finger to learn what follows it, so asking changes the scene.
 */
#include "GardenTest.h"

#include "GardenPlayer.h"
#include "engine/FileNames.h"
#include "engine/Sprite.h"

using engine::Vec2;
using namespace GardenLayout;

void GardenTest::SetUp() {
  RoomFixture::SetUp();
  room_ = runRoom<GardenView>();
  ASSERT_NE(room_, nullptr);
}

engine::Sprite* GardenTest::litter(int item) const {
  return childSprite(room_, engine::numberedFile(kLitterFormat, item));
}
engine::Sprite* GardenTest::litterRing(int item) const { return childSprite(litter(item), kRing); }
engine::Sprite* GardenTest::wallDirt(int item) const {
  // Counts the earlier items with the same picture: items 1 and 2 share one, so item 2 gets
  // ordinal 1.
  int ordinal = 0;
  for (int k = 1; k < item; ++k) ordinal += kWallDirtImages[k] == kWallDirtImages[item];
  return childSprite(room_, engine::numberedFile(kWallDirtFormat, kWallDirtImages[item]), ordinal);
}
engine::Sprite* GardenTest::wallRing(int item) const { return childSprite(wallDirt(item), kRing); }
engine::Sprite* GardenTest::tool(int tool) const { return childSprite(room_, engine::numberedFile(kToolFormat, tool)); }

int GardenTest::heldLitter(Vec2 to) {
  return carriedTo(to, kLitterCount, [this](int item) { return litter(item); });
}
int GardenTest::heldTool(Vec2 to) {
  return carriedTo(to, kToolCount, [this](int j) { return tool(j); }, kToolOffsets);
}

bool GardenTest::toolFinished(int tool) const {
  const engine::Sprite* sprite = this->tool(tool);
  // A tool still waiting for its turn also stands off-screen with nothing running; the celebration
  // count tells the two apart.
  const bool gone = sprite->position() == kOffScreen && sprite->numberOfRunningActions() == 0;
  return celebrations() >= tool && (sprite->numberOfRunningActions() == 1 || gone);
}
double GardenTest::dropLitter(int item) {
  down(home(item));
  seconds(LitterBin::kBinMoveSeconds);
  move(kBinIn);
  EXPECT_EQ(litter(item)->opacity(), LitterBin::kBinnedOpacity) << "item " << item;
  const double dropped = now();
  up(kBinIn);  // lost in the input lock
  return dropped;
}

void GardenTest::waitUntilHome(int tool) {
  // At 60 frames a second this gives up after 10 s, so a tool that never arrives fails the test
  // instead of hanging it.
  for (int frame = 0; frame < 600 && !(this->tool(tool)->position() == kHome); ++frame) frames(1);
  ASSERT_EQ(this->tool(tool)->position(), kHome) << "tool " << tool << " never came home";
}

void GardenTest::playToTool(int tool) {
  GardenPlayer player(driverRun());
  ASSERT_TRUE(player.playUntil(tool)) << "stage " << player.currentStage() << " instead of tool " << tool;
  if (tool <= GardenView::kToolCount) waitUntilHome(tool);
  takeAudio();
}
