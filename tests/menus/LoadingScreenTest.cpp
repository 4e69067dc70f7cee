/*
 * Checks the loading screen between the title and level selection: its layout, the cycle of its
 * three dots and its fixed wait of five seconds. The fixture enters through the play button and
 * keeps the dots it finds, and the tests then compare their visibility or the shown scene at exact
 * frames. One test builds the screen without a launch to see the layout scaled.
 */
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "engine/Director.h"
#include "menus/MenusLayout.h"
#include "menus/SplashScreenForLevel.h"
#include "shell/DesignGrid.h"

namespace {

using namespace MenusLayout::Loading;

class LoadingScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Entered as in the game, through the play button's fade; frames count from its set-up.
    reachMainScreen();
    tap(sprite(MenusLayout::Title::kPlayButton)->position());
    ASSERT_EQ(shownScreen(), "SplashScreenForLevel");
    dots = sprites(kDot);
  }
  // Visibility in the order the dots were found, which the layout test shows to be left to right.
  std::vector<bool> shown() const {
    std::vector<bool> result;
    for (const engine::Sprite* dot : dots) result.push_back(dot->isVisible());
    return result;
  }
  std::vector<engine::Sprite*> dots;
};

TEST_F(LoadingScreenTest, PictureAndThreeHiddenDots) {
  const engine::Sprite* background = sprite(kBackground);
  EXPECT_EQ(background->position(), kDesignCentre);
  EXPECT_EQ(background->localZOrder(), 5);
  ASSERT_EQ(dots.size(), 3u);
  for (std::size_t i = 0; i < dots.size(); ++i) {
    // The first dot stands one step to the right of kDotsFrom, not on it.
    EXPECT_EQ(dots[i]->position(), kDotsFrom + engine::Vec2(kDotStep * static_cast<float>(i + 1), 0));
    EXPECT_EQ(dots[i]->localZOrder(), 15);
  }
}

TEST(LoadingScreenScaled, DotStepIsAddedAfterScaling) {
  // Without a launch there is no design resolution: a 2048 x 1536 frame scales by 2.
  HeadlessSession::Options options;
  options.windowSize = {2048, 1536};
  options.assets = fixtureFolder("menus");
  HeadlessSession session(options);
  engine::Director::instance().runWithScene(SplashScreenForLevel::createScene());
  const auto& children = SceneSearch::shownLayer()->children();
  // The background comes first, then the dots, so child 3 is the third dot at three steps.
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0]->position(), kDesignCentre * 2);
  EXPECT_EQ(children[0]->scaleX(), 2.0f);
  EXPECT_EQ(children[1]->position(), kDotsFrom * 2 + engine::Vec2(kDotStep, 0));
  EXPECT_EQ(children[3]->position(), kDotsFrom * 2 + engine::Vec2(3 * kDotStep, 0));
}

TEST_F(LoadingScreenTest, DotsComeOnOneAfterAnotherAndVanishTogetherEvery2_1Seconds) {
  // Keep the screen from moving on, to watch many cycles.
  shownLayer()->unscheduleAllCallbacks();
  long long now = 0;
  // Runs on to a frame counted from the start and reads the dots there. Frames have to be asked
  // for in rising order, since time only moves forward.
  auto at = [&](long long frame) {
    frames(frame - now);
    now = frame;
    return shown();
  };
  // 2.1 s is 126 frames; the dots come on at 18, 36 and 54 frames into a cycle.
  for (long long cycle = 0; cycle < 40; ++cycle) {
    SCOPED_TRACE(cycle);
    // Cycle 1 starts at frame 126: all dots still show at 125, none at 126, and they return at
    // 144, 162 and 180. Forty cycles would bring out a drift of even one frame.
    const long long start = cycle * 126;
    // The first cycle has no frame before it to look at.
    if (cycle > 0) {
      EXPECT_EQ(at(start - 1), (std::vector<bool>{true, true, true}));
    }
    EXPECT_EQ(at(start), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(at(start + 17), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(at(start + 18), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(at(start + 36), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(at(start + 53), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(at(start + 54), (std::vector<bool>{true, true, true}));
  }
}

TEST_F(LoadingScreenTest, TouchesAndTheBackKeyCannotShortenTheWait) {
  for (int second = 0; second < 5; ++second) {
    tap(kDesignCentre);
    tap(kDotsFrom + engine::Vec2(2 * kDotStep, 0));
    backKey();
    // The last round stops one frame early, so 4 * 60 + 59 = 299 frames have passed and the fade
    // must start on frame 300.
    seconds(second < 4 ? 1.0 : 1.0 - 1.0 / kFramesPerSecond);
  }
  EXPECT_EQ(shownScreen(), "SplashScreenForLevel");
  EXPECT_FALSE(director().isInTransition());
  frames(1);
  expectFade(1.0, "SplashScreenForLevel", "Level_screen");
}

}  // namespace
