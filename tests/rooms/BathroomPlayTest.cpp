// The bathroom's whole play on the virtual clock, a case a stage from one set-up;
// each case reaches its stage with the room's player.
#include <gtest/gtest.h>

#include "BathroomTest.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/SettingPanel.h"
#include "rooms/BathroomLayout.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

using engine::Vec2;
using namespace BathroomLayout;

namespace {

constexpr Vec2 kOffScreen = kToolPoints[kOffScreenSpot];
constexpr int kSharedItems[] = {1, 2, 6, 7};
constexpr double kFrame = 1.0 / 60.0;

class BathroomPlayTest : public BathroomTest {
 protected:
  void expectOnlyToolOnScreen(int tool) {
    for (int j = 1; j <= 4; ++j) {
      if (j != tool) {
        EXPECT_AT(this->tool(j), kOffScreen.x, kOffScreen.y);
      }
    }
  }

  // The tool finished at `finishedAt`: it flies off for 1.0 s, and the next
  // one waits 0.5 s and glides in for 1.0 s.
  void expectHandOver(int tool, double finishedAt) {
    secondsUntil(finishedAt + 1.0);
    EXPECT_AT(this->tool(tool), kOffScreen.x, kOffScreen.y);
    EXPECT_AT(this->tool(tool + 1), kOffScreen.x, kOffScreen.y);
    secondsUntil(finishedAt + 2.5 - kFrame);
    EXPECT_GT(this->tool(tool + 1)->position().x, 200);
    EXPECT_LT(this->tool(tool + 1)->position().x, 288);
    frames(1);
    EXPECT_AT_POINT(this->tool(tool + 1), kToolPoints[kTraySlot]);
    expectOnlyToolOnScreen(tool + 1);
  }

  void expectCelebrationHalfASecondLater(int before) {
    seconds(0.5 - kFrame);
    EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 0);
    frames(1);
    EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 1);
    ASSERT_EQ(celebrations(), before + 1);
    engine::ParticleSystem* burst = celebrationEmitter();
    EXPECT_EQ(burst->localZOrder(), 100);
    EXPECT_AT(burst, kDesignCentre.x, kDesignCentre.y);
    EXPECT_EQ(burst->scaleX(), 1.0f);
  }
};

TEST_F(BathroomPlayTest, SetUpShowsTheDirtyRoomAndTheBrushComesIn) {
  // Set-up: dirty room, rings hidden, every tool waiting off-screen, the spray running in its bottle.
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(dirtItem(i)->opacity(), 255);
    EXPECT_FALSE(ring(i)->isVisible());
    EXPECT_EQ(ring(i)->position(), dirtItem(i)->position());
  }
  expectOnlyToolOnScreen(0);
  EXPECT_TRUE(sprayEmitter()->isVisible());
  EXPECT_EQ(sprayEmitter()->parent(), tool(3));
  EXPECT_FALSE(probe()->isVisible());
  ASSERT_NE(sett_BathView, nullptr);
  EXPECT_EQ(static_cast<engine::Node*>(sett_BathView)->parent(), &room());
  EXPECT_EQ(static_cast<engine::Node*>(sett_BathView)->localZOrder(), 1000);

  // Tool 1 waits 1.0 s and glides to the tray slot in 1.0 s.
  seconds(2.0 - kFrame);
  EXPECT_LT(tool(1)->position().x, 288);
  frames(1);
  EXPECT_AT_POINT(tool(1), kToolPoints[kTraySlot]);
  expectOnlyToolOnScreen(1);
}

TEST_F(BathroomPlayTest, TheBrushScrubsItsStainAndHandsOver) {
  playToTool(1);

  // Tool 1 brushes item 4 away.
  down(kOnTrayTool);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  EXPECT_TRUE(ring(4)->isVisible());
  EXPECT_EQ(heldTool(), 1);
  rub(kBrushOnItem4, 255);
  EXPECT_EQ(dirtItem(4)->opacity(), 0);
  EXPECT_FALSE(ring(4)->isVisible());
  EXPECT_FALSE(toolFinished(1));
  Calls audio = takeAudio();
  EXPECT_GT(effectTimes(audio, "towel.mp3").size(), 0u) << "the rub is heard";
  // The cleaning sound is the latest rub sound started.
  unsigned cleaningSound = 0;
  for (const auto& call : audio) {
    if (call.op == "effect" && call.file == "towel.mp3") cleaningSound = call.id;
  }
  seconds(0.4);
  EXPECT_FLOAT_EQ(tool(1)->rotation(), -5.0f) << "the wiggle ends tilted";

  move(kBrushOnItem4);
  const double finishedAt = now();
  EXPECT_TRUE(toolFinished(1));
  EXPECT_EQ(heldTool(), 0) << "it left the finger";
  audio = takeAudio();
  ASSERT_EQ(audio.size(), 1u);
  EXPECT_EQ(audio[0].op, "stop");
  EXPECT_EQ(audio[0].id, cleaningSound);
  EXPECT_EQ(starBursts(), 1);
  engine::Node* star = childrenNamed(kStarBurstFile).front();
  EXPECT_EQ(star->localZOrder(), 10);
  EXPECT_AT(star, kDesignCentre.x, kDesignCentre.y);
  EXPECT_FLOAT_EQ(star->scaleX(), 0.4f);
  expectCelebrationHalfASecondLater(0);
  up(kBrushOnItem4);
  expectHandOver(1, finishedAt);
}

TEST_F(BathroomPlayTest, TheMopCleansWithItsHeadAndItsBodyAndHandsOver) {
  playToTool(2);

  // Tool 2 mops item 3 with its head, then item 5 with its whole body, silently.
  takeAudio();
  down(kOnTrayTool);
  EXPECT_TRUE(ring(3)->isVisible());
  EXPECT_TRUE(ring(5)->isVisible());
  rub(kMopOnItem3, 255);
  EXPECT_EQ(dirtItem(3)->opacity(), 0);
  EXPECT_EQ(dirtItem(5)->opacity(), 255) << "item 5 is not tested while item 3 is hit";
  EXPECT_GT(effectTimes(takeAudio(), "towel.mp3").size(), 0u) << "the rub is heard";
  seconds(0.5);
  rub(kMopBodyOnItem5, 51);
  EXPECT_EQ(dirtItem(5)->opacity(), 0);
  EXPECT_FALSE(ring(5)->isVisible());
  EXPECT_EQ(effects(takeAudio(), "towel.mp3"), 0);
  EXPECT_FALSE(toolFinished(2));
  move(kMopBodyOnItem5);
  const double finishedAt = now();
  EXPECT_TRUE(toolFinished(2));
  EXPECT_TRUE(takeAudio().empty()) << "tool 2 stops no sound";
  EXPECT_EQ(starBursts(), 2);
  expectCelebrationHalfASecondLater(1);
  up(kMopBodyOnItem5);
  expectHandOver(2, finishedAt);
}

TEST_F(BathroomPlayTest, TheBottleSpraysTheFourSharedStainsUnderItsLock) {
  playToTool(3);

  // Tool 3 sprays item 1: 0.5 s out, 0.2 s there, 0.5 s home, input locked for 4.0 s.
  takeAudio();
  down(kOnTrayTool);
  for (int item : kSharedItems) EXPECT_TRUE(ring(item)->isVisible());
  move(sprayOn(1));
  EXPECT_FALSE(inputEnabled());
  EXPECT_EQ(ring(1)->tag(), BathRoomViewCleanning::kSprayedTag);
  EXPECT_FALSE(ring(1)->isVisible());
  EXPECT_EQ(effects(takeAudio(), "Sprey.mp3"), 1);
  seconds(0.5);
  EXPECT_AT(tool(3), 263, 286);
  seconds(0.7);
  EXPECT_AT_POINT(tool(3), kToolPoints[3]);
  up(kOnSprayAtHome);  // lost in the lock: the bottle stays in hand
  seconds(2.8 - kFrame);
  EXPECT_FALSE(inputEnabled());
  frames(1);
  EXPECT_TRUE(inputEnabled());
  EXPECT_TRUE(sprayEmitter()->isVisible());
  EXPECT_EQ(heldTool({850, 650}), 3);

  // A new touch anywhere drags the bottle still in hand onto item 2.
  down(kNowhere);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 0);
  move(sprayOn(2));
  EXPECT_EQ(ring(2)->tag(), BathRoomViewCleanning::kSprayedTag);
  seconds(0.5);
  EXPECT_AT(tool(3), 879, 342);
  seconds(3.5);
  EXPECT_AT_POINT(tool(3), kToolPoints[3]);
  EXPECT_TRUE(inputEnabled());
  up(kNowhere);
  EXPECT_AT_POINT(tool(3), kToolPoints[3]);
  EXPECT_FALSE(sprayEmitter()->isVisible());
  EXPECT_EQ(tool(3)->numberOfRunningActions(), 1) << "its pulse again";

  // Items 6 and 7, picked from the bottle's home; the last release falls in the lock.
  down(kOnSprayAtHome);
  EXPECT_FALSE(ring(1)->isVisible());
  EXPECT_FALSE(ring(2)->isVisible());
  EXPECT_TRUE(ring(6)->isVisible());
  EXPECT_TRUE(ring(7)->isVisible());
  move(sprayOn(6));
  seconds(0.5);
  EXPECT_AT(tool(3), 68, 101);
  seconds(3.5);
  up(kNowhere);
  down(kOnSprayAtHome);
  move(sprayOn(7));
  seconds(0.5);
  EXPECT_AT(tool(3), 74, 27);
  up(kNowhere);
  seconds(3.5);
  EXPECT_EQ(effects(takeAudio(), "Sprey.mp3"), 3);
  EXPECT_FALSE(toolFinished(3));
  down(kNowhere);
  move(kNowhere);
  const double finishedAt = now();
  EXPECT_TRUE(toolFinished(3));
  EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 1) << "the bottle is celebrated at once";
  EXPECT_EQ(celebrations(), 3);
  EXPECT_EQ(starBursts(), 3);
  up(kNowhere);
  expectHandOver(3, finishedAt);
}

TEST_F(BathroomPlayTest, TheTowelWipesTheSprayedStainsLeavesAndTheRoomStaysClean) {
  playToTool(4);

  // Tool 4 wipes the four sprayed stains; a wiped stain gets tag 100 and no ring.
  down(kOnTrayTool);
  for (int item : kSharedItems) EXPECT_TRUE(ring(item)->isVisible());
  rub(towelOn(1), 255);
  EXPECT_EQ(ring(1)->tag(), BathRoomViewCleanning::kWipedTag);
  EXPECT_EQ(ring(2)->tag(), BathRoomViewCleanning::kSprayedTag);
  up(towelOn(1));
  EXPECT_AT(tool(4), 284, 157);
  down(kOnTowelAtHome);
  EXPECT_FALSE(ring(1)->isVisible());
  EXPECT_TRUE(ring(2)->isVisible());
  seconds(0.5);  // the throttle is free again
  takeAudio();
  for (int item : {2, 6, 7}) rub(towelOn(item), 255);
  EXPECT_GT(effectTimes(takeAudio(), "towel.mp3").size(), 0u) << "the rub is heard";
  for (int item : kSharedItems) {
    EXPECT_EQ(dirtItem(item)->opacity(), 0);
    EXPECT_EQ(ring(item)->tag(), BathRoomViewCleanning::kWipedTag);
  }
  EXPECT_FLOAT_EQ(tool(4)->rotation(), 0.0f) << "the towel does not wiggle";
  EXPECT_FALSE(toolFinished(4));
  move(towelOn(7));
  EXPECT_TRUE(toolFinished(4));
  EXPECT_EQ(starBursts(), 4);
  up(towelOn(7));

  // The towel lingers 1.0 s, flies off in 1.0 s; no celebration sound or emitter for it.
  const Vec2 lastPlace = tool(4)->position();
  seconds(1.0);
  EXPECT_EQ(tool(4)->position(), lastPlace);
  seconds(1.0);
  EXPECT_AT(tool(4), kOffScreen.x, kOffScreen.y);
  seconds(5.0);
  EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 0);
  EXPECT_EQ(celebrations(), 3);

  // Finished: clean, every tool gone, and the room stays.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(dirtItem(i)->opacity(), 0) << "item " << i;
  for (int j = 1; j <= 4; ++j) EXPECT_TRUE(toolFinished(j)) << "tool " << j;
  expectOnlyToolOnScreen(0);
  EXPECT_EQ(engine::Director::instance().runningScene(), room().parent());
  EXPECT_FALSE(engine::Director::instance().isInTransition());
}

}  // namespace
