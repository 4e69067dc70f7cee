/*
 * Checks start-up, sound and the exit dialog through headless sessions, with no real window or
 * speaker. The launch table sends text commands to a driver and compares the JSON state it
 * returns, whereas the other tests call the session directly and read the calls recorded by its
 * audio and bridge. Taking a recording also empties it, so tests take once to discard earlier
 * calls and again to see the ones they are about. The mute flags are globals shared with the shell
 * code.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/RecordingAudio.h"
#include "engine/View.h"
#include "hosts/headless/DriverSession.h"
#include "shell/ExitDialog.h"
#include "shell/GameState.h"
#include "shell/SoundPolicy.h"

using nlohmann::json;

namespace {

// Sends one command and returns its parsed reply. A refused command is reported with the command
// and the full reply, but does not end the test, so later checks still run.
json run(DriverSession& driver, const std::string& line) {
  json reply = json::parse(driver.execute(line));
  EXPECT_TRUE(reply["ok"].get<bool>()) << line << " -> " << reply.dump();
  return reply;
}

// One window size with the values the launch must derive from it: the iPhone 6 flag, the insets,
// the screen class and the design resolution. The iPhone 5 flag has no column because each row
// expects it to be true.
struct LaunchCase {
  float width, height;
  bool iphone6;
  int insetWidth, insetHeight;
  float screenWidth, screenHeight;
  float designWidth, designHeight;
};

TEST(LaunchTest, ScreenClassesAndDesignResolution) {
  const LaunchCase cases[] = {
      {2208, 1242, true, 44, 0, 480, 320, 1024, 768},
      {2048, 1536, false, 44, 0, 1024, 768, 1024, 768},
      {1200, 1920, false, 0, 44, 768, 1024, 768, 1024},
      {1136, 641, false, 44, 0, 1024, 768, 1024, 768},  // exact comparison: no row matches
      {1136, 640, false, 44, 0, 480, 320, 1024, 768},
      {750, 1334, true, 0, 44, 320, 480, 768, 1024},
      {320, 568, false, 0, 44, 320, 480, 768, 1024},
      {900, 900, false, 0, 44, 768, 1024, 768, 1024},  // square counts as portrait
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)));
    HeadlessSession::Options options;
    options.windowSize = {c.width, c.height};
    options.assets = fixtureFolder("engine");
    // A new driver for each row, so that the launch is worked out afresh from that row's window
    // size.
    DriverSession driver(options);
    run(driver, "launch");
    const json reply = run(driver, "state");
    const json& state = reply["state"];
    EXPECT_EQ(state["Win_SizeX"].get<float>(), c.width);
    EXPECT_EQ(state["Win_SizeY"].get<float>(), c.height);
    EXPECT_TRUE(state["isIphone5"].get<bool>());
    EXPECT_EQ(state["isIphone6"].get<bool>(), c.iphone6);
    EXPECT_EQ(state["I5_Width"].get<int>(), c.insetWidth);
    EXPECT_EQ(state["I5_Height"].get<int>(), c.insetHeight);
    // The JSON library compares numbers by value, so these floats match whether the reply holds
    // 480 or 480.0.
    EXPECT_EQ(state["My_ScreenSize"], json::array({c.screenWidth, c.screenHeight}));
    EXPECT_EQ(reply["design"], json::array({c.designWidth, c.designHeight}));
    EXPECT_EQ(engine::Director::instance().animationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(engine::Director::instance().displayStats());
  }
}

TEST(LaunchTest, StartsTheLoopingMusicAtHalfVolumeWhateverTheFlags) {
  HeadlessSession session({});
  // Despite its name, isSoundOn is true while muted, as the toggle test below shows. Both flags
  // are put in the muted state here, and the launch must still start the music and set its volume.
  isSoundOn = true;
  isBG_Sound = false;
  session.launch();
  const auto calls = session.audio().take();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "music");
  EXPECT_EQ(calls[0].file, "MAIN SCRREN.mp3");
  EXPECT_TRUE(calls[0].loop);
  EXPECT_EQ(calls[1].op, "volume");
  EXPECT_FLOAT_EQ(calls[1].value, 0.5f);
  EXPECT_NE(engine::Director::instance().runningScene(), nullptr);
  EXPECT_EQ(engine::Director::instance().view()->name(), "Pellinqua");
}

TEST(LaunchTest, BackgroundPausesAndSilencesForegroundRestoresPerTheMuteState) {
  for (bool audible : {true, false}) {
    SCOPED_TRACE(audible ? "music audible" : "music muted");
    HeadlessSession session({});
    session.launch();
    if (!audible) SoundPolicy::toggleMute();
    // Discards the calls of the launch and of the toggle, so the first one left is the silencing
    // on entering the background.
    session.audio().take();
    session.enterBackground();
    EXPECT_TRUE(engine::Director::instance().isPaused());
    session.returnToForeground();
    EXPECT_FALSE(engine::Director::instance().isPaused());
    const auto calls = session.audio().take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().op, "volume");
    EXPECT_FLOAT_EQ(calls.front().value, 0.0f);
    // Going to the background records a volume of 0 in both cases. Coming back adds a second call
    // only when the music was audible, and that one sets 1.0, not the 0.5 of the launch.
    EXPECT_EQ(calls.size(), audible ? 2u : 1u);
    if (audible) {
      EXPECT_FLOAT_EQ(calls.back().value, 1.0f);
    }
    EXPECT_FLOAT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), audible ? 1.0f : 0.0f);
  }
}

TEST(SoundPolicyTest, TheToggleFlipsBothFlagsAndTheVolumeFromEitherState) {
  HeadlessSession session({});
  ASSERT_FALSE(isSoundOn);
  // The return value is the new mute state. Unmuting goes back to the launch level of 0.5.
  EXPECT_TRUE(SoundPolicy::toggleMute());
  EXPECT_TRUE(isSoundOn);
  EXPECT_FALSE(isBG_Sound);
  EXPECT_FLOAT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), 0.0f);
  EXPECT_FALSE(SoundPolicy::toggleMute());
  EXPECT_FALSE(isSoundOn);
  EXPECT_TRUE(isBG_Sound);
  EXPECT_FLOAT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), 0.5f);
  // Effects are never gated by the mute state.
  SoundPolicy::toggleMute();
  session.audio().take();
  SoundPolicy::playEffect("Tap_Sound.mp3");
  const auto calls = session.audio().take();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].op, "effect");
  EXPECT_FALSE(calls[0].loop);
  EXPECT_FLOAT_EQ(calls[0].pitch, 1.0f);
  EXPECT_FLOAT_EQ(calls[0].pan, 0.0f);
  EXPECT_FLOAT_EQ(calls[0].gain, 1.0f);
}

TEST(ExitDialogTest, IsCalledOnlyWhenTheJavaMethodIsFound) {
  HeadlessSession session({});
  EXPECT_TRUE(ExitDialog::show());
  // With the dialog withdrawn, show() returns false and records nothing, so the two calls leave a
  // single entry.
  session.offerExitDialog(false);
  EXPECT_FALSE(ExitDialog::show());
  const auto calls = session.bridge().take();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].op, "exitDialog");
}

}  // namespace
