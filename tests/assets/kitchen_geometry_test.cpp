// The kitchen's numbers against the pack: litter, the spray's run over the
// water patches, wetting and wiping the dirt spots, and the kettles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"

namespace {

using namespace room_checks;

const std::vector<Point> kLitter = {{116, 127}, {251, 133}, {400, 132}, {548, 128}, {683, 125}};
const std::vector<Point> kPatches = {{132, 377}, {48, 400}, {225, 400}, {118, 412}};

struct Spot {
  int image;
  double scale;
  Point pos;
};
const std::vector<Spot> kSpots = {{1, 1, {345, 380}},  {1, 1, {599, 376}},  {2, 1, {169, 502}}, {2, 1, {392, 501}},
                                  {2, 1, {622, 503}},  {3, 1, {957, 466}},  {4, 1, {978, 304}}, {5, .5, {769, 233}},
                                  {5, .5, {609, 239}}, {5, .5, {219, 239}}, {5, .5, {74, 236}}};
const std::vector<Point> kKettlePlaces = {{368, 421}, {539, 416}};
const std::vector<Point> kTraySlots = {{927, 257}, {931, 474}};

Box litter(int i) { return PackGeometry::spriteBox("KV_DustbinObject_" + std::to_string(i) + ".png", kLitter[i - 1]); }
Box patch(int k) {
  return PackGeometry::spriteBox("KV_WaterClear_" + std::to_string(k) + ".png", kPatches[k - 1], {0.5, 0.5},
                                 k == 4 ? 0.5 : 1.0);
}
Box spot(int i) {
  const Spot& s = kSpots[i - 1];
  return PackGeometry::spriteBox("KV_DustBrush_" + std::to_string(s.image) + ".png", s.pos, {0.5, 0.5}, s.scale);
}
Box kettle(int k, Point pos) {
  return PackGeometry::spriteBox("KV_Ketli_" + std::to_string(k) + ".png", pos, {0.5, 0.5}, 0.7);
}

const ToolGrip kSpray{"BC_MainTool_3.png", {0.3, 0.2}, {0, 0}, {-22, 140}};
const ToolGrip kTowel{"BC_MainTool_4.png", {0.5, 0.5}, {0, 20}, {0, 50}};

TEST(KitchenGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  expectProbeOnWorkingEnd(kSpray);
  expectProbeOnWorkingEnd(kTowel);
  const Point emitter = kSpray.nodePointInPicture({0, 177});
  EXPECT_TRUE(PackGeometry::workingEnd(kSpray.picture).contains(emitter.x, emitter.y)) << "emitter off the nozzle";
}

TEST(KitchenGeometry, SprayStartsItsRunFromEachTargetPatch) {
  for (int k = 2; k <= 4; ++k) EXPECT_TRUE(fingerReaching(kSpray, patch(k))) << "patch " << k;
}

TEST(KitchenGeometry, DuringTheRunTheNozzleSpraysDownOntoEachPatch) {
  // the bottle is turned -90 degrees (anticlockwise) about its anchor; the mist then points down
  const Point size = PackGeometry::size(kSpray.picture);
  const Point fromAnchor{0 - 0.3 * size.x, 177 - 0.2 * size.y};
  const Point turned{-fromAnchor.y, fromAnchor.x};
  const std::vector<std::pair<Point, int>> stops = {{{377, 500}, 3}, {{184, 500}, 2}, {{262, 499}, 4}};
  for (const auto& [stop, k] : stops) {
    const Point nozzle{stop.x + turned.x, stop.y + turned.y};
    EXPECT_TRUE(rayHits(nozzle, 0, -160, patch(k))) << "stop for patch " << k;
  }
}

TEST(KitchenGeometry, SprayAndTowelReachEachSpotOnItsOwn) {
  for (const ToolGrip* g : {&kSpray, &kTowel}) {
    for (int i = 1; i <= 11; ++i) {
      std::vector<Box> others;
      for (int j = 1; j <= 11; ++j) {
        if (j != i) others.push_back(spot(j));
      }
      EXPECT_TRUE(fingerReaching(*g, spot(i), others)) << g->picture << " spot " << i;
    }
  }
}

TEST(KitchenGeometry, ItemsAreFingerSized) {
  for (int i = 1; i <= 5; ++i) expectFingerSized("litter " + std::to_string(i), litter(i));
  for (int i = 1; i <= 11; ++i) expectFingerSized("spot " + std::to_string(i), spot(i));
  for (int k = 1; k <= 2; ++k) expectFingerSized("kettle " + std::to_string(k), kettle(k, kTraySlots[k - 1]));
}

TEST(KitchenGeometry, EveryLitterItemCanBePickedDirectly) {
  std::vector<Box> boxes;
  for (int i = 1; i <= 5; ++i) boxes.push_back(litter(i));
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_TRUE(pickableFirstHand(i, boxes, true)) << "litter " << i + 1;
}

TEST(KitchenGeometry, EachKettleCanBeCarriedOntoItsOutline) {
  const ToolGrip carried{"KV_Ketli_1.png", {0.5, 0.5}, {0, 0}, {0, 50}};
  for (int k = 1; k <= 2; ++k) {
    const Box outline = kettle(k, kKettlePlaces[k - 1]);
    EXPECT_TRUE(fingerReaching(carried, outline)) << "kettle " << k;
    expectTouchable("kettle in the tray", kettle(k, kTraySlots[k - 1]));
  }
  EXPECT_FALSE(kettle(1, kKettlePlaces[0]).intersects(kettle(2, kKettlePlaces[1]))) << "the outlines overlap";
  EXPECT_FALSE(kettle(1, kTraySlots[0]).intersects(kettle(2, kTraySlots[1]))) << "the kettles overlap in the tray";
  const Box tray = PackGeometry::spriteBox("Common_Pannel.png", {928, 380});
  for (int k = 1; k <= 2; ++k) EXPECT_TRUE(tray.contains(kTraySlots[k - 1].x, kTraySlots[k - 1].y));
}

TEST(KitchenGeometry, ToolsCanBeTouchedAtHome) {
  expectTouchable("spray at home", kSpray.toolBox({895, 384}));
  expectTouchable("towel at home", PackGeometry::spriteBox(kTowel.picture, {895, 384}));
}

}  // namespace
