#include "menus/SplashScreen.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "menus/MainScreen.h"
#include "shell/DesignGrid.h"
#include "shell/ScreenSupport.h"

engine::Scene* SplashScreen::createScene() { return sceneWith<SplashScreen>(); }

SplashScreen* SplashScreen::create() { return engine::createNode<SplashScreen>(); }

bool SplashScreen::init() {
  if (!Layer::init()) return false;
  logo_ = engine::Sprite::create("vantrell_splashscren.png");
  logo_->setPosition(windowCentre());
  logo_->setScale(meanScale());
  addChild(logo_, 0);
  scheduleOnce([this] { CallMethod(); }, kShowSeconds);
  return true;
}

void SplashScreen::CallMethod() { engine::Director::instance().replaceScene(MainScreen::createScene()); }
