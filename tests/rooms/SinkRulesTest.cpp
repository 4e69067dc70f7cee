// The sink's edge cases: the tap's release rule, the tool taken during its entry,
// every order of scrubbing and water ending clean, and the looped water that must
// not outlive the room.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SinkTest.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessSession.h"
#include "menus/SettingPanel.h"
#include "shell/GameState.h"

using engine::Vec2;
using Call = engine::RecordingAudio::Call;
using Calls = std::vector<Call>;
using namespace SinkLayout;

namespace {

using SinkRulesTest = SinkTest;

unsigned waterIdIn(const Calls& calls) {
  for (const auto& call : calls) {
    if (call.op == "effect" && call.file == kWaterSound) return call.id;
  }
  return 0;
}

std::vector<const Call*> stopsIn(const Calls& calls) {
  std::vector<const Call*> stops;
  for (const auto& call : calls) {
    EXPECT_NE(call.op, "stopAll") << "only the water's own id is ever stopped";
    if (call.op == "stop") stops.push_back(&call);
  }
  return stops;
}

TEST_F(SinkRulesTest, TheTapTurnsOnAtAReleaseInsideItWhileNoToolIsHeld) {
  const engine::Rect tapBox = tap()->boundingBox();
  const Vec2 justInside{tapBox.origin.x + 1, tapBox.origin.y + 1};
  const Vec2 justOutside{tapBox.origin.x - 1, tapBox.origin.y + 1};
  struct Case {
    const char* name;
    Vec2 downAt;
    Vec2 upAt;
    bool holdsTheTool;
    bool waterOn;
  };
  const Case cases[] = {
      {"down and up on the tap", kOnTap, kOnTap, false, true},
      {"released at the tap's edge", kNowhere, justInside, false, true},
      {"pressed on the tap, released beside it", kOnTap, justOutside, false, false},
      {"pressed on the tap, never released", kOnTap, {}, false, false},
      {"the tool carried onto the tap and released", kOnRestingTool, kOnTap, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    waitForTheTool();
    takeAudio();
    down(c.downAt);
    if (c.holdsTheTool) move(c.upAt);
    frames(1);
    if (c.upAt != Vec2{}) up(c.upAt);
    EXPECT_EQ(tap()->tag() == 10, c.waterOn);
    EXPECT_EQ(tap()->imageFile(), c.waterOn ? kTapOn : kTapOff);
    EXPECT_EQ(shower()->isVisible(), c.waterOn);
    EXPECT_EQ(effects(takeAudio(), kWaterSound), c.waterOn ? 1 : 0);
    if (c.holdsTheTool) {
      EXPECT_AT(tool(), kToolRestPoint.x, kToolRestPoint.y);
      EXPECT_EQ(tool()->imageFile(), "TV_mainTool_1.png");
      // The tool is no longer held: the next release on the tap is the tap's.
      tapTheTap();
      EXPECT_EQ(tap()->tag(), 10);
    }
  }
}

TEST_F(SinkRulesTest, TheToolTakenDuringItsEntryKeepsGoingToItsRest) {
  secondsUntil(1.3);
  const Vec2 onTheWay = tool()->position();
  ASSERT_GT(onTheWay.x, 0);
  ASSERT_LT(onTheWay.x, kToolRestPoint.x);
  down({onTheWay.x, onTheWay.y + 50});
  EXPECT_EQ(tool()->imageFile(), "tV_Use_1.png");
  EXPECT_GE(tool()->numberOfRunningActions(), 2) << "the entry and the bounce";
  secondsUntil(1.7);
  EXPECT_NE(tool()->position(), onTheWay);
  secondsUntil(2.0);
  EXPECT_AT(tool(), kToolRestPoint.x, kToolRestPoint.y);
  // Still held: the finger takes it on from there.
  move(kScrubbing);
  EXPECT_AT(tool(), kScrubbing.x, kScrubbing.y);
  EXPECT_EQ(lather()->opacity(), 1);
}

TEST_F(SinkRulesTest, AToolBelowFullOpacityIsNotTaken) {
  waitForTheTool();
  tool()->setOpacity(kPickThreshold - 1);
  down(kOnRestingTool);
  move(kScrubbing);
  EXPECT_AT(tool(), kToolRestPoint.x, kToolRestPoint.y);
  EXPECT_EQ(handHint()->opacity(), 255);
  up(kScrubbing);
  tool()->setOpacity(kPickThreshold);
  down(kOnRestingTool);
  move(kScrubbing);
  EXPECT_AT(tool(), kScrubbing.x, kScrubbing.y);
}

TEST_F(SinkRulesTest, PickedAgainWithTheLatherFullTheToolMovesAndChangesNothing) {
  playTo(SinkPlayer::kWatering);
  seconds(2.0);
  ASSERT_EQ(celebrations(), 1);
  takeAudio();
  down(kOnRestingTool);
  rub(kScrubbing, 40);
  up(kScrubbing);
  const Calls audio = takeAudio();
  EXPECT_EQ(effects(audio, "towel.mp3"), 0);
  EXPECT_EQ(effects(audio, "Tap_Sound.mp3"), 1);
  EXPECT_EQ(lather()->opacity(), 255);
  seconds(2.0);
  EXPECT_EQ(celebrations(), 1);
}

// Whatever the order of scrubbing and water, the sink ends clean: a lather raised
// again after the water finishes once more, and each finish makes the tap ready.
enum class Play {
  // From the resting tool to the scrubbing's finish.
  Scrub,
  // 250 steps of lather, the finger lifted.
  PartialScrub,
  // The rest of the lather and the finishing move.
  FinishScrub,
  Tap,
};
struct Step {
  Play play;
  double waitAfter;
};
struct OrderCase {
  const char* name;
  std::vector<Step> steps;
};

class SinkOrderTest : public SinkTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  // Every water loop heard so far; a second one may never start over the first.
  void listen() {
    for (const Call& call : takeAudio()) {
      if (call.op == "effect" && call.file == kWaterSound) {
        EXPECT_TRUE(runningWater_.empty()) << "a water loop started over another at " << call.time;
        runningWater_.insert(call.id);
      }
      if (call.op == "stop") runningWater_.erase(call.id);
    }
  }
  void play(Play step) {
    switch (step) {
      case Play::Scrub:
        // The test's own strokes: they also raise a lather again after a wash, which the player never needs to.
        down(kOnRestingTool);
        rub(kScrubbing, 255);
        move(kScrubbing);
        up(kScrubbing);
        break;
      case Play::PartialScrub:
        down(kOnRestingTool);
        rub(kScrubbing, 250);
        up(kScrubbing);
        break;
      case Play::FinishScrub:
        down(kOnRestingTool);
        rub(kScrubbing, 6);
        ASSERT_EQ(lather()->opacity(), 255);
        up(kScrubbing);
        break;
      case Play::Tap:
        tapTheTap();
        break;
    }
  }
  std::set<unsigned> runningWater_;
};

TEST_P(SinkOrderTest, EveryOrderOfScrubbingAndWaterEndsInACleanSink) {
  waitForTheTool();
  takeAudio();
  for (const Step& step : GetParam().steps) {
    play(step.play);
    seconds(step.waitAfter);
    listen();
    // A finish's arrow step, 2.0 s on, shows the arrow moving over a ready tap.
    if (step.play == Play::Scrub && step.waitAfter >= 2.0) {
      EXPECT_EQ(tap()->imageFile(), kTapOff);
      EXPECT_EQ(arrowHint()->opacity(), 255);
      EXPECT_GT(arrowHint()->numberOfRunningActions(), 0) << "it moves";
    }
  }
  seconds(3.0);
  listen();
  for (int i = 1; i <= kItemCount; ++i) EXPECT_EQ(item(i)->opacity(), 0) << "dirt item " << i;
  for (engine::Sprite* bubble : bubbles()) EXPECT_EQ(bubble->scaleX(), 0.0f) << "a bubble shows";
  EXPECT_EQ(arrowHint()->opacity(), 0);
  engine::Director::instance().replaceScene(engine::Scene::create());
  frames(2);
  listen();
  EXPECT_TRUE(runningWater_.empty()) << "the water runs on after leaving";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SinkOrderTest,
    ::testing::Values(
        OrderCase{"scrubThenTap", {{Play::Scrub, 2.1}, {Play::Tap, 2.4}}},
        OrderCase{"tapScrubTap", {{Play::Tap, 2.4}, {Play::Scrub, 2.1}, {Play::Tap, 2.4}}},
        OrderCase{"scrubTapScrubTap", {{Play::Scrub, 2.1}, {Play::Tap, 2.4}, {Play::Scrub, 2.1}, {Play::Tap, 2.4}}},
        OrderCase{"tapWithinTwoSecondsOfTheFinish", {{Play::Scrub, 1.0}, {Play::Tap, 2.4}}},
        OrderCase{"latherFinishedDuringTheWash",
                  {{Play::PartialScrub, 0.0}, {Play::Tap, 0.1}, {Play::FinishScrub, 2.4}, {Play::Tap, 2.4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SinkRulesTest, AScrubStepIsSilentWhileTheThrottleRunsAndTheCleaningSoundIsNeverStopped) {
  waitForTheTool();
  takeAudio();
  down(kOnRestingTool);
  rub(kScrubbing, 30);
  EXPECT_EQ(effects(takeAudio(), "towel.mp3"), 1);
  rub(kScrubbing, 1);
  EXPECT_EQ(effects(takeAudio(), "towel.mp3"), 1) << "0.5 s after the first";
  rub(kScrubbing, 255 - 31);
  ASSERT_EQ(lather()->opacity(), 255);
  move(kScrubbing);
  seconds(3.0);
  EXPECT_TRUE(stopsIn(takeAudio()).empty());
}

// Leaving while the water runs: the room is destroyed before its bubbles can
// turn the water off, so the room stops it as it goes.
class SinkLeaveTest : public SinkTest {
 protected:
  void openThePanel() {
    const engine::Rect button = childNamed(sett_ShinkView, "SettingItem1.png")->boundingBox();
    down({button.midX(), button.midY()});
    up({button.midX(), button.midY()});
    seconds(SettingPanel::kTapBusySeconds + 0.1);
  }
  void pressLeave() {
    const engine::Rect button = childNamed(sett_ShinkView, "SettingItem2.png")->boundingBox();
    down({button.midX(), button.midY()});
    up({button.midX(), button.midY()});
  }
  // Runs on until the loading screen is shown alone; returns what was heard.
  Calls untilTheRoomIsGone() {
    for (int frame = 0; frame < 120 && engine::Director::instance().isInTransition(); ++frame) frames(1);
    frames(1);
    EXPECT_EQ(shownScreen(), "SplashScreenForLevel");
    return takeAudio();
  }
  void expectOneStopOfTheWaterAt(const Calls& audio, unsigned waterId, double destroyedAt) {
    const auto stops = stopsIn(audio);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]->id, waterId);
    EXPECT_NEAR(stops[0]->time, destroyedAt, 1.5 * kFrame);
  }
};

TEST_F(SinkLeaveTest, TheLeaveButtonInsideTheWaterStopsTheWaterWithTheRoomOnly) {
  waitForTheTool();
  openThePanel();
  takeAudio();
  tapTheTap();
  const double waterAt = now();
  const unsigned waterId = waterIdIn(takeAudio());
  ASSERT_NE(waterId, 0u);
  secondsUntil(waterAt + 1.25);
  pressLeave();
  const double leftAt = now();
  // Not at the tap: the water runs on through the fade.
  seconds(SettingPanel::kLeaveFadeSeconds - 2 * kFrame);
  EXPECT_TRUE(stopsIn(takeAudio()).empty());
  expectOneStopOfTheWaterAt(untilTheRoomIsGone(), waterId, leftAt + SettingPanel::kLeaveFadeSeconds);
  EXPECT_LT(leftAt + SettingPanel::kLeaveFadeSeconds, waterAt + 2.3);
}

TEST_F(SinkLeaveTest, TheBackKeyInsideTheWaterStopsTheWaterWithTheRoom) {
  waitForTheTool();
  tapTheTap();
  const double waterAt = now();
  const unsigned waterId = waterIdIn(takeAudio());
  secondsUntil(waterAt + 1.75);
  session().keyReleased(engine::EventDispatcher::kBackKey);
  const double leftAt = now();
  expectOneStopOfTheWaterAt(untilTheRoomIsGone(), waterId, leftAt + SettingPanel::kBackKeyFadeSeconds);
}

TEST_F(SinkLeaveTest, GoingToTheBackgroundIsNotLeaving) {
  waitForTheTool();
  tapTheTap();
  const unsigned waterId = waterIdIn(takeAudio());
  seconds(1.0);
  session().enterBackground();
  seconds(3.0);
  EXPECT_TRUE(stopsIn(takeAudio()).empty());
  session().returnToForeground();
  seconds(1.5);
  const Calls audio = takeAudio();
  const auto stops = stopsIn(audio);
  ASSERT_EQ(stops.size(), 10u);
  for (const auto* stop : stops) EXPECT_EQ(stop->id, waterId);
}

}  // namespace

// At the design scale (2, 1.5) every position follows the grid; the tool's start
// and the probe's offset stay raw.
class SinkScaledTest : public SinkTest {
 protected:
  HeadlessSession::Options options() const override {
    HeadlessSession::Options o = SinkTest::options();
    o.windowSize = kScaledWindow;
    return o;
  }
};

TEST_F(SinkScaledTest, ThePlayerFinishesTheSinkAtTheDesignScaleToo) {
  EXPECT_TRUE(SinkPlayer(driverRun()).finish());
  for (int i = 1; i <= kItemCount; ++i) EXPECT_EQ(item(i)->opacity(), 0) << i;
  EXPECT_FALSE(shower()->isVisible());
}

TEST_F(SinkScaledTest, PositionsFollowTheDesignGridAndTheToolsStartAndProbeOffsetStayRaw) {
  EXPECT_AT(tap(), 1044, 892.5f);
  EXPECT_FLOAT_EQ(tap()->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(tap()->scaleY(), 1.5f);
  EXPECT_AT(shower(), 208, 105);
  EXPECT_FLOAT_EQ(shower()->scaleX(), 1.0f);
  EXPECT_AT(item(1), 1368, 508.5f);
  EXPECT_AT(tool(), -500, 384);
  EXPECT_AT(handHint(), 352, 300);
  EXPECT_AT(arrowHint(), 966, 1065);
  seconds(2.0);
  EXPECT_AT(tool(), 208, 253.5f);

  down({208, 300});
  const Vec2 finger{1124, 441};
  move(finger);
  engine::Node* probe = childNamed(&room(), "CommonDummy.png");
  EXPECT_AT(probe, finger.x + kProbeOffset.x, finger.y + kProbeOffset.y);
  EXPECT_FLOAT_EQ(probe->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(probe->scaleY(), 1.5f);
  EXPECT_EQ(lather()->opacity(), 1);
  rub(finger, 254);
  move(finger);
  seconds(2.0);
  for (engine::Sprite* bubble : bubbles()) {
    EXPECT_FLOAT_EQ(bubble->scaleX(), 4.0f);
    EXPECT_FLOAT_EQ(bubble->scaleY(), 3.0f);
  }
  EXPECT_AT(tool(), 208, 253.5f);
}
