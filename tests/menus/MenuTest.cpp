/*
 * Drives a launched game for the menu tests: turns seconds into frames, brings up the screens that
 * tests start from, sends taps and collects logged calls. Set-up only launches, so the splash is
 * showing until a test moves on. Taking a log empties it, so a check sees what came since the last
 * take.
 */
#include "MenuTest.h"

#include <cmath>

#include "engine/FileNames.h"

using namespace MenusLayout;

void MenuTest::SetUp() {
  EngineTest::SetUp();
  session().launch();
}

// Rounding keeps a product such as 1.7 x 60 from losing a frame to floating-point error.
void MenuTest::seconds(double s) { frames(std::llround(s * kFramesPerSecond)); }

void MenuTest::show(engine::Scene* scene) {
  director().replaceScene(scene);
  frames(1);
  session().audio().take();
  session().bridge().take();
}

std::string MenuTest::settingsItem(int i) { return engine::numberedFile(Settings::kItemFormat, i); }

void MenuTest::reachMainScreen() {
  seconds(2.0);
  ASSERT_EQ(shownScreen(), "MainScreen");
}

void MenuTest::reachLevelSelection() {
  reachMainScreen();
  tap(sprite(Title::kPlayButton)->position());
  // Five seconds of loading screen and its fade out, then one second of settling.
  seconds(5.0 + 1.0 + 1.0);
  ASSERT_EQ(shownScreen(), "Level_screen");
  takeEffects();
  session().bridge().take();
}

void MenuTest::tap(engine::Vec2 point) {
  session().touch(engine::EventDispatcher::TouchPhase::Began, point);
  session().touch(engine::EventDispatcher::TouchPhase::Ended, point);
}

MenuTest::Calls MenuTest::takeAudio() { return session().audio().take(); }

std::vector<std::string> MenuTest::takeBridgeCalls() {
  std::vector<std::string> calls;
  // A negative code marks a call without one; 0 is a real code, as in "showBannerAt 0".
  for (const auto& call : session().bridge().take()) {
    calls.push_back(call.code < 0 ? call.op : call.op + " " + std::to_string(call.code));
  }
  return calls;
}

// Call it before any frame of the fade has passed: for 1.0 s it runs 59 frames that must still be
// fading and a 60th that must end it.
void MenuTest::expectFade(double fadeSeconds, const std::string& from, const std::string& to) {
  ASSERT_TRUE(director().isInTransition());
  EXPECT_EQ(screenOf(director().outgoingScene()), from);
  EXPECT_EQ(shownScreen(), to);
  const long long length = std::llround(fadeSeconds * kFramesPerSecond);
  for (long long frame = 1; frame < length; ++frame) {
    frames(1);
    ASSERT_TRUE(director().isInTransition()) << "fade ended early, at frame " << frame;
    ASSERT_FALSE(inputEnabled()) << "input on during the fade, at frame " << frame;
  }
  frames(1);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_TRUE(inputEnabled());
  EXPECT_EQ(shownScreen(), to);
}
