// The toilet's whole play on the virtual clock, a case a stage from one set-up;
// each case reaches its stage with the room's player.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ToiletTest.h"
#include "engine/ParticleSystem.h"
#include "menus/SettingPanel.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

using engine::Vec2;
using namespace ToiletLayout;

namespace {

class ToiletPlayTest : public ToiletTest {
 protected:
  // A celebration plays now: its sound, one new burst in the middle, and a word of praise.
  void expectCelebration(const Calls& calls, int before) {
    EXPECT_EQ(effects(calls, "completion.mp3"), 1);
    EXPECT_EQ(static_cast<int>(praiseHeard(calls).size()), 1);
    ASSERT_EQ(celebrations(), before + 1);
    const engine::Node* burst = childrenNamed(&room(), "ToolComplete.plist").back();
    EXPECT_EQ(burst->localZOrder(), 100);
    EXPECT_AT(burst, kDesignCentre.x, kDesignCentre.y);
    EXPECT_EQ(burst->scaleX(), 1.0f);
  }
};

TEST_F(ToiletPlayTest, SetUpShowsTheDirtAndTheTraySlidesInWithTheHand) {
  // Set-up: the dirt with the second layer unseen, the handle, ten unseen bubbles,
  // the tray out of sight to the right with tool 2 dimmed, the probe hidden.
  ASSERT_NE(sett_ToilateView, nullptr);
  EXPECT_EQ(static_cast<engine::Node*>(sett_ToilateView)->parent(), &room());
  EXPECT_EQ(static_cast<engine::Node*>(sett_ToilateView)->localZOrder(), 1000);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(dirt[i]->localZOrder(), 1);
    EXPECT_EQ(dirt[i]->position(), kDirtLayerPoints[i]);
  }
  EXPECT_EQ(dirt[1]->opacity(), 255);
  EXPECT_EQ(dirt[2]->opacity(), 0);
  EXPECT_EQ(handle->localZOrder(), 2);
  EXPECT_AT(handle, kFlushPoint.x, kFlushPoint.y);
  for (int j = 1; j <= kBubbles; ++j) {
    EXPECT_EQ(bubbles[j]->position(), kBubblePoints[j]);
    EXPECT_EQ(bubbles[j]->scaleX(), 0.0f);
  }
  EXPECT_EQ(tray->localZOrder(), 20);
  EXPECT_AT(tray, kTrayOutRaw.x, kTrayOutRaw.y);
  EXPECT_AT(childNamed(tray, "Common_Pannel.png"), kTrayBackgroundPoint.x, kTrayBackgroundPoint.y);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(tools[k]->parent(), tray);
    EXPECT_AT(tools[k], kTraySlotPoints[k].x, kTraySlotPoints[k].y);
    EXPECT_EQ(tools[k]->anchorPoint(), kToolAnchors[k]);
    EXPECT_EQ(tools[k]->numberOfRunningActions(), 0) << "the tools do not pulse here";
  }
  EXPECT_EQ(tools[1]->opacity(), 255);
  EXPECT_EQ(tools[2]->opacity(), kDimmedOpacity);
  EXPECT_FALSE(probe->isVisible());
  EXPECT_AT(probe, kDesignCentre.x, kDesignCentre.y);
  EXPECT_EQ(hand->localZOrder(), 30);
  EXPECT_TRUE(hand->isFlippedX());
  EXPECT_EQ(hand->opacity(), 255);
  EXPECT_EQ(arrow->localZOrder(), 10);
  EXPECT_EQ(arrow->opacity(), 0);

  // The tray waits 1.0 s and slides in for 1.0 s, slow at both ends.
  secondsUntil(1.0);
  EXPECT_AT(tray, 1500, 0);
  secondsUntil(1.25);
  EXPECT_AT(tray, 1500 - 1500 * 0.125f, 0);
  secondsUntil(1.5);
  EXPECT_AT(tray, 750, 0);
  // The hand waits its 2.0 s at the tray, then heads for the dirt.
  secondsUntil(2.0);
  EXPECT_AT(tray, 0, 0);
  EXPECT_AT(hand, kHandHintPath[1].x, kHandHintPath[1].y);
  secondsUntil(2.5);
  EXPECT_AT(hand, (kHandHintPath[1].x + kHandHintPath[2].x) / 2, (kHandHintPath[1].y + kHandHintPath[2].y) / 2);
  EXPECT_TRUE(hand->isVisible());
}

TEST_F(ToiletPlayTest, TheBrushFillsTheSecondLayerAndGoesBackToItsSlot) {
  // Picked while the hand still heads for the dirt.
  secondsUntil(2.5);
  takeAudio();

  // Tool 1 picked: the tool in use, its bounce, the tap; the hand goes for good.
  down(onTool(1));
  EXPECT_EQ(tools[1]->imageFile(), "tV_Use_1.png");
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  EXPECT_EQ(hand->opacity(), 0);
  frames(6);
  EXPECT_LT(tools[1]->scaleX(), 1.0f);
  EXPECT_GT(tools[1]->scaleX(), 0.95f);

  // 255 rubs bring layer 2 in, the towel sound every 0.5 s while the finger rubs.
  const double rubStart = now();
  rub(brushOnDirt(), 100);
  EXPECT_EQ(dirt[2]->opacity(), 100);
  EXPECT_AT(probe, brushOnDirt().x + 1 + kBrushProbeOffset.x, brushOnDirt().y + kBrushProbeOffset.y);
  rub(brushOnDirt(), 155);
  EXPECT_EQ(dirt[2]->opacity(), 255);
  EXPECT_EQ(tools[2]->opacity(), kDimmedOpacity) << "full, but not yet finished";
  Calls rubbing = takeAudio();
  const auto towel = effectTimes(rubbing, "towel.mp3");
  ASSERT_EQ(towel.size(), 9u);
  EXPECT_NEAR(towel.front(), rubStart, 1e-9);
  for (size_t i = 1; i < towel.size(); ++i) EXPECT_NEAR(towel[i] - towel[i - 1], 0.5, 1e-9);
  EXPECT_EQ(celebrations(), 0);

  // The next move finishes tool 1: back to its slot in 0.5 s, tool 2 lit, a celebration.
  rub(brushOnDirt(), 1);
  const double brushDone = now();
  EXPECT_EQ(tools[1]->imageFile(), "TV_mainTool_1.png");
  EXPECT_EQ(tools[2]->opacity(), 255);
  expectCelebration(takeAudio(), 0);
  secondsUntil(brushDone + kToolBackSeconds / 2);
  EXPECT_GT(tools[1]->position().x, brushOnDirt().x);
  EXPECT_LT(tools[1]->position().x, kTraySlotPoints[1].x);
  secondsUntil(brushDone + kToolBackSeconds);
  EXPECT_AT(tools[1], kTraySlotPoints[1].x, kTraySlotPoints[1].y);
  up(brushOnDirt());
  EXPECT_AT(tools[1], kTraySlotPoints[1].x, kTraySlotPoints[1].y);
}

TEST_F(ToiletPlayTest, TheSpongeGrowsEveryBubbleAndTheArrowPointsAtTheHandle) {
  playTo(ToiletPlayer::kSponging);
  seconds(kToolBackSeconds);

  // Tool 2: each bubble it reaches cuts the sound and grows in 1.0 s.
  down(onTool(2));
  EXPECT_EQ(tools[2]->imageFile(), "tV_Use_2.png");
  takeAudio();
  std::set<double> soapStarts;
  for (int j = 1; j <= kBubbles; ++j) {
    move(spongeOn(j));
    const Calls calls = takeAudio();
    EXPECT_EQ(stopAlls(calls), 1) << "bubble " << j;
    for (double t : effectTimes(calls, "soap rub.mp3")) soapStarts.insert(t);
    frames(30);
    EXPECT_FLOAT_EQ(bubbles[j]->scaleX(), 0.5f) << "half grown after half a second";
  }
  // The rub sound starts at most once per 0.5 s: here, at every bubble.
  EXPECT_EQ(soapStarts.size(), 10u);
  seconds(0.5);
  for (int j = 1; j <= kBubbles; ++j) EXPECT_EQ(bubbles[j]->scaleX(), 1.0f);

  // The next move finishes tool 2 at its slot; the arrow shows 0.5 s later.
  move(nowhere());
  const double spongeDone = now();
  EXPECT_EQ(bubbles[kBubbles]->tag(), ToilateView::kDoneTag);
  EXPECT_EQ(tools[2]->imageFile(), "TV_mainTool_2.png");
  expectCelebration(takeAudio(), 1);
  frames(1);
  EXPECT_AT(tools[2], kTraySlotPoints[2].x, kTraySlotPoints[2].y);
  secondsUntil(spongeDone + kArrowAfterSeconds - kFrame);
  EXPECT_EQ(arrow->opacity(), 0);
  frames(1);
  EXPECT_EQ(arrow->opacity(), 255);
  // The arrow's loop: down onto the handle in 0.3 s, and again.
  float lowest = kArrowHintPath[1].y, highest = kArrowHintPath[2].y;
  for (int frame = 0; frame < 18; ++frame) {
    frames(1);
    lowest = std::min(lowest, arrow->position().y);
    highest = std::max(highest, arrow->position().y);
  }
  EXPECT_LT(lowest, kArrowHintPath[2].y + 3);
  EXPECT_GT(highest, kArrowHintPath[1].y - 3);
  up(nowhere());
  EXPECT_EQ(handle->imageFile(), kFlushFile) << "let go away from the handle";
}

TEST_F(ToiletPlayTest, TheFlushWashesEverythingAwayAndTheToiletStaysClean) {
  playTo(ToiletPlayer::kSponging);
  playSpongeUntilFull();
  move(nowhere());
  up(nowhere());
  seconds(kArrowAfterSeconds);
  ASSERT_EQ(arrow->opacity(), 255);

  // The flush: the handle pressed, the water at once, everything gone 3.0 s later.
  seconds(1.0);
  takeAudio();
  down(onHandle());
  up(onHandle());
  const double flushedAt = now();
  EXPECT_EQ(handle->imageFile(), kFlushedFile);
  EXPECT_EQ(handle->tag(), ToilateView::kDoneTag);
  EXPECT_AT(arrow, kArrowParkedRaw.x, kArrowParkedRaw.y);
  EXPECT_EQ(arrow->numberOfRunningActions(), 0);
  EXPECT_EQ(effects(takeAudio(), "pouring_water.mp3"), 1);
  secondsUntil(flushedAt + 2.5);
  for (int j = 1; j <= kBubbles; ++j) EXPECT_FLOAT_EQ(bubbles[j]->scaleX(), 0.5f);
  for (int i = 1; i <= 2; ++i) EXPECT_FLOAT_EQ(dirt[i]->scaleX(), 0.5f);
  EXPECT_EQ(celebrations(), 2);
  secondsUntil(flushedAt + 3.0);
  for (int j = 1; j <= kBubbles; ++j) EXPECT_EQ(bubbles[j]->scaleX(), 0.0f);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(dirt[i]->scaleX(), 0.0f);
  // Two celebrations at once, and one word of praise for both.
  const Calls end = takeAudio();
  EXPECT_EQ(effects(end, "completion.mp3"), 2);
  const auto completions = effectTimes(end, "completion.mp3");
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_EQ(completions[0], completions[1]);
  EXPECT_NEAR(completions[0], flushedAt + 3.0, kFrame + 1e-9);
  EXPECT_EQ(static_cast<int>(praiseHeard(end).size()), 1);
  EXPECT_EQ(celebrations(), 4);

  // Finished: it stays so, and another tap on the handle does nothing.
  down(onHandle());
  up(onHandle());
  seconds(5.0);
  EXPECT_TRUE(takeAudio().empty());
  EXPECT_TRUE(inputEnabled());
  EXPECT_EQ(shownLayer(), &room());
}

}  // namespace
