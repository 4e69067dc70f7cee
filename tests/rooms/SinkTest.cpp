/*
 * Starts the sink room and gives its tests the nodes and gestures they need. SetUp stores the tool
 * and the tap once, and the shower lookup and the wait for the tool rely on them; the other
 * lookups search the tree again on each call. A node that is not of the expected type comes out of
 * the cast as null.
 */
#include "SinkTest.h"

#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

using namespace SinkLayout;

void SinkTest::SetUp() {
  EngineTest::SetUp();
  room_ = runRoom<ShinkView>();
  ASSERT_NE(room_, nullptr);
  // Found by their first pictures; they keep their nodes when the pictures change.
  tool_ = dynamic_cast<engine::Sprite*>(childNamed(room_, engine::numberedFile(kToolFormat, kToolNumber)));
  tap_ = dynamic_cast<engine::Sprite*>(childNamed(room_, kTapOff));
  ASSERT_NE(tool_, nullptr);
  ASSERT_NE(tap_, nullptr);
}

engine::Sprite* SinkTest::item(int i) const {
  return dynamic_cast<engine::Sprite*>(childNamed(room_, engine::numberedFile(kDirtItemFormat, i)));
}

std::vector<engine::Sprite*> SinkTest::bubbles() const {
  std::vector<engine::Sprite*> found;
  for (engine::Node* node : childrenNamed("shampoo_Bubbles.png")) found.push_back(dynamic_cast<engine::Sprite*>(node));
  return found;
}

engine::Sprite* SinkTest::handHint() const { return dynamic_cast<engine::Sprite*>(childNamed(room_, kHandHint)); }

engine::Sprite* SinkTest::arrowHint() const { return dynamic_cast<engine::Sprite*>(childNamed(room_, kArrowHint)); }

engine::ParticleSystem* SinkTest::shower() const {
  return dynamic_cast<engine::ParticleSystem*>(childNamed(tap_, kShower));
}

void SinkTest::waitForTheTool() {
  // A point on the virtual clock, not a further wait, so this belongs early in a test.
  secondsUntil(2.0);
  ASSERT_EQ(tool_->numberOfRunningActions(), 0);
  ASSERT_EQ(tool_->position(), kToolRestPoint);
}

void SinkTest::playTo(SinkPlayer::Stage stage) {
  SinkPlayer player(driverRun());
  // A failed ASSERT leaves only this helper; the test that called it runs on.
  ASSERT_TRUE(player.playUntil(stage)) << "stage " << player.currentStage() << " instead of " << stage;
}

void SinkTest::tapTheTap() {
  down(kOnTap);
  frames(1);
  up(kOnTap);
}
