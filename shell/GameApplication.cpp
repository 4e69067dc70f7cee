/*
 * Runs the launch as one ordered sequence and silences the game while it is in the background. The
 * view comes first, then the window size, which the screen class and the design resolution both
 * read from the globals, and the first scene runs last.
 */
#include "shell/GameApplication.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"
#include "shell/ScreenClass.h"
#include "shell/ScreenFactories.h"
#include "shell/SoundPolicy.h"

engine::Application::SurfaceAttributes GameApplication::surfaceAttributes() const { return {8, 8, 8, 8, 24, 8}; }

bool GameApplication::launchFinished() {
  engine::Director& director = engine::Director::instance();
  if (!director.view()) director.setView(engine::View::create(kWindowName));

  const engine::Size window = director.winSize();
  Win_SizeX = window.width;
  Win_SizeY = window.height;
  classifyScreen();

  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60.0);
  setDesignResolution();

  // Every device counts as a phone with an inset on its long axis.
  isIphone5 = true;
  // This is the test ScreenClass uses for landscape, so a recognised phone only has the same inset
  // written again. A square window takes the else branch.
  if (Win_SizeX > Win_SizeY) {
    I5_Width = kPhoneInset;
  } else {
    I5_Height = kPhoneInset;
  }

  auto& audio = engine::AudioEngine::instance();
  audio.playBackgroundMusic(SoundPolicy::kMusicFile, true);
  audio.setBackgroundMusicVolume(SoundPolicy::kAudibleVolume);

  // The factory must be filled by now, because calling an empty std::function throws.
  director.runWithScene(screenFactories().firstScene());
  return true;
}

void GameApplication::classifyScreen() {
  const ScreenClass screen = ScreenClass::classify(Win_SizeX, Win_SizeY);
  My_ScreenSize = screen.screenSize;
  // A size outside the phone table changes only My_ScreenSize. A 1334 x 750 window sets both phone
  // flags and I5_Width.
  if (!screen.phone) return;
  isIphone5 = true;
  if (screen.largePhone) isIphone6 = true;
  if (screen.landscape) {
    I5_Width = kPhoneInset;
  } else {
    I5_Height = kPhoneInset;
  }
}

void GameApplication::setDesignResolution() {
  const engine::Size design = Win_SizeX > Win_SizeY ? kLandscapeDesignSize : kPortraitDesignSize;
  engine::Director::instance().view()->setDesignResolution(design, engine::View::ResolutionPolicy::ExactFit);
}

void GameApplication::enteredBackground() {
  engine::Director::instance().pause();
  engine::AudioEngine::instance().setBackgroundMusicVolume(SoundPolicy::kSilentVolume);
}

void GameApplication::returningToForeground() {
  engine::Director::instance().resume();
  // A muted game stays at the zero volume set on the way out; otherwise the music returns at 1.0,
  // not at the 0.5 of the launch.
  if (isBG_Sound) engine::AudioEngine::instance().setBackgroundMusicVolume(SoundPolicy::kForegroundVolume);
}
