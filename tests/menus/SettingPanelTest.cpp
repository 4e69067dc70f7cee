#include <gtest/gtest.h>

#include <cmath>

#include "MenuTest.h"
#include "StandInRoom.h"
#include "menus/SettingPanel.h"
#include "shell/GameState.h"

namespace {

using Strings = std::vector<std::string>;
using namespace MenusLayout;

constexpr engine::Vec2 kButton = Settings::kButtonPoint;
// The fixture's settings items are 100 wide; the others fly out by a number of widths.
constexpr float kItemWidth = 100;
constexpr engine::Vec2 kLeaveOpen = kButton + engine::Vec2{Settings::kLeaveSpacing * kItemWidth, 0};
constexpr engine::Vec2 kSoundOpen = kButton + engine::Vec2{Settings::kSoundSpacing * kItemWidth, 0};

class SettingPanelTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    enter();
  }
  // Call it again after changing the mute flags: the sound item's picture follows them at set-up,
  // and the pointers must be those of the room now showing.
  void enter() {
    show(StandInRoom::createScene());
    room = dynamic_cast<StandInRoom*>(shownLayer());
    // The empty first place makes items[i] match settingsItem(i). The sound item is found by the
    // picture that fits the mute state; a true isSoundOn means muted.
    items = {nullptr, sprite(settingsItem(1)), sprite(settingsItem(2)),
             sprite(isSoundOn ? Settings::kMutedImage : Settings::kAudibleImage)};
    timer = room->panel()->children().front();
  }
  // The room runs from the end of the frame show() let pass; the panel's start-up
  // wait counts from there.
  void waitStartUp() { frames(SettingPanel::kStartupBusySeconds * kFramesPerSecond); }
  void openFully() {
    waitStartUp();
    tap(kButton);
    seconds(1.7);
    takeAudio();
  }

  StandInRoom* room = nullptr;
  std::vector<engine::Sprite*> items;  // from index 1
  engine::Node* timer = nullptr;
};

TEST_F(SettingPanelTest, ClosedPanelShowsOnlyTheSettingsButton) {
  EXPECT_EQ(room->panel()->localZOrder(), StandInRoom::kPanelZ);
  EXPECT_TRUE(dynamic_cast<engine::Sprite*>(timer)->imageFile().empty());
  EXPECT_EQ(timer->position(), Settings::kBusyTimerPoint);
  EXPECT_EQ(timer->numberOfRunningActions(), 1);
  // Place 0 is padding. The settings button at z 5 lies above the other two, which wait at the
  // same point with scale 0.
  const int zs[] = {0, 5, 2, 3};
  const float scales[] = {0, 1, 0, 0};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]->position(), kButton);
    EXPECT_EQ(items[i]->localZOrder(), zs[i]);
    EXPECT_EQ(items[i]->scaleX(), scales[i]);
    EXPECT_EQ(items[i]->scaleY(), scales[i]);
  }
  EXPECT_EQ(items[1]->opacity(), SettingPanel::kClosedOpacity);
}

TEST_F(SettingPanelTest, SoundItemImageFollowsTheSharedMuteState) {
  isSoundOn = true;
  isBG_Sound = false;
  enter();
  EXPECT_EQ(items[3]->imageFile(), Settings::kMutedImage);
  EXPECT_TRUE(sprites(Settings::kAudibleImage).empty());
}

TEST_F(SettingPanelTest, IgnoresTapsForItsFirstOneAndAHalfSeconds) {
  // One frame before the wait ends a tap must still be lost; a frame later it must work.
  frames(SettingPanel::kStartupBusySeconds * kFramesPerSecond - 1);
  tap(kButton);
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_EQ(items[1]->opacity(), SettingPanel::kClosedOpacity);
  frames(1);
  tap(kButton);
  EXPECT_EQ(takeEffects(), Strings{"Tap_Sound.mp3"});
  EXPECT_EQ(items[1]->opacity(), SettingPanel::kOpenOpacity);
}

TEST_F(SettingPanelTest, OpensAndClosesWithTheirFlights) {
  openFully();
  EXPECT_EQ(items[1]->opacity(), SettingPanel::kOpenOpacity);
  EXPECT_NEAR(items[2]->position().x, kLeaveOpen.x, 1e-3);
  EXPECT_NEAR(items[2]->position().y, kLeaveOpen.y, 1e-3);
  EXPECT_FLOAT_EQ(items[2]->scaleX(), 1.0f);
  // The leave button makes two full turns on its way out, the sound button one.
  EXPECT_FLOAT_EQ(items[2]->rotation(), 720.0f);
  EXPECT_NEAR(items[3]->position().x, kSoundOpen.x, 1e-3);
  EXPECT_NEAR(items[3]->position().y, kSoundOpen.y, 1e-3);
  EXPECT_FLOAT_EQ(items[3]->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(items[3]->rotation(), 360.0f);
  EXPECT_EQ(items[2]->numberOfRunningActions() + items[3]->numberOfRunningActions(), 0);

  tap(kButton);
  EXPECT_EQ(items[1]->opacity(), SettingPanel::kClosedOpacity);
  EXPECT_EQ(takeEffects(), Strings{"Tap_Sound.mp3"});
  // The leave button is home after 15 frames, the sound button after 30.
  seconds(0.25);
  EXPECT_EQ(items[2]->position(), kButton);
  EXPECT_EQ(items[2]->scaleX(), 0.0f);
  EXPECT_NE(items[3]->scaleX(), 0.0f) << "the sound item flies back more slowly";
  seconds(0.25);
  EXPECT_EQ(items[3]->position(), kButton);
  EXPECT_EQ(items[3]->scaleX(), 0.0f);
  // Each flight back ends with a one-second rest.
  EXPECT_EQ(items[3]->numberOfRunningActions(), 1);
  seconds(1.0);
  EXPECT_EQ(items[3]->numberOfRunningActions(), 0);

  // Closed again: the leave and sound buttons have no tap area left.
  tap(kLeaveOpen);
  tap(kSoundOpen);
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_FALSE(director().isInTransition());
}

TEST_F(SettingPanelTest, TakesAtMostOneTapPerBusyPeriod) {
  waitStartUp();
  tap(kButton);
  const long long busyFrames = std::llround(SettingPanel::kTapBusySeconds * kFramesPerSecond);
  // A tap one frame too early is lost and does not prolong the busy time, since a tap on the next
  // frame works: three taps, two sounds.
  frames(busyFrames - 1);
  tap(kButton);
  EXPECT_EQ(items[1]->opacity(), SettingPanel::kOpenOpacity);
  frames(1);
  tap(kButton);
  EXPECT_EQ(items[1]->opacity(), SettingPanel::kClosedOpacity);
  EXPECT_EQ(takeEffects(), (Strings{"Tap_Sound.mp3", "Tap_Sound.mp3"}));
}

TEST_F(SettingPanelTest, TappedItemBouncesInPlace) {
  waitStartUp();
  tap(kButton);
  // The bounce takes 12 frames down to 0.9 and 12 back up, 0.4 s in all.
  seconds(0.2);
  EXPECT_NEAR(items[1]->scaleX(), 0.9f, 1e-4);
  seconds(0.2);
  EXPECT_NEAR(items[1]->scaleX(), 1.0f, 1e-4);
}

TEST_F(SettingPanelTest, SoundItemMutesOnlyTheMusic) {
  openFully();
  tap(kSoundOpen);
  EXPECT_TRUE(isSoundOn);
  EXPECT_FALSE(isBG_Sound);
  EXPECT_EQ(items[3]->imageFile(), Settings::kMutedImage);
  auto audio = takeAudio();
  EXPECT_EQ(effects(audio), Strings{"Tap_Sound.mp3"}) << "effects still play";
  EXPECT_EQ(volumes(audio), std::vector<float>{0.0f});

  // The tap above made the panel busy, so the same spot answers again only after this wait.
  seconds(SettingPanel::kTapBusySeconds);
  tap(kSoundOpen);
  EXPECT_FALSE(isSoundOn);
  EXPECT_EQ(items[3]->imageFile(), Settings::kAudibleImage);
  EXPECT_EQ(volumes(takeAudio()), std::vector<float>{0.5f});
}

TEST_F(SettingPanelTest, RoomBeneathReceivesEveryTouchOpenOrClosed) {
  tap(kButton);  // ignored by the panel in its first second, not by the room
  waitStartUp();
  tap(kButton);
  seconds(1.7);
  // The items stand in one row and are 100 high, so a point 200 units off that row misses them
  // all.
  tap(kLeaveOpen + engine::Vec2(0, -200));
  // Three taps, one count each: a tap that the panel acts on must still reach the room.
  EXPECT_EQ(room->touchDowns(), 3);
}

}  // namespace
