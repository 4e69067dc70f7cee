// The bedroom's whole play on the virtual clock, a case a stage from one set-up;
// each case reaches its stage with the room's player.
#include <gtest/gtest.h>

#include "BedroomTest.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/SettingPanel.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

using engine::Vec2;
using namespace BedroomLayout;

namespace {

// Lets a check look at the last frame before an event as well as at the event itself.
constexpr double kFrame = 1.0 / 60.0;

// The helpers take absolute times on the virtual clock, counted from the event that starts a
// sequence, so checks made on the way do not shift the later ones.
class BedroomPlayTest : public BedroomTest {
 protected:
  // Picks litter item `item` at its home, waits for the bin and drops the item
  // into it; returns the time of the drop, which the timeline is measured from.
  double dropLitter(int item) {
    down(kLitterHomes[item]);
    // The pick calls the bin in; the item may be moved to it only after the bin has arrived.
    seconds(LitterBin::kBinMoveSeconds);
    move(kBinIn);
    // The move alone bins the item. No lift is sent, because the item leaves the finger by itself.
    EXPECT_EQ(litterItem(item)->opacity(), LitterBin::kBinnedOpacity) << "litter " << item;
    return now();
  }

  // Pass the number of the one tool allowed on screen; the default 0 matches no tool, so all are
  // checked.
  void expectToolsOffScreen(int except = 0) {
    for (int j = 1; j <= kToolCount; ++j) {
      if (j != except) {
        EXPECT_AT(tool(j), kOffScreen.x, kOffScreen.y);
      }
    }
  }

  // The burst of a cleaned item, on the item, with "completion.mp3".
  void expectBurstOn(engine::Sprite* item, int before) {
    // Bursts add up over the whole room, so the caller passes the count from before this one,
    // earlier stages included.
    ASSERT_EQ(celebrations(), before + 1);
    EXPECT_EQ(celebrationEmitter()->position(), item->position());
    EXPECT_EQ(celebrationEmitter()->localZOrder(), 100);
    EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 1);
  }

  // The finished tool rests 0.5 s, flies off in 1.0 s, and the next one comes
  // in to the home position in 0.5 s, overshooting a little on the way.
  void expectHandOver(int tool, double finishedAt) {
    // Call this at the moment of finishing, while the tool still rests, or the place noted here is
    // already wrong. It looks at tool + 1 and so does not suit the last tool.
    const Vec2 finishedPlace = this->tool(tool)->position();
    secondsUntil(finishedAt + 0.5);
    EXPECT_EQ(this->tool(tool)->position(), finishedPlace);
    secondsUntil(finishedAt + 1.0);
    EXPECT_LT(this->tool(tool)->position().x, finishedPlace.x);
    EXPECT_GT(this->tool(tool)->position().x, kOffScreen.x);
    secondsUntil(finishedAt + 1.5);
    EXPECT_AT(this->tool(tool), kOffScreen.x, kOffScreen.y);
    secondsUntil(finishedAt + 1.9);
    // The next tool starts at 1.5 s, when the finished one is gone. At 1.9 s it is beyond its goal
    // and at 2.0 s back on it.
    EXPECT_GT(this->tool(tool + 1)->position().x, kHome.x) << "back-out: past the home position";
    secondsUntil(finishedAt + 2.0);
    EXPECT_AT(this->tool(tool + 1), kHome.x, kHome.y);
    expectToolsOffScreen(tool + 1);
  }
};

TEST_F(BedroomPlayTest, SetUpShowsThePropsTheDirtAndTheirRings) {
  // Set-up: props, litter with pulsing rings, puddles and window dirt with hidden rings.
  EXPECT_AT_POINT(childNamed(&room(), kBedFile), kBedPoint);
  EXPECT_AT_POINT(childNamed(&room(), kWindowFile), kWindowPoint);
  for (int k = 1; k <= kLitterCount; ++k) {
    EXPECT_AT(litterItem(k), kLitterHomes[k].x, kLitterHomes[k].y);
    EXPECT_EQ(litterRing(k)->parent(), litterItem(k));
    // The ring is a child of its litter, so this point is in the item's own coordinates and the
    // ring travels with the item.
    EXPECT_AT(litterRing(k), 30, 30);
    EXPECT_TRUE(litterRing(k)->isVisible());
    EXPECT_EQ(litterRing(k)->numberOfRunningActions(), 1);
  }
  // These rings run their pulse while hidden, so showing them later takes no new action.
  for (int k = 1; k <= kPuddleCount; ++k) {
    EXPECT_FALSE(puddleRing(k)->isVisible());
    EXPECT_EQ(puddleRing(k)->numberOfRunningActions(), 1) << "puddle rings pulse";
  }
  for (int m = 1; m <= kRingedWindowDirtCount; ++m) {
    EXPECT_FALSE(windowRing(m)->isVisible());
    EXPECT_EQ(windowRing(m)->numberOfRunningActions(), 0) << "window rings do not pulse";
  }
  for (int m = kRingedWindowDirtCount + 1; m <= kWindowDirtCount; ++m) {
    EXPECT_TRUE(windowDirt(m)->children().empty()) << "window dirt " << m << " has no ring";
  }
  EXPECT_AT(dustBin(), LitterBin::kOutPoint.x, LitterBin::kOutPoint.y);
  expectToolsOffScreen();
  EXPECT_TRUE(probe()->isVisible()) << "the bedroom leaves its probe visible";
  EXPECT_AT(probe(), kDesignCentre.x * kProbeStartFactor, kDesignCentre.y);
  // The settings panel is reached through a global pointer, which must be set before its order can
  // be read.
  ASSERT_NE(sett_RMCleaning, nullptr);
  EXPECT_EQ(static_cast<engine::Node*>(sett_RMCleaning)->localZOrder(), 1000);
}

TEST_F(BedroomPlayTest, EightDropsBinTheLitterAndSendTheMopIn) {
  takeAudio();

  // Litter: one drop on its timeline.
  down(kLitterHomes[1]);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  EXPECT_EQ(litterItem(1)->localZOrder(), LitterBin::kHeldZOrder);
  for (int k = 1; k <= kLitterCount; ++k) EXPECT_FALSE(litterRing(k)->isVisible());
  seconds(LitterBin::kBinMoveSeconds);
  move(kBinIn);
  const double dropped = now();
  EXPECT_FALSE(inputEnabled());
  EXPECT_EQ(litterItem(1)->opacity(), LitterBin::kBinnedOpacity);
  // One frame early there must be no sound yet; the check after it then asks for the exact time of
  // the drop plus 1.0 s.
  secondsUntil(dropped + 1.0 - kFrame);
  EXPECT_EQ(effects(takeAudio(), "dustbin.mp3"), 0);
  secondsUntil(dropped + 1.0);
  EXPECT_EQ(effectTimes(takeAudio(), "dustbin.mp3"), std::vector<double>{dropped + 1.0});
  secondsUntil(dropped + 1.5);
  EXPECT_FALSE(litterItem(1)->isVisible());
  secondsUntil(dropped + 2.0 - kFrame);
  // Input is locked for exactly 2.0 s: still off one frame before, on at the mark.
  EXPECT_FALSE(inputEnabled());
  secondsUntil(dropped + 2.0);
  EXPECT_TRUE(inputEnabled());
  EXPECT_EQ(heldLitter(), 0) << "the binned item left the finger";
  EXPECT_FALSE(litterRing(2)->isVisible());
  // Input is back before the rings are: between 2.0 s and 2.7 s the room takes touches with ring 2
  // still hidden.
  secondsUntil(dropped + 2.7 + kFrame);
  for (int k = 1; k <= kLitterCount; ++k) EXPECT_TRUE(litterRing(k)->isVisible()) << "all rings again";
  secondsUntil(dropped + 3.2);
  EXPECT_AT(dustBin(), LitterBin::kOutPoint.x, LitterBin::kOutPoint.y);
  EXPECT_FLOAT_EQ(dustBin()->rotation(), 3.0f);

  // Seven more; the eighth sends tool 1 to its entry point, arriving 2.5 s after the drop.
  for (int k = 2; k < kLitterCount; ++k) {
    dropLitter(k);
    // Lets each drop run its course, so that the next pick does not fall into the input lock.
    seconds(kDropCycleSeconds);
  }
  // Seven items are binned and no tool has moved: it takes the eighth.
  expectToolsOffScreen();
  const double last = dropLitter(kLitterCount);
  secondsUntil(last + 2.0);
  EXPECT_AT(tool(kMop), kOffScreen.x, kOffScreen.y);
  secondsUntil(last + 2.25);
  // The entry runs evenly from 2.0 s to 2.5 s, so at 2.25 s the mop is at the midpoint of both
  // coordinates.
  EXPECT_AT(tool(kMop), (kOffScreen.x + kEntryPoint.x) / 2, (kOffScreen.y + kEntryPoint.y) / 2);
  secondsUntil(last + 2.5);
  EXPECT_AT(tool(kMop), kEntryPoint.x, kEntryPoint.y);
  expectToolsOffScreen(kMop);
}

TEST_F(BedroomPlayTest, TheMopDriesThePuddlesAndHandsOver) {
  playToTool(kMop);

  // Tool 1 mops the puddles: 255 events each; each puddle bursts on the event after it dried.
  down(kEntryPoint);
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  rub(mopOn(1), 255);
  EXPECT_EQ(puddle(1)->opacity(), 0);
  EXPECT_EQ(celebrations(), 0);
  EXPECT_AT(tool(kMop), mopOn(1).x + kToolOffsets[kMop].x, mopOn(1).y + kToolOffsets[kMop].y);
  // One event does two things: it notices that puddle 1 is dry and takes the first step from
  // puddle 2. That is why only 254 more are rubbed on puddle 2 below.
  rub(mopOn(2), 1);
  expectBurstOn(puddle(1), 0);
  rub(mopOn(2), 254);
  rub(mopOn(3), 1);
  expectBurstOn(puddle(2), 1);
  // With the event that burst puddle 2 this makes 254 on puddle 3, one short of dry. The single
  // move below is the 255th.
  rub(mopOn(3), 253);
  EXPECT_FALSE(toolFinished(kMop));
  move(mopOn(3));
  const double finishedAt = now();
  EXPECT_TRUE(toolFinished(kMop)) << "finished on the event of its last step";
  EXPECT_EQ(heldTool(), 0) << "it left the finger";
  EXPECT_EQ(celebrations(), 2) << "the last puddle has no burst of its own, nor the tool";
  // Rubbing on after the finish must neither burst nor sound, since the tool is no longer in the
  // finger.
  rub(mopOn(3), 5);
  EXPECT_EQ(celebrations(), 2);
  up(mopOn(3));
  EXPECT_TRUE(takeAudio().empty());
  expectHandOver(kMop, finishedAt);
}

TEST_F(BedroomPlayTest, TheRubberCleansTwoWindowStainsAndHandsOver) {
  playToTool(kRubber);

  // Tool 2 rubs window dirt 1 and 2: 51 events each.
  down(kHome);
  // Picking a tool shows the rings of its own stains: 1 and 2 for this one, while 3 belongs to the
  // next tool.
  EXPECT_TRUE(windowRing(1)->isVisible());
  EXPECT_TRUE(windowRing(2)->isVisible());
  EXPECT_FALSE(windowRing(3)->isVisible());
  takeAudio();
  // Five steps of opacity an event: 51 * 5 = 255.
  rub(rubberOn(1), 51);
  EXPECT_EQ(windowDirt(1)->opacity(), 0);
  EXPECT_AT(tool(kRubber), rubberOn(1).x + kToolOffsets[kRubber].x, rubberOn(1).y + kToolOffsets[kRubber].y);
  rub(rubberOn(2), 1);
  // The two bursts already counted are those of the mop's stage.
  expectBurstOn(windowDirt(1), 2);
  // The event that burst stain 1 was the first on stain 2, so these make 50 and leave 5, which the
  // next move takes.
  rub(rubberOn(2), 49);
  EXPECT_FALSE(toolFinished(kRubber));
  move(rubberOn(2));
  const double finishedAt = now();
  EXPECT_TRUE(toolFinished(kRubber));
  EXPECT_EQ(heldTool(), 0) << "it left the finger";
  EXPECT_EQ(celebrations(), 3);
  up(rubberOn(2));
  expectHandOver(kRubber, finishedAt);
}

TEST_F(BedroomPlayTest, TheTreaterTreatsThreeStainsLeavesAndTheRoomStaysFinished) {
  playToTool(kTreater);

  // Tool 3 treats window dirt 3, 4 and 5, one per pick-up.
  Vec2 pick = kHome;
  double treatedAt = 0;
  for (int m : kTreatedWindowDirt) {
    down(pick);
    // The rings of all three stains show at each pick-up, those already treated included.
    for (int n : kTreatedWindowDirt) EXPECT_TRUE(windowRing(n)->isVisible()) << n;
    takeAudio();
    const float angleBefore = tool(kTreater)->rotation();
    move(treaterOn(m));
    treatedAt = now();
    EXPECT_TRUE(treated(m));
    EXPECT_EQ(heldTool(), 0) << "the tool leaves the finger";
    EXPECT_FALSE(windowRing(m)->isVisible());
    secondsUntil(treatedAt + 0.25);
    // Half of the 0.5 s flight from the finger to the treatment spot.
    EXPECT_AT(tool(kTreater), (treaterOn(m).x + treatmentSpot(m).x) / 2, (treaterOn(m).y + treatmentSpot(m).y) / 2);
    secondsUntil(treatedAt + 0.5);
    EXPECT_AT(tool(kTreater), treatmentSpot(m).x, treatmentSpot(m).y);
    secondsUntil(treatedAt + 0.6);
    // The first turn runs from 0.5 s to 0.7 s and ends at -2 degrees. A treater left at 2 degrees
    // by the stain before is therefore at 0 here.
    EXPECT_FLOAT_EQ(tool(kTreater)->rotation(), (angleBefore - 2.0f) / 2) << "half-way into the first turn";
    EXPECT_FLOAT_EQ(windowDirt(m)->scaleX(), 1.0f);
    secondsUntil(treatedAt + 0.8 - kFrame);
    EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 0);
    secondsUntil(treatedAt + 0.8);
    EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 1);
    EXPECT_AT(celebrationEmitter(), kDesignCentre.x, kDesignCentre.y);
    secondsUntil(treatedAt + 1.1);
    // The stain shrinks evenly from 0.6 s to 1.6 s, so it has half its size now.
    EXPECT_FLOAT_EQ(windowDirt(m)->scaleX(), 0.5f);
    secondsUntil(treatedAt + 1.6);
    EXPECT_FLOAT_EQ(windowDirt(m)->scaleX(), 0.0f);
    // After the last stain the tool leaves instead of waiting for a pick, so its timeline is
    // followed below the loop.
    if (m != kLastTreated) {
      EXPECT_FALSE(toolFinished(kTreater));
      secondsUntil(treatedAt + 2.3);
      // Nine turns of 0.2 s after the 0.5 s flight end at 2.3 s.
      EXPECT_FLOAT_EQ(tool(kTreater)->rotation(), 2.0f) << "nine turns, ending at 2 degrees";
      EXPECT_EQ(tool(kTreater)->numberOfRunningActions(), 0);
      up(treaterOn(m));
      pick = treatmentSpot(m);
    }
  }
  EXPECT_TRUE(toolFinished(kTreater));
  // Three from the two tools before, and one for each treated stain.
  EXPECT_EQ(celebrations(), 6);
  up(treaterOn(kLastTreated));

  // The last treatment sends tool 3 away 2.0 s later, while it finishes its turns.
  secondsUntil(treatedAt + 2.0);
  EXPECT_AT(tool(kTreater), treatmentSpot(kLastTreated).x, treatmentSpot(kLastTreated).y);
  secondsUntil(treatedAt + 2.3);
  // The way out began at 2.0 s and overlaps the last turns, so the tool is already moving left as
  // it reaches its final angle.
  EXPECT_LT(tool(kTreater)->position().x, treatmentSpot(kLastTreated).x);
  EXPECT_FLOAT_EQ(tool(kTreater)->rotation(), 2.0f);
  secondsUntil(treatedAt + 3.0);
  EXPECT_AT(tool(kTreater), kOffScreen.x, kOffScreen.y);

  // Finished: every tool gone, window dirt 6 and 7 left as they were, the room stays.
  seconds(5.0);
  EXPECT_TRUE(takeAudio().empty());
  expectToolsOffScreen();
  for (int m = kRingedWindowDirtCount + 1; m <= kWindowDirtCount; ++m) {
    EXPECT_EQ(windowDirt(m)->opacity(), 255);
    EXPECT_FLOAT_EQ(windowDirt(m)->scaleX(), 1.0f);
  }
  // The room's parent is the scene it was started in; no other scene has replaced it.
  EXPECT_EQ(engine::Director::instance().runningScene(), room().parent());
}

}  // namespace
