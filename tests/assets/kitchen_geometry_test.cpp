// The kitchen's numbers against the pack: litter, the spray's run over the
// water patches, wetting and wiping the dirt spots, and the kettles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"
#include "rooms/KitchenLayout.h"
#include "rooms/ToolTray.h"

namespace {

using namespace room_checks;

namespace layout = KitchenLayout;

// Checks the kitchen's layout numbers by placing pictures from the pack as boxes and trying finger
// positions, sprays and drops against them. The helpers below give litter, patches, spots and
// kettles their boxes, including the scale each is shown at, and two shared grips stand for the
// spray and the towel. The spray is tested both held by the finger and turned on its own run,
// where the finger plays no part and the stops decide its place.
Box litter(int i) {
  return PackGeometry::spriteBox(PackGeometry::numbered(layout::kLitterFormat, i), point(layout::kLitterHomes[i]));
}
Box patch(int k) {
  // One patch is drawn at a reduced scale; testing it at full size would make it look easier to
  // hit than it is.
  return PackGeometry::spriteBox(PackGeometry::numbered(layout::kPatchFormat, k), point(layout::kPatchPoints[k]),
                                 {0.5, 0.5}, k == layout::kHalfScalePatch ? layout::kHalfScale : 1.0);
}
// The spot number is not the picture number: picture, point and scale all come from the spot's row
// in the table.
Box spot(int i) {
  const layout::Spot& s = layout::kSpots[i];
  return PackGeometry::spriteBox(PackGeometry::numbered(layout::kSpotFormat, s.picture), point(s.point), {0.5, 0.5},
                                 s.scaleFraction);
}
// The position is a parameter because the same kettle is tested both in its tray slot and at its
// place.
Box kettle(int k, engine::Vec2 pos) {
  return PackGeometry::spriteBox(PackGeometry::numbered(layout::kKettleFormat, k), point(pos), {0.5, 0.5},
                                 layout::kKettleScale);
}

// Tool k shows the bathroom's picture k + kToolPictureOffset.
std::string toolPicture(int tool) { return PackGeometry::numbered(layout::kToolFormat, tool + layout::kToolPictureOffset); }

const ToolGrip kSpray{toolPicture(layout::kSpray), point(layout::kSprayAnchor), {0, 0}, point(layout::kSprayProbeOffset)};
const ToolGrip kTowel{toolPicture(layout::kTowel), {0.5, 0.5}, point(layout::kTowelOffset), point(layout::kTowelProbeOffset)};

TEST(KitchenGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  expectProbeOnWorkingEnd(kSpray);
  expectProbeOnWorkingEnd(kTowel);
  // The emitter's point goes through the grip first, since the working end is measured in the
  // picture's own space.
  const Point emitter = kSpray.nodePointInPicture(point(layout::kNozzle));
  EXPECT_TRUE(PackGeometry::workingEnd(kSpray.picture).contains(emitter.x, emitter.y)) << "emitter off the nozzle";
}

TEST(KitchenGeometry, SprayStartsItsRunFromEachTargetPatch) {
  // Starts at the first target patch; patches numbered below it are not tried with the finger.
  for (int k = layout::kFirstTargetPatch; k <= layout::kPatchCount; ++k) {
    EXPECT_TRUE(fingerReaching(kSpray, patch(k))) << "patch " << k;
  }
}

TEST(KitchenGeometry, DuringTheRunTheNozzleSpraysDownOntoEachPatch) {
  // the bottle is turned -90 degrees (anticlockwise) about its anchor; the mist then points down
  const Point size = PackGeometry::size(kSpray.picture);
  // The nozzle is given in picture units and the anchor as a fraction of the picture, so the
  // anchor is multiplied by the size before the two are subtracted.
  const Point fromAnchor{layout::kNozzle.x - layout::kSprayAnchor.x * size.x,
                         layout::kNozzle.y - layout::kSprayAnchor.y * size.y};
  // A quarter turn anticlockwise, with y pointing up, sends (x, y) to (-y, x). A nozzle 40 left of
  // the anchor and 100 above it, (-40, 100), ends at (-100, -40), so 100 left and 40 below.
  const Point turned{-fromAnchor.y, fromAnchor.x};
  for (int stop = layout::kFirstStop; stop <= layout::kLastStop; ++stop) {
    const int k = layout::kPatchSprayedAtStop[stop];
    // The stop is where the anchor stands, so adding the turned vector gives the nozzle on screen.
    const Point nozzle{layout::kSprayStops[stop].x + turned.x, layout::kSprayStops[stop].y + turned.y};
    EXPECT_TRUE(rayHits(nozzle, 0, -160, patch(k))) << "stop for patch " << k;
  }
}

TEST(KitchenGeometry, SprayAndTowelReachEachSpotOnItsOwn) {
  for (const ToolGrip* g : {&kSpray, &kTowel}) {
    for (int i = 1; i <= layout::kSpotCount; ++i) {
      std::vector<Box> others;
      for (int j = 1; j <= layout::kSpotCount; ++j) {
        // The other spots become boxes to avoid, so each spot must be reachable without touching a
        // neighbour.
        if (j != i) others.push_back(spot(j));
      }
      EXPECT_TRUE(fingerReaching(*g, spot(i), others)) << g->picture << " spot " << i;
    }
  }
}

TEST(KitchenGeometry, ItemsAreFingerSized) {
  for (int i = 1; i <= layout::kLitterCount; ++i) expectFingerSized("litter " + std::to_string(i), litter(i));
  for (int i = 1; i <= layout::kSpotCount; ++i) expectFingerSized("spot " + std::to_string(i), spot(i));
  for (int k = 1; k <= layout::kKettleCount; ++k) {
    expectFingerSized("kettle " + std::to_string(k), kettle(k, layout::kTraySlots[k]));
  }
}

TEST(KitchenGeometry, EveryLitterItemCanBePickedDirectly) {
  std::vector<Box> boxes;
  for (int i = 1; i <= layout::kLitterCount; ++i) boxes.push_back(litter(i));
  // Here too the higher number wins a shared touch, as the true flag says.
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_TRUE(pickableFirstHand(i, boxes, true)) << "litter " << i + 1;
}

TEST(KitchenGeometry, EachKettleCanBeCarriedOntoItsOutline) {
  // A single grip with kettle 1's picture is used for all the outlines, so the probe offset has to
  // suit each of them.
  const ToolGrip carried{PackGeometry::numbered(layout::kKettleFormat, 1), {0.5, 0.5}, {0, 0}, point(layout::kKettleProbeOffset)};
  for (int k = 1; k <= layout::kKettleCount; ++k) {
    const Box outline = kettle(k, layout::kKettlePlaces[k]);
    EXPECT_TRUE(fingerReaching(carried, outline)) << "kettle " << k;
    expectTouchable("kettle in the tray", kettle(k, layout::kTraySlots[k]));
  }
  // If the two outlines met, one drop could touch both of them.
  EXPECT_FALSE(kettle(1, layout::kKettlePlaces[1]).intersects(kettle(2, layout::kKettlePlaces[2])))
      << "the outlines overlap";
  EXPECT_FALSE(kettle(1, layout::kTraySlots[1]).intersects(kettle(2, layout::kTraySlots[2])))
      << "the kettles overlap in the tray";
  const Box tray = PackGeometry::spriteBox(ToolTray::kBackgroundFile, point(layout::kTrayBackgroundPoint));
  for (int k = 1; k <= layout::kKettleCount; ++k) {
    // Tests the middle point of each slot only, so a kettle's edge may stand out over the tray's
    // background.
    EXPECT_TRUE(tray.contains(layout::kTraySlots[k].x, layout::kTraySlots[k].y));
  }
}

TEST(KitchenGeometry, ToolsCanBeTouchedAtHome) {
  // The spray has no tool offset, so its held box at the home point is also its resting box and
  // keeps its own anchor. The towel does have an offset, which is why its box is made from the
  // picture and the point instead.
  expectTouchable("spray at home", kSpray.toolBox(point(layout::kToolPoints[layout::kSpray])));
  expectTouchable("towel at home", PackGeometry::spriteBox(kTowel.picture, point(layout::kToolPoints[layout::kTowel])));
}

}  // namespace
