/*
 * Pins down in which frame of 1/60 s the engine's actions end and what they leave behind. The
 * timed tests put actions on nodes, step a counted number of frames and compare positions, running
 * counts or the frame in which a call ran. Reading one frame before the expected end and again at
 * it shows that an action is neither early nor late. The easing curves are checked first as plain
 * functions and then through the moves, turns, scales, fades and jumps they bend.
 */
#include <gtest/gtest.h>

#include <functional>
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
  // The tests compare this with plain numbers such as 30, so the count has to stand at 0 when a
  // test begins.
  long long frame() const { return Director::instance().frameCount(); }

  engine::Scene* scene_ = nullptr;
  Node* node_ = nullptr;
};

TEST_F(ActionTimingTest, RepeatForeverKeepsExactRoundsAfterAHundredLoops) {
  std::vector<long long> roundEnds;
  // A round is 0.3 + 1.8 = 2.1 s, or 126 frames; showing the node takes no time. Neither delay has
  // an exact binary form, so an error carried from round to round would in time move an end to a
  // neighbouring frame.
  node_->runAction(Actions::repeatForever(Actions::sequence(Actions::delay(0.3), Actions::show(), Actions::delay(1.8),
                                                            Actions::call([&] { roundEnds.push_back(frame()); }))));
  // One frame short of a hundred rounds, so the last call must still be missing.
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
  // Two frames more than needed, so a late call is recorded as frame 4 or 5 and not just as
  // missing.
  frames(5);
  EXPECT_EQ(calledAt, 3);
}

TEST_F(ActionTimingTest, CallStepRunsInTheFrameItsMoveEnds) {
  long long calledAt = -1;
  Vec2 positionAtCall;
  node_->runAction(Actions::sequence(Actions::moveTo(0.5, {100, 50}), Actions::call([&] {
                                       calledAt = frame();
                                       // Read inside the call, this shows that the move had
                                       // already landed when the next step ran.
                                       positionAtCall = node_->position();
                                     })));
  frames(40);
  EXPECT_EQ(calledAt, 30);
  EXPECT_EQ(positionAtCall, Vec2(100, 50));
}

TEST_F(ActionTimingTest, RunningCountDropsToZeroInTheFrameTheLastActionEnds) {
  node_->runAction(Actions::delay(0.5));
  // A spawn counts as one action and lasts as long as its longest part: 0.7 s, or 42 frames. With
  // the delay ending at frame 30, the count goes 2, 1, 0, read at frames 29, 30, 41 and 42.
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
                                       // Stops the very sequence that is running this call. The
                                       // move started right after must survive, while the second
                                       // call, which would otherwise follow in the same frame,
                                       // must not run.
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
  // 60 units in 60 frames is one unit per frame, so x directly gives the number of frames that
  // counted.
  node_->runAction(Actions::moveTo(1.0, {60, 0}));
  bool called = false;
  node_->scheduleOnce([&] { called = true; }, 0.5);
  frames(15);
  Director::instance().pause();
  frames(120);
  EXPECT_FLOAT_EQ(node_->position().x, 15.0f);
  EXPECT_FALSE(called);
  Director::instance().resume();
  // With the 15 frames before the pause this makes 30, or 0.5 s: the call is due, and the 120
  // paused frames count for neither it nor the move.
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
  // Cancelled at frame 30, halfway to its call at frame 60.
  other->unscheduleAllCallbacks();
  // Up to frame 119, the last one before the 2 s are full.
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
  // With an overshoot of 1.70158, back-in at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975;
  // back-out is its mirror image, 1 + 0.0876975.
  const EasingPoint points[] = {
      {engine::Easing::backIn, 0.0, 0.0},        {engine::Easing::backIn, 0.5, -0.0876975},
      {engine::Easing::backIn, 1.0, 1.0},        {engine::Easing::backOut, 0.0, 0.0},
      {engine::Easing::backOut, 0.5, 1.0876975}, {engine::Easing::backOut, 1.0, 1.0},
  };
  for (const EasingPoint& p : points) EXPECT_NEAR(p.curve(p.t), p.expected, 1e-6) << "t=" << p.t;
  // The first half is 0.5 * (2t)^rate, here 0.5 * 0.5^2 = 0.125; the second half mirrors it, so
  // 0.75 gives 0.875.
  EXPECT_NEAR(engine::Easing::inOut(0.25, 2.0), 0.125, 1e-9);
  EXPECT_NEAR(engine::Easing::inOut(0.5, 2.0), 0.5, 1e-9);
  EXPECT_NEAR(engine::Easing::inOut(0.75, 2.0), 0.875, 1e-9);
}

TEST_F(ActionTimingTest, BackInMoveFirstPullsBackThenLandsExactly) {
  node_->setPosition(512, 384);
  node_->runAction(Actions::easeBackIn(Actions::moveBy(0.5, {-700, 0})));
  // A third of the way the curve stands at about -0.089; times -700 that is some 62 units to the
  // right.
  frames(10);
  EXPECT_GT(node_->position().x, 512.0f);  // winds up the other way first
  frames(20);
  EXPECT_EQ(node_->position(), Vec2(-188, 384));
}

// Expected values come from the curves' formulas (overshoot 1.70158), worked out
// apart from the engine: a move by 100 in 0.5 s, read at a frame inside it.
struct EasedMovePoint {
  const char* curve;
  std::function<engine::IntervalPtr(engine::IntervalPtr)> ease;
  int frame;
  float x;
};

TEST_F(ActionTimingTest, EasedMovesFollowTheirCurvesBeyondBothEndsAndLandExactly) {
  const auto inOut = [](double rate) {
    // The rate is captured by value because the returned function is used after the outer call has
    // ended.
    return [rate](engine::IntervalPtr inner) { return Actions::easeInOut(std::move(inner), rate); };
  };
  const EasedMovePoint points[] = {
      {"back-in", Actions::easeBackIn, 10, -8.9006f},    {"back-in", Actions::easeBackIn, 24, 29.4198f},
      {"back-out", Actions::easeBackOut, 6, 70.5802f},   {"back-out", Actions::easeBackOut, 17, 109.9690f},
      {"back-out", Actions::easeBackOut, 24, 104.6451f}, {"in-out 2.5", inOut(2.5), 6, 5.0596f},
      {"in-out 2.5", inOut(2.5), 24, 94.9404f},          {"in-out 3", inOut(3.0), 10, 14.8148f},
  };
  for (const EasedMovePoint& p : points) {
    // A new node for each point starts at x = 0 and at its own frame 0, whatever frame the test
    // has reached.
    Node* mover = Node::create();
    scene_->addChild(mover);
    mover->runAction(p.ease(Actions::moveBy(0.5, {100, 0})));
    frames(p.frame);
    EXPECT_NEAR(mover->position().x, p.x, 1e-3) << p.curve << " at frame " << p.frame;
    // The rest of the 30 frames; the landing is compared exactly, so rounding in the curve must
    // not show at the end.
    frames(30 - p.frame);
    EXPECT_EQ(mover->position(), Vec2(100, 0)) << p.curve;
    EXPECT_EQ(mover->numberOfRunningActions(), 0) << p.curve;
  }
}

TEST_F(ActionTimingTest, BackOutCarriesEveryTweenPastItsTarget) {
  Node* scaler = Node::create();
  Node* turner = Node::create();
  Node* fader = Node::create();
  Node* brightener = Node::create();
  for (Node* node : {scaler, turner, fader, brightener}) scene_->addChild(node);
  fader->setOpacity(0);
  brightener->setOpacity(0);
  scaler->runAction(Actions::easeBackOut(Actions::scaleTo(0.5, 2.0f)));
  turner->runAction(Actions::easeBackOut(Actions::rotateBy(0.5, 90)));
  fader->runAction(Actions::easeBackOut(Actions::fadeTo(0.5, 200)));
  brightener->runAction(Actions::easeBackOut(Actions::fadeTo(0.5, 255)));
  frames(17);  // eased progress 1.099690
  // Each value is start plus change times 1.09969: the scale is 1 + 1.09969, the turn 90 * 1.09969
  // = 98.9721. The fade reaches 219.9, a whole 220, and the one to 255 would reach 280.
  EXPECT_NEAR(scaler->scaleX(), 2.09969f, 1e-4);
  EXPECT_NEAR(turner->rotation(), 98.9721f, 1e-3);
  EXPECT_EQ(fader->opacity(), 220);
  EXPECT_EQ(brightener->opacity(), 255) << "held at the top of its range";
  frames(13);
  EXPECT_EQ(scaler->scaleX(), 2.0f);
  EXPECT_EQ(turner->rotation(), 90.0f);
  EXPECT_EQ(fader->opacity(), 200);
}

TEST_F(ActionTimingTest, EasedJumpHopsOnWhereItsCurvePassesTheEnd) {
  node_->runAction(Actions::easeBackOut(Actions::jumpBy(0.5, {100, 0}, 30, 1)));
  frames(17);  // eased progress 1.099690: the hop pattern starts its next arc
  EXPECT_NEAR(node_->position().x, 109.9690f, 1e-3);
  // Past the end the hop begins again at 0.09969 of an arc: 4 * 30 * 0.09969 * 0.90031 = 10.7703.
  EXPECT_NEAR(node_->position().y, 10.7703f, 1e-3);
  frames(7);  // 1.046451
  EXPECT_NEAR(node_->position().y, 5.3151f, 1e-3);
  frames(6);
  EXPECT_EQ(node_->position(), Vec2(100, 0));
}

TEST_F(ActionTimingTest, EasedSpawnEndsWithEveryPartAtItsTarget) {
  node_->runAction(
      Actions::easeBackOut(Actions::spawn(Actions::scaleTo(0.25, 2.0f), Actions::moveTo(0.25, {80, 0}),
                                          Actions::jumpBy(1.0, {0, 0}, 30, 1), Actions::rotateBy(0.7, 720))));
  // The hop is the longest part, so the spawn and the curve around it last 1 s. The shorter parts
  // are due within it and must still stand at their targets at the end.
  frames(60);
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(node_->scaleX(), 2.0f);
  EXPECT_NEAR(node_->position().x, 80, 1e-3);
  EXPECT_NEAR(node_->position().y, 0, 1e-3);  // the hop in place came back down
  EXPECT_FLOAT_EQ(node_->rotation(), 720.0f);
}

TEST_F(ActionTimingTest, JumpsFollowParabolicArcs) {
  node_->setPosition(534, 591);
  // Two hops in one second take 30 frames each, with the top at the 15th; start and end are the
  // same point.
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
  // The short way is 20 degrees onward, which after 3 of 6 frames gives about 360; the angle is
  // not folded back to 0.
  node_->runAction(Actions::rotateTo(0.1, 10));
  frames(3);
  EXPECT_GT(node_->rotation(), 350.0f);  // through 360, not back through 180
}

TEST_F(ActionTimingTest, ActionsOnNodesOutsideARunningSceneWait) {
  Node* loose = Node::create();
  // Nothing owns the node yet, so this reference keeps it alive over the frames before the scene
  // takes it.
  loose->retain();
  loose->runAction(Actions::moveTo(0.1, {9, 9}));
  frames(20);
  EXPECT_EQ(loose->position(), Vec2(0, 0));
  scene_->addChild(loose);
  loose->release();
  // The full 0.1 s is still needed: the 20 frames outside the scene did not count.
  frames(6);
  EXPECT_EQ(loose->position(), Vec2(9, 9));
}

}  // namespace
