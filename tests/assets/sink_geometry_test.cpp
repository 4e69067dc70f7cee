// The sink's numbers against the pack: the one tool on the lather, the tap
// and its shower.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"
#include "rooms/SinkLayout.h"

namespace {

using namespace room_checks;
namespace layout = SinkLayout;

// A numbered picture name from the layout's format ("SV_Dust_%d.png").
std::string numbered(const char* format, int number) {
  // snprintf cuts a name at 63 characters plus the closing null, so a longer format would silently
  // name a different file.
  char name[64];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

// The resting and the in-use picture share one number, anchor and probe offset, so the two grips
// differ in nothing but the picture.
ToolGrip grip(const char* format) {
  return {numbered(format, layout::kToolNumber), point(layout::kToolAnchor), {0, 0}, point(layout::kProbeOffset)};
}

const ToolGrip kBrush = grip(layout::kToolFormat);
const ToolGrip kBrushInUse = grip(layout::kToolInUseFormat);
const Point kTap = point(layout::kTapPoint);
const Point kRest = point(layout::kToolRestPoint);

// The lather is one entry of the dirt tables: the same index picks its picture and its position.
Box lather() {
  return PackGeometry::spriteBox(numbered(layout::kDirtItemFormat, layout::kLatherItem),
                                 point(layout::kDirtItemPoints[layout::kLatherItem]));
}

TEST(SinkGeometry, ProbeLiesOnTheBrushHeadHeldOrResting) {
  expectProbeOnWorkingEnd(kBrush);
  expectProbeOnWorkingEnd(kBrushInUse);
}

TEST(SinkGeometry, BrushReachesTheLatherAndEveryStainLiesUnderIt) {
  EXPECT_TRUE(fingerReaching(kBrushInUse, lather()));
  // Stains are numbered from 1. Their positions are tested, not their whole pictures, so a stain's
  // edge may stick out of the lather.
  for (int i = 1; i <= layout::kDirtCount; ++i) {
    const Point s = point(layout::kDirtItemPoints[i]);
    EXPECT_TRUE(lather().contains(s.x, s.y)) << s.x << "," << s.y;
  }
}

TEST(SinkGeometry, TapIsTouchableAndApartFromTheRestingTool) {
  const Box tap = PackGeometry::spriteBox(layout::kTapOff, kTap);
  expectTouchable("tap", tap);
  // If the boxes overlapped, one touch could mean either the tap or the resting tool.
  EXPECT_FALSE(tap.intersects(kBrush.toolBox(kRest)));
  // Turning the tap on swaps its picture. Equal sizes keep the touch box where it was.
  EXPECT_EQ(PackGeometry::size(layout::kTapOff).x, PackGeometry::size(layout::kTapOn).x);
  EXPECT_EQ(PackGeometry::size(layout::kTapOff).y, PackGeometry::size(layout::kTapOn).y);
  EXPECT_TRUE(tap.intersects(PackGeometry::spriteBox(layout::kArrowHint, point(layout::kArrowHintPath[2]))));
}

TEST(SinkGeometry, ShowerStartsAtTheSpoutAndFallsIntoTheBasin) {
  // the spout is painted just above the emitter's place in the tap's own space
  const Point spout = point(layout::kShowerPoint);
  // Looks 4 above the emitter and wants a pixel at least half opaque there, which is the painted
  // spout.
  EXPECT_GE(PackGeometry::alphaAt(layout::kTapOff, spout.x, spout.y + 4), 0.5);
  const Box tap = PackGeometry::spriteBox(layout::kTapOff, kTap);
  // The emitter's place is given from the tap picture's lower left corner, so that corner is added
  // to get screen coordinates: a tap starting at x 700 with a spout at 30 gives 730.
  const Point shower{tap.x0 + spout.x, tap.y0 + spout.y};
  EXPECT_TRUE(rayHits(shower, 0, -300, lather()));
}

TEST(SinkGeometry, HandHintStartsOnTheRestingTool) {
  // The hint's path is read from index 1, the point where the hand starts.
  const Point start = point(layout::kHandHintPath[1]);
  EXPECT_TRUE(kBrush.toolBox(kRest).contains(start.x, start.y));
}

}  // namespace
