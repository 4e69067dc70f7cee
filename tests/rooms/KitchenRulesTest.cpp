// The rules that carry the kitchen's design, its edge cases, and the touches
// that must not strand a tool or the room.
#include <gtest/gtest.h>

#include "KitchenTest.h"
#include "engine/Sprite.h"
#include "rooms/LitterBin.h"

using engine::Vec2;
using namespace KitchenLayout;

namespace {

class KitchenRulesTest : public KitchenTest {
 protected:
  // One item into the bin, the finger lifted once the input lock has ended: what
  // follows is timed from the drop.
  void binLitter(int item) {
    down(onLitter(item));
    seconds(LitterBin::kBinMoveSeconds);
    move(intoBin());
    seconds(LitterBin::kLockSeconds);
    up(intoBin());
    ASSERT_EQ(litter(item)->opacity(), LitterBin::kBinnedOpacity) << "litter " << item;
  }
};

TEST_F(KitchenRulesTest, ALitterItemReleasedAwayFromTheBinJumpsHomeAndTheBinLeaves) {
  down(onLitter(2));
  seconds(0.5);
  EXPECT_AT(dustBin(), intoBin().x, intoBin().y);
  move(kNowhere);
  EXPECT_AT(litter(2), kNowhere.x, kNowhere.y);
  up(kNowhere);
  EXPECT_AT(litter(2), onLitter(2).x, onLitter(2).y);
  EXPECT_EQ(litter(2)->localZOrder(), 1);
  EXPECT_TRUE(litterRing(2)->isVisible());
  EXPECT_EQ(litter(2)->opacity(), 255);
  seconds(0.5);
  EXPECT_AT_POINT(dustBin(), LitterBin::kOutPoint);
  // Released while the bin is still coming, it turns back at once.
  down(onLitter(3));
  seconds(0.2);
  up(onLitter(3));
  seconds(0.5);
  EXPECT_AT_POINT(dustBin(), LitterBin::kOutPoint);
  for (int i = 1; i <= kLitterCount; ++i) EXPECT_TRUE(litterRing(i)->isVisible()) << "ring " << i;
}

TEST_F(KitchenRulesTest, APickDuringTheWobbleCallsTheBinInAndCancelsItsDeparture) {
  binLitter(1);  // the drop was 2.0 s ago: the bin wobbles until 2.7 s
  seconds(0.1);
  down(onLitter(2));
  const float angle = dustBin()->rotation();
  EXPECT_NE(angle, 3.0f);
  seconds(0.6);
  EXPECT_AT(dustBin(), intoBin().x, intoBin().y);
  EXPECT_FLOAT_EQ(dustBin()->rotation(), angle) << "stopped at its angle";
  seconds(1.0);
  EXPECT_AT(dustBin(), intoBin().x, intoBin().y) << "the departure is cancelled";
  EXPECT_EQ(dustBin()->numberOfRunningActions(), 0);
  move(intoBin());
  EXPECT_EQ(litter(2)->opacity(), LitterBin::kBinnedOpacity);
}

class KitchenPatchTest : public KitchenTest, public ::testing::WithParamInterface<int> {};

TEST_P(KitchenPatchTest, OnlyPatchesTwoToFourStartTheSprayRun) {
  playTo(Stage::Patches);
  down(onSprayAtHome());
  const int patchNumber = GetParam();
  // Patch 1's probe point keeps clear of patch 4, which lies on its upper edge.
  const Vec2 target = patchNumber == 1 ? patchPoint(1) + Vec2{8, -12} : patchPoint(patchNumber);
  move(sprayOn(target));
  EXPECT_EQ(inputEnabled(), patchNumber == 1) << "patch " << patchNumber;
  seconds(kitchenCleaningView::kSprayRunSeconds);
  up(kNowhere);
  EXPECT_TRUE(inputEnabled());
  EXPECT_EQ(patchDrop(3)->isVisible(), patchNumber != 1);
  EXPECT_FALSE(patchDrop(1)->isVisible());
  seconds(2.0);
  EXPECT_EQ(patch(1)->opacity(), patchNumber == 1 ? 255 : 0) << "patch 1 fades with the others";
}

INSTANTIATE_TEST_SUITE_P(Patches, KitchenPatchTest, ::testing::Values(1, 2, 3, 4));

TEST_F(KitchenRulesTest, SpotsAreWetOnlyAfterTheRunAndNeverTwice) {
  playTo(Stage::Patches);
  down(onSprayAtHome());
  takeAudio();
  move(sprayOn(spotPoint(3)));
  EXPECT_FALSE(spotDrop(3)->isVisible()) << "not before the run";
  EXPECT_TRUE(takeAudio().empty());
  up(kNowhere);
  playTo(Stage::Wetting);
  down(onSprayAtHome());
  move(sprayOn(spotPoint(3)));
  EXPECT_TRUE(spotDrop(3)->isVisible());
  EXPECT_EQ(effects(takeAudio(), "Sprey.mp3"), 1);
  for (int i = 0; i < 5; ++i) move(sprayOn(spotPoint(3)) + Vec2{static_cast<float>(i), 0});
  EXPECT_TRUE(takeAudio().empty()) << "a wet spot is silent";
  up(kNowhere);
  // Released, the dry spots' rings go; picked again, they come back, the wet one's not.
  for (int i = 1; i <= kSpotCount; ++i) EXPECT_FALSE(spotRing(i)->isVisible());
  down(onSprayAtHome());
  for (int i = 1; i <= kSpotCount; ++i) EXPECT_EQ(spotRing(i)->isVisible(), i != 3) << "ring " << i;
}

TEST_F(KitchenRulesTest, TheTowelTakesFiftyOneRubsPerSpotAndSoundsOncePerHalfSecondOverManySpots) {
  playTo(Stage::Wiping);
  down(onTowelAtHome());
  rub(towelOn(spotPoint(1)), 50);
  EXPECT_EQ(spot(1)->opacity(), 5);
  EXPECT_EQ(spotDrop(1)->opacity(), 5);
  rub(towelOn(spotPoint(1)), 1);
  EXPECT_EQ(spot(1)->opacity(), 0);
  rub(towelOn(spotPoint(1)), 3);
  EXPECT_EQ(spot(1)->opacity(), 0) << "never below 0";
  seconds(0.5);
  takeAudio();
  // Rubbing two spots in turn, one move a frame for a second: two sounds.
  for (int frame = 0; frame < 60; ++frame) {
    move(towelOn(spotPoint(frame % 2 == 0 ? 2 : 3)));
    frames(1);
  }
  const std::vector<double> times = effectTimes(takeAudio(), "towel.mp3");
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[1] - times[0], 0.5, 1e-9);
  EXPECT_EQ(spot(2)->opacity(), 255 - 30 * 5);
  EXPECT_EQ(spot(3)->opacity(), 255 - 30 * 5);
}

TEST_F(KitchenRulesTest, AKettleReleasedAwayGoesBackAndAPlacedOneIsNeverPickedAgain) {
  playTo(Stage::Kettles);
  down(onKettleInTray(2));
  move(kNowhere);
  up(kNowhere);
  EXPECT_AT(kettle(2), onKettleInTray(2).x, onKettleInTray(2).y);
  EXPECT_EQ(kettle(2)->localZOrder(), 5);
  EXPECT_FALSE(outline(1)->isVisible());
  EXPECT_FALSE(outline(2)->isVisible());
  // Kettle 2's finger over kettle 1's outline places nothing: each kettle has its own.
  down(onKettleInTray(2));
  move(kettleOn(placePoint(1)));
  EXPECT_EQ(kettle(2)->opacity(), 255);
  up(kNowhere);

  down(onKettleInTray(1));
  move(kettleOn(placePoint(1)));
  up(kNowhere);
  seconds(0.5);
  takeAudio();
  down(placePoint(1));
  move(kNowhere);
  up(kNowhere);
  EXPECT_TRUE(takeAudio().empty());
  EXPECT_AT(kettle(1), placePoint(1).x, placePoint(1).y);
  EXPECT_EQ(kettle(1)->opacity(), kitchenCleaningView::kPlacedOpacity);
}

// A finished tool on its way out ignores touches: caught, the towel would lose
// the step that brings the tray, and the spray would stay on screen.
TEST_F(KitchenRulesTest, TheTowelTouchedWhileLeavingStillBringsTheTray) {
  playTo(Stage::Wiping);
  down(onTowelAtHome());
  for (int i = 1; i <= kSpotCount; ++i) rub(towelOn(spotPoint(i)), 51);
  up(kNowhere);
  seconds(0.5);
  takeAudio();
  const Vec2 leaving = tool(kTowel)->position();
  down(leaving);
  move(kNowhere);
  EXPECT_TRUE(takeAudio().empty()) << "no tap";
  EXPECT_NE(tool(kTowel)->position(), kNowhere);
  up(kNowhere);
  seconds(0.5);
  EXPECT_AT_POINT(tool(kTowel), kToolPoints[kOffScreenSpot]);
  waitUntilAt(tray(), {0, 0}, "the tray");
}

TEST_F(KitchenRulesTest, TheSprayTouchedWhileLeavingStillLeaves) {
  playTo(Stage::Wetting);
  down(onSprayAtHome());
  for (int i = 1; i <= kSpotCount; ++i) move(sprayOn(spotPoint(i)));
  up(kNowhere);
  seconds(0.4);
  takeAudio();
  down(tool(kSpray)->position() + at({5, 60}));
  move(kNowhere);
  up(kNowhere);
  EXPECT_TRUE(takeAudio().empty()) << "no tap";
  seconds(0.4);
  EXPECT_AT_POINT(tool(kSpray), kToolPoints[kOffScreenSpot]);
  waitUntilAt(tool(kTowel), home(kTowel), "the towel");
}

TEST_F(KitchenRulesTest, AToolTouchedOnItsWayInIsTakenAndGoesHomeOnRelease) {
  for (int i = 1; i <= kLitterCount; ++i) binLitter(i);
  // The last drop was 2.0 s ago: the spray left the off-screen spot 0.9 s ago.
  seconds(1.4);
  const Vec2 coming = tool(kSpray)->position();
  ASSERT_GT(coming.x, home(kSpray).x);
  ASSERT_LT(coming.x, 1024);
  takeAudio();
  down(coming + at({5, 60}));
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  seconds(0.5);
  EXPECT_EQ(tool(kSpray)->position(), coming) << "its entry stopped";
  move(kNowhere);
  EXPECT_AT(tool(kSpray), kNowhere.x, kNowhere.y);
  up(kNowhere);
  EXPECT_AT(tool(kSpray), home(kSpray).x, home(kSpray).y);
}

TEST_F(KitchenRulesTest, ToolsAndKettlesWaitingOutOfSightAreNeverPicked) {
  takeAudio();
  for (Vec2 p : {offScreen() + at({5, 60}), offScreen(), onKettleInTray(1) + kTrayOutOfSight}) {
    down(p);
    move(kNowhere);
    up(kNowhere);
  }
  EXPECT_TRUE(takeAudio().empty());
  EXPECT_AT_POINT(tool(kSpray), kToolPoints[kOffScreenSpot]);
  EXPECT_AT_POINT(tool(kTowel), kToolPoints[kOffScreenSpot]);
  EXPECT_AT(kettle(1), onKettleInTray(1).x, onKettleInTray(1).y);
  EXPECT_FALSE(outline(1)->isVisible());
  // The towel still waits there when the spray has come, and still during the wetting.
  playTo(Stage::Wetting);
  down(offScreen());
  move(kNowhere);
  up(kNowhere);
  EXPECT_AT_POINT(tool(kTowel), kToolPoints[kOffScreenSpot]);
  playTo(Stage::Finished);
}

// The kettles live in the tray's space; at a design scale of (2, 1.5) the tray
// point still finds them and carries them onto their outlines.
class KitchenAtScaleTest : public KitchenTest {
 protected:
  KitchenAtScaleTest() : KitchenTest(kScaledWindow) {}
};

TEST_F(KitchenAtScaleTest, TheKettlesAreHitTestedInTheTraysOwnSpace) {
  playTo(Stage::Kettles);
  EXPECT_FLOAT_EQ(kettle(1)->scaleX(), 1.4f);
  EXPECT_FLOAT_EQ(kettle(1)->scaleY(), 1.05f);
  EXPECT_AT(kettle(1), 1854, 385.5);
  down(onKettleInTray(1));
  EXPECT_TRUE(outline(1)->isVisible());
  move(kettleOn(placePoint(1)));
  EXPECT_EQ(kettle(1)->opacity(), kitchenCleaningView::kPlacedOpacity);
  up(kNowhere);
  seconds(0.2);
  EXPECT_AT(kettle(1), 736, 631.5);
  playTo(Stage::Finished);
  EXPECT_AT(panel(), 1856 + 500, 570);
}

}  // namespace
