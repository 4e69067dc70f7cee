// The bedroom's numbers against the pack: litter, the mop on the puddles,
// the squeegee on the window dirt and the duster on the cobwebs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"
#include "rooms/BedroomLayout.h"

namespace {

using namespace room_checks;
namespace layout = BedroomLayout;

// Turns the bedroom's layout tables into boxes and tool grips, then checks reach, touch size and
// picking order on them. The file helper makes a picture name from a format and a number, the box
// helpers pair that picture with its point, and the tests combine boxes with the three shared
// grips. Table entries for litter, puddles and window dirt are read from 1 upwards, so a name and
// its point share one number.
std::string file(const char* format, int number) {
  char name[64];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

Box litter(int k) { return PackGeometry::spriteBox(file(layout::kLitterFormat, k), point(layout::kLitterHomes[k])); }
Box puddle(int k) { return PackGeometry::spriteBox(file(layout::kPuddleFormat, k), point(layout::kPuddlePoints[k])); }
Box windowDirt(int m) {
  return PackGeometry::spriteBox(file(layout::kWindowDirtFormat, m), point(layout::kWindowDirtPoints[m]));
}

// The same tool number picks the picture, the tool offset and the probe offset. The anchor is the
// picture's middle for each tool, so any shift from the finger has to come from kToolOffsets.
ToolGrip grip(int tool) {
  return {file(layout::kToolFormat, tool),
          {0.5, 0.5},
          point(layout::kToolOffsets[tool]),
          point(layout::kProbeOffsets[tool])};
}

const ToolGrip kMop = grip(layout::kMop);
const ToolGrip kSqueegee = grip(layout::kRubber);
const ToolGrip kDuster = grip(layout::kTreater);

TEST(BedroomGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  for (const ToolGrip& g : {kMop, kSqueegee, kDuster}) expectProbeOnWorkingEnd(g);
}

TEST(BedroomGeometry, MopReachesEveryPuddle) {
  for (int k = 1; k <= layout::kPuddleCount; ++k) EXPECT_TRUE(fingerReaching(kMop, puddle(k))) << "puddle " << k;
}

TEST(BedroomGeometry, SqueegeeReachesWindowDirtOneAndTwo) {
  // Only the items listed for the squeegee are tried; the duster's items have their own list and a
  // stricter test below.
  for (int m : layout::kRubbedWindowDirt) {
    EXPECT_TRUE(fingerReaching(kSqueegee, windowDirt(m))) << "window dirt " << m;
  }
}

TEST(BedroomGeometry, DusterReachesEachCobwebOnItsOwn) {
  // items 3, 4, 5 are tested in order up to the first hit
  for (int m : layout::kTreatedWindowDirt) {
    // Because the first hit ends the game's scan, an item counts as reachable on its own only when
    // the other treated items are handed over as boxes to avoid.
    std::vector<Box> others;
    for (int n : layout::kTreatedWindowDirt) {
      if (n != m) others.push_back(windowDirt(n));
    }
    EXPECT_TRUE(fingerReaching(kDuster, windowDirt(m), others)) << "window dirt " << m;
  }
}

TEST(BedroomGeometry, DusterCanBePickedAgainBesideEachTreatedItem) {
  for (int m : layout::kTreatedWindowDirt) {
    // The treatment spot is used as the finger position, so the box includes the duster's tool
    // offset.
    expectTouchable("duster at a treatment spot", kDuster.toolBox(point(layout::kTreatmentSpots[m])));
  }
}

TEST(BedroomGeometry, LitterAndDirtAreFingerSized) {
  for (int k = 1; k <= layout::kLitterCount; ++k) expectFingerSized("litter " + std::to_string(k), litter(k));
  for (int k = 1; k <= layout::kPuddleCount; ++k) expectFingerSized("puddle " + std::to_string(k), puddle(k));
  for (int m = 1; m <= layout::kRingedWindowDirtCount; ++m) {
    expectFingerSized("window dirt " + std::to_string(m), windowDirt(m));
  }
}

TEST(BedroomGeometry, EveryLitterItemCanBePickedDirectly) {
  // the scan stops at the first hit, so lower numbers win a shared touch
  std::vector<Box> boxes;
  for (int k = 1; k <= layout::kLitterCount; ++k) boxes.push_back(litter(k));
  // The false flag stands for lower numbers winning, and the order of boxes carries those numbers:
  // index 0 is litter 1, hence the i + 1 in the message.
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_TRUE(pickableFirstHand(i, boxes, false)) << "litter " << i + 1;
}

TEST(BedroomGeometry, WindowSmudgeIsOnTheWindowAndToolsRestOnScreen) {
  const Box window = PackGeometry::spriteBox(layout::kWindowFile, point(layout::kWindowPoint));
  // Only the smudge's own point has to lie on the window; its picture may reach past the edge.
  EXPECT_TRUE(window.contains(layout::kWindowDirtPoints[1].x, layout::kWindowDirtPoints[1].y));
  for (const ToolGrip& g : {kMop, kSqueegee, kDuster}) {
    for (int entry : {layout::kEntryPoint, layout::kHome}) {
      // The box is made from the picture and the point alone, without the grip's finger offset,
      // because no finger holds the tool at these two places.
      expectTouchable(g.picture + " where it enters or rests",
                      PackGeometry::spriteBox(g.picture, point(layout::kToolPoints[entry])));
    }
  }
}

}  // namespace
