// A toddler's test: fingers everywhere, in any order, the back key, the app sent
// away and brought back, on every screen, in the bathroom and in the garden. Nothing may crash
// (the sanitized build runs this too), one scene always runs, and input is never
// left locked once the game settles.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "GardenChild.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "hosts/headless/DriverSession.h"
#include "hosts/headless/HeadlessSession.h"
#include "rooms/BathRoomViewCleanning.h"
#include "rooms/GardenView.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

class RandomInputTest : public ::testing::TestWithParam<unsigned> {
 protected:
  // About `seconds` of play with a burst of random events every frame or so.
  // Without the back key the fingers alone must open the settings panel to leave.
  void mash(double seconds, bool backKey = true) {
    const long long frames = static_cast<long long>(seconds * 60);
    for (long long f = 0; f < frames; ++f) {
      const int events = static_cast<int>(random_() % 4);
      for (int e = 0; e < events; ++e) oneEvent(backKey);
      session_.advanceFrames(1);
      ASSERT_NE(director().runningScene(), nullptr);
      ASSERT_TRUE(director().runningScene()->isRunning());
      visited_.insert(shownScreen());
    }
    // Let go of everything and bring the game back if it was sent away.
    for (int id = 0; id < kFingers; ++id) session_.touch(Phase::Ended, {512, 384}, id);
    session_.returnToForeground();
  }

  void oneEvent(bool backKey) {
    const engine::Vec2 where{static_cast<float>(random_() % 1100) - 40.0f, static_cast<float>(random_() % 850) - 40.0f};
    const int finger = static_cast<int>(random_() % kFingers);
    switch (random_() % 20) {
      case 0:
        if (backKey) session_.keyReleased(HeadlessSession::kBackKey);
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

  void enterGarden() {
    settle();
    director().replaceScene(GardenView::createScene());
    session_.advanceFrames(1);
  }

  static std::string shownScreen() {
    const auto& children = director().runningScene()->children();
    return children.empty() ? "" : children.front()->className();
  }

  static engine::Director& director() { return engine::Director::instance(); }
  static constexpr int kFingers = 5;
  DriverSession driver_{HeadlessSession::Options{}};
  HeadlessSession& session_ = driver_.session();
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

TEST_P(RandomInputTest, TheGardenSurvivesRandomFingersKeysAndInterruptionsAndAChildStillFinishesIt) {
  director().runWithScene(GardenView::createScene());
  for (int round = 0; round < 6; ++round) {
    mash(10.0);
    if (shownScreen() != "GardenView") enterGarden();
  }
  // Then fingers alone, through the litter and the tools: whenever they leave
  // the garden, a fresh one starts over; a child finishes the one they left.
  GardenChild child([this](const std::string& line) { return nlohmann::json::parse(driver_.execute(line)); });
  bool survived = false;
  for (int round = 0; round < 10 && !survived; ++round) {
    mash(10.0, false);
    if (shownScreen() != "GardenView") {
      enterGarden();
      continue;
    }
    settle();
    ASSERT_TRUE(child.binTheLitter());
    mash(10.0, false);
    survived = shownScreen() == "GardenView";
    if (!survived) enterGarden();
  }
  ASSERT_TRUE(survived);
  settle();
  EXPECT_TRUE(child.binTheLitter());
  EXPECT_TRUE(child.cleanTheWalls());
  EXPECT_EQ(shownScreen(), "GardenView");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
