// The toilet's rules one at a time: what can be picked when, the bubbles, the
// flush, the praise voice, and the room at a design scale other than 1.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ToiletTest.h"
#include "engine/Random.h"

using engine::Vec2;
using namespace ToiletLayout;

namespace {

using ToiletRulesTest = ToiletTest;

TEST_F(ToiletRulesTest, ToolTwoCannotBeTakenBeforeToolOneIsDoneNorADoneToolAgain) {
  waitForTray();
  takeAudio();
  down(onTool(2));
  move(nowhere());
  EXPECT_AT(tools[2], kTraySlotPoints[2].x, kTraySlotPoints[2].y);
  EXPECT_EQ(tools[2]->imageFile(), "TV_mainTool_2.png");
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 0);
  EXPECT_EQ(hand->opacity(), 255) << "nothing was picked";
  up(nowhere());

  playTo(ToiletPlayer::kSponging);
  // Tool 1 glides back for 0.5 s once it is finished; a full second outlasts that, so the press
  // below meets it at rest.
  seconds(1.0);
  takeAudio();
  down(onTool(1));
  move(brushOnDirt());
  EXPECT_AT(tools[1], kTraySlotPoints[1].x, kTraySlotPoints[1].y) << "a done tool stays in the tray";
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 0);
  up(brushOnDirt());
  // The counterpart to both refusals: with tool 1 done, the same press and move now carry tool 2
  // to the finger.
  down(onTool(2));
  move(nowhere());
  EXPECT_AT(tools[2], nowhere().x, nowhere().y);
}

TEST_F(ToiletRulesTest, ToolOneFinishesOnTheMoveAfterTheLayerIsFullAndAReleaseSendsItBack) {
  waitForTray();
  down(onTool(1));
  rub(brushOnDirt(), 120);
  up(brushOnDirt());
  // No frame has passed since the release, so the tool is put back at once, unlike the glide that
  // follows a finished stage.
  EXPECT_AT(tools[1], kTraySlotPoints[1].x, kTraySlotPoints[1].y);
  EXPECT_EQ(tools[1]->imageFile(), "TV_mainTool_1.png");
  EXPECT_EQ(dirt[2]->opacity(), 120);
  // The hand stays hidden for good, round after round.
  for (int round = 0; round < 3; ++round) {
    seconds(1.5);
    EXPECT_EQ(hand->opacity(), 0);
  }
  down(onTool(1));
  // Each rub adds one step of opacity and the release keeps what was gained: 120 + 135 = 255,
  // exactly full.
  rub(brushOnDirt(), 135);
  EXPECT_EQ(dirt[2]->opacity(), 255);
  // Lifted at the full layer: nothing finished yet; the next pick and move finishes.
  up(brushOnDirt());
  EXPECT_EQ(tools[2]->opacity(), kDimmedOpacity);
  down(onTool(1));
  EXPECT_EQ(tools[2]->opacity(), kDimmedOpacity) << "a pick alone finishes nothing";
  // Any move finishes it, on the dirt or off it.
  move(nowhere());
  EXPECT_EQ(tools[2]->opacity(), 255);
  EXPECT_EQ(childrenNamed(&room(), "ToolComplete.plist").size(), 1u);
}

// Starts each case with the brush's stage played and the sponge ready to pick. The 3.0 s let the
// glide back to the tray and the 2.5 s praise guard run out, and dropping the recorded audio keeps
// the brush's sounds out of the counts.
class ToiletSpongeTest : public ToiletTest {
 protected:
  void SetUp() override {
    ToiletTest::SetUp();
    playTo(ToiletPlayer::kSponging);
    seconds(3.0);
    takeAudio();
  }
};

TEST_F(ToiletSpongeTest, ABubbleAlreadyGrowingIsNotTouchedAgain) {
  down(onTool(2));
  takeAudio();
  // Two moves in one frame, before the growth has moved the bubble, then more rubbing.
  move(spongeOn(3));
  move(spongeOn(3));
  EXPECT_EQ(bubbles[3]->numberOfRunningActions(), 1);
  frames(30);
  // A rub takes one frame, so 30 + 30 = 60 frames complete the one-second growth. The rubbing also
  // runs past the 0.5 s throttle, so a single sound shows that touching a growing bubble starts
  // none.
  rub(spongeOn(3), 30);
  const Calls calls = takeAudio();
  EXPECT_EQ(stopAlls(calls), 1);
  EXPECT_EQ(effects(calls, "soap rub.mp3"), 1);
  EXPECT_EQ(bubbles[3]->scaleX(), 1.0f);
  for (int j = 1; j <= kBubbles; ++j) {
    if (j != 3) {
      EXPECT_EQ(bubbles[j]->scaleX(), 0.0f) << "bubble " << j;
    }
  }
}

TEST_F(ToiletSpongeTest, EveryNewBubbleCutsTheSoundWhileTheThrottleHoldsTheNextRub) {
  down(onTool(2));
  takeAudio();
  for (int j = 1; j <= 4; ++j) {
    move(spongeOn(j));
    // Four bubbles at 5 frames each take 20 frames, a third of a second, which keeps all four
    // touches inside one throttle period.
    frames(5);
  }
  const Calls calls = takeAudio();
  EXPECT_EQ(stopAlls(calls), 4);
  // One rub sound in the first 0.5 s, stopped by id before a new one would start.
  unsigned soapId = 0;
  for (const auto& call : calls) {
    if (call.file == "soap rub.mp3") soapId = call.id;
  }
  ASSERT_NE(soapId, 0u);
  EXPECT_EQ(effects(calls, "soap rub.mp3"), 1);
  seconds(0.5);
  move(spongeOn(5));
  const Calls next = takeAudio();
  // The order matters: the new bubble cuts everything first, then the old rub sound is stopped by
  // its id, and only then does the new one start. The exact size rules out any other call in
  // between.
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(next[0].op, "stopAll");
  EXPECT_EQ(next[1].op, "stop");
  EXPECT_EQ(next[1].id, soapId);
  EXPECT_EQ(next[2].file, "soap rub.mp3");
}

TEST_F(ToiletSpongeTest, TheLastBubbleNeedsItsFullSecondAndALiftedSpongeIsPickedAgain) {
  down(onTool(2));
  for (int j = 1; j <= kBubbles; ++j) {
    move(spongeOn(j));
    frames(1);
  }
  // Bubble 10 started one frame ago: 58 more frames leave it short of full.
  frames(58);
  move(nowhere());
  EXPECT_LT(bubbles[kBubbles]->scaleX(), 1.0f);
  EXPECT_NE(bubbles[kBubbles]->tag(), ToilateView::kDoneTag);
  up(nowhere());
  EXPECT_AT(tools[2], kTraySlotPoints[2].x, kTraySlotPoints[2].y);
  EXPECT_EQ(tools[2]->imageFile(), "TV_mainTool_2.png");
  // The 60th frame since the last bubble was touched (1 + 58 + 1): its growth completes although
  // no finger is down.
  frames(1);
  EXPECT_EQ(bubbles[kBubbles]->scaleX(), 1.0f);
  EXPECT_NE(bubbles[kBubbles]->tag(), ToilateView::kDoneTag) << "lifted: no move, no finish";
  down(onTool(2));
  move(nowhere());
  EXPECT_EQ(bubbles[kBubbles]->tag(), ToilateView::kDoneTag);
  EXPECT_EQ(tools[2]->imageFile(), "TV_mainTool_2.png");
}

TEST_F(ToiletSpongeTest, TheReleaseThatFinishedToolTwoOverTheHandleFlushes) {
  playSpongeUntilFull();
  // This move finishes the sponge with the finger already over the handle, so the release below
  // belongs to the same touch and needs no new press.
  move(onHandle());
  ASSERT_EQ(bubbles[kBubbles]->tag(), ToilateView::kDoneTag);
  takeAudio();
  up(onHandle());
  EXPECT_EQ(handle->imageFile(), kFlushedFile);
  EXPECT_EQ(effects(takeAudio(), "pouring_water.mp3"), 1);
  // The arrow's turn comes after the flush parked it: it stays out of sight.
  seconds(1.0);
  // The arrow is due 0.5 s after the sponge finishes, so the second waited above has passed its
  // turn.
  EXPECT_AT(arrow, kArrowParkedRaw.x, kArrowParkedRaw.y);
}

TEST_F(ToiletSpongeTest, TheHandleDoesNothingBeforeBothToolsAreDoneNorAfterTheFlush) {
  down(onHandle());
  up(onHandle());
  EXPECT_EQ(handle->imageFile(), kFlushFile);
  EXPECT_EQ(effects(takeAudio(), "pouring_water.mp3"), 0);
  playSpongeUntilFull();
  move(nowhere());
  up(nowhere());
  down(onHandle());
  up(onHandle());
  // Taking the calls here also removes the sponge's own celebration, which leaves only the flush's
  // sounds for the count at the end.
  EXPECT_EQ(effects(takeAudio(), "pouring_water.mp3"), 1);
  seconds(0.5);
  down(onHandle());
  up(onHandle());
  // The second tap came 0.5 s into the wash; 4.0 s more reach 4.5 s, well past its end at 3.0 s.
  seconds(4.0);
  const Calls later = takeAudio();
  EXPECT_EQ(effects(later, "pouring_water.mp3"), 0);
  EXPECT_EQ(effects(later, "completion.mp3"), 2) << "the one flush's two celebrations";
}

using ToiletPraiseTest = ToiletTest;

// The guard runs from the first call at time 0. The requests at 1.0 s and one frame before the end
// must neither sound nor restart it; if they did restart it, the call at exactly 2.5 s would stay
// silent.
TEST_F(ToiletPraiseTest, AtMostOnePraiseVoiceStartsIn2Point5Seconds) {
  room().PlayVocal();
  seconds(1.0);
  room().PlayVocal();
  room().CompletePartical();
  secondsUntil(kPraiseGuardSeconds - kFrame);
  room().PlayVocal();
  EXPECT_EQ(praiseHeard(takeAudio()).size(), 1u);
  frames(1);
  room().PlayVocal();
  const Calls calls = takeAudio();
  ASSERT_EQ(praiseHeard(calls).size(), 1u);
  EXPECT_NEAR(effectTimes(calls, praiseHeard(calls).front()).back(), kPraiseGuardSeconds, 1e-9);
}

TEST_F(ToiletPraiseTest, ThePraiseIsRepeatableUnderAFixedSeedAndCoversAllSix) {
  // Ending the guard by hand after each call lets 60 praises start without moving the clock.
  // Reseeding and emptying the audio first make each draw depend on its seed alone.
  const auto draw = [this](std::uint32_t seed) {
    engine::Random::seed(seed);
    takeAudio();
    for (int i = 0; i < 60; ++i) {
      room().PlayVocal();
      room().vocalAppraiseDone();
    }
    return praiseHeard(takeAudio());
  };
  const std::vector<std::string> first = draw(7);
  ASSERT_EQ(first.size(), 60u);
  EXPECT_EQ(draw(7), first);
  EXPECT_NE(draw(8), first);
  // A set drops the repeats, so its size is the number of different voices heard.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 6u);
}

// The same room on a window of 2048 x 1152: design scale (2, 1.5).
class ToiletAtScaleTest : public ToiletTest {
 protected:
  ToiletAtScaleTest() : ToiletTest(kScaledWindow) {}
};

TEST_F(ToiletAtScaleTest, BubblesGrownToTheDesignScaleFinishTheSponge) {
  // Design point (425, 358) stretched by (2, 1.5): 425 x 2 = 850 and 358 x 1.5 = 537.
  EXPECT_AT(bubbles[1], 850, 537);
  EXPECT_AT(tools[1], 1852, 651);
  playTo(ToiletPlayer::kSponging);
  ASSERT_EQ(tools[2]->opacity(), 255);
  playSpongeUntilFull();
  // The two axes grow to different scales here, so both are checked; a finish test that compared
  // against 1 would not recognise these bubbles as full.
  for (int j = 1; j <= kBubbles; ++j) {
    EXPECT_EQ(bubbles[j]->scaleX(), 2.0f);
    EXPECT_EQ(bubbles[j]->scaleY(), 1.5f);
  }
  move(onHandle());
  EXPECT_EQ(bubbles[kBubbles]->tag(), ToilateView::kDoneTag) << "grown means the design scale, not 1";
  up(onHandle());
  EXPECT_EQ(handle->imageFile(), kFlushedFile);
  // The wash takes 3.0 s at this scale too, and the dirt must shrink to nothing from its stretched
  // size.
  seconds(3.0);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(dirt[i]->scaleX(), 0.0f);
}

}  // namespace
