// The sink's numbers against the pack: the one tool on the lather, the tap
// and its shower.
#include <gtest/gtest.h>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"

namespace {

using namespace room_checks;

const ToolGrip kBrush{"TV_mainTool_1.png", {0.5, 0.2}, {0, 0}, {-90, 69}};
const ToolGrip kBrushInUse{"tV_Use_1.png", {0.5, 0.2}, {0, 0}, {-90, 69}};
const Point kTap{522, 595};

TEST(SinkGeometry, ProbeLiesOnTheBrushHeadHeldOrResting) {
  expectProbeOnWorkingEnd(kBrush);
  expectProbeOnWorkingEnd(kBrushInUse);
}

TEST(SinkGeometry, BrushReachesTheLatherAndEveryStainLiesUnderIt) {
  const Box lather = PackGeometry::spriteBox("SV_Dust_8.png", {517, 340});
  EXPECT_TRUE(fingerReaching(kBrushInUse, lather));
  const Point stains[] = {{684, 339}, {520, 244}, {631, 197}, {331, 224}, {409, 433}, {715, 432}, {508, 304}};
  for (const Point& s : stains) EXPECT_TRUE(lather.contains(s.x, s.y)) << s.x << "," << s.y;
}

TEST(SinkGeometry, TapIsTouchableAndApartFromTheRestingTool) {
  const Box tap = PackGeometry::spriteBox("SV_Tap_1.png", kTap);
  expectTouchable("tap", tap);
  EXPECT_FALSE(tap.intersects(kBrush.toolBox({104, 169})));
  EXPECT_EQ(PackGeometry::size("SV_Tap_1.png").x, PackGeometry::size("SV_Tap_2.png").x);
  EXPECT_EQ(PackGeometry::size("SV_Tap_1.png").y, PackGeometry::size("SV_Tap_2.png").y);
  EXPECT_TRUE(tap.intersects(PackGeometry::spriteBox("common_indication_Arrow.png", {487, 682})));
}

TEST(SinkGeometry, ShowerStartsAtTheSpoutAndFallsIntoTheBasin) {
  // the emitter stands at (104, 70) in the tap's own space; the spout is painted just above it
  EXPECT_GE(PackGeometry::alphaAt("SV_Tap_1.png", 104, 74), 0.5);
  const Box tap = PackGeometry::spriteBox("SV_Tap_1.png", kTap);
  const Point shower{tap.x0 + 104, tap.y0 + 70};
  EXPECT_TRUE(rayHits(shower, 0, -300, PackGeometry::spriteBox("SV_Dust_8.png", {517, 340})));
}

TEST(SinkGeometry, HandHintStartsOnTheRestingTool) { EXPECT_TRUE(kBrush.toolBox({104, 169}).contains(176, 200)); }

}  // namespace
