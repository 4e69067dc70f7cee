// A toddler's test: fingers everywhere, in any order, the back key, the app sent
// away and brought back, on every screen and in the bathroom. Nothing may crash
// (the sanitized build runs this too), one scene always runs, and input is never
// left locked once the game settles.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "BedroomChild.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "hosts/headless/HeadlessSession.h"
#include "rooms/BathRoomViewCleanning.h"
#include "rooms/RoomCleanning.h"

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
        if (backKey_) session_.keyReleased(HeadlessSession::kBackKey);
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
  std::mt19937 random_{GetParam()};
  std::set<std::string> visited_;
  // Off while a room's progress should outlive the mashing.
  bool backKey_ = true;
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

TEST_P(RandomInputTest, TheBedroomSurvivesRandomFingersAndAChildStillFinishesIt) {
  director().runWithScene(RoomCleanning::createScene());
  mash(10.0);
  settle();
  // Then fingers without the back key in the litter stage and in the first tool's, a
  // child playing in between; the settings panel may still lead out of the room.
  backKey_ = false;
  director().replaceScene(RoomCleanning::createScene());
  session_.advanceFrames(1);
  mash(10.0);
  settle();
  if (shownScreen() == "RoomCleanning") {
    auto* room = dynamic_cast<RoomCleanning*>(director().runningScene()->children().front());
    BedroomChild(session_, *room).binAllLitter();
    mash(10.0);
    settle();
  }
  if (shownScreen() != "RoomCleanning") {
    director().replaceScene(RoomCleanning::createScene());
    session_.advanceFrames(1);
  }
  ASSERT_EQ(shownScreen(), "RoomCleanning");
  auto* room = dynamic_cast<RoomCleanning*>(director().runningScene()->children().front());
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(BedroomChild(session_, *room).finish());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
