// The rules of the room framework that are easy to get wrong, on the bathroom.
#include <gtest/gtest.h>

#include "BathroomPlayer.h"
#include "BathroomTest.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "rooms/BathroomLayout.h"

using engine::Vec2;
using namespace BathroomLayout;

namespace {

// Adds nothing to the fixture. The parameterised cases below need classes of their own, because
// TEST_P takes its parameter from the fixture type.
class BathroomRulesTest : public BathroomTest {};

TEST_F(BathroomRulesTest, ATouchOnNoToolIsClaimedButChangesNothing) {
  // Two seconds bring tool 1 to the tray; at 1.8 s it is still on its way in, which a later test
  // uses.
  seconds(2.0);
  const Vec2 probeBefore = probe()->position();
  down(kNowhere);
  // heldTool is no passive query: it drags the finger to the given point. Here that point puts the
  // brush's probe on stain 4, so the opacity of 255 below shows that the drag rubbed nothing.
  EXPECT_EQ(heldTool(kBrushOnItem4), 0);
  up(kBrushOnItem4);
  EXPECT_AT_POINT(tool(1), kToolPoints[kTraySlot]);
  EXPECT_EQ(probe()->position(), probeBefore);
  EXPECT_EQ(dirtItem(4)->opacity(), 255);
  EXPECT_TRUE(takeAudio().empty());
}

// One opacity given to tool 1 before the touch, and whether the touch should then take it. 252 and
// 253 stand on either side of the limit.
struct PickCase {
  const char* name;
  int opacity;
  bool picked;
};

class BathroomPickThreshold : public BathroomTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(BathroomPickThreshold, AToolIsTakenFromOpacity253Up) {
  seconds(2.0);
  tool(1)->setOpacity(GetParam().opacity);
  // Empties the sound log, so that the count below covers the touch alone.
  takeAudio();
  down(kOnTrayTool);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), GetParam().picked ? 1 : 0);
  EXPECT_EQ(ring(4)->isVisible(), GetParam().picked);
  // Asked last, because it moves the finger and would disturb the state the other two checks read.
  EXPECT_EQ(heldTool(), GetParam().picked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Opacities, BathroomPickThreshold,
                         ::testing::Values(PickCase{"faded", 252, false}, PickCase{"threshold", 253, true},
                                           PickCase{"full", 255, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the tool whose turn it has come can be taken: a touch where the later
// tools wait (only the driver can begin one off-screen) or on one moved under the
// finger picks nothing but the tool at work.
TEST_F(BathroomRulesTest, OfTwoToolsUnderTheFingerOnlyTheOneWhoseTurnItIsIsTaken) {
  seconds(2.0);
  tool(2)->setPosition(toolPosition(1));
  takeAudio();
  down(kOnTrayTool);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  // Taking a tool stops its actions, so one still running on tool 2 shows that it was passed over
  // although it lay under the same finger.
  EXPECT_GT(tool(2)->numberOfRunningActions(), 0) << "the waiting tool keeps its pulse";
  EXPECT_EQ(heldTool(), 1);
}

TEST_F(BathroomRulesTest, AToolWaitingOffScreenIsNeverTaken) {
  seconds(2.0);
  const Vec2 offScreen = toolPosition(5);
  for (int tool = 2; tool <= 4; ++tool) ASSERT_EQ(this->tool(tool)->position(), offScreen);
  takeAudio();
  down(offScreen);
  // The finger moves on by 10, so a tool taken by mistake would follow it and fail the position
  // check at the end.
  EXPECT_EQ(heldTool(offScreen + Vec2{10, 0}), 0);
  up(offScreen + Vec2{10, 0});
  EXPECT_TRUE(takeAudio().empty());
  for (int tool = 2; tool <= 4; ++tool) EXPECT_EQ(this->tool(tool)->position(), offScreen) << "tool " << tool;
}

// Tools 3 and 4 still share the off-screen point while tool 2 stands at the tray. The same finger
// picks nothing there and tool 2 here, so it is the sending in that makes a tool takeable.
TEST_F(BathroomRulesTest, EachToolBecomesTakeableOnlyOnceItIsSentIn) {
  playToTool(2);
  down(toolPosition(5));
  EXPECT_EQ(heldTool(), 0) << "tools 3 and 4 still wait";
  up(toolPosition(5));
  down(kOnTrayTool);
  EXPECT_EQ(heldTool(), 2);
  up(kOnTrayTool);
}

TEST_F(BathroomRulesTest, AToolCompletesOnTheMoveAfterItsLastStep) {
  seconds(2.0);
  down(kOnTrayTool);
  // Each move takes one step of opacity: 255 - 254 leaves 1, and the single move after it reaches
  // 0. Whether the tool is done shows one move later still, the 256th on the stain.
  rub(kBrushOnItem4, 254);
  EXPECT_EQ(dirtItem(4)->opacity(), 1);
  move(kBrushOnItem4);
  EXPECT_EQ(dirtItem(4)->opacity(), 0);
  EXPECT_FALSE(toolFinished(1)) << "not on the event of the last step";
  EXPECT_EQ(heldTool(kBrushOnItem4 + Vec2{1, 0}), 1) << "the next move still carries it";
  EXPECT_TRUE(toolFinished(1));
}

TEST_F(BathroomRulesTest, CompletionWaitsForTheNextDragWhenTheFingerStopsOnTheLastStep) {
  seconds(2.0);
  down(kOnTrayTool);
  // All 255 steps are spent and the finger lifts before the move that would notice it. The tool
  // goes back to the tray unfinished, with its stain already clean.
  rub(kBrushOnItem4, 255);
  up(kBrushOnItem4);
  EXPECT_FALSE(toolFinished(1));
  EXPECT_AT_POINT(tool(1), kToolPoints[kTraySlot]);
  EXPECT_FALSE(ring(4)->isVisible());
  down(kOnTrayTool);
  EXPECT_FALSE(ring(4)->isVisible()) << "a clean stain shows no ring";
  // The finger is far from the stain, so completion depends on a move with the tool held and not
  // on a hit.
  move(kNowhere);
  EXPECT_TRUE(toolFinished(1));
}

TEST_F(BathroomRulesTest, TheRestOfTheDragAndItsReleaseChangeNothingAfterCompletion) {
  seconds(2.0);
  down(kOnTrayTool);
  // 255 moves clean the stain and the 256th completes the tool.
  rub(kBrushOnItem4, 256);
  ASSERT_TRUE(toolFinished(1));
  takeAudio();
  frames(10);
  const Vec2 flying = tool(1)->position();
  const Vec2 probed = probe()->position();
  move(kOnTrayTool);
  move(kBrushOnItem4);
  up(kBrushOnItem4);
  EXPECT_EQ(tool(1)->position(), flying);
  EXPECT_EQ(probe()->position(), probed);
  // Releasing a held tool hides the emitter, so its being visible proves that the lift found
  // nothing in the finger.
  EXPECT_TRUE(sprayEmitter()->isVisible()) << "no release of a held tool happened";
  seconds(1.0);
  EXPECT_AT_POINT(tool(1), kToolPoints[kOffScreenSpot]);
  const Calls audio = takeAudio();
  EXPECT_EQ(effects(audio, "completion.mp3"), 1);
  // The completion sound is the whole log: the moves over the stain after completion added no
  // rubbing sound.
  EXPECT_EQ(audio.size(), 1u);
}

TEST_F(BathroomRulesTest, AFinishedToolCannotBeCaughtOnItsWayOut) {
  seconds(2.0);
  down(kOnTrayTool);
  rub(kBrushOnItem4, 256);
  up(kBrushOnItem4);
  ASSERT_TRUE(toolFinished(1));
  // Twelve frames are 0.2 s. The check that x is above 0 keeps the case meaningful: if the way out
  // became faster, the touch would land off-screen and prove nothing.
  frames(12);  // the brush is still partly on screen, flying left
  const Vec2 flying = tool(1)->position();
  ASSERT_GT(flying.x, 0.0f);
  takeAudio();
  down(flying);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 0);
  EXPECT_EQ(heldTool({flying.x + 50, flying.y}), 0);
  up({flying.x + 50, flying.y});
  // The next tool must still arrive, which shows that the touch on the leaving one did not upset
  // the hand-over.
  waitUntilAtTray(2);
  EXPECT_AT_POINT(tool(2), kToolPoints[kTraySlot]);
}

TEST_F(BathroomRulesTest, WhileItem3IsHitItem5IsNotTested) {
  playToTool(2);
  down(kOnTrayTool);
  move(kMopOnItem3);
  // Guards the set-up: without this overlap item 5 would stay untouched for the wrong reason.
  ASSERT_TRUE(tool(2)->boundingBox().intersectsRect(dirtItem(5)->boundingBox())) << "the mop's body covers item 5 here";
  rub(kMopOnItem3, 10);
  // The move that placed the mop is a step too, so with the ten rubs it makes 11 and leaves 244.
  EXPECT_EQ(dirtItem(3)->opacity(), 255 - 11);
  EXPECT_EQ(dirtItem(5)->opacity(), 255);
  // Once item 3 is gone the same place works on item 5, five steps at a time.
  rub(kMopOnItem3, 255 - 11);
  EXPECT_EQ(dirtItem(3)->opacity(), 0);
  rub(kMopOnItem3, 2);
  // Two moves of five steps each: 255 - 10.
  EXPECT_EQ(dirtItem(5)->opacity(), 245);
}

// The room's choice of the throttle: its timer runs on the background sprite.
TEST_F(BathroomRulesTest, TheRubSoundIsThrottledOnTheBackground) {
  seconds(2.0);
  down(kOnTrayTool);
  takeAudio();
  engine::Node* background = childNamed(&room(), BathroomLayout::kBackground);
  // The background must start with no action of its own, or the count of 1 at the end would not
  // stand for the timer.
  ASSERT_EQ(background->numberOfRunningActions(), 0);
  // The cleaning is not throttled: 100 moves take 100 steps, 255 to 155, while the sound plays
  // once.
  for (int i = 0; i < 100; ++i) move(kBrushOnItem4);
  EXPECT_EQ(dirtItem(4)->opacity(), 155) << "every move cleans";
  EXPECT_EQ(effects(takeAudio(), "towel.mp3"), 1);
  EXPECT_EQ(background->numberOfRunningActions(), 1) << "the throttle's timer";
}

TEST_F(BathroomRulesTest, AToolCanBePickedDuringItsEntryMove) {
  seconds(1.8);
  const Vec2 onTheWay = tool(1)->position();
  // The range proves that the entry is under way: the tool comes from the left and has not yet
  // reached the tray at x 288.
  ASSERT_GT(onTheWay.x, 100);
  ASSERT_LT(onTheWay.x, 288);
  down({onTheWay.x + 10, onTheWay.y - 100});
  EXPECT_EQ(tool(1)->numberOfRunningActions(), 0) << "the entry stops where it is";
  // An entry that was still running would shift the tool within these frames.
  frames(10);
  EXPECT_EQ(tool(1)->position(), onTheWay);
  EXPECT_EQ(heldTool(), 1);
  up(kNowhere);
  EXPECT_AT_POINT(tool(1), kToolPoints[kTraySlot]);
  // One more second shows that the interrupted entry does not resume after the release.
  seconds(1.0);
  EXPECT_AT_POINT(tool(1), kToolPoints[kTraySlot]);
}

TEST_F(BathroomRulesTest, TwoFingersDriveTheSameToolAndEitherLiftReleasesIt) {
  seconds(2.0);
  down(kOnTrayTool, 0);
  down(kNowhere, 1);
  // Finger 1 took nothing itself, yet its move carries the brush onto the stain and cleans one
  // step; finger 0 then takes the second, 255 to 253.
  EXPECT_EQ(heldTool(kBrushOnItem4, 1), 1) << "a touch on nothing keeps the held tool";
  EXPECT_EQ(dirtItem(4)->opacity(), 254);
  move(kBrushOnItem4, 0);
  EXPECT_EQ(dirtItem(4)->opacity(), 253);
  up(kNowhere, 1);
  EXPECT_AT_POINT(tool(1), kToolPoints[kTraySlot]);
  // Finger 0 is still down, but its move over the stain neither carries the tool nor cleans, so
  // the opacity stays at 253.
  EXPECT_EQ(heldTool(kBrushOnItem4, 0), 0) << "either lift lets it go";
  EXPECT_AT_POINT(tool(1), kToolPoints[kTraySlot]);
  EXPECT_EQ(dirtItem(4)->opacity(), 253);
}

// A tool and the design point it returns to when released. For tools 1 and 2 that is the tray
// slot; tools 3 and 4 have places of their own.
struct HomeCase {
  int tool;
  Vec2 home;
};

class BathroomReleasedTool : public BathroomTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(BathroomReleasedTool, JumpsToItsOwnHomePosition) {
  const HomeCase& c = GetParam();
  playToTool(c.tool);
  // Each tool is first picked at the tray, where it arrives, whatever its home is.
  down(kOnTrayTool);
  EXPECT_EQ(heldTool(), c.tool);
  up(kNowhere);
  // Checked with no frame in between: the return is a jump, not a flight. The pulse that follows
  // changes the scale and leaves the position alone.
  EXPECT_AT(tool(c.tool), c.home.x, c.home.y);
  EXPECT_EQ(tool(c.tool)->numberOfRunningActions(), 1) << "its pulse again";
  frames(12);
  EXPECT_LT(tool(c.tool)->scaleX(), 1.0f);
  EXPECT_AT(tool(c.tool), c.home.x, c.home.y);
}

INSTANTIATE_TEST_SUITE_P(Tools, BathroomReleasedTool,
                         ::testing::Values(HomeCase{1, {288, 405}}, HomeCase{2, {288, 405}}, HomeCase{3, {507, 198}},
                                           HomeCase{4, {284, 157}}),
                         [](const auto& info) { return "Tool" + std::to_string(info.param.tool); });

TEST_F(BathroomRulesTest, TheSprayTakesOnlyTheFirstUnsprayedStainUnderItsProbe) {
  playToTool(3);
  // The probe between items 6 and 7 covers both.
  const Vec2 between = sprayOn(6) + Vec2{4, -31};
  down(kOnTrayTool);
  move(between);
  EXPECT_EQ(ring(6)->tag(), BathRoomViewCleanning::kSprayedTag);
  EXPECT_EQ(ring(7)->tag(), 0);
  // Waits out the input lock that a spray sets, so that the next touches are taken.
  seconds(4.0);
  up(kNowhere);
  down(kOnSprayAtHome);
  takeAudio();
  move(sprayOn(6));
  // A new spray would have locked input at once, so enabled input shows that none began.
  EXPECT_TRUE(inputEnabled()) << "a sprayed stain is not sprayed again";
  EXPECT_TRUE(takeAudio().empty());
  // The same point as before now reaches item 7, because the sprayed item 6 no longer takes the
  // spray.
  move(between);
  EXPECT_EQ(ring(7)->tag(), BathRoomViewCleanning::kSprayedTag);
  EXPECT_FALSE(inputEnabled());
}

TEST_F(BathroomRulesTest, AfterSprayingItem1TheBottleIsHomeAt1Point2SecondsButInputStaysLockedTo4) {
  playToTool(3);
  down(kOnTrayTool);
  move(sprayOn(1));
  seconds(1.2);
  EXPECT_AT_POINT(tool(3), kToolPoints[3]);
  EXPECT_EQ(tool(3)->numberOfRunningActions(), 0);
  // 1.2 + 2.8 makes 4.0 s; stopping one frame short pins the unlocking to a single frame.
  seconds(2.8 - 1.0 / 60);
  EXPECT_FALSE(inputEnabled());
  frames(1);
  EXPECT_TRUE(inputEnabled());
}

TEST_F(BathroomRulesTest, TheSprayEmitterRunsUntilAReleaseAndAgainAfterEachSpray) {
  seconds(2.0);
  EXPECT_TRUE(sprayEmitter()->isVisible());
  down(kOnTrayTool);
  up(kOnTrayTool);
  EXPECT_FALSE(sprayEmitter()->isVisible()) << "any held tool's release hides it";
  // The release hides the emitter without stopping it.
  EXPECT_TRUE(sprayEmitter()->isActive());
  playToTool(3);
  down(kOnTrayTool);
  EXPECT_FALSE(sprayEmitter()->isVisible()) << "picking does not show it";
  move(sprayOn(1));
  EXPECT_TRUE(sprayEmitter()->isVisible());
  seconds(6.0);
  EXPECT_TRUE(sprayEmitter()->isVisible()) << "it sprays on after the flight";
  up(kNowhere);
  EXPECT_FALSE(sprayEmitter()->isVisible());
}

TEST_F(BathroomRulesTest, TheTowelWipesInAnyOrderAndAWipedStainLosesItsRing) {
  playToTool(4);
  down(kOnTrayTool);
  rub(towelOn(7), 100);
  rub(towelOn(2), 255);
  EXPECT_EQ(dirtItem(7)->opacity(), 155);
  // The tag changes within the 255 moves that clear the stain, with no further move needed. Stain
  // 7, at 155, keeps its sprayed tag and so gets its ring back at the next pick.
  EXPECT_EQ(ring(2)->tag(), BathRoomViewCleanning::kWipedTag);
  EXPECT_EQ(ring(7)->tag(), BathRoomViewCleanning::kSprayedTag);
  up(kNowhere);
  EXPECT_FALSE(ring(7)->isVisible());
  down(kOnTowelAtHome);
  EXPECT_TRUE(ring(7)->isVisible()) << "half wiped: still to do";
  EXPECT_FALSE(ring(2)->isVisible());
  // The probe between items 6 and 7 wipes item 6 first.
  rub(towelOn(6) + Vec2{4, -31}, 10);
  EXPECT_EQ(dirtItem(6)->opacity(), 245);
  EXPECT_EQ(dirtItem(7)->opacity(), 155);
}

// On a 2048 x 1152 window the design scale is (2, 1.5): positions are design
// points, the probe's offset from the finger and the nozzle are raw units.
class BathroomScaledTest : public BathroomTest {
 protected:
  HeadlessSession::Options options() const override {
    HeadlessSession::Options o = BathroomTest::options();
    o.windowSize = {2048, 1152};
    return o;
  }
};

TEST_F(BathroomScaledTest, PositionsFollowTheDesignGridAndOffsetsStayRaw) {
  // Design point (338, 422) times (2, 1.5).
  EXPECT_AT(dirtItem(1), 676, 633);
  EXPECT_FLOAT_EQ(dirtItem(1)->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(dirtItem(1)->scaleY(), 1.5f);
  EXPECT_AT(background(), 1024, 576);
  EXPECT_AT(sprayEmitter(), 77, 172);
  EXPECT_AT(tool(2), -1000, 576);
  seconds(2.0);
  EXPECT_AT(tool(1), 576, 607.5f);
  down({600, 500});
  ASSERT_EQ(heldTool({700, 400}), 1);
  // The finger is at (700, 400), so the offset is (47, -301) with no scale applied, while the
  // probe's own size is scaled.
  EXPECT_AT(probe(), 747, 99);
  EXPECT_FLOAT_EQ(probe()->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(probe()->scaleY(), 1.5f);
  up({700, 400});
  EXPECT_AT(tool(1), 576, 607.5f);
}

TEST_F(BathroomScaledTest, ThePlayerFinishesTheBathroomAtTheDesignScaleToo) {
  EXPECT_TRUE(BathroomPlayer(driverRun()).finish());
  for (int item = 1; item <= kItemCount; ++item) EXPECT_EQ(dirtItem(item)->opacity(), 0) << item;
  // toolPosition applies the design scale, which the bare kToolPoints would not: off-screen is x
  // -1000 here, not -500.
  for (int j = 1; j <= kToolCount; ++j) EXPECT_EQ(tool(j)->position(), toolPosition(kOffScreenSpot)) << j;
}

}  // namespace
