// Picking, scanning, the probe, cleaning steps, completion, release and the
// hand-over, at a design scale of (2, 1.5). Stains (BC_Dust) are 80 x 60 there,
// the towel (BC_MainTool_4) 160 x 120 and the probe 120 x 90.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "PieceRoom.h"
#include "RoomFixture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rooms/CleaningStep.h"
#include "rooms/DirtRings.h"
#include "rooms/HitScan.h"
#include "rooms/InputLock.h"
#include "rooms/Probe.h"
#include "rooms/ToolCompletion.h"
#include "rooms/ToolHandOver.h"
#include "rooms/ToolPick.h"
#include "rooms/ToolRelease.h"
#include "shell/DesignSprite.h"

using engine::Vec2;

namespace {

// Shared stage for these tests: a room inside a running scene, so that actions, locks and touches
// advance with the simulated frames, plus a background sprite that the feedback test passes as its
// throttle. Sprites made through add() go into the room at the design scale. They are placed by
// plain window coordinates, which is why the numbers below need no scaling.
class ToolPiecesTest : public RoomFixture {
 protected:
  ToolPiecesTest() : RoomFixture(kScaledWindow) {}
  void SetUp() override {
    RoomFixture::SetUp();
    room = PieceRoom::create();
    runEmptyScene()->addChild(room);
    throttle = DesignSprite::add(room, "BC_Bg.png", 0, {1024, 576});
  }
  engine::Sprite* add(const char* file, Vec2 at) { return DesignSprite::add(room, file, 1, at); }

  PieceRoom* room = nullptr;
  engine::Sprite* throttle = nullptr;
};

TEST_F(ToolPiecesTest, APickTakesTheToolUnderTheFingerByTheRoomsOrderThresholdAndSkips) {
  // Slot 0 stays null because tools count from 1 and 0 means "none". The pictures are 160 wide and
  // 40 apart, covering x from 420 to 580, 460 to 620 and 500 to 660, so x = 540 lies on all three.
  std::array<engine::Sprite*, 4> tools{nullptr, add("BC_MainTool_4.png", {500, 500}),
                                       add("BC_MainTool_4.png", {540, 500}), add("BC_MainTool_4.png", {580, 500})};
  const Vec2 onAll{540, 500};
  // Without options the highest number under the finger wins, while FirstHit ends the search at
  // the lowest.
  EXPECT_EQ(ToolPick::pick(tools, 3, onAll, {}), 3);
  EXPECT_EQ(ToolPick::pick(tools, 3, onAll, {.order = ToolPick::Order::FirstHit}), 1);
  EXPECT_EQ(ToolPick::pick(tools, 3, {2000, 100}, {}), 0);
  // An opacity of 253 still passes the default threshold but falls short of 254, so the same touch
  // drops through to tool 2. Skipping tools 2 and 3 then leaves tool 1.
  tools[3]->setOpacity(253);
  EXPECT_EQ(ToolPick::pick(tools, 3, onAll, {}), 3);
  EXPECT_EQ(ToolPick::pick(tools, 3, onAll, {.threshold = 254}), 2);
  EXPECT_EQ(ToolPick::pick(tools, 3, onAll, {.skip = [](int tool) { return tool >= 2; }}), 1);
  EXPECT_EQ(ToolPick::hits(tools, 3, onAll, {}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ToolPick::pick(tools, 2, onAll, {}), 2) << "only the room's count is scanned";
}

TEST_F(ToolPiecesTest, TheProbeWorksHiddenBesideTheFingerByARawOffsetAndMayBeRescaled) {
  // The probe carries the design scale (2, 1.5) and stays hidden unless the third argument asks
  // for it to be seen.
  engine::Sprite* probe = Probe::add(room, {1024, 576});
  EXPECT_FALSE(probe->isVisible());
  EXPECT_EQ(probe->localZOrder(), Probe::kZOrder);
  EXPECT_FLOAT_EQ(probe->scaleX(), 2.0f);
  EXPECT_TRUE(Probe::add(room, {0, 0}, true)->isVisible());

  // The offset is added as it stands: 400 + 47 = 447 and 500 - 301 = 199. Multiplied by the design
  // scale it would have given 494 and 48.5 instead.
  Probe::place(probe, {400, 500}, {47, -301});
  EXPECT_AT(probe, 447, 199);
  EXPECT_FLOAT_EQ(probe->scaleX(), 2.0f);
  // The optional factor multiplies the design scale rather than replacing it: 2 x 0.5 = 1 and 1.5
  // x 0.5 = 0.75.
  Probe::place(probe, {400, 500}, {38, 130}, 0.5f);
  EXPECT_AT(probe, 438, 630);
  EXPECT_FLOAT_EQ(probe->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(probe->scaleY(), 0.75f);
}

TEST_F(ToolPiecesTest, ScansStepTheFirstReachedItemOrEveryOne) {
  // Items 1 and 3 lie under the probe, item 2 away from it.
  std::array<engine::Sprite*, 4> items{nullptr, add("BC_Dust_1.png", {400, 400}), add("BC_Dust_2.png", {900, 400}),
                                       add("BC_Dust_3.png", {430, 420})};
  engine::Sprite* probe = Probe::add(room, {410, 410});
  // The caller's list decides the scan order, so item 3 is tried before item 1 although both touch
  // the probe. allHits returns its matches in that same order, not sorted by number.
  const std::vector<int> order{3, 2, 1};
  const auto notDone = [&](int item) { return items[item]->opacity() != 0; };
  EXPECT_EQ(HitScan::firstHit(probe->boundingBox(), items, order, notDone), 3);
  EXPECT_EQ(HitScan::allHits(probe->boundingBox(), items, order, notDone), (std::vector<int>{3, 1}));
  // At opacity 0 an item fails the notDone filter although its picture still lies under the probe.
  // The scan then falls through to item 1, and with that one gone too it reports 0, or an empty
  // list.
  items[3]->setOpacity(0);
  EXPECT_EQ(HitScan::firstHit(probe->boundingBox(), items, order, notDone), 1);
  items[1]->setOpacity(0);
  EXPECT_EQ(HitScan::firstHit(probe->boundingBox(), items, order, notDone), 0);
  EXPECT_TRUE(HitScan::allHits(probe->boundingBox(), items, order, notDone).empty());
}

TEST_F(ToolPiecesTest, ACleaningStepHidesTheRingAndMovesTheOpacityWithinItsRange) {
  engine::Sprite* item = add("BC_Dust_1.png", {400, 400});
  engine::Sprite* ring = add("Round_Indication.png", {400, 400});
  // A fresh sprite has opacity 255, so a step of -1 leaves 254. The ring is hidden by the same
  // call; passing null for it, as below, means there is no ring to hide.
  CleaningStep::apply(item, ring, -1);
  EXPECT_FALSE(ring->isVisible());
  EXPECT_EQ(item->opacity(), 254);
  item->setOpacity(5);
  CleaningStep::apply(item, nullptr, -5);
  EXPECT_EQ(item->opacity(), 0);
  // A step at either end of the range must stay there. Wrapped as a byte, 0 - 5 would bring the
  // stain back at 251, and 255 + 1 would make a full one vanish.
  CleaningStep::apply(item, nullptr, -5);
  EXPECT_EQ(item->opacity(), 0);
  item->setOpacity(254);
  CleaningStep::apply(item, nullptr, 1);
  CleaningStep::apply(item, nullptr, 1);
  EXPECT_EQ(item->opacity(), 255);
}

TEST_F(ToolPiecesTest, RubFeedbackSoundsAndShakesAtMostOncePerHalfSecond) {
  engine::Sprite* tool = add("BC_MainTool_4.png", {500, 500});
  // Drains what was recorded so far, so the count of towel sounds further down starts from zero.
  takeAudio();
  const auto first = CleaningStep::feedback(throttle, {.sound = "towel.mp3", .shaken = tool});
  ASSERT_TRUE(first.has_value());
  // At 60 frames a second, 12 frames are 0.2 s: the shake has reached its positive end, and a
  // second rub is refused. At 24 frames it is at the negative end, and at 30, half a second after
  // the first rub, feedback is accepted again. Three calls therefore give two sounds.
  frames(12);
  EXPECT_FLOAT_EQ(tool->rotation(), CleaningStep::kShakeDegrees);
  EXPECT_FALSE(CleaningStep::feedback(throttle, {.sound = "towel.mp3", .shaken = tool}).has_value());
  frames(12);
  EXPECT_FLOAT_EQ(tool->rotation(), -CleaningStep::kShakeDegrees);
  frames(6);
  EXPECT_TRUE(CleaningStep::feedback(throttle, {.sound = "towel.mp3"}).has_value());
  EXPECT_EQ(effects(takeAudio(), "towel.mp3"), 2);
  // Another half second lets the throttle expire, so the missing id below comes from the missing
  // sound and not from a refused call.
  frames(30);
  EXPECT_FALSE(CleaningStep::feedback(throttle, {.shaken = tool}).has_value()) << "a silent rub has no id";
  EXPECT_TRUE(takeAudio().empty());
  EXPECT_EQ(tool->numberOfRunningActions(), 1) << "but still shakes the tool";
}

// One completion rule and the number of moves it takes, counting the move that removes the last
// opacity step as the first. The name becomes the test's suffix.
struct CompletionCase {
  const char* name;
  ToolCompletion::On on;
  int movesToFinish;
};

class CompletionTest : public ToolPiecesTest, public ::testing::WithParamInterface<CompletionCase> {};

// A tool rubbed over its one item, one opacity step from clean.
TEST_P(CompletionTest, AToolFinishesOnTheMoveTheRoomChooses) {
  engine::Sprite* item = add("BC_Dust_1.png", {400, 400});
  item->setOpacity(1);
  engine::Sprite* probe = Probe::add(room, {0, 0});
  const std::array<engine::Sprite*, 2> items{nullptr, item};
  const std::vector<int> order{1};
  bool done = false;
  int finishes = 0;
  // The order matters: the probe is placed before the scan, and the step is applied before the
  // opacity is read. On the cleaning move, hit is still nonzero while the opacity is already 0.
  // SameEvent finishes there, whereas NextMove waits for a move that hits nothing, which is the
  // second one.
  room->onMove = [&](Vec2 p, engine::Touch*) {
    Probe::place(probe, p, {0, 0});
    const int hit = HitScan::firstHit(probe->boundingBox(), items, order, [&](int i) { return items[i]->opacity(); });
    if (hit) CleaningStep::apply(items[hit], nullptr, -1);
    if (ToolCompletion::isDue(GetParam().on, hit != 0, item->opacity() == 0, done)) {
      done = true;
      ++finishes;
    }
  };
  down({400, 400});
  move({400, 400});
  EXPECT_EQ(item->opacity(), 0);
  EXPECT_EQ(done, GetParam().movesToFinish == 1);
  // The third move comes after both rules have finished; the done flag passed to isDue keeps the
  // count at one.
  move({401, 400});
  move({402, 400});
  EXPECT_TRUE(done);
  EXPECT_EQ(finishes, 1) << "never finishes twice";
}

INSTANTIATE_TEST_SUITE_P(Rooms, CompletionTest,
                         ::testing::Values(CompletionCase{"NextMove", ToolCompletion::On::NextMove, 2},
                                           CompletionCase{"SameEvent", ToolCompletion::On::SameEvent, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolPiecesTest, AReleaseJumpsOrGlidesHomeAndTreatsRingsAndSelectionAsTheRoomSays) {
  std::array<engine::Sprite*, 3> items{nullptr, add("BC_Dust_1.png", {400, 400}), add("BC_Dust_2.png", {900, 400})};
  std::array<engine::Sprite*, 3> rings{nullptr, add("Round_Indication.png", {400, 400}),
                                       add("Round_Indication.png", {900, 400})};
  items[2]->setOpacity(0);
  const DirtRings dirt(items, rings, {1, 2});
  engine::Sprite* tool = add("BC_MainTool_4.png", {1000, 700});
  const Vec2 home{400, 100};

  int selected = 2;
  // Jumping home clears the selection through the reference and leaves one action running, the
  // breathing. The ring of dirty item 1 is hidden, while that of item 2, whose opacity is 0, is
  // not touched.
  ToolRelease::jumpHomeAndBreathe(selected, tool, home, &dirt);
  EXPECT_AT(tool, home.x, home.y);
  EXPECT_EQ(tool->numberOfRunningActions(), 1);
  EXPECT_FALSE(rings[1]->isVisible());
  EXPECT_TRUE(rings[2]->isVisible()) << "a clean item's ring is left alone";
  EXPECT_EQ(selected, 0);

  // The breathing has to be stopped by hand, since the glide below is told to keep earlier motion.
  // Otherwise the final check for no running actions would fail.
  tool->stopAllActions();
  tool->setPosition(1000, 700);
  selected = 1;
  ToolRelease::glideHomeKeepingSelection(tool, home, 0.3, EarlierMotion::KeepsRunning, dirt, DirtRings::Change::Show);
  EXPECT_TRUE(rings[1]->isVisible());
  EXPECT_EQ(selected, 1);
  // The glide lasts 0.3 s, or 18 frames. After 9 the tool is halfway: (1000 + 400) / 2 = 700 and
  // (700 + 100) / 2 = 400.
  frames(9);
  EXPECT_AT(tool, 700, 400);
  frames(9);
  EXPECT_AT(tool, home.x, home.y);
  EXPECT_EQ(tool->numberOfRunningActions(), 0);
}

TEST_F(ToolPiecesTest, AToolCaughtInItsEntryGlidesHomeOnlyWhenTheReleaseStopsTheEntry) {
  engine::Sprite* tool = add("BC_MainTool_4.png", {-1000, 576});
  const Vec2 home{400, 100};
  for (EarlierMotion earlier : {EarlierMotion::KeepsRunning, EarlierMotion::Stops}) {
    const bool stops = earlier == EarlierMotion::Stops;
    // Each round starts afresh, because the first one leaves the tool beyond its home.
    tool->stopAllActions();
    tool->setPosition(-1000, 576);
    tool->runAction(RoomMotion::entry(0.0, 1.0, home));
    // Half of the one-second entry brings the tool to (-300, 338). From there the glide needs
    // (+700, -238) to reach home, and the unfinished entry still has the same amount to add. Run
    // together they end at (1100, -138); with the entry stopped, the glide ends at (400, 100).
    frames(30);
    int selected = 1;
    ToolRelease::glideHome(selected, tool, home, 0.3, earlier, DirtRings({}, {}, {}), DirtRings::Change::Leave);
    EXPECT_EQ(selected, 0);
    seconds(1.0);
    if (stops) {
      EXPECT_AT(tool, home.x, home.y);
    } else {
      // The glide and the rest of the entry add up: half the entry's way beyond home.
      EXPECT_AT(tool, home.x + 700, home.y - 238);
    }
  }
}

TEST_F(ToolPiecesTest, AFinishedToolRestsLeavesAndHandsOverToTheNextWithTheRoomsEasing) {
  engine::Sprite* finished = add("BC_MainTool_1.png", {576, 607.5f});
  engine::Sprite* next = add("BC_MainTool_2.png", {-1000, 576});
  finished->runAction(RoomMotion::pulse());
  int celebrations = 0;
  const Vec2 tray{576, 607.5f};
  // The next tool is brought in from the leaving tool's callback, so its entry cannot begin before
  // the first has arrived off screen. Timeline in frames: rest until 30, flight until 90, entry of
  // the next tool until 120.
  ToolHandOver::leave(finished, {.offScreen = {-1000, 576}, .waitSeconds = 0.5, .moveSeconds = 1.0, .then = [&] {
                                   ToolHandOver::bringIn(next, {.waitSeconds = 0.0,
                                                                .moveSeconds = 0.5,
                                                                .target = tray,
                                                                .easing = {.curve = MoveEasing::Curve::BackOut}});
                                 }});
  ToolHandOver::celebrate(
      room, [&] { ++celebrations; }, 0.5);
  // Had the pulse survived, there would be two actions here: the pulse and the departure.
  EXPECT_EQ(finished->numberOfRunningActions(), 1) << "the pulse stopped";
  frames(29);
  EXPECT_EQ(celebrations, 0);
  EXPECT_AT(finished, tray.x, tray.y);
  frames(1);
  EXPECT_EQ(celebrations, 1);
  frames(30);
  // Frame 60 is the middle of the flight: (576 - 1000) / 2 = -212 and (607.5 + 576) / 2 = 591.75.
  EXPECT_AT(finished, (tray.x - 1000) / 2, (tray.y + 576) / 2);
  frames(30);
  EXPECT_AT(finished, -1000, 576);
  // On the frame the first tool arrives, the next one has been started but has not moved yet.
  EXPECT_AT(next, -1000, 576);
  frames(30);
  EXPECT_AT(next, tray.x, tray.y);
  ToolHandOver::celebrate(room, [&] { ++celebrations; });
  EXPECT_EQ(celebrations, 2) << "at once without a delay";
}

TEST_F(ToolPiecesTest, TheInputLockHoldsForItsSecondsOnTheRoomsClock) {
  std::vector<Vec2> downs;
  room->onDown = [&](Vec2 p, engine::Touch*) { downs.push_back(p); };
  // Two seconds are 120 frames: input is still off after 119 and back on the next one. The touch
  // at (10, 10) is dropped rather than queued, so only the later one reaches the room.
  InputLock::forSeconds(room, 2.0);
  down({10, 10});
  frames(119);
  EXPECT_FALSE(inputEnabled());
  frames(1);
  EXPECT_TRUE(inputEnabled());
  down({20, 10});
  EXPECT_EQ(downs, std::vector<Vec2>{Vec2(20, 10)});
}

}  // namespace
