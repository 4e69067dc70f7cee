// The toilet's numbers against the pack: the tray's two tools, the brush on
// the dirt, the sponge over every bubble, the flush handle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"

namespace {

using namespace room_checks;

const std::vector<Point> kBubbles = {{425, 358}, {493, 377}, {554, 363}, {424, 308}, {512, 312},
                                     {571, 307}, {559, 258}, {511, 214}, {461, 231}, {444, 266}};
const std::vector<Point> kSlots = {{926, 434}, {985, 325}};

const ToolGrip kBrush{"TV_mainTool_1.png", {0.5, 0.2}, {0, 0}, {-90, 69}};
const ToolGrip kSponge{"TV_mainTool_2.png", {0.9, 0.9}, {0, 0}, {-177, -107}};

TEST(ToiletGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  expectProbeOnWorkingEnd(kBrush);
  expectProbeOnWorkingEnd(kSponge);
}

TEST(ToiletGeometry, ToolsInUseKeepTheirBoxes) {
  EXPECT_EQ(PackGeometry::size("TV_mainTool_1.png").x, PackGeometry::size("tV_Use_1.png").x);
  EXPECT_EQ(PackGeometry::size("TV_mainTool_1.png").y, PackGeometry::size("tV_Use_1.png").y);
  EXPECT_EQ(PackGeometry::size("TV_mainTool_2.png").x, PackGeometry::size("tV_Use_2.png").x);
  EXPECT_EQ(PackGeometry::size("TV_mainTool_2.png").y, PackGeometry::size("tV_Use_2.png").y);
}

TEST(ToiletGeometry, BrushReachesTheSecondDirtLayer) {
  EXPECT_TRUE(fingerReaching(kBrush, PackGeometry::spriteBox("TV_Durt_2.png", {497, 286})));
}

TEST(ToiletGeometry, SpongeReachesEveryBubbleBeforeItGrows) {
  // a bubble at scale 0 has a box of one point, its position
  for (const Point& b : kBubbles) EXPECT_TRUE(fingerReaching(kSponge, Box{b.x, b.y, b.x, b.y})) << b.x << "," << b.y;
}

TEST(ToiletGeometry, TrayToolsAreSeparateAndOnScreen) {
  const Box brush = kBrush.toolBox(kSlots[0]);
  const Box sponge = kSponge.toolBox(kSlots[1]);
  EXPECT_FALSE(brush.intersects(sponge));
  expectTouchable("brush in the tray", brush);
  expectTouchable("sponge in the tray", sponge);
  EXPECT_LE(brush.x1, 1024);
  EXPECT_LE(sponge.x1, 1024);
}

TEST(ToiletGeometry, FlushHandleIsATargetForAFinger) {
  const Box handle = PackGeometry::spriteBox("Flush_1.png", {692, 568});
  EXPECT_GE(handle.width(), 60);
  EXPECT_GE(handle.height(), 44);
  EXPECT_EQ(PackGeometry::size("Flush_1.png").x, PackGeometry::size("Flush_2.png").x);
  EXPECT_EQ(PackGeometry::size("Flush_1.png").y, PackGeometry::size("Flush_2.png").y);
  // the arrow hint comes down onto the handle
  EXPECT_TRUE(handle.intersects(PackGeometry::spriteBox("common_indication_Arrow.png", {690, 619})));
}

}  // namespace
