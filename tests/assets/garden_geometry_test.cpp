// The garden's numbers against the pack: litter can be picked and binned,
// each tool reaches every wall dirt item it must clean.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"
#include "rooms/GardenLayout.h"

namespace {

using namespace room_checks;
namespace layout = GardenLayout;

// Builds boxes for the garden's litter and wall dirt and a grip with a work list for each tool,
// then checks reach, size and picking on them. The tool list is made on first use by gardenTools
// and shared by the tests that need it. Litter, wall dirt and tools are all numbered from 1, as in
// the layout tables.
Box litter(int i) {
  return PackGeometry::spriteBox(PackGeometry::numbered(layout::kLitterFormat, i), point(layout::kLitterHomes[i]));
}
// The picture number is looked up through kWallDirtImages while the point uses k itself, so wall
// items can share a picture and k must not be used as a file number.
Box wall(int k) {
  return PackGeometry::spriteBox(PackGeometry::numbered(layout::kWallDirtFormat, layout::kWallDirtImages[k]),
                                 point(layout::kWallDirtPoints[k]));
}

// Ties a tool's grip to the numbers of the wall dirt items it has to clean.
struct GardenTool {
  ToolGrip grip;
  std::vector<int> items;
};

ToolGrip grip(int tool) {
  return {PackGeometry::numbered(layout::kToolFormat, tool),
          {0.5, 0.5},
          point(layout::kToolOffsets[tool]),
          point(layout::kProbeOffsets[tool])};
}

const std::vector<GardenTool>& gardenTools() {
  // A function-local static runs the lambda once, so callers get a reference to the same list each
  // time.
  static const std::vector<GardenTool> tools = [] {
    std::vector<GardenTool> all;
    for (int j = 1; j <= layout::kToolCount; ++j) {
      const layout::ToolItems& items = layout::kToolItems[j];
      // Copies count numbers from the start of the table row; entries beyond count are left out.
      GardenTool tool{grip(j), {items.numbers, items.numbers + items.count}};
      all.push_back(std::move(tool));
    }
    return all;
  }();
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
  for (int i = 1; i <= layout::kLitterCount; ++i) expectFingerSized(PackGeometry::numbered(layout::kLitterFormat, i), litter(i));
  for (int k = 1; k <= layout::kWallDirtCount; ++k) expectFingerSized("wall dirt " + std::to_string(k), wall(k));
}

TEST(GardenGeometry, EveryLitterItemCanBePickedDirectly) {
  // all items are tested and the higher number wins a shared touch
  std::vector<Box> boxes;
  for (int i = 1; i <= layout::kLitterCount; ++i) boxes.push_back(litter(i));
  // The true flag makes the higher number win a shared touch, so a litter item needs some spot not
  // covered by those after it.
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_TRUE(pickableFirstHand(i, boxes, true)) << "litter " << i + 1;
}

TEST(GardenGeometry, ToolsCanBeTouchedAtTheirHome) {
  // Uses the home point as the picture's position, without the offset a finger would add.
  for (const GardenTool& t : gardenTools())
    expectTouchable(t.grip.picture, PackGeometry::spriteBox(t.grip.picture, point(layout::kToolPoints[layout::kHome])));
}

}  // namespace
