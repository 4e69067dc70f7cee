/*
 * Builds the animated title screen and acts on touches when they are released. Each touch event
 * stores its position in touchPoint_, and the end of the touch tests the two buttons against it.
 * The play button is guarded by its own opacity and by a busy timer on the background; the sound
 * button has no such guard. Playing leads to SplashScreenForLevel, and the back key brings up the
 * exit dialog.
 */
#include "menus/MainScreen.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "menus/MenusLayout.h"
#include "menus/SplashScreenForLevel.h"
#include "shell/AdBridge.h"
#include "shell/DesignGrid.h"
#include "shell/DesignSprite.h"
#include "shell/ExitDialog.h"
#include "shell/GameState.h"
#include "shell/ScreenSupport.h"
#include "shell/SoundPolicy.h"

namespace {

using engine::Actions;
using namespace MenusLayout::Title;

constexpr int kBackgroundZ = 0;
constexpr int kTitleZ = 5;
constexpr int kButtonZ = 10;

const char* soundButtonImage() { return isSoundOn ? kMutedImage : kAudibleImage; }

// The breathing of both buttons: in, out, a smaller in, out, then a rest.
engine::ActionPtr buttonPulse(engine::Vec2 scale, double restSeconds) {
  // The targets are absolute and the last one is the resting scale, so repeating never changes the
  // button's size. Four half-second steps and the rest make a round: 3.5 s for the play button
  // with its 1.5 s rest, 5 s for the sound button with 3.0 s.
  return Actions::repeatForever(
      Actions::sequence(Actions::scaleTo(0.5, 0.9f * scale.x, 0.9f * scale.y), Actions::scaleTo(0.5, scale.x, scale.y),
                        Actions::scaleTo(0.5, 0.95f * scale.x, 0.95f * scale.y),
                        Actions::scaleTo(0.5, scale.x, scale.y), Actions::delay(restSeconds)));
}

engine::ActionPtr titleBounce(engine::Vec2 home, engine::Vec2 scale) {
  // Jumping to the title's own position makes it hop twice on the spot, and as the target is
  // absolute, endless repeats cannot carry it away. One round lasts 1.0 + 0.5 + 0.5 + 0.5 = 2.5 s.
  return Actions::repeatForever(Actions::sequence(Actions::jumpTo(1.0, home, kTitleJumpHeight, 2), Actions::delay(0.5),
                                                  Actions::scaleTo(0.5, 0.9f * scale.x, 0.9f * scale.y),
                                                  Actions::scaleTo(0.5, scale.x, scale.y)));
}

}  // namespace

engine::Scene* MainScreen::createScene() { return sceneWith<MainScreen>(); }

MainScreen* MainScreen::create() { return engine::createNode<MainScreen>(); }

bool MainScreen::init() {
  if (!Layer::init()) return false;
  listenForInput(this);
  // The banner put up by the loading screen does not belong on the title.
  AdBridge::current().hideBanner();
  addItems();
  return true;
}

engine::Sprite* MainScreen::addSprite(const char* image, int z, engine::Vec2 position) {
  return DesignSprite::add(this, image, z, position);
}

void MainScreen::addItems() {
  const engine::Vec2 scale = designScale();
  // The background is centred on the window itself, while the other items are placed through the
  // design grid.
  background_ = addSprite(kBackground, kBackgroundZ, windowCentre());

  engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkle);
  sparkle->setPosition(designCentre());
  sparkle->setScale(meanScale());
  sparkle->setDuration(-1);
  addChild(sparkle, kBackgroundZ);

  title_ = addSprite(kTitle, kTitleZ, designPoint(kTitlePoint));
  title_->runAction(titleBounce(title_->position(), scale));
  playButton_ = addSprite(kPlayButton, kButtonZ, designPoint(kPlayPoint));
  playButton_->runAction(buttonPulse(scale, 1.5));
  soundButton_ = addSprite(soundButtonImage(), kButtonZ, designPoint(kSoundPoint));
  soundButton_->runAction(buttonPulse(scale, 3.0));
}

bool MainScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  return true;
}

void MainScreen::onTouchMoved(engine::Touch* touch, engine::Event*) { touchPoint_ = touchPoint(this, touch); }

// Buttons act on release, so a press can still be slid off a button.
void MainScreen::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (playPressed()) {
    play();
  } else if (soundButton_->boundingBox().containsPoint(touchPoint_)) {
    toggleSound();
  }
}

bool MainScreen::playPressed() const {
  // play() lowers the opacity to 250, under the 254 asked for here, and nothing in this class
  // raises it again. The button therefore stays disarmed after the 3.5 s busy time has run out.
  return playButton_->boundingBox().containsPoint(touchPoint_) && playButton_->opacity() >= kArmedOpacity &&
         !isBusy(background_);
}

void MainScreen::play() {
  SoundPolicy::playEffect("play button.mp3");
  // One press only: the game starts once however fast the child taps again.
  playButton_->setOpacity(kPressedOpacity);
  startBusyTimer(background_, kPlayBusySeconds);
  // The change is requested at once, without waiting for the sound or an animation.
  engine::Director::instance().replaceScene(SplashScreenForLevel::createScene(), kPlayFadeSeconds);
}

void MainScreen::toggleSound() {
  tapSound();
  SoundPolicy::toggleMute();
  // The picture is chosen after the toggle because soundButtonImage reads the current isSoundOn.
  soundButton_->setImage(soundButtonImage());
}

void MainScreen::tapSound() { SoundPolicy::playEffect(SoundPolicy::kTapSound); }

void MainScreen::onKeyReleased(int keyCode, engine::Event*) {
  // The busy timer is not consulted here, so the back key also works just after a press on play.
  if (keyCode == engine::EventDispatcher::kBackKey) ExitDialog::show();
}
