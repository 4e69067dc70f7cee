/*
 * Runs the kitchen room for each test, finds its nodes by picture file and turns layout points
 * into finger positions. The node lookups search the room or its tray afresh on each call and
 * depend on room_, which SetUp fills. Layout points pass through at() for the design scale, and
 * the holding helpers then take off a tool's probe offset. playTo lets a KitchenPlayer reach a
 * stage, waits for the tool or tray that the stage needs, and throws away the audio gathered on
 * the way.
 */
#include "KitchenTest.h"

#include "engine/FileNames.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "rooms/LitterBin.h"
#include "shell/DesignGrid.h"

using engine::Vec2;
using namespace KitchenLayout;

namespace {

engine::Sprite* asSprite(engine::Node* node) { return dynamic_cast<engine::Sprite*>(node); }

}  // namespace

void KitchenTest::SetUp() {
  RoomFixture::SetUp();
  // The fixture must be set up before a room can run in it. If no room comes back, the assertion
  // below ends the test before its body can use room_.
  room_ = runRoom<kitchenCleaningView>();
  ASSERT_NE(room_, nullptr);
}

engine::Sprite* KitchenTest::litter(int item) const {
  return childSprite(room_, engine::numberedFile(kLitterFormat, item));
}
// The litter's rings were made first, then the spots'.
engine::Sprite* KitchenTest::litterRing(int item) const { return childSprite(room_, "Round_Indication.png", item - 1); }
engine::Sprite* KitchenTest::spotRing(int spot) const {
  // The index counts from 0 over both groups of rings, so spot 1 is at kLitterCount, right behind
  // the last litter ring.
  return childSprite(room_, "Round_Indication.png", kLitterCount + spot - 1);
}
engine::Sprite* KitchenTest::patch(int patch) const {
  return childSprite(room_, engine::numberedFile(kPatchFormat, patch));
}
// Patches and spots use the same drop picture, so the drop is looked up among the patch's own
// children, not in the room.
engine::Sprite* KitchenTest::patchDrop(int patch) const { return asSprite(childNamed(this->patch(patch), kDropFile)); }

engine::Sprite* KitchenTest::spot(int spot) const {
  // Spots sharing a picture come in their own order.
  int ordinal = 0;
  // Counts the earlier spots with the same picture: the first such spot gets ordinal 0, the next
  // one 1.
  for (int j = 1; j < spot; ++j) ordinal += kSpots[j].picture == kSpots[spot].picture;
  return childSprite(room_, engine::numberedFile(kSpotFormat, kSpots[spot].picture), ordinal);
}
engine::Sprite* KitchenTest::spotDrop(int spot) const { return asSprite(childNamed(this->spot(spot), kDropFile)); }
engine::Sprite* KitchenTest::tool(int tool) const {
  return childSprite(room_, engine::numberedFile(kToolFormat, tool + kToolPictureOffset));
}
engine::Sprite* KitchenTest::arrow() const { return childSprite(room_, kArrowFile); }
// An outline and its kettle share one picture file; the parent tells them apart, the room for the
// outline and the tray for the kettle.
engine::Sprite* KitchenTest::outline(int kettle) const {
  return childSprite(room_, engine::numberedFile(kKettleFormat, kettle));
}

engine::Node* KitchenTest::tray() const { return toolTray(room_); }
engine::Sprite* KitchenTest::panel() const { return asSprite(childNamed(tray(), "Common_Pannel.png")); }
engine::Sprite* KitchenTest::kettle(int kettle) const {
  return asSprite(childNamed(tray(), engine::numberedFile(kKettleFormat, kettle)));
}

Vec2 KitchenTest::at(Vec2 point) { return designPoint(point.x, point.y); }
Vec2 KitchenTest::home(int tool) { return at(kToolPoints[tool]); }
Vec2 KitchenTest::offScreen() { return at(kToolPoints[kOffScreenSpot]); }
Vec2 KitchenTest::onLitter(int item) { return at(kLitterHomes[item]); }
Vec2 KitchenTest::intoBin() { return at(LitterBin::kInPoint); }
// Above the bottle's anchor, below the towel waiting at the same home.
Vec2 KitchenTest::onSprayAtHome() { return home(kSpray) + at({5, 60}); }
Vec2 KitchenTest::onTowelAtHome() { return home(kTowel); }
Vec2 KitchenTest::onKettleInTray(int kettle) { return at(kTraySlots[kettle]); }
// The finger goes where finger plus offset equals the target, so the target must already be in
// window points; the offset itself is not scaled here.
Vec2 KitchenTest::sprayOn(Vec2 target) { return target - kSprayProbeOffset; }
Vec2 KitchenTest::towelOn(Vec2 target) { return target - kTowelProbeOffset; }
Vec2 KitchenTest::kettleOn(Vec2 target) { return target - kKettleProbeOffset; }
Vec2 KitchenTest::patchPoint(int patch) { return at(kPatchPoints[patch]); }
Vec2 KitchenTest::spotPoint(int spot) { return at(kSpots[spot].point); }
Vec2 KitchenTest::placePoint(int kettle) { return at(kKettlePlaces[kettle]); }

void KitchenTest::waitUntilAt(engine::Node* node, Vec2 point, const std::string& what) {
  // Gives up after 600 frames. Being at the point is not enough while more than one action runs,
  // but a single running action is accepted.
  for (int frame = 0; frame < 600 && !(node->position() == point && node->numberOfRunningActions() <= 1); ++frame) {
    frames(1);
  }
  ASSERT_EQ(node->position(), point) << what << " never arrived";
}

void KitchenTest::playTo(Stage stage) {
  KitchenPlayer player(driverRun());
  // A failed assertion returns from playTo only; the calling test goes on.
  ASSERT_TRUE(player.playUntil(stage)) << "stage " << player.currentStage();
  if (stage == Stage::Patches || stage == Stage::Wetting) waitUntilAt(tool(kSpray), home(kSpray), "the spray");
  if (stage == Stage::Wiping) waitUntilAt(tool(kTowel), home(kTowel), "the towel");
  if (stage == Stage::Kettles) waitUntilAt(tray(), {0, 0}, "the tray");
  // Later sound checks then hear only what the test's own touches cause.
  takeAudio();
}
