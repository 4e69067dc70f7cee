// The toilet's numbers against the pack: the tray's two tools, the brush on
// the dirt, the sponge over every bubble, the flush handle.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"
#include "rooms/ToiletLayout.h"

namespace {

using namespace room_checks;
namespace layout = ToiletLayout;

std::string numbered(const char* format, int number) {
  // Room for 63 characters and the closing null; snprintf cuts off anything longer, and the cut
  // name would then be looked up.
  char name[64];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

// The tool number picks both the picture and the anchor. The probe offset is passed in because it
// differs from tool to tool.
ToolGrip grip(int tool, engine::Vec2 probeOffset) {
  return {numbered(layout::kToolFormat, tool), point(layout::kToolAnchors[tool]), {0, 0}, point(probeOffset)};
}

// Tool 1 is the brush and tool 2 the sponge. The tray slots below are indexed by the same numbers,
// so they must change together.
const ToolGrip kBrush = grip(1, layout::kBrushProbeOffset);
const ToolGrip kSponge = grip(2, layout::kSpongeProbeOffset);

TEST(ToiletGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  expectProbeOnWorkingEnd(kBrush);
  expectProbeOnWorkingEnd(kSponge);
}

// Both grips are built from the resting pictures. What the other tests find about reach and probe
// places holds for a tool in use only while its second picture has the same size.
TEST(ToiletGeometry, ToolsInUseKeepTheirBoxes) {
  for (int tool = 1; tool <= layout::kToolCount; ++tool) {
    const auto resting = PackGeometry::size(numbered(layout::kToolFormat, tool));
    const auto inUse = PackGeometry::size(numbered(layout::kToolInUseFormat, tool));
    EXPECT_EQ(resting.x, inUse.x) << tool;
    EXPECT_EQ(resting.y, inUse.y) << tool;
  }
}

TEST(ToiletGeometry, BrushReachesTheSecondDirtLayer) {
  // One layer number picks both the picture and its position, so the box tested belongs to a
  // single layer.
  const int layer = layout::kRubbedInLayer;
  EXPECT_TRUE(fingerReaching(kBrush, PackGeometry::spriteBox(numbered(layout::kDirtLayerFormat, layer),
                                                             point(layout::kDirtLayerPoints[layer]))));
}

TEST(ToiletGeometry, SpongeReachesEveryBubbleBeforeItGrows) {
  // a bubble at scale 0 has a box of one point, its position
  for (int j = 1; j <= layout::kBubbleCount; ++j) {
    const Point b = point(layout::kBubblePoints[j]);
    // The box has no width or height, so the sponge has to reach the exact position; a grown
    // bubble's larger box would be easier to meet.
    EXPECT_TRUE(fingerReaching(kSponge, Box{b.x, b.y, b.x, b.y})) << "bubble " << j;
  }
}

TEST(ToiletGeometry, TrayToolsAreSeparateAndOnScreen) {
  // Each tool is placed in the slot of its own number. The boxes must not meet, or a touch could
  // fall on both tools at once.
  const Box brush = kBrush.toolBox(point(layout::kTraySlotPoints[1]));
  const Box sponge = kSponge.toolBox(point(layout::kTraySlotPoints[2]));
  EXPECT_FALSE(brush.intersects(sponge));
  expectTouchable("brush in the tray", brush);
  expectTouchable("sponge in the tray", sponge);
  // The right edge may reach x 1024 but not pass it.
  EXPECT_LE(brush.x1, 1024);
  EXPECT_LE(sponge.x1, 1024);
}

TEST(ToiletGeometry, FlushHandleIsATargetForAFinger) {
  const Box handle = PackGeometry::spriteBox(layout::kFlushFile, point(layout::kFlushPoint));
  // The least target accepted for a finger is 60 wide and 44 high.
  EXPECT_GE(handle.width(), 60);
  EXPECT_GE(handle.height(), 44);
  // The flushed picture replaces this one, so equal sizes keep the handle's box unchanged while it
  // is pressed.
  EXPECT_EQ(PackGeometry::size(layout::kFlushFile).x, PackGeometry::size(layout::kFlushedFile).x);
  EXPECT_EQ(PackGeometry::size(layout::kFlushFile).y, PackGeometry::size(layout::kFlushedFile).y);
  // the arrow hint comes down onto the handle
  EXPECT_TRUE(handle.intersects(PackGeometry::spriteBox(layout::kArrowHintFile, point(layout::kArrowHintPath[2]))));
}

}  // namespace
