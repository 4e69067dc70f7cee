// The garden at a design scale of (2, 1.5): its places are design points, the
// tools' and the probe's offsets from the finger are raw layer units.
#include <gtest/gtest.h>

#include "GardenPlayer.h"
#include "GardenTest.h"
#include "engine/Sprite.h"
#include "shell/DesignGrid.h"

using engine::Vec2;
using namespace GardenLayout;

namespace {

// The inherited helpers still hand out unscaled design points here, so a place must pass through
// scaled() before it is used as a touch.
class GardenScaledTest : public GardenTest {
 protected:
  GardenScaledTest() : GardenTest(kScaledWindow) {}
  static Vec2 scaled(Vec2 p) { return designPoint(p.x, p.y); }
};

TEST_F(GardenScaledTest, PlacesAreDesignPointsAndOffsetsFromTheFingerAreRaw) {
  EXPECT_AT(litter(15), 254, 330);
  EXPECT_AT(litterRing(15), 30, 30);
  EXPECT_EQ(litterRing(15)->scaleX(), 2.0f);
  EXPECT_EQ(litterRing(15)->scaleY(), 1.5f);
  EXPECT_AT(wallDirt(8), 1970, 537);
  // Each axis has its own factor: the bin's design point (1500, 199) becomes (1500 * 2, 199 *
  // 1.5).
  EXPECT_AT(dustBin(), 3000, 298.5f);
  EXPECT_AT(tool(1), -1000, 504);
  EXPECT_AT(probe(), 1024 * 10000, 576);

  for (int item = 1; item <= kLitterCount; ++item) {
    // Half a second lets the bin arrive before the drop; the 3.2 s afterwards let the drop play
    // out and, after the last item, bring tool 1 home.
    down(scaled(home(item)));
    seconds(0.5);
    move(scaled(kBinIn));
    ASSERT_EQ(litter(item)->opacity(), LitterBin::kBinnedOpacity) << item;
    seconds(3.2);
  }
  EXPECT_AT(tool(1), 162, 739.5f);
  down(scaled(kHome));
  EXPECT_EQ(tool(1)->scaleX(), 2.0f);
  const Vec2 finger{800, 600};
  ASSERT_EQ(heldTool(finger), 1);
  // The y offset of -100 is added as it is, 600 - 100 = 500; scaled by 1.5 it would give 450.
  EXPECT_AT(tool(1), 800, 500);
  EXPECT_AT(probe(), 800, 425);
}

TEST_F(GardenScaledTest, ThePlayerFinishesTheGardenAtTheDesignScaleToo) {
  EXPECT_TRUE(GardenPlayer(driverRun()).finish());
  for (int item = 1; item <= kLitterCount; ++item) EXPECT_EQ(litter(item)->opacity(), LitterBin::kBinnedOpacity);
  for (int item = 1; item <= kWallDirtCount; ++item) EXPECT_EQ(wallDirt(item)->opacity(), 0) << item;
  for (int j = 1; j <= kToolCount; ++j) EXPECT_AT(tool(j), scaled(kOffScreen).x, scaled(kOffScreen).y);
}

}  // namespace
