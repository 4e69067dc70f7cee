// The garden's numbers against the pack: litter can be picked and binned,
// each tool reaches every wall dirt item it must clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"

namespace {

using namespace room_checks;

const std::vector<Point> kLitter = {{805, 119}, {620, 203}, {344, 133}, {46, 142},  {120, 306},
                                    {280, 206}, {824, 242}, {729, 348}, {503, 286}, {848, 328},
                                    {722, 295}, {443, 353}, {317, 279}, {251, 363}, {127, 220}};

struct WallDirt {
  int image;
  Point pos;
};
const std::vector<WallDirt> kWall = {{1, {477, 240}}, {1, {254, 285}}, {2, {869, 466}}, {3, {214, 458}},
                                     {4, {409, 624}}, {5, {479, 276}}, {6, {762, 310}}, {7, {985, 358}}};

Box litter(int i) { return PackGeometry::spriteBox("GV_Dust_" + std::to_string(i) + ".png", kLitter[i - 1]); }
Box wall(int k) {
  return PackGeometry::spriteBox("GV_DustWall_" + std::to_string(kWall[k - 1].image) + ".png", kWall[k - 1].pos);
}

const ToolGrip kTool1{"GV_mainTool_1.png", {0.5, 0.5}, {0, -100}, {0, -175}};
const ToolGrip kTool2{"GV_mainTool_2.png", {0.5, 0.5}, {0, -100}, {0, -175}};
const ToolGrip kTool3{"GV_mainTool_3.png", {0.5, 0.5}, {0, 0}, {0, 25}};

struct GardenTool {
  const ToolGrip& grip;
  std::vector<int> items;
};

const std::vector<GardenTool>& gardenTools() {
  static const std::vector<GardenTool> tools = {{kTool1, {1, 2}}, {kTool2, {6, 7, 8}}, {kTool3, {3, 4, 5}}};
  return tools;
}

TEST(GardenGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  for (const GardenTool& t : gardenTools()) expectProbeOnWorkingEnd(t.grip);
}

TEST(GardenGeometry, EachToolReachesEveryWallDirtItemOfIt) {
  for (const GardenTool& t : gardenTools()) {
    for (int k : t.items) EXPECT_TRUE(fingerReaching(t.grip, wall(k))) << t.grip.picture << " item " << k;
  }
}

TEST(GardenGeometry, LitterAndDirtAreFingerSized) {
  for (int i = 1; i <= 15; ++i) expectFingerSized("GV_Dust_" + std::to_string(i), litter(i));
  for (int k = 1; k <= 8; ++k) expectFingerSized("wall dirt " + std::to_string(k), wall(k));
}

TEST(GardenGeometry, EveryLitterItemCanBePickedDirectly) {
  // all items are tested and the higher number wins a shared touch
  std::vector<Box> boxes;
  for (int i = 1; i <= 15; ++i) boxes.push_back(litter(i));
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_TRUE(pickableFirstHand(i, boxes, true)) << "litter " << i + 1;
}

TEST(GardenGeometry, ToolsCanBeTouchedAtTheirHome) {
  for (const GardenTool& t : gardenTools())
    expectTouchable(t.grip.picture, PackGeometry::spriteBox(t.grip.picture, {81, 493}));
}

}  // namespace
