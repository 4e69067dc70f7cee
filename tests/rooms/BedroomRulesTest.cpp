// The bedroom's rules that differ from the garden's and are easy to mix up, and
// the faults mended in it.
#include <gtest/gtest.h>

#include "BedroomPlayer.h"
#include "BedroomTest.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "menus/MenusLayout.h"

using engine::Vec2;
using namespace BedroomLayout;

namespace {

class BedroomRulesTest : public BedroomTest {
 protected:
  // Lets the tool go at `far` and, 0.1 s into its glide home, touches again off
  // any tool: the kept selection is in hand once more.
  void letGoFarAndTouchAgain(Vec2 pick, Vec2 far) {
    down(pick);
    move(far);
    up(far);
    // The glide home lasts 0.3 s, so the touch below comes with about 0.2 s of it still to run.
    seconds(0.1);
    down(kNowhere);
  }

  // The mop's strokes over every puddle, lifted at once after the one that finishes it.
  void mopEveryPuddle() {
    down(kEntryPoint);
    // The mop takes 1 off the opacity per event, so 255 events bring a puddle from 255 down to 0.
    for (int k = 1; k <= kPuddleCount; ++k) rub(mopOn(k), 255);
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(toolFinished(kMop));
    up(mopOn(kPuddleCount));
  }
};

TEST_F(BedroomRulesTest, OfTwoOverlappingLitterItemsOnlyTheLowerNumberBouncesSoundsAndIsDragged) {
  // Items are 60 wide: item 2 reaches 30 to the right of its home, and item 3, moved here, begins
  // right at that home. A touch 15 to the right therefore lies on both.
  litterItem(3)->setPosition(kLitterHomes[2] + Vec2{30, 0});
  takeAudio();
  down(kLitterHomes[2] + Vec2{15, 0});
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  EXPECT_EQ(litterItem(2)->localZOrder(), LitterBin::kHeldZOrder);
  EXPECT_EQ(litterItem(2)->numberOfRunningActions(), 1) << "its bounce";
  EXPECT_EQ(litterItem(3)->localZOrder(), 2);
  EXPECT_EQ(litterItem(3)->numberOfRunningActions(), 0);
  EXPECT_EQ(heldLitter({600, 500}), 2);
  EXPECT_AT(litterItem(3), kLitterHomes[2].x + 30, kLitterHomes[2].y);
}

TEST_F(BedroomRulesTest, LitterLetGoAwayFromTheBinGlidesHomeRegainsItsZOrderAndEveryRingComesBack) {
  down(kLitterHomes[1]);
  move({600, 500});
  up({600, 500});
  for (int k = 1; k <= kLitterCount; ++k) EXPECT_TRUE(litterRing(k)->isVisible()) << k;
  EXPECT_EQ(litterItem(1)->localZOrder(), 2);
  // Litter, unlike a tool, is not kept in hand after its release, so a new touch off every item
  // must carry nothing, even while item 1 is still gliding.
  down(kNowhere);
  EXPECT_EQ(heldLitter(), 0) << "let go";
  up(kNowhere);
  // Half of the 0.3 s glide, which runs at an even speed, puts the item midway between the release
  // point and its home.
  seconds(0.15);
  EXPECT_AT(litterItem(1), (600 + kLitterHomes[1].x) / 2, (500 + kLitterHomes[1].y) / 2);
  seconds(0.15);
  EXPECT_AT(litterItem(1), kLitterHomes[1].x, kLitterHomes[1].y);
  seconds(0.5);
  EXPECT_AT(dustBin(), kBinIn.x, kBinIn.y) << "the bin is not sent away";
  down(kLitterHomes[1]);
  EXPECT_EQ(heldLitter(), 1) << "it can be picked again";
}

TEST_F(BedroomRulesTest, ToolsWaitingOffScreenForTheirTurnAreNeverPicked) {
  takeAudio();
  // The touch is on the very point where the waiting tools stand, so lying under the finger must
  // not be enough to be picked. All three tools wait there now; after the mop's entry only two do.
  down(kOffScreen);
  EXPECT_EQ(heldTool(), 0);
  EXPECT_TRUE(takeAudio().empty());
  up(kOffScreen);
  playToTool(kMop);
  down(kOffScreen);
  EXPECT_EQ(heldTool(), 0) << "tools 2 and 3 still wait";
  up(kOffScreen);
}

// Moves stack: an entry left running under the finger would carry the tool on
// by the rest of its way, off the screen at worst.
TEST_F(BedroomRulesTest, AToolPickedWhileComingInStopsWhereItIsAndFollowsTheFingerOnly) {
  playToTool(1);
  mopEveryPuddle();
  // The mop's rest and flight take 1.5 s; 0.25 s more finds the rubber partway through its entry.
  seconds(1.5 + 0.25);
  engine::Sprite* tool = this->tool(kRubber);
  const Vec2 coming = tool->position();
  down(coming);
  EXPECT_EQ(tool->numberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(tool->scaleX(), 1.0f);
  const Vec2 finger{300, 560};
  ASSERT_EQ(heldTool(finger), kRubber);
  // No finger event happens in this second, so a shift could only come from an entry still
  // running.
  seconds(1.0);
  EXPECT_AT(tool, finger.x + kToolOffsets[kRubber].x, finger.y + kToolOffsets[kRubber].y);
}

// The kept selection taken by the first move of a finger already resting while
// the tool still glides home: the glide ends there, the tool stays at the finger.
TEST_F(BedroomRulesTest, AToolTakenAgainMidGlideByARestingFingerStaysAtThatFinger) {
  playToTool(2);
  down(kHome, 0);
  move({500, 400}, 0);
  frames(1);
  down({800, 100}, 1);
  move({820, 120}, 1);
  frames(1);
  // Finger 1's release starts the glide home. Finger 0 never lifted, so its next move, not a new
  // touch, takes the tool back, with no frame in between.
  up({820, 120}, 1);
  move({520, 420}, 0);
  // Thirty frames are 0.5 s, longer than the 0.3 s glide, so a glide left running would have shown
  // its full effect.
  frames(30);
  EXPECT_AT(tool(kRubber), 520 + kToolOffsets[kRubber].x, 420 + kToolOffsets[kRubber].y);
  EXPECT_EQ(tool(kRubber)->numberOfRunningActions(), 0);
}

// Caught on its glide home and let go again, an item ends at home, not beyond.
TEST_F(BedroomRulesTest, LitterCaughtOnItsGlideHomeEndsAtHomeWhenLetGoAgain) {
  down(kLitterHomes[2]);
  move({60, 220});
  up({60, 220});
  // Nine frames are 0.15 s, half of the glide. Were its second half to run on beside the glide of
  // the next release, the item would pass its home by half the distance it was carried.
  frames(9);
  const Vec2 caught = litterItem(2)->position();
  down(caught);
  up(caught);
  seconds(1.0);
  EXPECT_AT(litterItem(2), kLitterHomes[2].x, kLitterHomes[2].y);
}

TEST_F(BedroomRulesTest, AFinishedToolIsNotCaughtAgainDuringItsRestOrItsFlight) {
  playToTool(1);
  mopEveryPuddle();
  takeAudio();
  for (double at : {0.2, 0.9}) {
    // The waits are 0.2 s and then 0.7 s, which puts the touches at 0.2 s, during the rest, and at
    // 0.9 s, during the flight.
    seconds(at - (at > 0.5 ? 0.2 : 0.0));
    const Vec2 there = tool(kMop)->position();
    down(there);
    EXPECT_EQ(heldTool(), 0) << "at " << at << " s";
    up(kNowhere);
  }
  EXPECT_TRUE(takeAudio().empty()) << "no tap";
  waitUntilAt(kRubber, kHome);
  EXPECT_AT(tool(kMop), kOffScreen.x, kOffScreen.y);
  down(kNowhere);
  EXPECT_EQ(heldTool(), 0) << "no finished tool was kept";
  EXPECT_AT(tool(kMop), kOffScreen.x, kOffScreen.y);
}

// The start text becomes the end of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits or underscores.
struct KeptCase {
  const char* start;
  Vec2 at;
};

class BedroomKeptSelection : public BedroomTest, public ::testing::WithParamInterface<KeptCase> {};

// Kept as the room was made: even a touch on the settings button drags the tool.
TEST_P(BedroomKeptSelection, AfterAReleaseADragStartingOnNoToolMovesTheSameToolAndCleans) {
  playToTool(1);
  down(kEntryPoint);
  rub(mopOn(1), 10);
  up(mopOn(1));
  // The mop came in at the entry point, but a release sends it to the home point, 0.3 s away.
  seconds(0.3);
  EXPECT_AT(tool(kMop), kHome.x, kHome.y);
  takeAudio();
  down(GetParam().at);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), GetParam().at == kNowhere ? 0 : 1) << "only the panel's own tap";
  EXPECT_EQ(heldTool(mopOn(1)), kMop) << "the selection was kept";
  // Ten rubs and the one move made by heldTool take eleven steps of 1, leaving 244.
  EXPECT_EQ(puddle(1)->opacity(), 255 - 11);
}

INSTANTIATE_TEST_SUITE_P(Starts, BedroomKeptSelection,
                         ::testing::Values(KeptCase{"nowhere", BedroomTest::kNowhere},
                                           KeptCase{"settingsButton", MenusLayout::Settings::kButtonPoint}),
                         [](const auto& info) { return std::string(info.param.start); });

// Moves stack: a glide left running beside a new drag would carry the tool past
// where it should end, off the screen at worst, where tool 3 could no longer be picked.
TEST_F(BedroomRulesTest, AReleaseGlidesHomeExactlyEvenWhenTheToolIsDraggedAgainMidGlide) {
  playToTool(1);
  letGoFarAndTouchAgain(kEntryPoint, {900, 500});
  move({900, 600});
  up({900, 600});
  seconds(0.15);
  // The mop sits at (0, -100) from the finger, so a release at (900, 600) starts its glide from
  // (900, 500); that is why 500 is averaged with the home height.
  EXPECT_AT(tool(kMop), (900 + kHome.x) / 2, (500 + kHome.y) / 2);
  seconds(0.15);
  EXPECT_AT(tool(kMop), kHome.x, kHome.y);
  EXPECT_EQ(tool(kMop)->numberOfRunningActions(), 0);
}

TEST_F(BedroomRulesTest, ATreatmentStartedMidGlideLandsBesideTheItem) {
  playToTool(3);
  letGoFarAndTouchAgain(kHome, {900, 100});
  move(treaterOn(3));
  ASSERT_TRUE(treated(3));
  // The interrupted glide had only 0.2 s left, so by now it would have pushed the tool off its
  // spot. The later check also covers the turns, which end 2.3 s after the treatment began.
  seconds(0.5);
  EXPECT_AT(tool(kTreater), treatmentSpot(3).x, treatmentSpot(3).y);
  seconds(2.0);
  EXPECT_AT(tool(kTreater), treatmentSpot(3).x, treatmentSpot(3).y);
}

TEST_F(BedroomRulesTest, TheMopsPuddleRingsHideWhileItIsHeldAndShowWhenItIsLetGo) {
  playToTool(1);
  down(kEntryPoint);
  for (int k = 1; k <= kPuddleCount; ++k) EXPECT_FALSE(puddleRing(k)->isVisible());
  rub(mopOn(1), 255);
  up(mopOn(1));
  EXPECT_FALSE(puddleRing(1)->isVisible()) << "a dry puddle has no ring";
  EXPECT_TRUE(puddleRing(2)->isVisible());
  EXPECT_TRUE(puddleRing(3)->isVisible());
  seconds(0.3);
  down(kHome);
  EXPECT_FALSE(puddleRing(2)->isVisible());
  EXPECT_FALSE(puddleRing(3)->isVisible());
}

struct ReleaseRingCase {
  const char* tool;
  int number;
  std::vector<int> ringed;
  bool shownAfterRelease;
};

class BedroomWindowRings : public BedroomTest, public ::testing::WithParamInterface<ReleaseRingCase> {};

// The two tools share the pick but differ at release: the rubber's rings stay visible, the
// treater's hide. The mop does the reverse of the rubber at the pick, hiding its rings while held.
TEST_P(BedroomWindowRings, ShowAtPickAndFollowTheToolsRuleAtRelease) {
  playToTool(GetParam().number);
  down(kHome);
  for (int m : GetParam().ringed) EXPECT_TRUE(windowRing(m)->isVisible()) << m;
  up(kHome);
  for (int m : GetParam().ringed) EXPECT_EQ(windowRing(m)->isVisible(), GetParam().shownAfterRelease) << m;
}

INSTANTIATE_TEST_SUITE_P(Tools, BedroomWindowRings,
                         ::testing::Values(ReleaseRingCase{"rubber", kRubber, {1, 2}, true},
                                           ReleaseRingCase{"treater", kTreater, {3, 4, 5}, false}),
                         [](const auto& info) { return std::string(info.param.tool); });

struct TogetherCase {
  const char* tool;
  int number;
  Vec2 finger;
  int step;
};

class BedroomItemsTogether : public BedroomTest, public ::testing::WithParamInterface<TogetherCase> {};

TEST_P(BedroomItemsTogether, EveryItemUnderTheProbeGetsItsStepOnTheSameEvent) {
  playToTool(GetParam().number);
  // Puddle 3 beside puddle 2, window dirt 2 beside window dirt 1, both under one probe.
  puddle(3)->setPosition(kPuddlePoints[2] + Vec2{60, 0});
  // Measured from the first item's centre, the puddles span -50 to 50 and 10 to 110 with the probe
  // at 0 to 60; the window items span -30 to 30 and 10 to 70 with the probe at -10 to 50. Each
  // probe thus overlaps both of its items.
  windowDirt(2)->setPosition(kWindowDirtPoints[1] + Vec2{40, 0});
  down(GetParam().number == kMop ? kEntryPoint : kHome);
  move(GetParam().finger);
  // Row 0 is the mop's and row 1 the rubber's; a case for the treater would index past the end.
  engine::Sprite* const pair[2][2] = {{puddle(2), puddle(3)}, {windowDirt(1), windowDirt(2)}};
  for (engine::Sprite* item : pair[GetParam().number - 1]) EXPECT_EQ(item->opacity(), 255 - GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Tools, BedroomItemsTogether,
                         ::testing::Values(TogetherCase{"mop", kMop, BedroomTest::mopOn(2) + Vec2{30, 0}, 1},
                                           TogetherCase{"rubber", kRubber, BedroomTest::rubberOn(1) + Vec2{20, 0}, 5}),
                         [](const auto& info) { return std::string(info.param.tool); });

TEST_F(BedroomRulesTest, AnItemBurstsOnTheNextEventWithItsToolEvenAfterARelease) {
  playToTool(2);
  // Earlier stages may have left bursts in the room, so only the difference from this count
  // matters.
  const std::size_t before = childrenNamed(&room(), "ToolComplete.plist").size();
  down(kHome);
  // At 5 per event, 51 events take the item from 255 to exactly 0, yet time alone must not set off
  // its burst.
  rub(rubberOn(1), 51);
  up(rubberOn(1));
  seconds(1.0);
  EXPECT_EQ(childrenNamed(&room(), "ToolComplete.plist").size(), before);
  down(kNowhere);
  move(kNowhere);
  ASSERT_EQ(childrenNamed(&room(), "ToolComplete.plist").size(), before + 1);
  EXPECT_EQ(celebrationEmitter()->position(), windowDirt(1)->position());
  move(kNowhere);
  EXPECT_EQ(childrenNamed(&room(), "ToolComplete.plist").size(), before + 1) << "once per item";
}

TEST_F(BedroomRulesTest, ToolThreeTreatsOneItemPerPickUpAndNoItemTwice) {
  playToTool(3);
  const std::size_t before = childrenNamed(&room(), "ToolComplete.plist").size();
  down(kHome);
  move(treaterOn(3));
  ASSERT_TRUE(treated(3));
  move(treaterOn(4));
  EXPECT_FALSE(treated(4)) << "the tool left the finger with its treatment";
  up(treaterOn(4));
  seconds(2.3);
  down(treatmentSpot(3));
  // This move passes over the treated item with the tool in hand. A second treatment would take
  // the tool from the finger, and the next check would then find nothing held.
  EXPECT_EQ(heldTool(treaterOn(3)), kTreater);
  EXPECT_EQ(heldTool(), kTreater) << "a treated item is not treated again";
  EXPECT_EQ(tool(kTreater)->numberOfRunningActions(), 0);
  seconds(1.0);
  EXPECT_EQ(childrenNamed(&room(), "ToolComplete.plist").size(), before + 1) << "one celebration per treatment";
  move(treaterOn(4));
  EXPECT_TRUE(treated(4));
  EXPECT_FALSE(treated(5));
  // Item 5 is still dirty, so only the treatment of item 4 runs on the tool, without the way out
  // that a finished treater adds.
  EXPECT_FALSE(toolFinished(kTreater));
}

class BedroomScaledTest : public BedroomTest {
 protected:
  BedroomScaledTest() : BedroomTest(kScaledWindow) {}
  static Vec2 scaled(Vec2 p) { return {p.x * 2, p.y * 1.5f}; }
};

// At a design scale of (2, 1.5): positions scale, the probe's start and the
// tools' offsets beside the finger stay raw.
TEST_F(BedroomScaledTest, PositionsFollowTheDesignScaleAndOffsetsStayRaw) {
  const Vec2 home = scaled(kLitterHomes[1]);
  EXPECT_AT(litterItem(1), home.x, home.y);
  EXPECT_FLOAT_EQ(litterItem(1)->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(litterRing(1)->scaleY(), 1.5f);
  EXPECT_AT(probe(), 1024 * 10000, 576);
  // The bin's outside point (1500, 199) becomes (1500 * 2, 199 * 1.5).
  EXPECT_AT(dustBin(), 3000, 298.5f);
  down(home);
  seconds(LitterBin::kBinMoveSeconds);
  move(scaled(kBinIn));
  EXPECT_EQ(litterItem(1)->opacity(), LitterBin::kBinnedOpacity);
  seconds(kDropCycleSeconds);
  // One drop does not finish the litter, so the mop has not been sent for; it is placed by hand to
  // be picked.
  tool(kMop)->setPosition(scaled(kHome));
  down(scaled(kHome));
  move({600, 600});
  // The raw offsets are (0, -100) for the mop and (0, -175) for the probe. Scaled by 1.5, they
  // would give heights of 450 and 337.5 instead of 500 and 425.
  EXPECT_AT(tool(kMop), 600, 500);
  EXPECT_AT(probe(), 600, 425);
}

TEST_F(BedroomScaledTest, ThePlayerFinishesTheBedroomAtTheDesignScaleToo) {
  EXPECT_TRUE(BedroomPlayer(driverRun()).finish());
  for (int k = 1; k <= kPuddleCount; ++k) EXPECT_EQ(puddle(k)->opacity(), 0) << k;
  for (int m : kRubbedWindowDirt) EXPECT_EQ(windowDirt(m)->opacity(), 0) << m;
  for (int m : kTreatedWindowDirt) EXPECT_EQ(windowDirt(m)->scaleX(), 0.0f) << m;
  for (int j = 1; j <= kToolCount; ++j) EXPECT_AT(tool(j), scaled(kOffScreen).x, scaled(kOffScreen).y);
}

}  // namespace
