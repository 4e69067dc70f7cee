// A toddler's test: fingers everywhere, in any order, the back key, the app sent
// away and brought back, on every screen and in the bathroom. Nothing may crash
// (the sanitized build runs this too), one scene always runs, and input is never
// left locked once the game settles.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessSession.h"
#include "rooms/BathRoomViewCleanning.h"
#include "rooms/ShinkView.h"
#include "rooms/SinkLayout.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

class RandomInputTest : public ::testing::TestWithParam<unsigned> {
 protected:
  // About `seconds` of play with a burst of random events every frame or so.
  void mash(double seconds) {
    const long long frames = static_cast<long long>(seconds * 60);
    for (long long f = 0; f < frames; ++f) {
      const int events = static_cast<int>(random_() % 4);
      for (int e = 0; e < events; ++e) oneEvent();
      session_.advanceFrames(1);
      ASSERT_NE(director().runningScene(), nullptr);
      ASSERT_TRUE(director().runningScene()->isRunning());
      visited_.insert(shownScreen());
    }
    // Let go of everything and bring the game back if it was sent away.
    for (int id = 0; id < kFingers; ++id) session_.touch(Phase::Ended, {512, 384}, id);
    session_.returnToForeground();
  }

  void oneEvent() {
    const engine::Vec2 where{static_cast<float>(random_() % 1100) - 40.0f, static_cast<float>(random_() % 850) - 40.0f};
    const int finger = static_cast<int>(random_() % kFingers);
    switch (random_() % 20) {
      case 0:
        if (backKeys_) session_.keyReleased(HeadlessSession::kBackKey);
        break;
      case 1:
        session_.enterBackground();
        break;
      case 2:
        session_.returnToForeground();
        break;
      case 3:
      case 4:
      case 5:
        session_.touch(Phase::Began, where, finger);
        break;
      case 6:
      case 7:
      case 8:
        session_.touch(Phase::Ended, where, finger);
        break;
      default:
        session_.touch(Phase::Moved, where, finger);
        break;
    }
  }

  // Once the longest lock (a spray's 4 s) is over and no fade runs, input is on.
  void settle() {
    session_.advanceSeconds(4.1);
    for (int frame = 0; frame < 1200 && director().isInTransition(); ++frame) session_.advanceFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(director().eventDispatcher().isEnabled());
    EXPECT_FALSE(director().isPaused());
  }

  static std::string shownScreen() {
    const auto& children = director().runningScene()->children();
    return children.empty() ? "" : children.front()->className();
  }

  static engine::Director& director() { return engine::Director::instance(); }
  static constexpr int kFingers = 5;
  HeadlessSession session_{HeadlessSession::Options{}};
  // Off to keep the fingers in one room, so that a child can finish it afterwards.
  bool backKeys_ = true;
  std::mt19937 random_{GetParam()};
  std::set<std::string> visited_;
};

TEST_P(RandomInputTest, TheWholeGameSurvivesRandomFingersKeysAndInterruptions) {
  session_.launch();
  mash(90.0);
  settle();
  // The mashing really went places, not just round the splash.
  EXPECT_TRUE(visited_.contains("MainScreen"));
  EXPECT_TRUE(visited_.contains("SplashScreenForLevel"));
}

TEST_P(RandomInputTest, TheBathroomSurvivesRandomFingersKeysAndInterruptions) {
  director().runWithScene(BathRoomViewCleanning::createScene());
  // The back key leaves the room; keep coming back to it so most of the time is spent inside.
  for (int round = 0; round < 6; ++round) {
    mash(10.0);
    if (shownScreen() == "BathRoomViewCleanning") continue;
    settle();
    director().replaceScene(BathRoomViewCleanning::createScene());
    session_.advanceFrames(1);
    visited_.insert(shownScreen());
  }
  settle();
  EXPECT_TRUE(visited_.contains("BathRoomViewCleanning"));
}

// The sink as a child plays it after the fingers are gone: the tool taken where
// it rests and scrubbed over the basin until the lather is full, then the tap.
class SinkChild {
 public:
  explicit SinkChild(HeadlessSession& session) : session_(session) {}

  void play() {
    engine::Sprite* tool = sprite("TV_mainTool_1.png");
    ASSERT_NE(tool, nullptr);
    for (int frame = 0; frame < 300 && tool->numberOfRunningActions() > 0; ++frame) session_.advanceFrames(1);
    const engine::Vec2 grip = centre(tool);
    engine::Sprite* lather = sprite("SV_Dust_8.png");
    const engine::Vec2 finger = centre(lather) - SinkLayout::kProbeOffset;
    session_.touch(Phase::Began, grip, 0);
    for (int moves = 0; moves < 1000 && lather->opacity() < 255; ++moves) {
      session_.touch(Phase::Moved, {finger.x + static_cast<float>(moves % 2), finger.y}, 0);
      session_.advanceFrames(1);
    }
    session_.touch(Phase::Moved, finger, 0);
    session_.touch(Phase::Ended, finger, 0);
    session_.advanceSeconds(2.1);
    const engine::Vec2 onTap = centre(tap());
    session_.touch(Phase::Began, onTap, 0);
    session_.touch(Phase::Ended, onTap, 0);
    session_.advanceSeconds(2.5);
  }

  // Scrubbed once and washed once: one celebration, then one per bubble.
  void expectFinished() {
    EXPECT_EQ(tap()->imageFile(), SinkLayout::kTapOn);
    EXPECT_EQ(tap()->tag(), 10);
    for (int i = 1; i <= SinkLayout::kDirtCount; ++i) {
      EXPECT_EQ(sprite("SV_Dust_" + std::to_string(i) + ".png")->opacity(), 0) << i;
    }
    EXPECT_EQ(countOf("ToolComplete.plist"), 1 + SinkLayout::kBubbleCount);
  }

 private:
  static engine::Node* room() { return engine::Director::instance().runningScene()->children().front(); }
  static engine::Sprite* tap() {
    engine::Sprite* off = sprite(SinkLayout::kTapOff);
    return off ? off : sprite(SinkLayout::kTapOn);
  }
  static engine::Vec2 centre(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
  }
  static engine::Sprite* sprite(const std::string& file) {
    for (engine::Node* child : room()->children()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && sprite->imageFile() == file) return sprite;
    }
    return nullptr;
  }
  static int countOf(const std::string& particleFile) {
    int count = 0;
    for (engine::Node* child : room()->children()) {
      auto* emitter = dynamic_cast<engine::ParticleSystem*>(child);
      count += emitter && emitter->file() == particleFile;
    }
    return count;
  }
  HeadlessSession& session_;
};

TEST_P(RandomInputTest, TheSinkSurvivesRandomFingersAndAChildStillFinishesIt) {
  director().runWithScene(ShinkView::createScene());
  for (int round = 0; round < 4; ++round) {
    mash(10.0);
    if (shownScreen() == "ShinkView") continue;
    settle();
    director().replaceScene(ShinkView::createScene());
    session_.advanceFrames(1);
  }
  // The last round stays in the room the child then plays (unless a finger found
  // the settings panel's leave button: then once more in a new one).
  backKeys_ = false;
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (shownScreen() != "ShinkView") {
      director().replaceScene(ShinkView::createScene());
      session_.advanceFrames(1);
    }
    mash(10.0);
    settle();
    if (shownScreen() == "ShinkView") break;
  }
  ASSERT_EQ(shownScreen(), "ShinkView");
  SinkChild child(session_);
  child.play();
  child.expectFinished();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
