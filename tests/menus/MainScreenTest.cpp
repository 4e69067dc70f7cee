/*
 * Checks the title screen on a virtual clock: where its items stand, how they move, and what the
 * play and sound buttons do. The fixture runs the splash out and empties the audio log, so a test
 * starts on the frame the screen appears and hears just what it causes itself. Tests then tap or
 * advance time and read the sprites, the director and the shared mute flags.
 */
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "engine/ParticleSystem.h"
#include "menus/MainScreen.h"
#include "menus/MenusLayout.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

namespace {

using Strings = std::vector<std::string>;
using engine::EventDispatcher;
using namespace MenusLayout::Title;

class MainScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    reachMainScreen();
    takeAudio();
  }
  engine::Sprite* play() { return sprite(kPlayButton); }
};

struct ItemCase {
  const char* image;
  int z;
  engine::Vec2 position;
  // An endless action counts as one however many steps it holds: the title both jumps and scales,
  // yet 1 is expected.
  int endlessActions;
};

TEST_F(MainScreenTest, ItemsStandWhereTheyBelongWithTheirEndlessActions) {
  const ItemCase items[] = {
      {kBackground, 0, kDesignCentre, 0},
      {kTitle, 5, kTitlePoint, 1},
      {kPlayButton, 10, kPlayPoint, 1},
      {kAudibleImage, 10, kSoundPoint, 1},
  };
  for (const ItemCase& item : items) {
    SCOPED_TRACE(item.image);
    const engine::Sprite* s = sprite(item.image);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->localZOrder(), item.z);
    EXPECT_EQ(s->position(), item.position);
    EXPECT_EQ(s->numberOfRunningActions(), item.endlessActions);
  }
  const engine::ParticleSystem* sparkle = emitter(kSparkle);
  EXPECT_TRUE(sparkle->isActive());
  EXPECT_EQ(sparkle->position(), kDesignCentre);
  EXPECT_EQ(play()->opacity(), 255);
}

struct PulseCase {
  double at;  // seconds after set-up
  float title, play, sound;
};

TEST_F(MainScreenTest, TitleBouncesAndButtonsPulseOnTheirOwnRhythms) {
  // The title's cycle lasts 2.5 s, the play pulse 3.5 s and the sound pulse 5.0 s.
  const PulseCase cases[] = {
      {0.5, 1.0f, 0.9f, 0.9f}, {1.0, 1.0f, 1.0f, 1.0f}, {1.5, 1.0f, 0.95f, 0.95f}, {2.0, 0.9f, 1.0f, 1.0f},
      {2.5, 1.0f, 1.0f, 1.0f}, {3.5, 1.0f, 1.0f, 1.0f}, {4.0, 1.0f, 0.9f, 1.0f},   {4.5, 0.9f, 1.0f, 1.0f},
      {5.5, 1.0f, 1.0f, 0.9f}, {7.5, 1.0f, 0.9f, 1.0f}, {35.5, 1.0f, 0.9f, 0.9f},
  };
  const engine::Sprite* title = sprite(kTitle);
  const engine::Sprite* sound = sprite(kAudibleImage);
  // Time moves by the difference to the last case, so the cases must stand in rising order. The
  // row at 35.5 s shows that the rhythms do not drift: 35 s is 14 title cycles, 10 play pulses and
  // 7 sound pulses, so it must look like the row at 0.5 s.
  double now = 0;
  for (const PulseCase& c : cases) {
    SCOPED_TRACE(c.at);
    seconds(c.at - now);
    now = c.at;
    EXPECT_NEAR(title->scaleX(), c.title, 1e-4);
    EXPECT_NEAR(play()->scaleY(), c.play, 1e-4);
    EXPECT_NEAR(sound->scaleX(), c.sound, 1e-4);
  }
}

TEST_F(MainScreenTest, TitleJumpsTwiceOnItsOwnSpot) {
  const engine::Sprite* title = sprite(kTitle);
  // One jump takes half a second: top at 0.25 s, down at 0.5 s, top again at 0.75 s, landed at 1.0
  // s.
  seconds(0.25);
  EXPECT_NEAR(title->position().y, kTitlePoint.y + kTitleJumpHeight, 1e-3);
  EXPECT_NEAR(title->position().x, kTitlePoint.x, 1e-3);
  seconds(0.25);
  EXPECT_NEAR(title->position().y, kTitlePoint.y, 1e-3);
  seconds(0.25);
  EXPECT_NEAR(title->position().y, kTitlePoint.y + kTitleJumpHeight, 1e-3);
  seconds(0.25);
  EXPECT_EQ(title->position(), kTitlePoint);
}

TEST_F(MainScreenTest, PlayActsOnReleaseOverTheButtonOnly) {
  // The play picture is 200 x 100 around its point: one spot inside, one beside it.
  const engine::Vec2 on = kPlayPoint + engine::Vec2{76, 36}, off = kPlayPoint + engine::Vec2{116, 0};
  engine::Sprite* button = play();
  // Sliding off before lifting cancels the press: 116 is 16 beyond the picture's half-width of
  // 100.
  session().touch(EventDispatcher::TouchPhase::Began, on);
  session().touch(EventDispatcher::TouchPhase::Moved, off);
  session().touch(EventDispatcher::TouchPhase::Ended, off);
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_FALSE(director().isInTransition());

  // Where the touch began does not matter: a release over the button counts even if it started
  // beside it.
  session().touch(EventDispatcher::TouchPhase::Began, off);
  session().touch(EventDispatcher::TouchPhase::Ended, on);
  EXPECT_EQ(takeEffects(), Strings{"play button.mp3"});
  EXPECT_EQ(button->opacity(), MainScreen::kPressedOpacity);
  EXPECT_EQ(button->parent()->children().front()->numberOfRunningActions(), 1) << "busy timer on the background";
  EXPECT_TRUE(director().isInTransition());
}

TEST_F(MainScreenTest, PlayRefusesASecondPress) {
  engine::Sprite* button = play();
  // Holds the title's scene until the tap has replaced it, then the scene being faded in, which
  // the last check must still find running.
  engine::Scene* loading = director().runningScene();
  tap(button->position());
  ASSERT_NE(director().runningScene(), loading);
  loading = director().runningScene();
  // Even with input forced back on, neither the disarmed button nor the busy timer lets a second press through.
  director().eventDispatcher().setEnabled(true);
  tap(button->position());
  frames(1);
  director().eventDispatcher().setEnabled(true);
  tap(button->position());
  EXPECT_EQ(takeEffects(), Strings{"play button.mp3"});
  // The fade lasts one second and a frame of it has already passed, so it is over here; a second
  // one would still be running.
  seconds(1.0);
  EXPECT_FALSE(director().isInTransition()) << "a second fade was queued";
  EXPECT_EQ(director().runningScene(), loading);
}

struct SoundCase {
  bool mutedAtSetUp;
  const char* imageAtSetUp;
  const char* imageAfterTap;
  float volumeAfterTap;
};

TEST_F(MainScreenTest, SoundButtonFlipsTheSharedMuteStateAndItsImage) {
  const SoundCase cases[] = {
      {false, kAudibleImage, kMutedImage, 0.0f},
      {true, kMutedImage, kAudibleImage, 0.5f},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.imageAtSetUp);
    // A true isSoundOn means muted, and isBG_Sound is its opposite. Both are set before the scene
    // is created, because the button's first image follows them.
    isSoundOn = c.mutedAtSetUp;
    isBG_Sound = !c.mutedAtSetUp;
    show(MainScreen::createScene());
    engine::Sprite* button = sprite(c.imageAtSetUp);
    ASSERT_NE(button, nullptr);
    tap(button->position());
    EXPECT_EQ(button->imageFile(), c.imageAfterTap);
    EXPECT_EQ(isSoundOn, !c.mutedAtSetUp);
    EXPECT_EQ(isBG_Sound, c.mutedAtSetUp);
    const auto audio = takeAudio();
    EXPECT_EQ(effects(audio), Strings{"Tap_Sound.mp3"});
    EXPECT_EQ(volumes(audio), std::vector<float>{c.volumeAfterTap});
    tap(button->position());
    EXPECT_EQ(button->imageFile(), c.imageAtSetUp) << "two taps return to the first state";
    EXPECT_EQ(isSoundOn, c.mutedAtSetUp);
    takeAudio();
  }
}

TEST_F(MainScreenTest, SoundButtonWorksWhileThePlayButtonIsBusy) {
  engine::Sprite* sound = sprite(kAudibleImage);
  tap(play()->position());
  // The play press has switched input off, which would hide whether the sound button itself still
  // answers.
  director().eventDispatcher().setEnabled(true);
  tap(sound->position());
  EXPECT_TRUE(isSoundOn);
  EXPECT_EQ(takeEffects(), (Strings{"play button.mp3", "Tap_Sound.mp3"}));
}

}  // namespace
