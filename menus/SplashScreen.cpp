/*
 * Adds one centred logo and schedules a single timer that replaces the scene after kShowSeconds;
 * init() sets up both, and the change of scene depends on nothing but that timer.
 */
#include "menus/SplashScreen.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "menus/MainScreen.h"
#include "menus/MenusLayout.h"
#include "shell/DesignGrid.h"
#include "shell/DesignSprite.h"
#include "shell/ScreenSupport.h"

engine::Scene* SplashScreen::createScene() { return sceneWith<SplashScreen>(); }

SplashScreen* SplashScreen::create() { return engine::createNode<SplashScreen>(); }

bool SplashScreen::init() {
  if (!Layer::init()) return false;
  logo_ = DesignSprite::add(this, MenusLayout::Splash::kLogo, 0, windowCentre(), DesignSprite::Fit::Mean);
  scheduleOnce([this] { CallMethod(); }, kShowSeconds);
  return true;
}

void SplashScreen::CallMethod() { engine::Director::instance().replaceScene(MainScreen::createScene()); }
