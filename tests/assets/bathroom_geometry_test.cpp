// The bathroom's numbers against the pack's picture sizes: every tool can
// reach each of its stains with the finger on screen, in the room's test order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"
#include "rooms/BathroomLayout.h"

namespace {

using namespace room_checks;
namespace layout = BathroomLayout;

// Places the bathroom's stains and tools from BathroomLayout as boxes sized by the pack's
// pictures, then looks for finger positions that give the wanted overlaps. The four grips are
// built once at start-up and are shared, unchanged, by the tests. Item, tool and spray spot
// numbers index the layout tables directly; the list of shared items is the exception and counts
// from 0.
Point itemPoint(int i) { return point(layout::kDirtItemPoints[i]); }
Point toolPoint(int entry) { return point(layout::kToolPoints[entry]); }

Box item(int i) { return PackGeometry::spriteBox(PackGeometry::numbered(layout::kDirtItemFormat, i), itemPoint(i)); }

// The tool number picks both the picture and the anchor, so the two tables must keep the same
// numbering. The tool offset is zero here, which leaves the anchor alone to place the picture at
// the finger.
ToolGrip grip(int tool, engine::Vec2 probeOffset, double probeScale = 1.0, bool mirrored = false) {
  return {PackGeometry::numbered(layout::kToolFormat, tool),
          point(layout::kToolAnchors[tool]),
          {0, 0},
          point(probeOffset),
          probeScale,
          mirrored};
}

const ToolGrip kBrush = grip(1, layout::kBrushProbeOffset);
const ToolGrip kMop = grip(2, layout::kMopProbeOffset);
// The spray is the one mirrored grip; leaving the flag out would put its probe and nozzle on the
// wrong side of the bottle.
const ToolGrip kSpray = grip(3, layout::kSprayProbeOffset, layout::kSprayProbeScale, true);
const ToolGrip kTowel = grip(4, layout::kTowelProbeOffset, layout::kTowelProbeScale);

TEST(BathroomGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  for (const ToolGrip& g : {kBrush, kMop, kSpray, kTowel}) expectProbeOnWorkingEnd(g);
}

TEST(BathroomGeometry, StainsAreFingerSized) {
  for (int i = 1; i <= layout::kItemCount; ++i) expectFingerSized(PackGeometry::numbered(layout::kDirtItemFormat, i), item(i));
}

TEST(BathroomGeometry, BrushReachesItsStain) { EXPECT_TRUE(fingerReaching(kBrush, item(layout::kBrushedItem))); }

TEST(BathroomGeometry, MopReachesItemThreeWithItsProbe) {
  EXPECT_TRUE(fingerReaching(kMop, item(layout::kMoppedItem)));
}

TEST(BathroomGeometry, MopReachesItemFiveWithItsBodyWhileItemThreeIsStillDirty) {
  // item 3 is tested first with the probe; item 5 only when the probe misses item 3
  const auto finger = PackGeometry::findFinger(
      [](Point f) { return kMop.toolBox(f).intersects(item(5)) && !kMop.probe(f).intersects(item(3)); });
  // Stops here if no finger position meets both conditions at once, that is, body on item 5 and
  // probe off item 3.
  ASSERT_TRUE(finger);
  // the natural way works too: mop head (probe) put on the stain's centre
  const Point onStain{itemPoint(5).x - layout::kMopProbeOffset.x, itemPoint(5).y - layout::kMopProbeOffset.y};
  // Taking the probe offset away from the stain's centre gives the finger position, which may fall
  // outside the screen and so is checked first.
  EXPECT_TRUE(kScreen.contains(onStain.x, onStain.y));
  EXPECT_TRUE(kMop.toolBox(onStain).intersects(item(5)));
  EXPECT_FALSE(kMop.probe(onStain).intersects(item(3)));
}

TEST(BathroomGeometry, SprayAndTowelReachEachStainOnItsOwn) {
  for (const ToolGrip* g : {&kSpray, &kTowel}) {
    for (int i : layout::kSharedItems) {
      std::vector<Box> others;
      for (int j : layout::kSharedItems) {
        // The stain under test stays out of the list, otherwise it would be both the target and a
        // box to keep clear of.
        if (j != i) others.push_back(item(j));
      }
      EXPECT_TRUE(fingerReaching(*g, item(i), others)) << g->picture << " item " << i;
    }
  }
}

TEST(BathroomGeometry, SprayNozzleCarriesTheEmitterAndSpraysEachStainFromItsSpot) {
  // the emitter, placed in the mirrored bottle's own space, sits at the nozzle
  const Point emitter = kSpray.nodePointInPicture(point(layout::kNozzle));
  EXPECT_TRUE(PackGeometry::workingEnd(kSpray.picture).contains(emitter.x, emitter.y));
  for (int k = 1; k <= 4; ++k) {
    const int i = layout::kSharedItems[k - 1];
    // Spots count from 1 and shared items from 0, so spot 1 belongs to kSharedItems[0]. The nozzle
    // is then measured from the low corner of the bottle's box, and the ray runs level, 120 along
    // x.
    const Box bottle = kSpray.toolBox(point(layout::kSpraySpotPoints[k]));
    const Point nozzle{bottle.x0 + layout::kNozzle.x, bottle.y0 + layout::kNozzle.y};
    EXPECT_TRUE(rayHits(nozzle, 120, 0, item(i))) << "the spray from spot " << i << " misses its stain";
  }
}

TEST(BathroomGeometry, ToolsCanBeTouchedWhereTheyRest) {
  const Point tray = toolPoint(layout::kTraySlot);
  // Spray and towel are listed twice, since they can rest in the tray slot or at their own tool
  // points 3 and 4.
  const std::vector<std::pair<const ToolGrip*, Point>> homes = {{&kBrush, tray}, {&kMop, tray},
                                                                {&kSpray, tray}, {&kSpray, toolPoint(3)},
                                                                {&kTowel, tray}, {&kTowel, toolPoint(4)}};
  for (const auto& [g, home] : homes) expectTouchable(g->picture, g->toolBox(home));
}

}  // namespace
