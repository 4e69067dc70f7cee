// The tool tray, the hint loop and the bubbles at a design scale of (2, 1.5).
#include <gtest/gtest.h>

#include <array>

#include "PieceRoom.h"
#include "RoomFixture.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rooms/Bubbles.h"
#include "rooms/HintLoop.h"
#include "rooms/ToolPick.h"
#include "rooms/ToolTray.h"
#include "shell/DesignGrid.h"

using engine::Vec2;

namespace {

// Room in a running scene, shared by the tray, hint and bubble tests. Each alias below gives its
// group a suite name of its own without another fixture class.
class PiecesAtScaleTest : public RoomFixture {
 protected:
  PiecesAtScaleTest() : RoomFixture(kScaledWindow) {}
  void SetUp() override {
    RoomFixture::SetUp();
    room = PieceRoom::create();
    runEmptyScene()->addChild(room);
  }
  PieceRoom* room = nullptr;
};

using ToolTrayTest = PiecesAtScaleTest;

// The tools are children of the tray's layer, so their positions stay fixed while the layer moves.
// A touch must therefore be converted into the layer's space before picking.
TEST_F(ToolTrayTest, ToolsLiveInTheTraysSpaceAndArePickedByTheTrayPoint) {
  const ToolTray tray = ToolTray::build(room, 20, designPoint(928, 380));
  const Vec2 slot = designPoint(926, 434);
  // The tool's own factor multiplies the design scale: 0.7 x 2 = 1.4 and 0.7 x 1.5 = 1.05.
  std::array<engine::Sprite*, 2> tools{nullptr, tray.addTool("BC_MainTool_4.png", slot, 0.7f)};
  tray.place({1500, 0});
  EXPECT_EQ(tray.layer()->parent(), room);
  EXPECT_EQ(tray.layer()->localZOrder(), 20);
  EXPECT_EQ(tray.background()->parent(), tray.layer());
  EXPECT_AT(tray.background(), 1856, 570);
  EXPECT_EQ(tools[1]->parent(), tray.layer());
  EXPECT_FLOAT_EQ(tools[1]->scaleX(), 1.4f);
  EXPECT_FLOAT_EQ(tools[1]->scaleY(), 1.05f);

  Vec2 trayPoint;
  int picked = -1;
  // With the layer at x = 1500, a touch on the slot's screen place converts back to the slot
  // itself, so the tool is found even out of sight.
  room->onDown = [&](Vec2, engine::Touch* touch) {
    trayPoint = tray.trayPoint(touch);
    picked = ToolPick::pick(tools, 1, trayPoint, {});
  };
  // Where the slot appears on screen while the tray waits out of sight.
  down(slot + Vec2{1500, 0});
  EXPECT_EQ(trayPoint, slot);
  EXPECT_EQ(picked, 1);
  up(slot);

  // One second of waiting and one of moving: after 1.5 s the symmetrical curve is at its middle,
  // 750 of the 1500 units.
  tray.slideIn(1.0, 1.0, {0, 0}, {.curve = MoveEasing::Curve::InOut, .rate = 2.0});
  seconds(1.5);
  EXPECT_AT(tray.layer(), 750, 0);
  seconds(0.5);
  EXPECT_AT(tray.layer(), 0, 0);
  down(slot);
  EXPECT_EQ(trayPoint, slot);
  EXPECT_EQ(picked, 1);
  // With the tray at zero, this screen point is no longer shifted back and lies 1500 units to the
  // right of the tool, so nothing is picked.
  down(slot + Vec2{1500, 0});
  EXPECT_EQ(picked, 0);
}

TEST_F(ToolTrayTest, ABackOutSlideEndsOnItsTarget) {
  const ToolTray tray = ToolTray::build(room, 15, designPoint(928, 380));
  tray.place({1000, 0});
  tray.slideIn(0.0, 0.5, {0, 0}, {.curve = MoveEasing::Curve::BackOut});
  // A back-out curve passes its target before settling, so both the exact end position and the
  // finished action are checked.
  seconds(0.5);
  EXPECT_AT(tray.layer(), 0, 0);
  EXPECT_EQ(tray.layer()->numberOfRunningActions(), 0);
}

using HintLoopTest = PiecesAtScaleTest;

// Halfway along this path is ((352 + 1034) / 2, (300 + 540) / 2) = (693, 420), the point the hint
// tests look for.
constexpr HintLoop::Path kPath{.start = {352, 300}, .end = {1034, 540}, .moveSeconds = 1.0};

TEST_F(HintLoopTest, TheHintMovesFromStartToEndAndStartsOverUnseenInBetween) {
  engine::Sprite* hint = HintLoop::add(room, "hand_indication_common.png", kPath);
  EXPECT_EQ(hint->localZOrder(), HintLoop::kZOrder);
  EXPECT_FLOAT_EQ(hint->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(hint->scaleY(), 1.5f);
  // A round takes 60 frames, and its last one already shows the hint back at the start. Three
  // rounds show that the repeats do not drift.
  for (int round = 0; round < 3; ++round) {
    frames(30);
    EXPECT_AT(hint, 693, 420);
    EXPECT_TRUE(hint->isVisible());
    frames(30);
    EXPECT_AT(hint, kPath.start.x, kPath.start.y);
  }
  EXPECT_EQ(hint->numberOfRunningActions(), 1);
}

TEST_F(HintLoopTest, AHiddenHintKeepsLoopingShowsAgainAndStopsForGood) {
  engine::Sprite* hint = HintLoop::add(room, "hand_indication_common.png", kPath, 0);
  EXPECT_EQ(hint->opacity(), 0);
  frames(30);
  EXPECT_AT(hint, 693, 420) << "the loop runs unseen";
  HintLoop::show(hint);
  EXPECT_EQ(hint->opacity(), HintLoop::kShown);
  frames(15);
  EXPECT_GT(hint->position().x, 693.0f);
  // Hiding changes the opacity and leaves the loop's action alive, so showing needs no restart.
  // stop() also ends the action and parks the sprite at the given point.
  HintLoop::hide(hint);
  EXPECT_EQ(hint->opacity(), 0);
  EXPECT_EQ(hint->numberOfRunningActions(), 1);
  HintLoop::show(hint);
  HintLoop::stop(hint, Vec2{100000, 100000});
  EXPECT_EQ(hint->opacity(), 0);
  EXPECT_EQ(hint->numberOfRunningActions(), 0);
  seconds(3);
  EXPECT_AT(hint, 100000, 100000);
}

TEST_F(HintLoopTest, AWaitAtTheHeadOfEveryRoundHoldsTheHintAtItsStart) {
  HintLoop::Path path = kPath;
  // The wait belongs to the repeated part, making each round 180 frames: 120 of waiting and 60 of
  // moving. Frame 119 is still at the start, and frame 150 is halfway.
  path.waitSeconds = 2.0;
  engine::Sprite* hint = HintLoop::add(room, "hand_indication_common.png", path);
  for (int round = 0; round < 2; ++round) {
    frames(119);
    EXPECT_AT(hint, kPath.start.x, kPath.start.y);
    frames(31);
    EXPECT_AT(hint, 693, 420);
    frames(30);
  }
}

using BubblesTest = PiecesAtScaleTest;

TEST_F(BubblesTest, BubblesStartUnseenGrowToTheDesignScaleSwellAndShrinkAway) {
  // Entry 0 is a filler, as bubbles count from 1; the 2 passed to add() is the highest number
  // used.
  const std::array<Vec2, 3> points{Vec2{}, designPoint(325, 442), designPoint(482, 451)};
  std::array<engine::Sprite*, 3> bubbles{};
  Bubbles::add(room, bubbles, points, 2);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(bubbles[j]->localZOrder(), Bubbles::kZOrder);
    EXPECT_EQ(bubbles[j]->position(), points[j]);
    EXPECT_TRUE(Bubbles::isUnstarted(bubbles[j]));
  }
  bubbles[1]->runAction(Bubbles::growing(0.0, 1.0));
  frames(30);
  EXPECT_FLOAT_EQ(bubbles[1]->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(bubbles[1]->scaleY(), 0.75f);
  EXPECT_FALSE(Bubbles::isUnstarted(bubbles[1]));
  EXPECT_FALSE(Bubbles::isGrown(bubbles[1]));
  frames(30);
  EXPECT_TRUE(Bubbles::isGrown(bubbles[1])) << "grown at the design scale, not at 1";

  // The last argument multiplies the design scale, so the full size is (4, 3). After the
  // one-second wait the bubble is still unstarted, and 30 frames later it is at half size, x = 2.
  bubbles[2]->runAction(Bubbles::growing(1.0, 1.0, 2.0f));
  frames(60);
  EXPECT_TRUE(Bubbles::isUnstarted(bubbles[2]));
  frames(30);
  EXPECT_FLOAT_EQ(bubbles[2]->scaleX(), 2.0f);
  frames(30);
  EXPECT_TRUE(Bubbles::isGrown(bubbles[2], 2.0f));

  // Shrinking starts from the current size: two seconds of waiting, then half of the last second
  // brings (4, 3) down to (2, 1.5), and the end is unstarted again.
  bubbles[2]->runAction(Bubbles::shrinking(2.0, 1.0));
  frames(150);
  EXPECT_FLOAT_EQ(bubbles[2]->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(bubbles[2]->scaleY(), 1.5f);
  frames(30);
  EXPECT_TRUE(Bubbles::isUnstarted(bubbles[2]));
}

}  // namespace
