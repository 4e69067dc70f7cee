/*
 * Follows the player's way between splash, title, loading screen, level selection and a room, by
 * button and by back key. Tests send a tap or key, count frames with expectFade to pin when a fade
 * starts and ends, and compare the logged advertisement and dialog calls. Reading a log empties
 * it, so the reads must stand in the order in which the calls happen.
 */
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "StandInRoom.h"
#include "menus/Level_screen.h"
#include "menus/MainScreen.h"
#include "menus/SettingPanel.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

namespace {

using Strings = std::vector<std::string>;
using namespace MenusLayout;

class NavigationTest : public MenuTest {
 protected:
  // A room whose settings panel has finished its start-up wait.
  StandInRoom* enterRoom() {
    show(StandInRoom::createScene());
    seconds(SettingPanel::kStartupBusySeconds);
    return dynamic_cast<StandInRoom*>(shownLayer());
  }
  // Opens the panel and waits until the leave and sound buttons have flown out.
  void openPanel() {
    tap(sprite(settingsItem(1))->position());
    seconds(1.7);
  }
};

TEST_F(NavigationTest, SplashShowsForTwoSecondsIgnoringInputThenTheTitleWithoutFade) {
  EXPECT_EQ(shownScreen(), "SplashScreen");
  const engine::Sprite* logo = sprite(Splash::kLogo);
  EXPECT_EQ(logo->position(), kDesignCentre);
  EXPECT_FLOAT_EQ(logo->scaleX(), 1.0f);
  tap(kDesignCentre);
  backKey();
  // After 119 frames the splash must still show; the 120th brings the title.
  frames(2 * kFramesPerSecond - 1);
  EXPECT_EQ(shownScreen(), "SplashScreen");
  EXPECT_TRUE(takeBridgeCalls().empty());
  frames(1);
  EXPECT_EQ(shownScreen(), "MainScreen");
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(takeBridgeCalls(), Strings{"hideBanner"});
}

TEST_F(NavigationTest, PlayLeadsThroughTheLoadingScreenAndItsAdvertisementsToLevelSelection) {
  reachMainScreen();
  takeBridgeCalls();
  tap(sprite(Title::kPlayButton)->position());
  // A tap lets no time pass, so this is the moment the loading screen was set up; its five seconds
  // count from here and include the fade in.
  const double entered = director().time();
  // The banner goes up and the full-screen advertisement is preloaded at set-up.
  EXPECT_EQ(takeBridgeCalls(), (Strings{"showBanner 1", "showBannerAt 0", "preloadFull"}));
  expectFade(1.0, "MainScreen", "SplashScreenForLevel");
  // Read raw rather than through takeBridgeCalls, because the time of the call matters here.
  const auto shown = session().bridge().take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].op, "showFull");
  EXPECT_NEAR(shown[0].time - entered, 1.0, 1e-9);

  // The 60 frames of the fade in and these 239 make 299; the next is the 300th, five seconds after
  // set-up.
  frames(4 * kFramesPerSecond - 1);
  EXPECT_EQ(shownScreen(), "SplashScreenForLevel");
  EXPECT_FALSE(director().isInTransition());
  frames(1);
  EXPECT_NEAR(director().time() - entered, 5.0, 1e-9);
  expectFade(1.0, "SplashScreenForLevel", "Level_screen");
  // The banner stays up over level selection.
  EXPECT_TRUE(takeBridgeCalls().empty());
}

TEST_F(NavigationTest, LevelSelectionReturnsHomeWithTheButtonAfterItsBounceOrWithTheBackKey) {
  reachLevelSelection();
  tap(sprite(LevelSelection::kHomeButton)->position());
  EXPECT_EQ(takeEffects(), Strings{"Tap_Sound.mp3"});
  // Input goes off at once; the fade only starts when the 0.3 s press bounce is over.
  EXPECT_FALSE(inputEnabled());
  // 18 frames make 0.3 s: the fade must not have begun after 17 and must begin on the 18th.
  frames(0.3 * kFramesPerSecond - 1);
  EXPECT_FALSE(director().isInTransition());
  frames(1);
  expectFade(1.0, "Level_screen", "MainScreen");
  EXPECT_EQ(takeBridgeCalls(), Strings{"hideBanner"});

  // The same seven seconds as in reachLevelSelection, which expects to start from the splash and
  // so cannot be used here.
  tap(sprite(Title::kPlayButton)->position());
  seconds(5.0 + 1.0 + 1.0);
  ASSERT_EQ(shownScreen(), "Level_screen");
  backKey();
  expectFade(0.5, "Level_screen", "MainScreen");
}

TEST_F(NavigationTest, BackKeyOnTheTitleAsksForTheExitDialogOnlyWhenItExists) {
  reachMainScreen();
  takeBridgeCalls();
  backKey();
  EXPECT_EQ(takeBridgeCalls(), Strings{"exitDialog"});
  // With the dialog gone, neither the back key nor key 4 may call the bridge or leave the title.
  session().offerExitDialog(false);
  backKey();
  session().keyReleased(4);
  EXPECT_TRUE(takeBridgeCalls().empty());
  frames(1);
  EXPECT_EQ(shownScreen(), "MainScreen");
  EXPECT_FALSE(director().isInTransition());
}

TEST_F(NavigationTest, LeaveButtonFadesToTheLoadingScreenWhichShowsAdvertisementsAgain) {
  enterRoom();
  openPanel();
  tap(sprite(settingsItem(2))->position());
  EXPECT_EQ(takeBridgeCalls(), (Strings{"showBanner 1", "showBannerAt 0", "preloadFull"}));
  expectFade(1.0, "StandInRoom", "SplashScreenForLevel");
  // The second spent fading in is part of the loading screen's five.
  seconds(5.0 - 1.0);
  EXPECT_EQ(takeBridgeCalls(), Strings{"showFull"});
  expectFade(1.0, "SplashScreenForLevel", "Level_screen");
}

TEST_F(NavigationTest, BackKeyInARoomFadesToTheLoadingScreenOpenOrClosed) {
  // The second round starts on the loading screen where the first one ended; enterRoom replaces it
  // directly.
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    enterRoom();
    if (open) openPanel();
    backKey();
    expectFade(0.5, "StandInRoom", "SplashScreenForLevel");
  }
}

TEST_F(NavigationTest, BackKeyInARoomNeedsNoWaitForThePanel) {
  show(StandInRoom::createScene());
  backKey();
  expectFade(0.5, "StandInRoom", "SplashScreenForLevel");
}

TEST_F(NavigationTest, MuteStateIsSharedByTheTitleAndThePanelAndSurvivesTheBackground) {
  reachMainScreen();
  takeAudio();
  tap(sprite(Title::kAudibleImage)->position());
  // A true isSoundOn means muted; isBG_Sound is its opposite.
  EXPECT_TRUE(isSoundOn);
  EXPECT_EQ(volumes(takeAudio()), std::vector<float>{0.0f});

  session().enterBackground();
  session().returnToForeground();
  EXPECT_EQ(volumes(takeAudio()), std::vector<float>{0.0f}) << "the return must leave muted music silent";

  enterRoom();
  openPanel();
  ASSERT_EQ(sprites(Settings::kAudibleImage).size(), 0u);
  tap(sprite(Settings::kMutedImage)->position());
  EXPECT_FALSE(isSoundOn);
  EXPECT_TRUE(isBG_Sound);
  EXPECT_EQ(volumes(takeAudio()), std::vector<float>{0.5f});

  session().enterBackground();
  session().returnToForeground();
  // Unmuted music is silenced for the background and comes back at 1.0, whereas the unmuting tap
  // sets 0.5.
  EXPECT_EQ(volumes(takeAudio()), (std::vector<float>{0.0f, 1.0f}));

  show(MainScreen::createScene());
  EXPECT_EQ(sprites(Title::kMutedImage).size(), 0u);
  EXPECT_EQ(sprites(Title::kAudibleImage).size(), 1u);
}

}  // namespace
