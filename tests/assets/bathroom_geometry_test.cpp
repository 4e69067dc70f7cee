// The bathroom's numbers against the pack's picture sizes: every tool can
// reach each of its stains with the finger on screen, in the room's test order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"

namespace {

using namespace room_checks;

const std::vector<Point> kItems = {{338, 422}, {961, 493}, {633, 189}, {497, 122}, {375, 184}, {138, 235}, {146, 173}};

Box item(int i) { return PackGeometry::spriteBox("BC_Dust_" + std::to_string(i) + ".png", kItems[i - 1]); }

const ToolGrip kBrush{"BC_MainTool_1.png", {0.3, 0.9}, {0, 0}, {47, -301}};
const ToolGrip kMop{"BC_MainTool_2.png", {0.7, 0.9}, {0, 0}, {0, -290}};
const ToolGrip kSpray{"BC_MainTool_3.png", {0.5, 0.2}, {0, 0}, {38, 130}, 0.5, true};
const ToolGrip kTowel{"BC_MainTool_4.png", {0.5, 0.5}, {0, 0}, {0, 40}, 0.8};

TEST(BathroomGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  for (const ToolGrip& g : {kBrush, kMop, kSpray, kTowel}) expectProbeOnWorkingEnd(g);
}

TEST(BathroomGeometry, StainsAreFingerSized) {
  for (int i = 1; i <= 7; ++i) expectFingerSized("BC_Dust_" + std::to_string(i), item(i));
}

TEST(BathroomGeometry, BrushReachesItsStain) { EXPECT_TRUE(fingerReaching(kBrush, item(4))); }

TEST(BathroomGeometry, MopReachesItemThreeWithItsProbe) { EXPECT_TRUE(fingerReaching(kMop, item(3))); }

TEST(BathroomGeometry, MopReachesItemFiveWithItsBodyWhileItemThreeIsStillDirty) {
  // item 3 is tested first with the probe; item 5 only when the probe misses item 3
  const auto finger = PackGeometry::findFinger(
      [](Point f) { return kMop.toolBox(f).intersects(item(5)) && !kMop.probe(f).intersects(item(3)); });
  ASSERT_TRUE(finger);
  // the natural way works too: mop head (probe) put on the stain's centre
  const Point onStain{kItems[4].x, kItems[4].y + 290};
  EXPECT_TRUE(kScreen.contains(onStain.x, onStain.y));
  EXPECT_TRUE(kMop.toolBox(onStain).intersects(item(5)));
  EXPECT_FALSE(kMop.probe(onStain).intersects(item(3)));
}

TEST(BathroomGeometry, SprayAndTowelReachEachStainOnItsOwn) {
  const std::vector<int> order = {1, 2, 6, 7};
  for (const ToolGrip* g : {&kSpray, &kTowel}) {
    for (int i : order) {
      std::vector<Box> others;
      for (int j : order) {
        if (j != i) others.push_back(item(j));
      }
      EXPECT_TRUE(fingerReaching(*g, item(i), others)) << g->picture << " item " << i;
    }
  }
}

TEST(BathroomGeometry, SprayNozzleCarriesTheEmitterAndSpraysEachStainFromItsSpot) {
  // emitter at (77, 172) in the mirrored bottle's own space: at the nozzle
  const Point emitter = kSpray.nodePointInPicture({77, 172});
  EXPECT_TRUE(PackGeometry::workingEnd("BC_MainTool_3.png").contains(emitter.x, emitter.y));
  const std::vector<std::pair<int, Point>> spots = {{1, {263, 286}}, {2, {879, 342}}, {6, {68, 101}}, {7, {74, 27}}};
  for (const auto& [i, spot] : spots) {
    const Box bottle = kSpray.toolBox(spot);
    const Point nozzle{bottle.x0 + 77, bottle.y0 + 172};
    EXPECT_TRUE(rayHits(nozzle, 120, 0, item(i))) << "the spray from spot " << i << " misses its stain";
  }
}

TEST(BathroomGeometry, ToolsCanBeTouchedWhereTheyRest) {
  const std::vector<std::pair<const ToolGrip*, Point>> homes = {{&kBrush, {288, 405}}, {&kMop, {288, 405}},
                                                                {&kSpray, {288, 405}}, {&kSpray, {507, 198}},
                                                                {&kTowel, {288, 405}}, {&kTowel, {284, 157}}};
  for (const auto& [g, home] : homes) expectTouchable(g->picture, g->toolBox(home));
}

}  // namespace
