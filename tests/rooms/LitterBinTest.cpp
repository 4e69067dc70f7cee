// The litter and its dust bin at a design scale of (2, 1.5): the bin at P(895, 199)
// stands at (1790, 298.5) and is 240 x 180; litter items are 80 x 60.
#include <gtest/gtest.h>

#include <array>

#include "PieceRoom.h"
#include "RoomFixture.h"
#include "engine/FileNames.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rooms/LitterBin.h"
#include "shell/DesignSprite.h"

using engine::Vec2;

namespace {

constexpr Vec2 kBinIn{1790, 298.5f};
constexpr Vec2 kBinOut{3000, 298.5f};
// Items 2 and 3 overlap: a touch at kOnBoth is on both.
constexpr Vec2 kHomes[] = {{}, {200, 150}, {800, 750}, {820, 750}};
// Items are 80 wide, so item 2 covers x 760 to 840 and item 3 covers 780 to 860; 810 lies in both.
constexpr Vec2 kOnBoth{810, 750};
constexpr int kItemZ = 1;
constexpr int kRingZ = 7;

// Wires a LitterBin to a bare room so that touches reach pick, drag and release directly. A test
// must call enter with its rules before it touches anything.
class LitterBinTest : public RoomFixture {
 protected:
  LitterBinTest() : RoomFixture(kScaledWindow) {}

  void enter(LitterBin::Rules rules) {
    // Can be called again within a test: a new scene, room and set of sprites then take the place
    // of the earlier ones.
    room = PieceRoom::create();
    runEmptyScene()->addChild(room);
    for (int i = 1; i <= 3; ++i) {
      items[i] = DesignSprite::add(room, engine::numberedFile("BC_Dust_%d.png", i), kItemZ, kHomes[i]);
      rings[i] = DesignSprite::add(room, "Round_Indication.png", kRingZ, kHomes[i]);
    }
    // Both callbacks are replaced here, whatever the test passed in, so that the counters work
    // under each room's rules. This has to come before the rules are moved into add.
    rules.allBinned = [this] { ++allBinnedCalls; };
    rules.atWobble = [this] { ++wobbles; };
    litter.add(room, {.items = items, .rings = rings, .homes = kHomes, .count = 3}, std::move(rules));
    room->onDown = [this](Vec2 p, engine::Touch*) { litter.pick(p); };
    room->onMove = [this](Vec2 p, engine::Touch*) { litter.drag(p); };
    room->onUp = [this](Vec2, engine::Touch*) { litter.release(); };
    takeAudio();
  }
  engine::Sprite* bin() const { return litter.bin(); }
  // Picks the item by its left part (clear of item 3 for item 2), waits for the
  // bin and drops the item; returns the drop's time.
  double dropItem(int item) {
    // For item 2 this touches x 770, inside its 760 to 840 but left of item 3, which begins at
    // 780. The wait matters because a drop is refused while the bin is still moving.
    down(items[item]->position() - Vec2{30, 0});
    seconds(LitterBin::kBinMoveSeconds);
    move(kBinIn);
    EXPECT_TRUE(litter.isBinned(item));
    return now();
  }

  PieceRoom* room = nullptr;
  std::array<engine::Sprite*, 4> items{};
  std::array<engine::Sprite*, 4> rings{};
  LitterBin litter;
  int allBinnedCalls = 0;
  int wobbles = 0;
};

TEST_F(LitterBinTest, TheBinWaitsOutsideAndComesInAtAPick) {
  enter({});
  EXPECT_EQ(bin()->localZOrder(), LitterBin::kZOrder);
  EXPECT_AT(bin(), kBinOut.x, kBinOut.y);
  down(kHomes[1]);
  EXPECT_EQ(litter.selected(), 1);
  EXPECT_EQ(items[1]->localZOrder(), LitterBin::kHeldZOrder);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  // The trip in takes 30 frames at an even speed, so 15 frames leave the bin halfway, at x 2395.
  frames(15);
  EXPECT_AT(bin(), (kBinOut.x + kBinIn.x) / 2, kBinIn.y);
  frames(15);
  EXPECT_AT(bin(), kBinIn.x, kBinIn.y);
  EXPECT_EQ(bin()->numberOfRunningActions(), 0);
}

TEST_F(LitterBinTest, ADropIsRefusedWhileTheBinComesInAndTakenOnTheNextMoveAfterItStops) {
  enter({});
  down(kHomes[1]);
  // After 24 of the 30 frames the bin has covered four fifths of 1210, so it is at 3000 - 968 =
  // 2032 and its left edge is at 1912. The item at 1900 reaches to 1940, so the two overlap.
  frames(24);
  // The bin, at x 2032, reaches the item at x 1900 while it is still moving.
  move({1900, kBinIn.y});
  ASSERT_TRUE(items[1]->boundingBox().intersectsRect(bin()->boundingBox()));
  EXPECT_FALSE(litter.isBinned(1));
  EXPECT_TRUE(inputEnabled());
  // One frame more than the 6 that remain, so the bin has surely stopped.
  frames(7);
  ASSERT_EQ(bin()->numberOfRunningActions(), 0);
  // Standing still over the bin does not drop the item; it takes another move, even one of a
  // single point.
  move({1901, kBinIn.y});
  EXPECT_TRUE(litter.isBinned(1));
  EXPECT_EQ(items[1]->opacity(), LitterBin::kBinnedOpacity);
  EXPECT_FALSE(inputEnabled());
}

TEST_F(LitterBinTest, ADropHopsIntoTheBinWhichWobblesAndLeavesWhileInputIsLockedForTwoSeconds) {
  enter({});
  // All later times count from the drop: the item reaches the mouth at 0.5 s, hops until 1.5 s,
  // the bin wobbles until 2.7 s and is outside at 3.2 s. The input lock ends at 2.0 s, while the
  // bin still wobbles.
  const double dropped = dropItem(1);
  secondsUntil(dropped + 0.5);
  EXPECT_AT(items[1], 1772, 406.5f);
  secondsUntil(dropped + 1.0);
  EXPECT_GT(items[1]->position().y, 406.5f) << "mid-hop, above the bin mouth";
  EXPECT_EQ(effectTimes(takeAudio(), "dustbin.mp3"), std::vector<double>{dropped + 1.0});
  secondsUntil(dropped + 1.5);
  EXPECT_AT(items[1], 1782, 390);
  EXPECT_FALSE(items[1]->isVisible());
  EXPECT_EQ(litter.selected(), 0);
  secondsUntil(dropped + 1.7);
  EXPECT_FLOAT_EQ(bin()->rotation(), -3.0f);
  // One frame before the end of the lock, which pins its length to the frame.
  secondsUntil(dropped + 2.0 - 1.0 / 60);
  EXPECT_FALSE(inputEnabled());
  secondsUntil(dropped + 2.0);
  EXPECT_TRUE(inputEnabled());
  EXPECT_FALSE(rings[2]->isVisible());
  secondsUntil(dropped + 2.7 + 1.0 / 60);
  EXPECT_TRUE(rings[2]->isVisible()) << "the rings of the unbinned items come back as the bin leaves";
  EXPECT_FALSE(rings[1]->isVisible());
  secondsUntil(dropped + 3.2);
  EXPECT_AT(bin(), kBinOut.x, kBinOut.y);
  EXPECT_FLOAT_EQ(bin()->rotation(), 3.0f);
  EXPECT_EQ(wobbles, 1);
  EXPECT_EQ(allBinnedCalls, 0);
}

TEST_F(LitterBinTest, APickDuringTheWobbleStopsItAndCancelsTheDeparture) {
  enter({});
  const double dropped = dropItem(1);
  // Late enough for the input lock to have ended at 2.0 s, early enough for the wobble to be
  // running until 2.7 s.
  secondsUntil(dropped + 2.1);
  const float angle = bin()->rotation();
  down(kHomes[2]);
  frames(1);
  EXPECT_FLOAT_EQ(bin()->rotation(), angle) << "the bin stops at its current angle";
  // Runs far past the moment when the bin would have left, so a departure that was only delayed
  // would show as well.
  seconds(3.0);
  EXPECT_AT(bin(), kBinIn.x, kBinIn.y);
  EXPECT_FALSE(rings[3]->isVisible()) << "the cancelled departure shows no rings";
  up(kHomes[2]);
  EXPECT_TRUE(rings[3]->isVisible());
}

TEST_F(LitterBinTest, TheLastDropStartsTheNextStageAsTheWobbleBegins) {
  enter({});
  for (int item = 1; item <= 3; ++item) {
    const double dropped = dropItem(item);
    secondsUntil(dropped + 1.5 - 1.0 / 60);
    EXPECT_EQ(allBinnedCalls, 0);
    secondsUntil(dropped + 1.5);
    EXPECT_EQ(allBinnedCalls, item == 3 ? 1 : 0);
    // Lets the bin get back outside, so that each round starts from the same state.
    secondsUntil(dropped + 3.2);
  }
  EXPECT_TRUE(litter.allAreBinned());
  down(kHomes[1]);
  EXPECT_EQ(litter.selected(), 0) << "a binned item is never picked again";
}

TEST_F(LitterBinTest, TheKitchenPlaysTheBinSoundAtTheWobble) {
  // Moves the sound from 1.0 s after the drop, where the default rules play it, to 1.5 s, when the
  // wobble begins.
  enter({.sound = LitterBin::Sound::AtWobble});
  const double dropped = dropItem(1);
  secondsUntil(dropped + 1.5 - 1.0 / 60);
  EXPECT_EQ(wobbles, 0);
  secondsUntil(dropped + 1.5);
  EXPECT_EQ(wobbles, 1);
  EXPECT_EQ(effectTimes(takeAudio(), "dustbin.mp3"), std::vector<double>{dropped + 1.5});
}

// What one touch on two overlapping items must give under a room's rules: the item left selected
// and the number of tap sounds.
struct ScanCase {
  const char* room;
  LitterBin::Rules rules;
  int selected;
  int taps;
};

class LitterScanTest : public LitterBinTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(LitterScanTest, OverlappingItemsFollowTheRoomsScan) {
  enter(GetParam().rules);
  // Under the garden's rules both items answer the touch, with two taps, and item 3 stays
  // selected; under the bedroom's only item 2 does, with one tap.
  down(kOnBoth);
  EXPECT_EQ(litter.selected(), GetParam().selected);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), GetParam().taps);
  EXPECT_EQ(items[GetParam().selected]->localZOrder(), LitterBin::kHeldZOrder);
}

// The room string becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rooms, LitterScanTest,
                         ::testing::Values(ScanCase{"garden", LitterBin::garden(EarlierMotion::Stops, {}), 3, 2},
                                           ScanCase{"bedroom", LitterBin::bedroom(EarlierMotion::Stops, {}), 2, 1}),
                         [](const auto& info) { return std::string(info.param.room); });

TEST_F(LitterBinTest, TheGardenGlidesAnItemHomeKeepingItsRaisedZOrderAndTheBinComing) {
  enter(LitterBin::garden(EarlierMotion::Stops, {}));
  down(kHomes[1]);
  EXPECT_FALSE(rings[2]->isVisible());
  move({1000, 600});
  up({1000, 600});
  EXPECT_TRUE(rings[1]->isVisible());
  EXPECT_TRUE(rings[2]->isVisible());
  // The glide home takes 18 frames, so 9 frames leave the item midway between (1000, 600) and
  // (200, 150).
  frames(9);
  EXPECT_AT(items[1], 600, 375);
  frames(9);
  EXPECT_AT(items[1], kHomes[1].x, kHomes[1].y);
  EXPECT_EQ(items[1]->localZOrder(), LitterBin::kHeldZOrder);
  seconds(0.5);
  EXPECT_AT(bin(), kBinIn.x, kBinIn.y);
}

TEST_F(LitterBinTest, AnItemCaughtOnItsWayHomeEndsAtHomeWhenThePickStopsItsGlide) {
  for (EarlierMotion earlier : {EarlierMotion::KeepsRunning, EarlierMotion::Stops}) {
    const bool stops = earlier == EarlierMotion::Stops;
    enter({.earlierMotion = earlier});
    down(kHomes[1]);
    move({1000, 600});
    up({1000, 600});
    // A single frame leaves the item near x 1000 with most of its glide still to run. If the first
    // glide keeps running, the second adds nearly the same way again, and the item ends far left
    // of its home at x 200.
    frames(1);
    const Vec2 caught = items[1]->position();
    down(caught);
    up(caught);
    seconds(1.0);
    if (stops) {
      EXPECT_AT(items[1], kHomes[1].x, kHomes[1].y);
    } else {
      EXPECT_LT(items[1]->position().x, kHomes[1].x - 300) << "the two glides add up to beyond its home";
    }
  }
}

TEST_F(LitterBinTest, TheKitchenPutsAnItemHomeAtOnceSendsTheBinOutAndTouchesOnlyItsRing) {
  enter(LitterBin::kitchen(EarlierMotion::Stops, {}, {}));
  down(kHomes[1]);
  EXPECT_FALSE(rings[1]->isVisible());
  EXPECT_TRUE(rings[2]->isVisible());
  frames(30);
  move({1000, 600});
  up({1000, 600});
  // No frame passes between the release and this check, so even a short glide would fail it.
  EXPECT_AT(items[1], kHomes[1].x, kHomes[1].y);
  EXPECT_EQ(items[1]->localZOrder(), kItemZ);
  EXPECT_TRUE(rings[1]->isVisible());
  frames(30);
  EXPECT_AT(bin(), kBinOut.x, kBinOut.y);
}

TEST_F(LitterBinTest, TheBedroomHidesAndShowsEveryRingAndRestoresTheZOrder) {
  enter(LitterBin::bedroom(EarlierMotion::Stops, {}));
  down(kHomes[1]);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(rings[i]->isVisible()) << i;
  // The finger never moved, so the release alone has to bring back the rings and the z-order.
  up(kHomes[1]);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(rings[i]->isVisible()) << i;
  EXPECT_EQ(items[1]->localZOrder(), kItemZ);
}

}  // namespace
