// The garden's cases that are easy to get wrong: overlapping litter, the bin
// still coming in or wobbling, the tools' steps, early releases, and tools that
// must not be caught (finished, or not yet called in).
#include <gtest/gtest.h>

#include "GardenTest.h"
#include "engine/Sprite.h"

using engine::Vec2;
using namespace GardenLayout;

namespace {

class GardenRulesTest : public GardenTest {
 protected:
  // Picks the tool at home and rubs each of its items away, ending on the
  // completing event with the finger still down: what follows is timed from it.
  void rubToolClean(int tool) {
    down(kHome);
    ASSERT_EQ(heldTool(), tool);
    const GardenLayout::ToolItems& items = GardenLayout::kToolItems[tool];
    for (int i = 0; i < items.count; ++i) rub(toolOn(tool, items.numbers[i]), eventsPerItem(tool));
    ASSERT_TRUE(toolFinished(tool)) << "tool " << tool;
  }
};

TEST_F(GardenRulesTest, OverlappingLitterBothBounceAndSoundAndTheHigherIsDragged) {
  down(kOnItems8And11);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 2);
  for (int item : {8, 11}) {
    EXPECT_EQ(litter(item)->localZOrder(), LitterBin::kHeldZOrder) << item;
    EXPECT_EQ(litter(item)->numberOfRunningActions(), 1) << "item " << item << " bounces";
  }
  frames(12);
  EXPECT_LT(litter(8)->scaleX(), 1.0f);
  EXPECT_LT(litter(11)->scaleX(), 1.0f);
  EXPECT_EQ(heldLitter(), 11);
  EXPECT_AT(litter(8), home(8).x, home(8).y);
}

TEST_F(GardenRulesTest, LitterOnTheBinWhileItStillComesInIsTakenOnTheNextMoveAfterItStops) {
  down(home(1));
  frames(25);
  ASSERT_GT(dustBin()->numberOfRunningActions(), 0);
  const Vec2 onComingBin = dustBin()->position();
  move(onComingBin);
  EXPECT_EQ(litter(1)->opacity(), 255) << "refused while the bin moves";
  EXPECT_TRUE(inputEnabled());
  frames(5);
  ASSERT_EQ(dustBin()->numberOfRunningActions(), 0);
  move(kBinIn);
  EXPECT_EQ(litter(1)->opacity(), LitterBin::kBinnedOpacity);
  EXPECT_FALSE(inputEnabled());
}

TEST_F(GardenRulesTest, APickDuringTheWobbleStopsTheBinAndCancelsItsDepartureAndTheRings) {
  const double dropped = dropLitter(1);
  secondsUntil(dropped + 2.1);
  const float angle = dustBin()->rotation();
  down(home(2));
  frames(1);
  EXPECT_FLOAT_EQ(dustBin()->rotation(), angle) << "stopped at its angle";
  seconds(2.0);
  EXPECT_AT(dustBin(), kBinIn.x, kBinIn.y);
  EXPECT_FALSE(litterRing(3)->isVisible()) << "the cancelled departure shows no rings";
  move(kNowhere);
  up(kNowhere);
  for (int i = 2; i <= kLitterCount; ++i) EXPECT_TRUE(litterRing(i)->isVisible()) << i;
  EXPECT_FALSE(litterRing(1)->isVisible()) << "a binned item's ring stays hidden";
}

TEST_F(GardenRulesTest, LitterReleasedAwayFromTheBinGlidesHomeAndCanBePickedAgain) {
  down(home(5));
  move(kNowhere);
  up(kNowhere);
  for (int i = 1; i <= kLitterCount; ++i) EXPECT_TRUE(litterRing(i)->isVisible()) << i;
  frames(9);
  EXPECT_AT(litter(5), (kNowhere.x + home(5).x) / 2, (kNowhere.y + home(5).y) / 2);
  frames(9);
  EXPECT_AT(litter(5), home(5).x, home(5).y);
  down(kNowhere);
  EXPECT_EQ(heldLitter(kNowhere + Vec2{0, -100}), 0) << "let go";
  up(kNowhere);
  seconds(1.0);
  EXPECT_AT(dustBin(), kBinIn.x, kBinIn.y) << "the bin is not sent away";
  down(home(5));
  EXPECT_EQ(heldLitter(), 5);
}

TEST_F(GardenRulesTest, LitterCaughtAgainOnItsWayHomeStillEndsAtHome) {
  const Vec2 far{100, 700};
  down(home(1));
  move(far);
  up(far);
  frames(1);
  // A second finger catches it just after it set off and lets go at once.
  const Vec2 caught = litter(1)->position();
  down(caught);
  ASSERT_EQ(heldLitter(caught + Vec2{5, 0}), 1);
  up(caught);
  seconds(1.0);
  EXPECT_AT(litter(1), home(1).x, home(1).y);
  EXPECT_EQ(litter(1)->scaleX(), 1.0f) << "its bounce ends at the design scale";
}

struct StepCase {
  int tool;
  int item;
  int events;
};

class GardenToolStepTest : public GardenTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GardenToolStepTest, EachItemTakesItsNumberOfMoveEvents) {
  const StepCase c = GetParam();
  playToTool(c.tool);
  down(kHome);
  rub(toolOn(c.tool, c.item), c.events - 1);
  EXPECT_EQ(wallDirt(c.item)->opacity(), kOpacitySteps[c.tool]);
  rub(toolOn(c.tool, c.item), 1);
  EXPECT_EQ(wallDirt(c.item)->opacity(), 0);
  rub(toolOn(c.tool, c.item), 3);
  EXPECT_EQ(wallDirt(c.item)->opacity(), 0) << "never below 0";
}

INSTANTIATE_TEST_SUITE_P(Tools, GardenToolStepTest,
                         ::testing::Values(StepCase{1, 1, 255}, StepCase{2, 7, 51}, StepCase{3, 4, 255}),
                         [](const auto& info) { return "tool" + std::to_string(info.param.tool); });

TEST_F(GardenRulesTest, EveryItemUnderTheProbeGetsItsStepOnTheSameEvent) {
  playToTool(1);
  down(kHome);
  move(kTool1OnItems1And2);
  EXPECT_EQ(wallDirt(1)->opacity(), 254);
  EXPECT_EQ(wallDirt(2)->opacity(), 254);
  rub(kTool1OnItems1And2, 254);
  EXPECT_EQ(wallDirt(1)->opacity(), 0);
  EXPECT_EQ(wallDirt(2)->opacity(), 0);
  EXPECT_TRUE(toolFinished(1)) << "both went on the same event, and so did the tool";
}

TEST_F(GardenRulesTest, AToolStepsOnlyItsOwnItems) {
  playToTool(1);
  down(kHome);
  // Wall dirt 6, tool 2's, lies on wall dirt 1.
  move(toolOn(1, 6));
  ASSERT_TRUE(probe()->boundingBox().intersectsRect(wallDirt(6)->boundingBox()));
  EXPECT_EQ(wallDirt(1)->opacity(), 254);
  EXPECT_EQ(wallDirt(6)->opacity(), 255);
}
TEST_F(GardenRulesTest, AToolReleasedEarlyGlidesHomeHidesItsRingsAndShowsTheRestWhenPickedAgain) {
  playToTool(1);
  down(kHome);
  EXPECT_TRUE(wallRing(1)->isVisible());
  EXPECT_TRUE(wallRing(2)->isVisible());
  EXPECT_FALSE(wallRing(6)->isVisible()) << "another tool's ring";
  rub(toolOn(1, 1), 255);
  const Vec2 from = tool(1)->position();
  up(toolOn(1, 1));
  down(kNowhere);
  EXPECT_EQ(heldTool(), 0) << "let go";
  up(kNowhere);
  EXPECT_FALSE(wallRing(2)->isVisible());
  frames(9);
  EXPECT_AT(tool(1), (from.x + kHome.x) / 2, (from.y + kHome.y) / 2);
  frames(9);
  EXPECT_AT(tool(1), kHome.x, kHome.y);
  down(kHome);
  EXPECT_FALSE(wallRing(1)->isVisible()) << "clean already";
  EXPECT_TRUE(wallRing(2)->isVisible());
}

TEST_F(GardenRulesTest, AFinishedToolCannotBeCaughtOnItsWayOut) {
  playToTool(1);
  rubToolClean(1);
  const Vec2 finishedPlace = tool(1)->position();
  up(finishedPlace);
  // During its rest and its flight, fingers on it take nothing.
  for (double wait : {0.2, 0.6, 0.4}) {
    seconds(wait);
    const Vec2 at = tool(1)->position();
    down(at);
    EXPECT_EQ(heldTool({at.x + 50, at.y}), 0) << "at " << now() << " s";
    up({at.x + 50, at.y});
  }
  waitUntilHome(2);
  EXPECT_AT(tool(1), kOffScreen.x, kOffScreen.y);
  down(kHome);
  EXPECT_EQ(heldTool(), 2) << "the next tool alone is at home";
}

TEST_F(GardenRulesTest, AToolWaitingOffScreenIsNeverPicked) {
  // Only a driver can touch there; during the litter and while tool 1 is on duty.
  down(kOffScreen);
  EXPECT_EQ(heldTool({300, 500}), 0);
  up({300, 500});
  EXPECT_AT(tool(1), kOffScreen.x, kOffScreen.y);
  playToTool(1);
  down(kOffScreen);
  EXPECT_EQ(heldTool({300, 500}), 0);
  EXPECT_AT(tool(2), kOffScreen.x, kOffScreen.y);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 0);
}

// Moves stack: an entry left running under a resting finger would carry the
// tool on by the rest of its way, off the screen at worst.
TEST_F(GardenRulesTest, AToolPickedWhileComingInStopsThereAndFollowsTheFingerOnly) {
  // Tool 2 comes in with its back-out once tool 1 has left.
  playToTool(1);
  rubToolClean(1);
  up(kNowhere);
  seconds(1.5 + 0.25);
  engine::Sprite* tool2 = tool(2);
  ASSERT_EQ(tool2->numberOfRunningActions(), 1);
  const Vec2 grip = tool2->position();
  down(grip);
  EXPECT_EQ(tool2->numberOfRunningActions(), 0) << "its entry stops";
  const Vec2 finger{300, 560};
  ASSERT_EQ(heldTool(finger), 2);
  const Vec2 held = finger + kToolOffsets[2];
  frames(30);
  EXPECT_AT(tool2, held.x, held.y);
  up(finger);
  seconds(GardenView::kGlideHomeSeconds);
  EXPECT_AT(tool2, kHome.x, kHome.y);
}

TEST_F(GardenRulesTest, AToolLetGoWhileItStillComesInGlidesToItsHome) {
  playToTool(1);
  rubToolClean(1);
  up(kNowhere);
  seconds(1.5 + 0.1);
  engine::Sprite* tool2 = tool(2);
  ASSERT_EQ(tool2->numberOfRunningActions(), 1) << "coming in";
  const Vec2 grip = tool2->position();
  down(grip);
  ASSERT_EQ(heldTool(grip + Vec2{0, 20}), 2);
  up(grip);
  seconds(GardenView::kGlideHomeSeconds);
  EXPECT_AT(tool2, kHome.x, kHome.y);
  seconds(1.0);
  EXPECT_AT(tool2, kHome.x, kHome.y) << "and stays there";
}

}  // namespace
