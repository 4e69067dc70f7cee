// The sink's whole play on the virtual clock, a case a stage from one set-up:
// the tool's entry, the scrubbing, the swelling bubbles, the water and the
// clean basin. Each case reaches its stage with the room's player.
#include <gtest/gtest.h>

#include "SinkTest.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "menus/SettingPanel.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

using engine::Vec2;
using namespace SinkLayout;

namespace {

using SinkPlayTest = SinkTest;

TEST_F(SinkPlayTest, SetUpShowsADirtyBasinAndTheToolOffTheLeftEdge) {
  // Set-up: a dirty basin, the lather and the bubbles unseen, the tool off the left edge.
  for (int i = 1; i <= kDirtCount; ++i) {
    EXPECT_EQ(item(i)->opacity(), 255);
    EXPECT_EQ(item(i)->localZOrder(), 2);
    EXPECT_EQ(item(i)->position(), kDirtItemPoints[i]);
  }
  EXPECT_EQ(lather()->opacity(), 0);
  ASSERT_EQ(bubbles().size(), 10u);
  for (engine::Sprite* bubble : bubbles()) EXPECT_EQ(bubble->scaleX(), 0.0f);
  EXPECT_AT(tool(), kToolStartRaw.x, kToolStartRaw.y);
  EXPECT_EQ(tool()->anchorPoint(), kToolAnchor);
  EXPECT_EQ(tool()->localZOrder(), 15);
  EXPECT_AT(tap(), kTapPoint.x, kTapPoint.y);
  EXPECT_EQ(tap()->localZOrder(), 15);
  EXPECT_FALSE(shower()->isVisible());
  EXPECT_AT(shower(), kShowerPoint.x, kShowerPoint.y);
  EXPECT_EQ(shower()->localZOrder(), 5);
  EXPECT_EQ(handHint()->opacity(), 255);
  EXPECT_EQ(arrowHint()->opacity(), 0);
  EXPECT_GT(arrowHint()->numberOfRunningActions(), 0) << "the arrow loops unseen";
  ASSERT_NE(sett_ShinkView, nullptr);
  EXPECT_EQ(static_cast<engine::Node*>(sett_ShinkView)->parent(), &room());
  EXPECT_EQ(static_cast<engine::Node*>(sett_ShinkView)->localZOrder(), 1000);
}

TEST_F(SinkPlayTest, TheHandPointsTheWayWhileTheToolComesIn) {
  // The hand glides from the tool to the basin in 1.0 s, round after round.
  secondsUntil(0.5);
  EXPECT_NEAR(handHint()->position().x, (176 + 517) / 2.0f, 6);
  EXPECT_NEAR(handHint()->position().y, (200 + 360) / 2.0f, 3);
  EXPECT_TRUE(handHint()->isVisible());

  // The tool waits 1.0 s, then overshoots its rest on the back-out curve and lands on it at 2.0 s.
  secondsUntil(1.0);
  EXPECT_AT(tool(), kToolStartRaw.x, kToolStartRaw.y);
  secondsUntil(1.8);
  EXPECT_GT(tool()->position().x, kToolRestPoint.x + 20);
  secondsUntil(2.0);
  EXPECT_AT(tool(), kToolRestPoint.x, kToolRestPoint.y);
}

TEST_F(SinkPlayTest, TheScrubbingFillsTheLatherAndItsFinishSwellsTheBubbles) {
  waitForTheTool();
  takeAudio();

  // Picked: the bounce, the in-use picture, the tap sound, and the hand goes for good.
  down(kOnRestingTool);
  EXPECT_EQ(tool()->imageFile(), "tV_Use_1.png");
  EXPECT_EQ(handHint()->opacity(), 0);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  seconds(0.2);
  EXPECT_NEAR(tool()->scaleX(), 0.95f, 1e-4);
  seconds(0.2);
  EXPECT_FLOAT_EQ(tool()->scaleX(), 1.0f);

  // 255 steps scrub the lather in, one per move, the probe under the brush head.
  rub(kScrubbing, 128);
  EXPECT_EQ(lather()->opacity(), 128);
  EXPECT_AT(tool(), kScrubbing.x + 1, kScrubbing.y);
  rub(kScrubbing, 127);
  EXPECT_EQ(lather()->opacity(), 255);
  EXPECT_GT(effectTimes(takeAudio(), "towel.mp3").size(), 0u) << "the rub is heard";
  for (engine::Sprite* bubble : bubbles()) EXPECT_EQ(bubble->numberOfRunningActions(), 0);
  EXPECT_EQ(arrowHint()->opacity(), 0);

  // The move after the last step finishes the scrubbing.
  move(kScrubbing);
  const double finishedAt = now();
  EXPECT_EQ(tool()->imageFile(), "TV_mainTool_1.png");
  EXPECT_EQ(tool()->opacity(), 255);
  move(kNowhere);
  EXPECT_AT(tool(), kScrubbing.x, kScrubbing.y) << "the finger no longer holds it";

  // Home in 0.5 s; the bubbles swell from 1.0 s to 2.0 s to twice the design
  // scale; the celebration at 1.0 s; the arrow at 2.0 s.
  secondsUntil(finishedAt + 0.5);
  EXPECT_AT(tool(), kToolRestPoint.x, kToolRestPoint.y);
  secondsUntil(finishedAt + 1.0 - kFrame);
  EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 0);
  EXPECT_EQ(celebrations(), 0);
  frames(1);
  EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 1);
  ASSERT_EQ(celebrations(), 1);
  EXPECT_EQ(childNamed(&room(), "ToolComplete.plist")->localZOrder(), 100);
  EXPECT_AT(childNamed(&room(), "ToolComplete.plist"), kDesignCentre.x, kDesignCentre.y);
  EXPECT_EQ(bubbles()[0]->scaleX(), 0.0f);
  secondsUntil(finishedAt + 1.5);
  for (engine::Sprite* bubble : bubbles()) EXPECT_NEAR(bubble->scaleX(), 1.0f, 0.02f);
  secondsUntil(finishedAt + 2.0 - kFrame);
  EXPECT_EQ(arrowHint()->opacity(), 0);
  frames(1);
  EXPECT_EQ(arrowHint()->opacity(), 255);
  for (engine::Sprite* bubble : bubbles()) EXPECT_FLOAT_EQ(bubble->scaleX(), kSwollenFraction);
  up(kNowhere);
  EXPECT_EQ(tap()->tag(), 0);

  // The arrow bobs from (483, 710) to (487, 682) every 0.3 s.
  seconds(0.15);
  EXPECT_GT(arrowHint()->position().y, 682);
  EXPECT_LT(arrowHint()->position().y, 710);
}

TEST_F(SinkPlayTest, TheWaterWashesTheBasinCleanAndItStaysClean) {
  playTo(SinkPlayer::kWatering);
  // The tap takes a tap once the arrow shows, 2.0 s after the finish.
  seconds(2.0 + 0.15);
  ASSERT_EQ(arrowHint()->opacity(), 255);
  takeAudio();

  // Water on: the running tap, its shower, the looped water, the arrow stopped.
  tapTheTap();
  const double waterAt = now();
  EXPECT_EQ(tap()->imageFile(), kTapOn);
  EXPECT_EQ(tap()->tag(), 10);
  EXPECT_TRUE(shower()->isVisible());
  EXPECT_EQ(arrowHint()->opacity(), 0);
  EXPECT_EQ(arrowHint()->numberOfRunningActions(), 0);
  Calls audio = takeAudio();
  EXPECT_EQ(effects(audio, "Tap_Sound.mp3"), 1);
  ASSERT_EQ(effects(audio, kWaterSound), 1);
  unsigned waterId = 0;
  for (const auto& call : audio) {
    if (call.file == kWaterSound) {
      EXPECT_TRUE(call.loop);
      waterId = call.id;
    }
  }

  // From 1.0 s to 2.0 s the dirt, the lather and the bubbles go.
  secondsUntil(waterAt + 1.0);
  EXPECT_EQ(item(1)->opacity(), 255);
  secondsUntil(waterAt + 1.5);
  for (int i = 1; i <= kItemCount; ++i) EXPECT_NEAR(item(i)->opacity(), 128, 3) << i;
  for (engine::Sprite* bubble : bubbles()) EXPECT_NEAR(bubble->scaleX(), 1.0f, 0.04f);
  secondsUntil(waterAt + 2.0);
  for (int i = 1; i <= kItemCount; ++i) EXPECT_EQ(item(i)->opacity(), 0) << i;
  for (engine::Sprite* bubble : bubbles()) EXPECT_EQ(bubble->scaleX(), 0.0f);

  // At 2.3 s every bubble turns the water off: ten stops of the one id, ten celebrations.
  secondsUntil(waterAt + 2.3 - kFrame);
  EXPECT_TRUE(takeAudio().empty());
  EXPECT_TRUE(shower()->isVisible());
  frames(1);
  EXPECT_FALSE(shower()->isVisible());
  audio = takeAudio();
  EXPECT_EQ(effects(audio, "completion.mp3"), 10);
  int stops = 0;
  for (const auto& call : audio) {
    EXPECT_NE(call.op, "stopAll");
    if (call.op == "stop") {
      EXPECT_EQ(call.id, waterId);
      ++stops;
    }
  }
  EXPECT_EQ(stops, 10);
  EXPECT_EQ(celebrations(), 11);

  // The clean basin stays; a tap on the tap does nothing more.
  seconds(5.0);
  tapTheTap();
  EXPECT_EQ(effects(takeAudio(), kWaterSound), 0);
  for (int i = 1; i <= kItemCount; ++i) EXPECT_EQ(item(i)->opacity(), 0);
}

}  // namespace
