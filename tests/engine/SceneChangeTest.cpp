/*
 * Follows scenes through the director's changes: direct replacement, fades, requests made during a
 * fade, and shutdown. Each test starts a scene, asks for others and advances whole frames,
 * checking which scene runs, which is drawn and which has been freed. A direct change waits for
 * the end of the frame, while a fade makes the new scene the running one at once and keeps the old
 * one as outgoing until it is over. Sixty frames make one second, so a fade of 1.0 ends on frame
 * 60.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

using engine::Actions;
using engine::Director;
using engine::Scene;

namespace {

// A layer that tells when it is freed.
class Watched : public engine::Layer {
 public:
  explicit Watched(bool* freed) : freed_(freed) {}
  ~Watched() override { *freed_ = true; }

 private:
  bool* freed_;
};

class SceneChangeTest : public EngineTest {
 protected:
  // The scene holds the watched layer, so the flag turns true once the scene has let go of it,
  // which stands for the scene's own end.
  Scene* watchedScene(bool* freed) {
    Scene* scene = Scene::create();
    scene->addChild(engine::createNode<Watched>(freed));
    return scene;
  }
  Director& director() { return Director::instance(); }
  // Outlive the test body: scenes still running are freed in TearDown.
  bool firstFreed = false, secondFreed = false, oldFreed = false, newFreed = false, freed = false;
  bool waitingFreed = false, pendingFreed = false;
};

TEST_F(SceneChangeTest, DirectReplacementSwitchesAtTheEndOfTheFrame) {
  Scene* first = watchedScene(&firstFreed);
  director().runWithScene(first);
  frames(1);
  Scene* second = watchedScene(&secondFreed);
  // The request comes from an action of the old scene. Switching on the spot would destroy the
  // layer whose callback is still running.
  first->children().front()->runAction(Actions::call([&] {
    director().replaceScene(second);
    // The asking callback still runs inside the old scene.
    EXPECT_EQ(director().runningScene(), first);
    EXPECT_FALSE(firstFreed);
  }));
  frames(1);
  EXPECT_EQ(director().runningScene(), second);
  EXPECT_TRUE(firstFreed);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_FALSE(secondFreed);
}

TEST_F(SceneChangeTest, FadeEntersAtOnceDisablesInputAndEndsTheOldSceneAtItsEnd) {
  Scene* old = watchedScene(&oldFreed);
  director().runWithScene(old);
  Scene* incoming = watchedScene(&newFreed);
  engine::Node* incomingLayer = incoming->children().front();
  incomingLayer->runAction(Actions::delay(0.5));  // created in the incoming set-up

  director().replaceScene(incoming, 1.0);
  EXPECT_EQ(director().runningScene(), incoming);
  EXPECT_EQ(director().outgoingScene(), old);
  EXPECT_TRUE(director().isInTransition());
  EXPECT_FALSE(director().eventDispatcher().isEnabled());

  // Frame 29 is just before the middle of the 60-frame fade: the old scene is still drawn, almost
  // fully covered.
  frames(29);
  EXPECT_EQ(director().drawnScene(), old);
  EXPECT_GT(director().fadeCover(), 0.9f);
  // Frame 30 is 0.5 s, when the delay of the incoming layer runs out, although its scene has not
  // been drawn yet.
  frames(1);
  EXPECT_EQ(incomingLayer->numberOfRunningActions(), 0);  // its actions counted from the start
  // Frame 31 is past the middle, so the incoming scene is now the one drawn.
  frames(1);
  EXPECT_EQ(director().drawnScene(), incoming);
  // This reaches frame 59, one short of the end; the old scene must still be alive.
  frames(28);
  EXPECT_TRUE(director().isInTransition());
  EXPECT_FALSE(oldFreed);
  frames(1);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_TRUE(oldFreed);
  EXPECT_TRUE(director().eventDispatcher().isEnabled());
  EXPECT_FLOAT_EQ(director().fadeCover(), 0.0f);
  EXPECT_FALSE(newFreed);
}

TEST_F(SceneChangeTest, NoCallbackOfADestroyedSceneEverRuns) {
  int callbacks = 0;
  Scene* old = watchedScene(&freed);
  director().runWithScene(old);
  engine::Node* layer = old->children().front();
  // The timer at 0.8 s and the action at 0.7 s are both due after the 0.5 s fade has freed their
  // scene, and the 120 frames below run well past both times.
  layer->scheduleOnce([&] { ++callbacks; }, 0.8);
  layer->runAction(Actions::sequence(Actions::delay(0.7), Actions::call([&] { ++callbacks; })));
  director().eventDispatcher().addKeyListener(layer, [&](int, engine::Event*) { ++callbacks; });

  director().replaceScene(Scene::create(), 0.5);
  frames(30);
  EXPECT_TRUE(freed);
  // Sent after the fade, so the key listener has to be gone together with its layer to stay
  // silent.
  director().eventDispatcher().queueKeyReleased(6);
  frames(120);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(SceneChangeTest, AReplacementAskedForDuringAFadeWaitsForItsEnd) {
  Scene* first = Scene::create();
  director().runWithScene(first);
  Scene* second = Scene::create();
  director().replaceScene(second, 1.0);
  frames(10);
  Scene* third = Scene::create();
  director().replaceScene(third);
  // 10 and 49 frames make 59. The next one ends the fade, and the waiting scene takes over in that
  // same frame.
  frames(49);
  EXPECT_EQ(director().runningScene(), second);
  EXPECT_TRUE(director().isInTransition());
  frames(1);
  EXPECT_EQ(director().runningScene(), third);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_TRUE(director().eventDispatcher().isEnabled());
}

TEST_F(SceneChangeTest, ExactlyOneSceneRunsAfterEveryKindOfChange) {
  director().runWithScene(Scene::create());
  // This fade starts at once, so the two requests after it arrive while it runs. The 200 frames,
  // about 3.3 s, outlast both fades even end to end.
  director().replaceScene(Scene::create(), 0.5);
  director().replaceScene(Scene::create(), 1.0);
  director().replaceScene(Scene::create());
  for (int i = 0; i < 200; ++i) {
    frames(1);
    ASSERT_NE(director().runningScene(), nullptr);
    ASSERT_TRUE(director().runningScene()->isRunning());
    // Outside a fade the outgoing scene may be null; the running one may not, so the two still
    // differ.
    ASSERT_NE(director().runningScene(), director().outgoingScene());
  }
  EXPECT_FALSE(director().isInTransition());
}

TEST_F(SceneChangeTest, TheDirectorKeepsEachSceneItIsGivenUntilItsPartEndsAndNoLonger) {
  director().runWithScene(watchedScene(&oldFreed));
  director().replaceScene(watchedScene(&newFreed), 1.0);
  Scene* waiting = watchedScene(&waitingFreed);
  director().replaceScene(waiting);
  frames(1);
  EXPECT_FALSE(oldFreed || newFreed || waitingFreed) << "the release pool took a scene the director holds";
  // With the frame above this makes 60, the end of the fade. The scene that faded in goes too,
  // since the waiting one replaces it there.
  frames(59);
  EXPECT_TRUE(oldFreed) << "the faded-out scene";
  EXPECT_TRUE(newFreed) << "replaced by the waiting one as the fade ended";
  EXPECT_EQ(director().runningScene(), waiting);
  EXPECT_FALSE(waitingFreed);
}

TEST_F(SceneChangeTest, ShutdownFreesTheRunningTheOutgoingAndTheWaitingScenes) {
  director().runWithScene(watchedScene(&oldFreed));
  director().replaceScene(watchedScene(&newFreed), 1.0);
  director().replaceScene(watchedScene(&waitingFreed), 0.5);
  frames(1);
  // No frame runs between this request and the shutdown, so shutdown itself has to let go of this
  // scene.
  director().replaceScene(watchedScene(&pendingFreed));
  director().shutdown();
  EXPECT_TRUE(oldFreed && newFreed && waitingFreed && pendingFreed);
  EXPECT_EQ(director().runningScene(), nullptr);
  // Counts nodes of every kind, so a leaked layer would show up as well as a leaked scene.
  EXPECT_EQ(engine::Node::liveCount(), 0u);
}

}  // namespace
