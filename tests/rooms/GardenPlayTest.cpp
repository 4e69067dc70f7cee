// The garden's whole play on the virtual clock, a case a stage from one set-up:
// the litter into the bin, then the three tools, each stage boundary and every
// sound at its time. Each case reaches its stage with the fixture's drivers.
#include <gtest/gtest.h>

#include <algorithm>

#include "GardenTest.h"
#include "engine/Director.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/SettingPanel.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

using engine::Vec2;
using namespace GardenLayout;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class GardenPlayTest : public GardenTest {
 protected:
  void expectSetUp() {
    for (int i = 1; i <= kLitterCount; ++i) {
      engine::Sprite* item = litter(i);
      EXPECT_EQ(item->imageFile(), engine::numberedFile(kLitterFormat, i));
      EXPECT_AT(item, home(i).x, home(i).y);
      EXPECT_EQ(item->opacity(), 255);
      EXPECT_EQ(item->localZOrder(), 2);
      engine::Sprite* ring = litterRing(i);
      EXPECT_EQ(ring->parent(), item);
      EXPECT_EQ(ring->localZOrder(), 2);
      EXPECT_AT(ring, 30, 30);
      EXPECT_TRUE(ring->isVisible()) << "litter ring " << i;
      EXPECT_EQ(ring->numberOfRunningActions(), 1) << "its pulse";
    }
    for (int k = 1; k <= kWallDirtCount; ++k) {
      engine::Sprite* item = wallDirt(k);
      EXPECT_EQ(item->imageFile(), engine::numberedFile(kWallDirtFormat, kWallDirtImages[k]));
      EXPECT_AT(item, kWallDirtPoints[k].x, kWallDirtPoints[k].y);
      EXPECT_EQ(wallRing(k)->parent(), item);
      EXPECT_FALSE(wallRing(k)->isVisible()) << "wall ring " << k;
    }
    EXPECT_EQ(wallDirt(1)->imageFile(), wallDirt(2)->imageFile());
    // Litter and wall dirt alternate in drawing order.
    std::vector<engine::Node*> drawn;
    for (engine::Node* child : room().children()) {
      if (child->localZOrder() == 2) drawn.push_back(child);
    }
    ASSERT_EQ(drawn.size(), 23u);
    for (int i = 1, at = 0; i <= kLitterCount; ++i) {
      EXPECT_EQ(drawn[at++], litter(i));
      if (i <= kWallDirtCount) {
        EXPECT_EQ(drawn[at++], wallDirt(i));
      }
    }
    EXPECT_AT(dustBin(), kBinOut.x, kBinOut.y);
    EXPECT_EQ(dustBin()->localZOrder(), 10);
    for (int j = 1; j <= kToolCount; ++j) {
      EXPECT_AT(tool(j), kOffScreen.x, kOffScreen.y);
      EXPECT_EQ(tool(j)->localZOrder(), 15);
      EXPECT_EQ(tool(j)->numberOfRunningActions(), 0) << "no entry before the litter is binned";
    }
    EXPECT_AT(probe(), kDesignCentre.x * kProbeParkingFactor, kDesignCentre.y);
    EXPECT_FALSE(probe()->isVisible());
    ASSERT_NE(sett_GardenView, nullptr);
    EXPECT_EQ(static_cast<engine::Node*>(sett_GardenView)->parent(), &room());
    EXPECT_EQ(static_cast<engine::Node*>(sett_GardenView)->localZOrder(), 1000);
  }

  // One drop from the moment the item meets the idle bin: input off at 0, the
  // bin sound at 1.0 s, the item hidden and the wobble at 1.5 s, input back at
  // 2.0 s, the bin leaving and the rings back at 2.7 s, outside at 3.2 s.
  void expectDropTimeline(int item, bool last) {
    takeAudio();
    down(home(item));
    EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
    EXPECT_EQ(litter(item)->localZOrder(), LitterBin::kHeldZOrder);
    for (int i = 1; i <= kLitterCount; ++i) EXPECT_FALSE(litterRing(i)->isVisible()) << i;
    seconds(LitterBin::kBinMoveSeconds);
    EXPECT_AT(dustBin(), kBinIn.x, kBinIn.y);
    move(kBinIn);
    const double dropped = now();
    EXPECT_FALSE(inputEnabled());
    EXPECT_EQ(litter(item)->opacity(), LitterBin::kBinnedOpacity);
    secondsUntil(dropped + 0.5);
    EXPECT_AT(litter(item), LitterBin::kMouthPoint.x, LitterBin::kMouthPoint.y);
    secondsUntil(dropped + 1.0 - kFrame);
    EXPECT_EQ(effects(takeAudio(), "dustbin.mp3"), 0);
    secondsUntil(dropped + 1.0);
    EXPECT_EQ(effectTimes(takeAudio(), "dustbin.mp3"), std::vector<double>{dropped + 1.0});
    secondsUntil(dropped + 1.5 - kFrame);
    EXPECT_TRUE(litter(item)->isVisible());
    secondsUntil(dropped + 1.5);
    EXPECT_FALSE(litter(item)->isVisible());
    EXPECT_EQ(tool(1)->numberOfRunningActions(), last ? 1 : 0) << "tool 1 is sent for after the last item";
    secondsUntil(dropped + 1.7);
    EXPECT_FLOAT_EQ(dustBin()->rotation(), -3.0f);
    secondsUntil(dropped + 2.0 - kFrame);
    EXPECT_FALSE(inputEnabled());
    secondsUntil(dropped + 2.0);
    EXPECT_TRUE(inputEnabled());
    EXPECT_EQ(heldLitter(), 0) << "the binned item left the finger";
    if (last) {
      EXPECT_AT(tool(1), kOffScreen.x, kOffScreen.y);
      secondsUntil(dropped + 2.25);
      EXPECT_AT(tool(1), (kOffScreen.x + kHome.x) / 2, (kOffScreen.y + kHome.y) / 2);
      secondsUntil(dropped + 2.5);
      EXPECT_AT(tool(1), kHome.x, kHome.y);
    }
    secondsUntil(dropped + 2.7 - kFrame);
    EXPECT_AT(dustBin(), kBinIn.x, kBinIn.y);
    for (int i = 1; i <= kLitterCount; ++i) EXPECT_FALSE(litterRing(i)->isVisible()) << i;
    secondsUntil(dropped + 2.7 + kFrame);
    EXPECT_GT(dustBin()->position().x, kBinIn.x) << "leaving";
    for (int i = 1; i <= kLitterCount; ++i) {
      EXPECT_EQ(litterRing(i)->isVisible(), litter(i)->opacity() == 255) << i;
    }
    secondsUntil(dropped + 3.2);
    EXPECT_AT(dustBin(), kBinOut.x, kBinOut.y);
    EXPECT_FLOAT_EQ(dustBin()->rotation(), 3.0f);
    EXPECT_TRUE(takeAudio().empty());
  }

  // The tool's last step finishes it in the same event: celebrated, it rests
  // 0.5 s, flies off in 1.0 s and the next one comes in 0.5 s with a back-out.
  void expectHandOver(int tool, double finishedAt, Vec2 finishedPlace) {
    secondsUntil(finishedAt + 0.5);
    EXPECT_AT(this->tool(tool), finishedPlace.x, finishedPlace.y);
    secondsUntil(finishedAt + 1.5 - kFrame);
    EXPECT_LT(this->tool(tool)->position().x, 0);
    EXPECT_AT(this->tool(tool + 1), kOffScreen.x, kOffScreen.y);
    secondsUntil(finishedAt + 1.5);
    EXPECT_AT(this->tool(tool), kOffScreen.x, kOffScreen.y);
    float furthest = kOffScreen.x;
    for (int frame = 0; frame < 30; ++frame) {
      frames(1);
      furthest = std::max(furthest, this->tool(tool + 1)->position().x);
    }
    EXPECT_GT(furthest, kHome.x + 1) << "the entry overshoots a little";
    EXPECT_AT(this->tool(tool + 1), kHome.x, kHome.y);
  }

  // The tool's items are all clean on this event.
  double expectFinished(int tool, int celebrationsBefore) {
    EXPECT_TRUE(toolFinished(tool));
    EXPECT_EQ(effectTimes(takeAudio(), "completion.mp3"), std::vector<double>{now()});
    EXPECT_EQ(celebrations(), celebrationsBefore + 1);
    engine::ParticleSystem* burst = celebrationEmitter();
    EXPECT_EQ(burst->localZOrder(), 100);
    EXPECT_AT(burst, kDesignCentre.x, kDesignCentre.y);
    EXPECT_EQ(burst->scaleX(), 1.0f);
    EXPECT_EQ(heldTool(), 0) << "it left the finger";
    return now();
  }

  // Rubs the tool's items away; the last item is left one step short.
  void rubAllButTheLastStep(int tool) {
    down(kHome);
    EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
    EXPECT_EQ(heldTool(), tool);
    const ToolItems& items = kToolItems[tool];
    for (int i = 0; i < items.count; ++i) EXPECT_TRUE(wallRing(items.numbers[i])->isVisible());
    for (int i = 0; i < items.count; ++i) {
      const int item = items.numbers[i];
      const bool last = i == items.count - 1;
      rub(toolOn(tool, item), eventsPerItem(tool) - (last ? 1 : 0));
      EXPECT_EQ(wallDirt(item)->opacity(), last ? kOpacitySteps[tool] : 0);
      EXPECT_FALSE(wallRing(item)->isVisible());
      EXPECT_FALSE(toolFinished(tool));
    }
    EXPECT_TRUE(takeAudio().empty()) << "rubbing makes no sound in the garden";
  }
};

TEST_F(GardenPlayTest, SetUpShowsTheLitterTheWallDirtAndTheToolsAway) { expectSetUp(); }

TEST_F(GardenPlayTest, FifteenDropsBinTheLitterAndBringTheFirstToolIn) {
  // Litter: fifteen drops, the first and the last followed closely.
  expectDropTimeline(1, false);
  for (int item = 2; item < kLitterCount; ++item) {
    const double dropped = dropLitter(item);
    EXPECT_EQ(tool(1)->numberOfRunningActions(), 0);
    secondsUntil(dropped + 3.2);
  }
  expectDropTimeline(kLitterCount, true);
}

TEST_F(GardenPlayTest, TheFirstTwoToolsFinishAndHandOver) {
  playToTool(1);
  // Tool 1 on wall dirt 1 and 2, then tool 2 on 6, 7 and 8.
  for (int tool = 1; tool <= 2; ++tool) {
    rubAllButTheLastStep(tool);
    const int lastItem = kToolItems[tool].numbers[kToolItems[tool].count - 1];
    move(toolOn(tool, lastItem));
    EXPECT_EQ(wallDirt(lastItem)->opacity(), 0);
    const double finishedAt = expectFinished(tool, tool - 1);
    const Vec2 place = this->tool(tool)->position();
    EXPECT_AT(this->tool(tool), toolOn(tool, lastItem).x + kToolOffsets[tool].x,
              toolOn(tool, lastItem).y + kToolOffsets[tool].y);
    // The rest of the drag and its release change nothing.
    move(kNowhere);
    up(kNowhere);
    EXPECT_AT(this->tool(tool), place.x, place.y);
    expectHandOver(tool, finishedAt, place);
  }
}

TEST_F(GardenPlayTest, TheLastToolLeavesAndTheGardenStaysClean) {
  playToTool(3);
  // Tool 3 on 3, 4 and 5: sent off, then celebrated in the same event.
  rubAllButTheLastStep(3);
  move(toolOn(3, 5));
  const double finishedAt = expectFinished(3, 2);
  EXPECT_EQ(tool(3)->numberOfRunningActions(), 1) << "already leaving";
  up(toolOn(3, 5));
  secondsUntil(finishedAt + 1.5);
  EXPECT_AT(tool(3), kOffScreen.x, kOffScreen.y);

  // Finished: everything clean, every tool gone, nothing more happens and the room stays.
  seconds(10);
  EXPECT_TRUE(takeAudio().empty());
  for (int i = 1; i <= kLitterCount; ++i) EXPECT_FALSE(litter(i)->isVisible()) << "litter " << i;
  for (int k = 1; k <= kWallDirtCount; ++k) EXPECT_EQ(wallDirt(k)->opacity(), 0) << "wall dirt " << k;
  for (int j = 1; j <= kToolCount; ++j) {
    EXPECT_TRUE(toolFinished(j));
    EXPECT_AT(tool(j), kOffScreen.x, kOffScreen.y);
  }
  EXPECT_EQ(celebrations(), 3);
  EXPECT_EQ(engine::Director::instance().runningScene(), room().parent());
}

}  // namespace
