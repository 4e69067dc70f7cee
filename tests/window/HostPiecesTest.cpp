/*
 * Exercises four parts of the window host without opening a window: window events turned into
 * background and foreground calls, the clock that says when frames are due, the per-screen frame
 * statistics and the command line parser. Times are passed in as plain tick counts and events are
 * built by hand, so no test waits for real time. The lifecycle, the clock and the statistics carry
 * state from call to call, so their expectations hold only in the order written.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/Application.h"
#include "hosts/common/FrameClock.h"
#include "hosts/desktop/AppLifecycle.h"
#include "hosts/desktop/DesktopOptions.h"
#include "hosts/desktop/FrameTimes.h"
#include "shell/DesignGrid.h"

namespace {

// Writes the background and foreground calls down as letters, so one string comparison checks both
// their number and their order.
class CountingApplication : public engine::Application {
 public:
  SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
  bool launchFinished() override { return true; }
  void enteredBackground() override { calls += "B"; }
  void returningToForeground() override { calls += "F"; }
  std::string calls;
};

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

TEST(AppLifecycle, EachTripToTheBackgroundIsToldOnce) {
  struct Case {
    std::vector<SDL_WindowEventID> events;
    std::string calls;
  };
  const std::vector<Case> cases = {
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, "BF"},
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, "BF"},
      // Minimising also takes the focus; back only when both have returned.
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
       "BF"},
      // X11 hides and shows a window while mapping it: not a trip.
      {{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}, ""},
      {{SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, ""},
  };
  // A new application and lifecycle for each case keep one trip's state out of the next. In the
  // third case only the first and last events cause a call: the focus loss finds the game already
  // away, and RESTORED alone does not bring it back.
  for (const Case& c : cases) {
    CountingApplication application;
    AppLifecycle lifecycle(application);
    for (SDL_WindowEventID id : c.events) lifecycle.handle(windowEvent(id));
    EXPECT_EQ(application.calls, c.calls);
    EXPECT_FALSE(lifecycle.inBackground());
  }
}

TEST(FrameClock, FramesComeDueEverySixtiethOfASecondWithoutDrift) {
  FrameClock clock(1000, 0);  // a clock counting milliseconds: frames end at 16, 33, 50, ...
  // Frame n ends at n * 1000 / 60 rounded down, so 16.67 becomes 16 and 33.33 becomes 33. At 15
  // the first end is 1 ms away; at 16 the second is 17 ms away.
  EXPECT_EQ(clock.framesDue(15), 0);
  EXPECT_EQ(clock.millisecondsToNextFrame(15), 1u);
  EXPECT_EQ(clock.framesDue(16), 1);
  EXPECT_EQ(clock.millisecondsToNextFrame(16), 17u);
  // The frame taken at 16 is counted here because framesDue() does not report it again. A step
  // rounded to 16 ms would give 62 frames in the first second, and one of 17 ms would give 58.
  int frames = 1;
  for (int now = 17; now <= 1000; ++now) frames += clock.framesDue(now);
  EXPECT_EQ(frames, 60);
  for (int now = 1001; now <= 10000; ++now) frames += clock.framesDue(now);
  EXPECT_EQ(frames, 600);
}

TEST(FrameClock, FallingFarBehindRunsAFewFramesAndDropsTheRest) {
  FrameClock clock(6000, 0);
  // At 6000 ticks a second a frame lasts exactly 100 ticks. Five seconds behind means 300 frames,
  // but the call returns its limit and forgets the others: the next frame is due 100 ticks on.
  EXPECT_EQ(clock.framesDue(6000 * 5), FrameClock::kMostFramesAtOnce);
  EXPECT_EQ(clock.framesDue(6000 * 5 + 99), 0);
  EXPECT_EQ(clock.framesDue(6000 * 5 + 100), 1);
  clock.restart(100000);
  EXPECT_EQ(clock.framesDue(100099), 0);
  EXPECT_EQ(clock.framesDue(100100), 1);
}

TEST(FrameTimes, LongestLatenessAndWorkAndDroppedFramesPerScreen) {
  FrameTimes times(1000);  // milliseconds
  EXPECT_EQ(times.summary(), "");
  // The numbers are due time, start of work, end of work and frames taken. Lateness runs from due
  // to end: 4, 13 and 19 ms. Work runs from start to end: 3, 5 and 2 ms. The two maxima are kept
  // apart, so 19 and 5 come from different frames; the 2 in the last call counts as one dropped.
  times.presented("Title", 100, 101, 104, 1);
  times.presented("Title", 117, 125, 130, 1);
  times.presented("Title", 133, 150, 152, 2);
  EXPECT_EQ(times.summary(), "frames Title 3 longest 19.00 ms (its own work 5.00 ms) dropped 1");
  // Another screen's name starts the figures afresh, so nothing of Title is left in the summary.
  times.presented("Room", 150, 150, 151, 1);
  EXPECT_EQ(times.summary(), "frames Room 1 longest 1.00 ms (its own work 1.00 ms) dropped 0");
}

TEST(DesktopOptions, ReadsTheCommandLine) {
  const auto parsed =
      DesktopOptions::parse({"--size", "568x320", "--fullscreen", "--ads", "placeholder", "--test-answers", "yes",
                             "--exit-after", "2.5", "--report", "--assets", "/tmp/pack"});
  // The message is fetched only if the assertion fails, which is when the variant holds the
  // string; otherwise std::get would throw.
  ASSERT_TRUE(std::holds_alternative<DesktopOptions>(parsed)) << std::get<std::string>(parsed);
  const auto& options = std::get<DesktopOptions>(parsed);
  EXPECT_EQ(options.windowSize, (engine::Size{568, 320}));
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(options.ads, DesktopOptions::Ads::Placeholder);
  EXPECT_EQ(options.exitAnswer, DesktopOptions::Answer::Yes);
  EXPECT_DOUBLE_EQ(options.exitAfterSeconds, 2.5);
  EXPECT_TRUE(options.report);
  EXPECT_EQ(options.assets, "/tmp/pack");

  const auto defaults = std::get<DesktopOptions>(DesktopOptions::parse({}));
  EXPECT_EQ(defaults.windowSize, kLandscapeDesignSize) << "a default window shows the design grid pixel for pixel";
  EXPECT_EQ(defaults.ads, DesktopOptions::Ads::None);
  EXPECT_EQ(defaults.exitAnswer, DesktopOptions::Answer::Ask);
  // The command line refuses -1 for this option, so the negative default cannot be mistaken for a
  // time that was asked for.
  EXPECT_LT(defaults.exitAfterSeconds, 0);
}

TEST(DesktopOptions, HelpStopsTheParseWhereverItStands) {
  // The last case shows that the parse ends at -h: the unknown --colour after it would otherwise
  // be an error.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--size", "568x320", "--help"}, {"-h", "--colour"}}) {
    const auto parsed = DesktopOptions::parse(arguments);
    ASSERT_TRUE(std::holds_alternative<DesktopOptions>(parsed)) << arguments[0];
    EXPECT_TRUE(std::get<DesktopOptions>(parsed).help) << arguments[0];
  }
  EXPECT_FALSE(std::get<DesktopOptions>(DesktopOptions::parse({"--report"})).help);
}

TEST(DesktopOptions, BadLinesAreNamed) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // A zero or oversized side gets the same message as a malformed size. The texts are searched for
  // inside the result, so the parser may add words around them.
  for (const Case& c : {Case{{"--size", "1024"}, "--size wants WxH"}, Case{{"--size", "0x768"}, "--size wants WxH"},
                        Case{{"--size", "20000x10"}, "--size wants WxH"}, Case{{"--size"}, "--size wants a value"},
                        Case{{"--ads", "real"}, "--ads wants none or placeholder"},
                        Case{{"--test-answers", "maybe"}, "--test-answers wants yes or no"},
                        Case{{"--exit-after", "-1"}, "--exit-after wants a number"},
                        Case{{"--colour", "red"}, "unknown option --colour"}, Case{{"stray"}, "unknown argument"}}) {
    const auto parsed = DesktopOptions::parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.arguments[0];
    EXPECT_NE(std::get<std::string>(parsed).find(c.message), std::string::npos) << std::get<std::string>(parsed);
  }
}

}  // namespace
