// The pieces every room is built from, under a design scale that is not 1 and
// differs per axis (a 2048 x 1152 window: sx = 2, sy = 1.5).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/RecordingAudio.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/SettingPanel.h"
#include "rooms/DirtRings.h"
#include "rooms/RoomMotion.h"
#include "rooms/RoomSetup.h"
#include "rooms/SoundThrottle.h"
#include "rooms/ToolCelebration.h"
#include "shell/DesignSprite.h"
#include "shell/GameState.h"

using Phase = engine::EventDispatcher::TouchPhase;

namespace {

// The least a room needs to take the common set-up steps.
class TrialRoom : public engine::Layer {
 public:
  static TrialRoom* create() { return engine::createNode<TrialRoom>(); }
  bool init() override {
    if (!Layer::init()) return false;
    background = RoomSetup::addCommonParts(this, sett_BathView, "BC_Bg.png");
    return true;
  }
  // The handlers write to one log in order of arrival, so a single comparison shows both which of
  // them ran and in what sequence.
  void onKeyReleased(int keyCode, engine::Event*) override { log.push_back("key " + std::to_string(keyCode)); }
  virtual bool onTouchBegan(engine::Touch*, engine::Event*) {
    log.push_back("down");
    return true;
  }
  virtual void onTouchMoved(engine::Touch*, engine::Event*) { log.push_back("move"); }
  virtual void onTouchEnded(engine::Touch*, engine::Event*) { log.push_back("up"); }

  engine::Sprite* background = nullptr;
  std::vector<std::string> log;
};

// Each test gets a fresh TrialRoom in an otherwise empty scene. With scales of 2 and 1.5, the 2048
// x 1152 window stands for a 1024 x 768 grid, and its centre is (1024, 576).
class RoomPiecesTest : public EngineTest {
 protected:
  RoomPiecesTest() : EngineTest("rooms") {}
  HeadlessSession::Options options() const override {
    HeadlessSession::Options o = EngineTest::options();
    o.windowSize = {2048, 1152};
    return o;
  }
  void SetUp() override {
    EngineTest::SetUp();
    engine::Scene* scene = runEmptyScene();
    room = TrialRoom::create();
    scene->addChild(room);
  }
  // Takes a fraction of the design scale: 0.95 expects 1.9 across and 1.425 up. The axes differ,
  // so code that applies one factor to both fails here.
  static void expectScale(const engine::Node* node, float fraction) {
    EXPECT_FLOAT_EQ(node->scaleX(), 2.0f * fraction);
    EXPECT_FLOAT_EQ(node->scaleY(), 1.5f * fraction);
  }
  TrialRoom* room = nullptr;
};

TEST_F(RoomPiecesTest, TheCommonSetUpAddsPanelAndBackgroundAndListensForEveryInput) {
  ASSERT_NE(sett_BathView, nullptr);
  const engine::Node* panel = sett_BathView;
  EXPECT_EQ(panel->parent(), room);
  EXPECT_EQ(panel->localZOrder(), RoomSetup::kSettingPanelZ);
  EXPECT_EQ(room->background->localZOrder(), 0);
  EXPECT_EQ(room->background->position(), engine::Vec2(1024, 576));
  expectScale(room->background, 1.0f);

  session().touch(Phase::Began, {10, 10});
  session().touch(Phase::Moved, {20, 10});
  session().touch(Phase::Ended, {20, 10});
  // The back key's code is 6, which gives the log entry "key 6". The same release must also reach
  // the panel, whose response shows as a scene transition.
  session().keyReleased(engine::EventDispatcher::kBackKey);
  EXPECT_EQ(room->log, (std::vector<std::string>{"down", "move", "up", "key 6"}));
  EXPECT_TRUE(engine::Director::instance().isInTransition()) << "the panel heard the back key too";
}

TEST_F(RoomPiecesTest, ThePulseBreathesToNinetyFivePercentOfTheDesignScaleAndBack) {
  engine::Sprite* ring = engine::Sprite::create("Round_Indication.png");
  room->addChild(ring);
  ring->runAction(RoomMotion::pulse());
  // Each half of the breath takes 12 frames, or 0.2 s. Repeating the round shows that the scale
  // does not drift and that the pulse does not end after one breath.
  for (int round = 0; round < 3; ++round) {
    frames(12);
    expectScale(ring, 0.95f);
    frames(12);
    expectScale(ring, 1.0f);
  }
  EXPECT_EQ(ring->numberOfRunningActions(), 1);
}

TEST_F(RoomPiecesTest, AToolEntryWaitsThenGlidesToItsTarget) {
  engine::Sprite* tool = engine::Sprite::create("BC_MainTool_1.png");
  room->addChild(tool);
  tool->setPosition(-1000, 576);
  // The wait of 0.5 s is 30 frames and the glide of 1.0 s is 60. The target is already in window
  // units: the tool must end on exactly this point, with no design scale applied again.
  tool->runAction(RoomMotion::entry(0.5, 1.0, {576, 607.5f}));
  frames(30);
  EXPECT_EQ(tool->position(), engine::Vec2(-1000, 576));
  frames(60);
  EXPECT_EQ(tool->position(), engine::Vec2(576, 607.5f));
  EXPECT_EQ(tool->numberOfRunningActions(), 0);
}

TEST_F(RoomPiecesTest, TurnsRotateToEachAngleInTurnAndShrinkingWaitsThenScalesToNothing) {
  engine::Sprite* tool = engine::Sprite::create("BC_MainTool_1.png");
  room->addChild(tool);
  constexpr float kAngles[] = {-2, 2, 0};
  // Each turn lasts 0.2 s, or 12 frames, so 6 frames in the tool is half-way from 0 to -2.
  tool->runAction(RoomMotion::turns(0.2, kAngles));
  frames(6);
  EXPECT_FLOAT_EQ(tool->rotation(), -1.0f);
  // Frame 18 is the middle of the second turn. It tells absolute angles from relative ones:
  // turning to 2 passes 0 here, while turning by 2 would pass -1. The final angle would be 0
  // either way.
  frames(12);
  EXPECT_FLOAT_EQ(tool->rotation(), 0.0f) << "half-way from -2 to 2";
  frames(18);
  EXPECT_FLOAT_EQ(tool->rotation(), 0.0f);
  EXPECT_EQ(tool->numberOfRunningActions(), 0);

  // The shrink starts from the sprite's current scale, so the design scale has to be set first for
  // the fractions below to hold.
  DesignSprite::scale(tool);
  // The wait is 36 frames and the shrink 60, so 30 frames into the shrink the scale is half: 1.0
  // by 0.75.
  tool->runAction(RoomMotion::shrinkAway(0.6, 1.0));
  frames(36);
  expectScale(tool, 1.0f);
  frames(30);
  expectScale(tool, 0.5f);
  frames(30);
  EXPECT_EQ(tool->scaleX(), 0.0f);
  EXPECT_TRUE(tool->boundingBox().size.width == 0) << "nothing left to hit";
}

TEST_F(RoomPiecesTest, ARingOnItsItemStandsAtTheCentreAtTheDesignScaleAndPulsesIfAsked) {
  engine::Sprite* item = DesignSprite::add(room, "BC_Dust_1.png", 2, {300, 300});
  // The two flags are set alike in each call: the first ring must be visible with one action
  // running, the second hidden with none.
  engine::Sprite* pulsing = DirtRings::addOnItem(item, 2, true, true);
  engine::Sprite* still = DirtRings::addOnItem(item, 2, false, false);
  for (engine::Sprite* ring : {pulsing, still}) {
    EXPECT_EQ(ring->parent(), item);
    // The position is in the item's own coordinates, not the room's, so the item's place at (300,
    // 300) does not enter into it.
    EXPECT_EQ(ring->position(), engine::Vec2(20, 20));
    EXPECT_EQ(ring->localZOrder(), 2);
    expectScale(ring, 1.0f);
  }
  EXPECT_TRUE(pulsing->isVisible());
  EXPECT_EQ(pulsing->numberOfRunningActions(), 1);
  EXPECT_FALSE(still->isVisible());
  EXPECT_EQ(still->numberOfRunningActions(), 0);
}

TEST_F(RoomPiecesTest, TheSoundThrottleOpensAgainExactlyHalfASecondAfterItCloses) {
  EXPECT_TRUE(SoundThrottle::tryStart(room->background));
  // Frames 1 to 29 must refuse and frame 30, at 0.5 s, must allow. Trying on every frame also
  // shows that a refused try does not extend the wait.
  for (int frame = 1; frame < 30; ++frame) {
    frames(1);
    EXPECT_FALSE(SoundThrottle::tryStart(room->background)) << "frame " << frame;
  }
  frames(1);
  EXPECT_TRUE(SoundThrottle::tryStart(room->background));
}

TEST_F(RoomPiecesTest, TheCelebrationBurstsAtTheCentreAtScaleOneAndKeepsEarlierBursts) {
  // Drops whatever was recorded during set-up, so that the two calls counted below come from the
  // celebrations alone.
  session().audio().take();
  engine::ParticleSystem* first = ToolCelebration::play(room);
  engine::ParticleSystem* second = ToolCelebration::play(room);
  EXPECT_NE(first, second);
  for (engine::ParticleSystem* burst : {first, second}) {
    EXPECT_EQ(burst->parent(), room);
    EXPECT_EQ(burst->file(), "ToolComplete.plist");
    EXPECT_EQ(burst->localZOrder(), ToolCelebration::kZOrder);
    EXPECT_EQ(burst->position(), engine::Vec2(1024, 576));
    // The burst is placed at the window's centre but keeps scale 1 on both axes, unlike the pieces
    // checked with expectScale.
    EXPECT_FLOAT_EQ(burst->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(burst->scaleY(), 1.0f);
  }
  const auto calls = session().audio().take();
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) {
    EXPECT_EQ(call.file, "completion.mp3");
    EXPECT_FALSE(call.loop);
  }
}

}  // namespace
