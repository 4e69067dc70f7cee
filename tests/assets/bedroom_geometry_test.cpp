// The bedroom's numbers against the pack: litter, the mop on the puddles,
// the squeegee on the window dirt and the duster on the cobwebs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "ToolGrip.h"

namespace {

using namespace room_checks;

const std::vector<Point> kLitter = {{387, 121}, {771, 220}, {620, 191}, {126, 128},
                                    {98, 224},  {321, 341}, {690, 356}, {447, 254}};
const std::vector<Point> kPuddles = {{328, 185}, {787, 178}, {566, 172}};
const std::vector<Point> kWindowDirt = {{886, 597}, {442, 488}, {635, 648}, {128, 413},
                                        {950, 340}, {67, 645},  {239, 602}};
const std::vector<Point> kTreatmentSpots = {{654, 636}, {163, 404}, {985, 325}};

Box litter(int k) { return PackGeometry::spriteBox("RC_MoveBleObject_" + std::to_string(k) + ".png", kLitter[k - 1]); }
Box puddle(int k) { return PackGeometry::spriteBox("Rc_waterOnFloor" + std::to_string(k) + ".png", kPuddles[k - 1]); }
Box windowDirt(int m) {
  return PackGeometry::spriteBox("rc_windows_Durt" + std::to_string(m) + ".png", kWindowDirt[m - 1]);
}

const ToolGrip kMop{"RC_mainTool_1.png", {0.5, 0.5}, {0, -100}, {0, -175}};
const ToolGrip kSqueegee{"RC_mainTool_2.png", {0.5, 0.5}, {0, 60}, {-40, 100}};
const ToolGrip kDuster{"RC_mainTool_3.png", {0.5, 0.5}, {0, 0}, {0, 25}};

TEST(BedroomGeometry, EveryProbeLiesOnItsToolsWorkingEnd) {
  for (const ToolGrip& g : {kMop, kSqueegee, kDuster}) expectProbeOnWorkingEnd(g);
}

TEST(BedroomGeometry, MopReachesEveryPuddle) {
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(fingerReaching(kMop, puddle(k))) << "puddle " << k;
}

TEST(BedroomGeometry, SqueegeeReachesWindowDirtOneAndTwo) {
  for (int m = 1; m <= 2; ++m) EXPECT_TRUE(fingerReaching(kSqueegee, windowDirt(m))) << "window dirt " << m;
}

TEST(BedroomGeometry, DusterReachesEachCobwebOnItsOwn) {
  // items 3, 4, 5 are tested in order up to the first hit
  for (int m = 3; m <= 5; ++m) {
    std::vector<Box> others;
    for (int n = 3; n <= 5; ++n) {
      if (n != m) others.push_back(windowDirt(n));
    }
    EXPECT_TRUE(fingerReaching(kDuster, windowDirt(m), others)) << "window dirt " << m;
  }
}

TEST(BedroomGeometry, DusterCanBePickedAgainBesideEachTreatedItem) {
  for (const Point& spot : kTreatmentSpots) expectTouchable("duster at a treatment spot", kDuster.toolBox(spot));
}

TEST(BedroomGeometry, LitterAndDirtAreFingerSized) {
  for (int k = 1; k <= 8; ++k) expectFingerSized("litter " + std::to_string(k), litter(k));
  for (int k = 1; k <= 3; ++k) expectFingerSized("puddle " + std::to_string(k), puddle(k));
  for (int m = 1; m <= 5; ++m) expectFingerSized("window dirt " + std::to_string(m), windowDirt(m));
}

TEST(BedroomGeometry, EveryLitterItemCanBePickedDirectly) {
  // the scan stops at the first hit, so lower numbers win a shared touch
  std::vector<Box> boxes;
  for (int k = 1; k <= 8; ++k) boxes.push_back(litter(k));
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_TRUE(pickableFirstHand(i, boxes, false)) << "litter " << i + 1;
}

TEST(BedroomGeometry, WindowSmudgeIsOnTheWindowAndToolsRestOnScreen) {
  const Box window = PackGeometry::spriteBox("RC_Window.png", {868, 564});
  EXPECT_TRUE(window.contains(kWindowDirt[0].x, kWindowDirt[0].y));
  for (const ToolGrip& g : {kMop, kSqueegee, kDuster}) {
    expectTouchable(g.picture + " at the entry point", PackGeometry::spriteBox(g.picture, {81, 493}));
    expectTouchable(g.picture + " at home", PackGeometry::spriteBox(g.picture, {146, 244}));
  }
}

}  // namespace
