#include <gtest/gtest.h>

#include <vector>

#include "EngineTest.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using engine::Actions;
using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

class ActionTimingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runEmptyScene();
    node_ = Node::create();
    scene_->addChild(node_);
  }
  long long frame() const { return Director::instance().frameCount(); }

  engine::Scene* scene_ = nullptr;
  Node* node_ = nullptr;
};

TEST_F(ActionTimingTest, RepeatForeverKeepsExactRoundsAfterAHundredLoops) {
  std::vector<long long> roundEnds;
  node_->runAction(Actions::repeatForever(Actions::sequence(Actions::delay(0.3), Actions::show(), Actions::delay(1.8),
                                                            Actions::call([&] { roundEnds.push_back(frame()); }))));
  frames(100 * 126 - 1);
  ASSERT_EQ(roundEnds.size(), 99u);
  frames(1);
  ASSERT_EQ(roundEnds.size(), 100u);
  for (std::size_t i = 0; i < roundEnds.size(); ++i) EXPECT_EQ(roundEnds[i], static_cast<long long>(i + 1) * 126);
}

TEST_F(ActionTimingTest, LeftoverTimeOfAStepGoesToTheNextInTheSameFrame) {
  // Two delays of 1.5 frames each end together at the end of frame 3, not 4.
  long long calledAt = -1;
  node_->runAction(
      Actions::sequence(Actions::delay(0.025), Actions::delay(0.025), Actions::call([&] { calledAt = frame(); })));
  frames(5);
  EXPECT_EQ(calledAt, 3);
}

TEST_F(ActionTimingTest, CallStepRunsInTheFrameItsMoveEnds) {
  long long calledAt = -1;
  Vec2 positionAtCall;
  node_->runAction(Actions::sequence(Actions::moveTo(0.5, {100, 50}), Actions::call([&] {
                                       calledAt = frame();
                                       positionAtCall = node_->position();
                                     })));
  frames(40);
  EXPECT_EQ(calledAt, 30);
  EXPECT_EQ(positionAtCall, Vec2(100, 50));
}

TEST_F(ActionTimingTest, RunningCountDropsToZeroInTheFrameTheLastActionEnds) {
  node_->runAction(Actions::delay(0.5));
  node_->runAction(Actions::spawn(Actions::moveBy(0.25, {10, 0}), Actions::rotateBy(0.7, 720)));
  EXPECT_EQ(node_->numberOfRunningActions(), 2);
  frames(29);
  EXPECT_EQ(node_->numberOfRunningActions(), 2);
  frames(1);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  frames(11);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  frames(1);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(node_->rotation(), 720.0f);
}

TEST_F(ActionTimingTest, StoppingFromInsideACallEndsTheRestOfTheSequence) {
  bool laterStepRan = false;
  node_->runAction(Actions::sequence(Actions::call([&] {
                                       node_->stopAllActions();
                                       node_->runAction(Actions::moveTo(0.1, {5, 5}));
                                     }),
                                     Actions::call([&] { laterStepRan = true; })));
  frames(1);
  EXPECT_FALSE(laterStepRan);
  EXPECT_EQ(node_->numberOfRunningActions(), 1);
  frames(6);
  EXPECT_EQ(node_->position(), Vec2(5, 5));
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, ActionsWaitWhileTheDirectorIsPaused) {
  node_->runAction(Actions::moveTo(1.0, {60, 0}));
  bool called = false;
  node_->scheduleOnce([&] { called = true; }, 0.5);
  frames(15);
  Director::instance().pause();
  frames(120);
  EXPECT_FLOAT_EQ(node_->position().x, 15.0f);
  EXPECT_FALSE(called);
  Director::instance().resume();
  frames(15);
  EXPECT_TRUE(called);
  EXPECT_FLOAT_EQ(node_->position().x, 30.0f);
}

TEST_F(ActionTimingTest, ScheduledCallsFireOnceAndCanBeCancelled) {
  int fired = 0, cancelled = 0;
  node_->scheduleOnce([&] { ++fired; }, 2.0);
  Node* other = Node::create();
  scene_->addChild(other);
  other->scheduleOnce([&] { ++cancelled; }, 1.0);
  frames(30);
  other->unscheduleAllCallbacks();
  frames(119 - 30);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 1);
  frames(200);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
}

struct EasingPoint {
  double (*curve)(double);
  double t;
  double expected;
};

TEST(EasingTest, CurvesAtKnownPoints) {
  const EasingPoint points[] = {
      {engine::Easing::backIn, 0.0, 0.0},        {engine::Easing::backIn, 0.5, -0.0876975},
      {engine::Easing::backIn, 1.0, 1.0},        {engine::Easing::backOut, 0.0, 0.0},
      {engine::Easing::backOut, 0.5, 1.0876975}, {engine::Easing::backOut, 1.0, 1.0},
  };
  for (const EasingPoint& p : points) EXPECT_NEAR(p.curve(p.t), p.expected, 1e-6) << "t=" << p.t;
  EXPECT_NEAR(engine::Easing::inOut(0.25, 2.0), 0.125, 1e-9);
  EXPECT_NEAR(engine::Easing::inOut(0.5, 2.0), 0.5, 1e-9);
  EXPECT_NEAR(engine::Easing::inOut(0.75, 2.0), 0.875, 1e-9);
}

TEST_F(ActionTimingTest, BackInMoveFirstPullsBackThenLandsExactly) {
  node_->setPosition(512, 384);
  node_->runAction(Actions::easeBackIn(Actions::moveBy(0.5, {-700, 0})));
  frames(10);
  EXPECT_GT(node_->position().x, 512.0f);  // winds up the other way first
  frames(20);
  EXPECT_EQ(node_->position(), Vec2(-188, 384));
}

TEST_F(ActionTimingTest, EasedSpawnEndsWithEveryPartAtItsTarget) {
  node_->runAction(
      Actions::easeBackOut(Actions::spawn(Actions::scaleTo(0.25, 2.0f), Actions::moveTo(0.25, {80, 0}),
                                          Actions::jumpBy(1.0, {0, 0}, 30, 1), Actions::rotateBy(0.7, 720))));
  frames(60);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(node_->scaleX(), 2.0f);
  EXPECT_NEAR(node_->position().x, 80, 1e-3);
  EXPECT_NEAR(node_->position().y, 0, 1e-3);  // the hop in place came back down
  EXPECT_FLOAT_EQ(node_->rotation(), 720.0f);
}

TEST_F(ActionTimingTest, JumpsFollowParabolicArcs) {
  node_->setPosition(534, 591);
  node_->runAction(Actions::jumpTo(1.0, {534, 591}, 23, 2));
  frames(15);  // top of the first hop
  EXPECT_NEAR(node_->position().y, 591 + 23, 1e-3);
  frames(15);  // between the hops
  EXPECT_NEAR(node_->position().y, 591, 1e-3);
  frames(30);
  EXPECT_EQ(node_->position(), Vec2(534, 591));

  Node* hopper = Node::create();
  scene_->addChild(hopper);
  hopper->runAction(Actions::jumpBy(1.0, {100, 0}, 30, 1));
  frames(30);
  EXPECT_NEAR(hopper->position().x, 50, 1e-3);
  EXPECT_NEAR(hopper->position().y, 30, 1e-3);
}

TEST_F(ActionTimingTest, RotateToTurnsTheShortWayAndKeepsItsAngle) {
  node_->runAction(Actions::sequence(Actions::rotateTo(0.2, 5), Actions::rotateTo(0.2, -5)));
  frames(12);
  EXPECT_FLOAT_EQ(node_->rotation(), 5.0f);
  frames(12);
  EXPECT_FLOAT_EQ(node_->rotation(), -5.0f);
  node_->setRotation(350);
  node_->runAction(Actions::rotateTo(0.1, 10));
  frames(3);
  EXPECT_GT(node_->rotation(), 350.0f);  // through 360, not back through 180
}

TEST_F(ActionTimingTest, ActionsOnNodesOutsideARunningSceneWait) {
  Node* loose = Node::create();
  loose->retain();
  loose->runAction(Actions::moveTo(0.1, {9, 9}));
  frames(20);
  EXPECT_EQ(loose->position(), Vec2(0, 0));
  scene_->addChild(loose);
  loose->release();
  frames(6);
  EXPECT_EQ(loose->position(), Vec2(9, 9));
}

}  // namespace
