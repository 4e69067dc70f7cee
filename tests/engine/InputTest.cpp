/*
 * Sends touches and keys through the Director's event dispatcher and checks which listeners hear
 * them and in what order; a separate test covers how View converts between window and design
 * coordinates. Listeners hang on layers and are asked from front to back, the reverse of drawing.
 * Those that return true for the start of a touch also hear the rest of it. The fixture's
 * listeners write to a shared log, so a test plays a sequence of events and compares the whole
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/View.h"

using engine::Director;
using engine::EventDispatcher;
using Phase = engine::EventDispatcher::TouchPhase;

namespace {

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runEmptyScene();
  }

  // A listener on a new layer that logs "<name> <phase> <touch id>" and claims
  // touches when told to.
  engine::Layer* listener(const std::string& name, int z, bool claims) {
    engine::Layer* layer = engine::Layer::create();
    scene_->addChild(layer, z);
    EventDispatcher::TouchCallbacks callbacks;
    // The name and the flag are captured by value because the callbacks outlive this call;
    // references to the parameters would dangle.
    callbacks.began = [this, name, claims](engine::Touch* t, engine::Event*) {
      log_.push_back(name + " began " + std::to_string(t->id()));
      return claims;
    };
    callbacks.moved = [this, name](engine::Touch* t, engine::Event*) {
      log_.push_back(name + " moved " + std::to_string(t->id()));
    };
    callbacks.ended = [this, name](engine::Touch* t, engine::Event*) {
      log_.push_back(name + " ended " + std::to_string(t->id()));
    };
    Director::instance().eventDispatcher().addTouchListener(layer, callbacks);
    return layer;
  }
  void send(Phase phase, float x, float y, int id = 0) {
    auto& dispatcher = Director::instance().eventDispatcher();
    // Queueing only stores the touch. Delivering it straight away lets a test change the scene
    // between two events and read the log without running a frame.
    dispatcher.queueTouch(phase, id, {x, y});
    dispatcher.deliverQueued();
  }

  engine::Scene* scene_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(InputTest, OnlyClaimingListenersHearMovesAndEnds) {
  // Declining a touch does not hold it back from the listeners behind, so "back" still hears it
  // begin.
  listener("front", 5, false);
  listener("back", 1, true);
  send(Phase::Began, 10, 10);
  send(Phase::Moved, 12, 10);
  send(Phase::Ended, 14, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"front began 0", "back began 0", "back moved 0", "back ended 0"}));
}

TEST_F(InputTest, FrontMostListenerHearsFirstWithChildrenInFrontOfParents) {
  engine::Layer* low = listener("low", 1, true);
  listener("high", 5, true);
  engine::Layer* child = engine::Layer::create();
  // With z 0 the child is drawn over its parent and so hears first. "high" claims the touch, yet
  // both others still hear it begin: claiming does not keep a touch from the rest.
  low->addChild(child, 0);
  Director::instance().eventDispatcher().addTouchListener(child, {[this](engine::Touch*, engine::Event*) {
                                                                    log_.push_back("child began 0");
                                                                    return true;
                                                                  },
                                                                  nullptr, nullptr});
  send(Phase::Began, 0, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"high began 0", "child began 0", "low began 0"}));
}

TEST_F(InputTest, ChildBelowZeroHearsAfterItsParent) {
  engine::Layer* parent = listener("parent", 1, true);
  engine::Layer* behind = engine::Layer::create();
  // The z of -1 places the layer behind its parent only. The whole branch of "parent" has z 1 in
  // the scene, so this layer still hears before "back" with its 0.
  parent->addChild(behind, -1);
  Director::instance().eventDispatcher().addTouchListener(behind, {[this](engine::Touch*, engine::Event*) {
                                                                     log_.push_back("behind began 0");
                                                                     return true;
                                                                   },
                                                                   nullptr, nullptr});
  listener("back", 0, true);
  send(Phase::Began, 0, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"parent began 0", "behind began 0", "back began 0"}));
}

TEST_F(InputTest, AListenerRemovedDuringATouchHearsNoMoreOfIt) {
  engine::Layer* back = listener("back", 0, true);
  engine::Layer* front = engine::Layer::create();
  scene_->addChild(front, 5);
  Director::instance().eventDispatcher().addTouchListener(
      front, {[this, back](engine::Touch*, engine::Event*) {
                log_.push_back("front began 0");
                // This runs while the touch is being delivered and before "back" has had its turn,
                // so "back" must be skipped although it was registered when the touch began.
                Director::instance().eventDispatcher().removeListeners(back);
                // Although in front of everything at z 9, this listener hears neither the touch
                // being delivered nor its end, as it never claimed it.
                listener("added", 9, true);
                return true;
              },
              nullptr, nullptr});
  send(Phase::Began, 0, 0);
  send(Phase::Ended, 0, 0);
  EXPECT_EQ(log_, std::vector<std::string>{"front began 0"}) << "the new listener waits for the next touch";
  send(Phase::Began, 0, 0);
  // "added" now hears first and "front" after it. The callback of "front" then adds yet another
  // listener, which waits in its turn, so "front" stays the last entry.
  EXPECT_EQ(log_.back(), "front began 0");
  EXPECT_EQ(log_[1], "added began 0");
}

// The dispatcher keeps its order between events; every change of the scene graph
// made between (or during) touches must still be heard in the next event.
TEST_F(InputTest, OrderFollowsTheSceneGraphBetweenEvents) {
  engine::Layer* first = listener("first", 1, true);
  engine::Layer* second = listener("second", 2, true);
  send(Phase::Began, 0, 0);
  // Moves "first" from 1 to 3, past "second" at 2, so the next move reaches the two in the
  // opposite order from the start.
  first->setLocalZOrder(3);
  send(Phase::Moved, 1, 0);
  // A node taken out of the scene loses the rest of a touch it had claimed.
  second->removeFromParent();
  send(Phase::Moved, 2, 0);
  // Arrives in the middle of the touch without having claimed it, so the end goes to "first"
  // alone.
  engine::Layer* third = listener("third", 0, true);
  send(Phase::Ended, 3, 0);
  send(Phase::Began, 4, 0);
  // Both changes fall within the second touch: "third" had claimed it and hears the end, while
  // "first" had claimed it too but is gone.
  third->setLocalZOrder(9);
  first->removeFromParent();
  send(Phase::Ended, 5, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"second began 0", "first began 0", "first moved 0", "second moved 0",
                                            "first moved 0", "first ended 0", "first began 0", "third began 0",
                                            "third ended 0"}));
}

TEST_F(InputTest, TwoFingersAreTwoTouches) {
  listener("layer", 0, true);
  send(Phase::Began, 1, 1, 0);
  send(Phase::Began, 2, 2, 1);
  send(Phase::Moved, 3, 3, 1);
  // Claims are kept per touch id, so the end of touch 0 leaves touch 1 claimed and its later move
  // and end are still heard.
  send(Phase::Ended, 4, 4, 0);
  send(Phase::Moved, 5, 5, 1);
  send(Phase::Ended, 6, 6, 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"layer began 0", "layer began 1", "layer moved 1", "layer ended 0",
                                            "layer moved 1", "layer ended 1"}));
}

TEST_F(InputTest, DisabledDispatcherDropsTheTouchUpForGood) {
  listener("layer", 0, true);
  auto& dispatcher = Director::instance().eventDispatcher();
  send(Phase::Began, 1, 1);
  dispatcher.setEnabled(false);
  // Dropped, not kept for later: neither enabling the dispatcher again nor the frame after it
  // brings this end into the log. The next touch with the same id 0 starts afresh, which is why
  // "began" appears twice in a row.
  send(Phase::Ended, 1, 1);
  dispatcher.queueKeyReleased(6);
  dispatcher.deliverQueued();
  dispatcher.setEnabled(true);
  frames(1);
  send(Phase::Began, 2, 2);
  send(Phase::Ended, 2, 2);
  EXPECT_EQ(log_, (std::vector<std::string>{"layer began 0", "layer began 0", "layer ended 0"}));
}

TEST_F(InputTest, KeysReachEveryKeyListener) {
  int heard = 0;
  for (int i = 0; i < 3; ++i) {
    engine::Layer* layer = engine::Layer::create();
    scene_->addChild(layer);
    // Capturing heard by reference works because the key is delivered by frames(1) below, while
    // the variable is still in scope.
    Director::instance().eventDispatcher().addKeyListener(layer, [&](int code, engine::Event*) { heard += code; });
  }
  Director::instance().eventDispatcher().queueKeyReleased(6);
  // Running a frame delivers the queue, so deliverQueued() is not needed here.
  frames(1);
  // Three listeners add the code 6 each; a listener that kept the key from the others would leave
  // 6 or 12.
  EXPECT_EQ(heard, 18);
}

TEST_F(InputTest, ListenersOfNodesOutsideTheRunningSceneHearNothing) {
  engine::Layer* loose = engine::Layer::create();
  // The layer has no parent to hold it, so this reference keeps it alive while the touch is sent;
  // the frame after the release then runs with its listener's node let go.
  loose->retain();
  Director::instance().eventDispatcher().addTouchListener(loose, {[this](engine::Touch*, engine::Event*) {
                                                                    log_.push_back("loose");
                                                                    return true;
                                                                  },
                                                                  nullptr, nullptr});
  send(Phase::Began, 0, 0);
  loose->release();
  frames(1);
  EXPECT_TRUE(log_.empty());
}

struct ViewCase {
  engine::Size frame;
  engine::Size design;
  engine::Vec2 view;
  engine::Vec2 gl;
};

TEST(ViewTest, ExactFitConvertsEachAxisOnItsOwn) {
  // View points are measured from the top and GL points from the bottom, so y is scaled and then
  // flipped. In the first case x is 1024 * 1024 / 2048 = 512 and y is 768 - 384 * 768 / 1536 =
  // 576. In the last, 800 x 800 has another shape than the design, and each axis is stretched by
  // its own factor: 400 * 1024 / 800 = 512 and 768 - 200 * 768 / 800 = 576.
  const ViewCase cases[] = {
      {{2048, 1536}, {1024, 768}, {1024, 384}, {512, 576}}, {{1200, 1920}, {768, 1024}, {600, 960}, {384, 512}},
      {{2208, 1242}, {1024, 768}, {0, 0}, {0, 768}},        {{2208, 1242}, {1024, 768}, {2208, 1242}, {1024, 0}},
      {{800, 800}, {1024, 768}, {400, 200}, {512, 576}},
  };
  for (const ViewCase& c : cases) {
    engine::View::setHostFrameSize(c.frame);
    engine::View* view = engine::View::create("test");
    view->retain();
    view->setDesignResolution(c.design, engine::View::ResolutionPolicy::ExactFit);
    const engine::Vec2 gl = view->toGL(c.view);
    EXPECT_FLOAT_EQ(gl.x, c.gl.x);
    EXPECT_FLOAT_EQ(gl.y, c.gl.y);
    // Converting back has to undo both the scaling and the flip.
    const engine::Vec2 back = view->toView(gl);
    EXPECT_FLOAT_EQ(back.x, c.view.x);
    EXPECT_FLOAT_EQ(back.y, c.view.y);
    view->release();
  }
  // No frame runs in this test, so the pool is drained by hand to let go of the views created
  // above.
  engine::ReleasePool::instance().drain();
  // The host frame size is static and outlasts the test; without this, later tests would start
  // with the 800 x 800 of the last case.
  engine::View::setHostFrameSize({1024, 768});
}

}  // namespace
