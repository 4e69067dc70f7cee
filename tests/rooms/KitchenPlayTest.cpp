// The kitchen's whole play on the virtual clock, a case a stage from one set-up,
// with its sounds and emitters at their times; each case reaches its stage with
// the room's player.
#include <gtest/gtest.h>

#include "KitchenTest.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/SettingPanel.h"
#include "rooms/LitterBin.h"
#include "shell/GameState.h"

using engine::Vec2;
using namespace KitchenLayout;

namespace {

// One step of the virtual clock. Waiting until an event's time less kFrame and then running one
// frame pins the event to that very frame: not there before, there after.
constexpr double kFrame = 1.0 / 60.0;

class KitchenPlayTest : public KitchenTest {
 protected:
  void expectSetUp() {
    ASSERT_NE(sett_KitchenView, nullptr);
    EXPECT_EQ(static_cast<engine::Node*>(sett_KitchenView)->parent(), &room());
    EXPECT_EQ(static_cast<engine::Node*>(sett_KitchenView)->localZOrder(), 1000);
    for (int i = 1; i <= kLitterCount; ++i) {
      EXPECT_AT(litter(i), onLitter(i).x, onLitter(i).y);
      EXPECT_EQ(litter(i)->localZOrder(), 1);
      // The ring stands at the litter's own position with a z order of its own, unlike the
      // garden's ring, which is a child placed inside its litter's picture.
      EXPECT_EQ(litterRing(i)->position(), litter(i)->position());
      EXPECT_EQ(litterRing(i)->localZOrder(), 7);
      EXPECT_TRUE(litterRing(i)->isVisible());
      EXPECT_EQ(litterRing(i)->numberOfRunningActions(), 1) << "its pulse";
    }
    for (int k = 1; k <= kPatchCount; ++k) {
      // The drop has the same (30, 20) whichever patch it belongs to, so the point is relative to
      // the patch and not to the room.
      EXPECT_FALSE(patchDrop(k)->isVisible());
      EXPECT_FLOAT_EQ(patchDrop(k)->scaleX(), 0.6f);
      EXPECT_AT(patchDrop(k), 30, 20);
    }
    EXPECT_FLOAT_EQ(patch(4)->scaleX(), 0.5f);
    for (int i = 1; i <= kSpotCount; ++i) {
      EXPECT_AT(spot(i), spotPoint(i).x, spotPoint(i).y);
      EXPECT_FLOAT_EQ(spot(i)->scaleX(), kSpots[i].scaleFraction);
      EXPECT_FALSE(spotDrop(i)->isVisible());
      EXPECT_FALSE(spotRing(i)->isVisible());
      EXPECT_EQ(spotRing(i)->localZOrder(), 7);
    }
    EXPECT_AT_POINT(dustBin(), LitterBin::kOutPoint);
    for (int k = 1; k <= kToolCount; ++k) {
      EXPECT_AT_POINT(tool(k), kToolPoints[kOffScreenSpot]);
      EXPECT_EQ(tool(k)->localZOrder(), 10);
      EXPECT_FALSE(outline(k)->isVisible());
      // The tag ties an outline to its kettle: picking kettle k later puts the same 10 * k on the
      // probe, 10 for the first and 20 for the second.
      EXPECT_EQ(outline(k)->tag(), 10 * k);
      EXPECT_EQ(outline(k)->color(), (engine::Color3B{0, 0, 0}));
      EXPECT_FLOAT_EQ(outline(k)->scaleX(), 0.7f);
      EXPECT_AT(kettle(k), at(kTraySlots[k]).x, at(kTraySlots[k]).y);
    }
    EXPECT_EQ(tool(kSpray)->anchorPoint(), kSprayAnchor);
    // The emitter is a child of the spray, so it travels and turns with the tool. The cast gives
    // null when the child is absent or of another type, and the assertion ends the helper before
    // it is used.
    auto* spray = dynamic_cast<engine::ParticleSystem*>(childNamed(tool(kSpray), "spray.plist"));
    ASSERT_NE(spray, nullptr);
    EXPECT_AT_POINT(spray, kNozzle);
    EXPECT_FLOAT_EQ(spray->rotation(), -180.0f);
    EXPECT_AT_POINT(tray(), kTrayOutOfSight);
    EXPECT_EQ(tray()->localZOrder(), 15);
    // The arrow is hidden by its opacity, not by its visible flag, so later checks of whether it
    // shows read the opacity too.
    EXPECT_EQ(arrow()->opacity(), 0);
    EXPECT_EQ(arrow()->localZOrder(), 10);
    EXPECT_FALSE(probe()->isVisible());
  }

  // The kitchen's own drop: nothing at 1.0 s, the bin's sound and the celebration
  // with the wobble at 1.5 s, input back at 2.0 s, the bin outside at 3.2 s.
  void expectDrop(int item, bool last) {
    // Empties the log of earlier sounds, so the counts and times below belong to this item alone.
    takeAudio();
    const int before = celebrations();
    down(onLitter(item));
    EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
    EXPECT_FALSE(litterRing(item)->isVisible());
    EXPECT_EQ(litter(item)->localZOrder(), LitterBin::kHeldZOrder);
    // Carries the item to a point 150 units beside the bin's place while the bin travels. The
    // first move onto that place, 0.25 s after the pick, comes too early and is refused; the same
    // move at 0.5 s is the drop.
    move(intoBin() + Vec2{-150, 0});
    seconds(0.25);
    move(intoBin());
    EXPECT_TRUE(inputEnabled()) << "the bin is still coming in";
    seconds(0.25);
    move(intoBin());
    // Zero for the times below. The input lock starts on the same event, before any frame has
    // passed.
    const double droppedAt = now();
    EXPECT_FALSE(inputEnabled());
    EXPECT_EQ(litter(item)->opacity(), LitterBin::kBinnedOpacity);
    secondsUntil(droppedAt + 1.5 - kFrame);
    EXPECT_TRUE(takeAudio().empty()) << "nothing before the wobble";
    EXPECT_TRUE(litter(item)->isVisible());
    frames(1);
    Calls audio = takeAudio();
    // Comparing whole lists proves two things at once: the sound played exactly once, and it
    // played on this frame.
    EXPECT_EQ(effectTimes(audio, "dustbin.mp3"), std::vector<double>{now()});
    EXPECT_EQ(effectTimes(audio, "completion.mp3"), std::vector<double>{now()});
    EXPECT_EQ(celebrations(), before + 1);
    EXPECT_FALSE(litter(item)->isVisible());
    secondsUntil(droppedAt + 2.0 - kFrame);
    EXPECT_FALSE(inputEnabled());
    frames(1);
    EXPECT_TRUE(inputEnabled());
    // The finger has rested since the pick and lifts only after the lock has ended, so this
    // release is not swallowed by it and really tests the cleared selection.
    up(intoBin());
    EXPECT_FALSE(litterRing(item)->isVisible()) << "the drop cleared the selection: the release changes nothing";
    // Still in its place at 2.7 s and outside at 3.2 s, the bin has at most half a second for its
    // way out. The wobble's last angle of 3 degrees stays on it.
    secondsUntil(droppedAt + 2.7);
    EXPECT_AT(dustBin(), intoBin().x, intoBin().y);
    secondsUntil(droppedAt + 3.2);
    EXPECT_AT_POINT(dustBin(), LitterBin::kOutPoint);
    EXPECT_FLOAT_EQ(dustBin()->rotation(), 3.0f);
    // Only the last item calls the spray. After the others it must still be waiting off-screen,
    // and the helper returns with the bin outside, as the next pick needs it.
    if (!last) {
      EXPECT_AT_POINT(tool(kSpray), kToolPoints[kOffScreenSpot]);
      return;
    }
    secondsUntil(droppedAt + 3.5 - kFrame);
    // One frame before its arrival the spray is on the screen but still right of its home, so it
    // is seen to come in from the right and to arrive on time.
    EXPECT_GT(tool(kSpray)->position().x, home(kSpray).x);
    EXPECT_LT(tool(kSpray)->position().x, 1024);
    frames(1);
    EXPECT_AT(tool(kSpray), home(kSpray).x, home(kSpray).y);
  }
};

TEST_F(KitchenPlayTest, SetUpShowsTheDirtyKitchenAndItsToolsAway) { expectSetUp(); }

TEST_F(KitchenPlayTest, FiveDropsBinTheLitterAndSendTheSprayIn) {
  // Litter: five items into the bin; the fifth sends the spray in.
  for (int i = 1; i <= kLitterCount; ++i) expectDrop(i, i == kLitterCount);
}

TEST_F(KitchenPlayTest, TheSpraysRunMarksThreePatchesAndThePatchesFade) {
  playTo(Stage::Patches);

  // The arrow shows while the spray is held.
  down(onSprayAtHome());
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  EXPECT_EQ(arrow()->opacity(), 255);
  for (int i = 1; i <= kSpotCount; ++i) EXPECT_FALSE(spotRing(i)->isVisible()) << "no spot rings before the run";
  up(kNowhere);
  EXPECT_EQ(arrow()->opacity(), 0);
  // No wait stands between the release and this check: the kitchen's spray has to be back at once,
  // where the garden's tools glide home.
  EXPECT_AT(tool(kSpray), home(kSpray).x, home(kSpray).y);

  // The spray's run: three patches sprayed at 0.5, 2.0 and 3.5 s, home at 5.5 s.
  down(onSprayAtHome());
  takeAudio();
  // Touching patch 2 only starts the run. The order that follows is the run's own, 3, 2, 4,
  // whichever patch was touched.
  move(sprayOn(patchPoint(2)));
  const double runFrom = now();
  EXPECT_FALSE(inputEnabled());
  EXPECT_AT_POINT(arrow(), kArrowParking);
  EXPECT_EQ(arrow()->numberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(tool(kSpray)->rotation(), -90.0f);
  // Seconds after the start of the run, paired with the patch whose drop appears then.
  const std::pair<double, int> sprays[] = {{0.5, 3}, {2.0, 2}, {3.5, 4}};
  for (const auto& [at, patchNumber] : sprays) {
    secondsUntil(runFrom + at - kFrame);
    EXPECT_FALSE(patchDrop(patchNumber)->isVisible());
    frames(1);
    EXPECT_TRUE(patchDrop(patchNumber)->isVisible()) << "patch " << patchNumber;
    // Picks the spray's expected place by the time of the stop: (377, 500) at 0.5 s, (184, 500) at
    // 2.0 s and (262, 499) at 3.5 s.
    EXPECT_AT(tool(kSpray), at == 0.5 ? 377 : at == 2.0 ? 184 : 262, at == 3.5 ? 499 : 500);
  }
  EXPECT_EQ(effectTimes(takeAudio(), "Sprey.mp3"), (std::vector<double>{runFrom + 0.5, runFrom + 2.0, runFrom + 3.5}));
  // Turning upright and travelling home end at different times: at 5.1 s the turn is complete
  // while the spray is still on its way, and input returns only with its arrival at 5.5 s.
  secondsUntil(runFrom + 5.1);
  EXPECT_FLOAT_EQ(tool(kSpray)->rotation(), 0.0f) << "upright after 0.6 s";
  EXPECT_NE(tool(kSpray)->position(), home(kSpray));
  secondsUntil(runFrom + 5.5 - kFrame);
  EXPECT_FALSE(inputEnabled());
  frames(1);
  EXPECT_TRUE(inputEnabled());
  EXPECT_AT(tool(kSpray), home(kSpray).x, home(kSpray).y);
  up(kNowhere);
  EXPECT_FALSE(patchDrop(1)->isVisible()) << "patch 1 is never sprayed";
  // The patches and their drops wait 1.0 s, then fade in 1.0 s.
  secondsUntil(runFrom + 6.5);
  EXPECT_EQ(patch(1)->opacity(), 255);
  secondsUntil(runFrom + 7.0);
  // Halfway through the fade the opacity should be near 255 / 2, about 127; the bounds leave room
  // around it without accepting a patch that has not begun or has already finished.
  EXPECT_GT(patch(1)->opacity(), 100);
  EXPECT_LT(patch(1)->opacity(), 155);
  secondsUntil(runFrom + 7.5);
  for (int k = 1; k <= kPatchCount; ++k) EXPECT_EQ(patch(k)->opacity(), 0) << "patch " << k;
  for (int k = 2; k <= kPatchCount; ++k) EXPECT_EQ(patchDrop(k)->opacity(), 0) << "drop " << k;
  // Patch 1 fades with the others although it was never sprayed, but its drop, never shown, takes
  // no part in the fade and keeps its full opacity.
  EXPECT_EQ(patchDrop(1)->opacity(), 255);
}

TEST_F(KitchenPlayTest, TheSprayWetsEverySpotAndHandsOverToTheTowel) {
  playTo(Stage::Wetting);

  // Wetting: the spray shows the dry spots' rings and wets one spot per move.
  takeAudio();
  down(onSprayAtHome());
  for (int i = 1; i <= kSpotCount; ++i) EXPECT_TRUE(spotRing(i)->isVisible()) << "ring " << i;
  for (int i = 1; i <= kSpotCount; ++i) {
    takeAudio();
    move(sprayOn(spotPoint(i)));
    EXPECT_TRUE(spotDrop(i)->isVisible()) << "spot " << i;
    EXPECT_FALSE(spotRing(i)->isVisible());
    const Calls audio = takeAudio();
    // The size is asserted because the next lines index the list. The order matters as well:
    // stopAll has to come before the new spray sound, or it would silence it.
    ASSERT_EQ(audio.size(), 2u) << "spot " << i;
    EXPECT_EQ(audio[0].op, "stopAll");
    EXPECT_EQ(audio[1].file, "Sprey.mp3");
  }
  // The wetting ends on the move that wet the last spot.
  const double wetAt = now();
  EXPECT_EQ(spotDrop(1)->tag(), kitchenCleaningView::kWettedTag);
  move(kNowhere);
  EXPECT_NE(tool(kSpray)->position(), kNowhere) << "no longer held";
  secondsUntil(wetAt + 0.8);
  EXPECT_AT_POINT(tool(kSpray), kToolPoints[kOffScreenSpot]);
  up(kNowhere);
  secondsUntil(wetAt + 1.0);
  // The hand-over is in sequence: the spray is gone by 0.8 s, the towel has not moved at 1.0 s and
  // stands at home at 2.0 s.
  EXPECT_AT_POINT(tool(kTowel), kToolPoints[kOffScreenSpot]);
  secondsUntil(wetAt + 2.0);
  EXPECT_AT(tool(kTowel), home(kTowel).x, home(kTowel).y);
}

TEST_F(KitchenPlayTest, TheTowelWipesTheWetSpotsAndTheTraySlidesIn) {
  playTo(Stage::Wiping);

  // Wiping: every wet spot under the probe fades with its drop, 5 per move.
  takeAudio();
  down(onTowelAtHome());
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  for (int i = 1; i <= kSpotCount; ++i) {
    // At 5 a move, 51 moves take a spot from 255 to 0. The last spot gets 50 and keeps 255 - 250 =
    // 5, which leaves the finishing move to be timed on its own. This holds only while the probe
    // on an earlier spot does not reach the last one.
    rub(towelOn(spotPoint(i)), i == kSpotCount ? 50 : 51);
    // The towel is held 20 units above the finger. The rub of 50 moves ends one unit further right
    // than the rub of 51, hence the extra 1 for the last spot.
    EXPECT_AT(tool(kTowel), towelOn(spotPoint(i)).x + (i == kSpotCount ? 1 : 0), towelOn(spotPoint(i)).y + 20);
  }
  EXPECT_EQ(spotDrop(kSpotCount)->tag(), 0);
  EXPECT_EQ(spot(kSpotCount)->opacity(), 5);
  const std::vector<double> rubs = effectTimes(takeAudio(), "towel.mp3");
  // Guards the loop below, which would pass without comparing anything if the list were empty. The
  // towel sounds every half second however many moves arrive.
  ASSERT_GT(rubs.size(), 10u);
  for (std::size_t n = 1; n < rubs.size(); ++n) EXPECT_NEAR(rubs[n] - rubs[n - 1], 0.5, 1e-9);
  // The wiping ends on the event of the last step, and the tray follows the towel out.
  move(towelOn(spotPoint(kSpotCount)));
  const double wipedAt = now();
  for (int i = 1; i <= kSpotCount; ++i) {
    EXPECT_EQ(spot(i)->opacity(), 0);
    EXPECT_EQ(spotDrop(i)->opacity(), 0);
  }
  // The drop's tag was 0 one step earlier, at opacity 5; it becomes the wiped tag only when the
  // spot is fully gone.
  EXPECT_EQ(spotDrop(kSpotCount)->tag(), kitchenCleaningView::kWipedTag);
  up(kNowhere);
  secondsUntil(wipedAt + 1.0);
  EXPECT_AT_POINT(tool(kTowel), kToolPoints[kOffScreenSpot]);
  EXPECT_AT_POINT(tray(), kTrayOutOfSight);
  // The tray slides in with a back-out overshoot past its place.
  float leftmost = 1000;
  // Thirty frames are the half second of the slide. Sampling each one catches the overshoot, which
  // the resting place at (0, 0) alone would not show.
  for (int frame = 0; frame < 30; ++frame) {
    frames(1);
    leftmost = std::min(leftmost, tray()->position().x);
  }
  EXPECT_LT(leftmost, -1.0f);
  EXPECT_AT(tray(), 0, 0);
}

TEST_F(KitchenPlayTest, TheKettlesArePlacedAndTheKitchenStaysFinished) {
  playTo(Stage::Kettles);

  // Kettles: picked in the tray, carried onto their outlines.
  takeAudio();
  down(onKettleInTray(1));
  EXPECT_EQ(effects(takeAudio(), "Tap_Sound.mp3"), 1);
  EXPECT_TRUE(outline(1)->isVisible());
  EXPECT_TRUE(outline(2)->isVisible());
  EXPECT_EQ(kettle(1)->localZOrder(), 10);
  EXPECT_EQ(probe()->tag(), 10);
  seconds(0.2);
  // The picked kettle passes 0.65 on its way to 0.7, the size its outline had at set-up, while the
  // other outline has shrunk from 0.7 to 0.65 in the same 0.2 s.
  EXPECT_NEAR(kettle(1)->scaleX(), 0.65f, 1e-4);
  EXPECT_NEAR(outline(2)->scaleX(), 0.65f, 1e-4);
  seconds(0.2);
  EXPECT_NEAR(kettle(1)->scaleX(), 0.7f, 1e-4);
  // Held 200 units below the right point, the kettle just follows the finger and stays opaque;
  // only the next move, on the point itself, places it.
  move(kettleOn(placePoint(1)) + Vec2{0, -200});
  EXPECT_AT(kettle(1), kettleOn(placePoint(1)).x, kettleOn(placePoint(1)).y - 200);
  EXPECT_EQ(kettle(1)->opacity(), 255);
  move(kettleOn(placePoint(1)));
  EXPECT_EQ(kettle(1)->opacity(), kitchenCleaningView::kPlacedOpacity);
  EXPECT_EQ(effects(takeAudio(), "completion.mp3"), 1);
  seconds(0.2);
  EXPECT_AT(kettle(1), placePoint(1).x, placePoint(1).y);
  // The finger is still down, so this move would drag the kettle away if placing it had not ended
  // the hold.
  move(kNowhere);
  EXPECT_AT(kettle(1), placePoint(1).x, placePoint(1).y) << "placed for good";
  up(kNowhere);
  // One placed kettle is not enough to send the panel away; that waits for the second.
  EXPECT_AT_POINT(panel(), kTrayBackgroundPoint);

  down(onKettleInTray(2));
  EXPECT_TRUE(outline(1)->isVisible()) << "still shown from the first pick, under its kettle";
  EXPECT_TRUE(outline(2)->isVisible());
  EXPECT_EQ(probe()->tag(), 20);
  move(kettleOn(placePoint(2)));
  const double placedAt = now();
  EXPECT_EQ(kettle(2)->opacity(), kitchenCleaningView::kPlacedOpacity);
  up(kNowhere);
  secondsUntil(placedAt + 0.5);
  EXPECT_GT(panel()->position().x, 928);
  EXPECT_LT(panel()->position().x, 1428);
  secondsUntil(placedAt + 1.0);
  EXPECT_AT_POINT(panel(), kTrayBackgroundPoint + kTrayBackgroundAway);

  // Finished: the kettles stay at their places and the room stays on screen.
  seconds(3.0);
  for (int k = 1; k <= kKettleCount; ++k) EXPECT_AT(kettle(k), placePoint(k).x, placePoint(k).y);
  // Only the panel has slid out; the tray node itself stays where it came to rest.
  EXPECT_AT(tray(), 0, 0);
  // The room does not leave by itself after the last stage: its scene still runs and no change of
  // scene has begun.
  EXPECT_EQ(engine::Director::instance().runningScene(), room().parent());
  EXPECT_FALSE(engine::Director::instance().isInTransition());
}

}  // namespace
