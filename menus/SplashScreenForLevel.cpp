/*
 * Fills the wait before the level screen: init() asks for the advertisements, swallows input,
 * draws a background with a row of dots and starts them blinking. Two one-shot timers then carry
 * the scene on, the first showing the full-screen advertisement and the second replacing the
 * scene. The dots run on repeating actions of their own, independent of both timers.
 */
#include "menus/SplashScreenForLevel.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "menus/Level_screen.h"
#include "menus/MenusLayout.h"
#include "shell/AdBridge.h"
#include "shell/DesignGrid.h"
#include "shell/DesignSprite.h"
#include "shell/ScreenSupport.h"

namespace {

using engine::Actions;
using namespace MenusLayout::Loading;

constexpr int kBackgroundZ = 5;
constexpr int kDotZ = 15;

}  // namespace

engine::Scene* SplashScreenForLevel::createScene() { return sceneWith<SplashScreenForLevel>(); }

SplashScreenForLevel* SplashScreenForLevel::create() { return engine::createNode<SplashScreenForLevel>(); }

bool SplashScreenForLevel::init() {
  if (!Layer::init()) return false;
  requestAdvertisements();
  // Counted from init(), as is the scene change below: 1.0 s against 5.0 s leaves about four
  // seconds between the two.
  scheduleOnce([this] { ShowFullAddWithDelay(); }, kFullScreenAdDelaySeconds);
  // Input is taken and dropped so nothing can shorten the wait.
  listenForInput(this);
  addPictures();
  // Must follow addPictures(), because the actions run on the sprites stored in dots_.
  startDotBlinking();
  scheduleOnce([this] { ReplaceSeane(); }, kStaySeconds);
  return true;
}

void SplashScreenForLevel::requestAdvertisements() {
  AdBridge& ads = AdBridge::current();
  ads.showBanner(AdBridge::kBannerShown);
  ads.showBannerAt(AdBridge::kBannerTop);
  // Preloading now leaves the full-screen advertisement a second to arrive.
  ads.preloadFullScreen();
}

void SplashScreenForLevel::addPictures() {
  background_ = DesignSprite::add(this, kBackground, kBackgroundZ, windowCentre());

  for (int i = 1; i <= kDotCount; ++i) {
    // With i starting at 1, the first dot already stands one kDotStep to the right of kDotsFrom.
    dots_[i] = DesignSprite::add(this, kDot, kDotZ, designPoint(kDotsFrom) + engine::Vec2{kDotStep * i, 0});
    dots_[i]->setVisible(false);
  }
}

// Each dot comes on 0.3 s after the one before; the last one's cycle clears them
// all, so every cycle lasts exactly 2.1 s.
void SplashScreenForLevel::startDotBlinking() {
  for (int i = 1; i <= kDotCount; ++i) {
    const double wait = kDotStepSeconds * i;
    // Dot 2, for example, waits 0.6 s, shows, then waits another 1.5 s. A wait longer than
    // kDotCycleSeconds would make the second delay negative.
    auto cycle = Actions::sequence(Actions::delay(wait), Actions::show(), Actions::delay(kDotCycleSeconds - wait));
    if (i == kDotCount) cycle = Actions::sequence(std::move(cycle), Actions::call([this] { hideDots(); }));
    dots_[i]->runAction(Actions::repeatForever(std::move(cycle)));
  }
}

void SplashScreenForLevel::hideDots() {
  for (int i = 1; i <= kDotCount; ++i) dots_[i]->setVisible(false);
}

void SplashScreenForLevel::ShowFullAddWithDelay() { AdBridge::current().showFullScreen(); }

void SplashScreenForLevel::ReplaceSeane() {
  engine::Director::instance().replaceScene(Level_screen::createScene(), kFadeSeconds);
}

bool SplashScreenForLevel::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  return true;
}

void SplashScreenForLevel::onTouchMoved(engine::Touch* touch, engine::Event*) { touchPoint_ = touchPoint(this, touch); }

void SplashScreenForLevel::onTouchEnded(engine::Touch* touch, engine::Event*) { touchPoint_ = touchPoint(this, touch); }

void SplashScreenForLevel::onKeyReleased(int, engine::Event*) {}
