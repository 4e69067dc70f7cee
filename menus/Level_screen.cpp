/*
 * Shows one room thumbnail at a time and turns a press into paging, choosing a room or going home.
 * onTouchBegan makes the decision; the later touch events only refresh the touch point. A delay
 * running on the background marks the screen as busy, and presses and the back key are ignored
 * until it ends. level_count follows the thumbnail and is copied to which_level, which
 * ReplaceScene reads when the room opens.
 */
#include "menus/Level_screen.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "menus/MainScreen.h"
#include "menus/MenusLayout.h"
#include "shell/DesignGrid.h"
#include "shell/DesignSprite.h"
#include "shell/GameState.h"
#include "shell/ScreenFactories.h"
#include "shell/ScreenSupport.h"
#include "shell/SoundPolicy.h"

namespace {

using engine::Actions;
using namespace MenusLayout::LevelSelection;

constexpr const char* kChosenSound = "particle 1.mp3";
constexpr double kPressHalfSeconds = 0.15;
constexpr double kSlideSeconds = 0.5;

engine::ParticleSystem* addEmitter(engine::Node* parent, const std::string& file) {
  engine::ParticleSystem* emitter = engine::ParticleSystem::create(file);
  emitter->setPosition(designCentre());
  emitter->setScale(meanScale());
  parent->addChild(emitter, 0);
  return emitter;
}

}  // namespace

engine::Scene* Level_screen::createScene() { return sceneWith<Level_screen>(); }

Level_screen* Level_screen::create() { return engine::createNode<Level_screen>(); }

// The sprites are built before input is turned on, because the touch handlers use them directly.
bool Level_screen::init() {
  if (!Layer::init()) return false;
  addItems();
  listenForInput(this);
  return true;
}

engine::Sprite* Level_screen::addSprite(const std::string& image, engine::Vec2 position) {
  return DesignSprite::add(this, image, 0, position, DesignSprite::Fit::Mean);
}

// The background comes first because the busy timer is an action run on it. The arrows' opening
// opacities must agree with kFirstRoom: there is nothing before it, so the previous arrow starts
// dimmed.
void Level_screen::addItems() {
  background_ = addSprite(kBackground, designCentre());
  // Let the screen settle before the first tap counts.
  startBusyTimer(background_, kSettlingSeconds);
  addEmitter(this, kSparkle)->setDuration(-1);
  homeButton_ = addSprite(kHomeButton, designPoint(kHomePoint) + engine::Vec2{0, kHomeInsetFactor * I5_Height});

  // Every visit opens on the garden.
  level_count = kFirstRoom;
  thumbnail_ = addSprite(engine::numberedFile(kThumbnailFormat, level_count), designCentre());

  nextArrow_ = addSprite(kNextArrow, designPoint(kNextPoint) + engine::Vec2{static_cast<float>(I5_Width), 0});
  nextArrow_->setOpacity(kActiveOpacity);
  prevArrow_ = addSprite(kPreviousArrow, designPoint(kPreviousPoint) - engine::Vec2{static_cast<float>(I5_Width), 0});
  prevArrow_->setOpacity(kDimmedOpacity);

  roomBurst_ = addEmitter(this, kRoomBurst);
  // The burst waits stopped until chooseRoom restarts it.
  roomBurst_->stopSystem();
}

// At most one branch runs for a press. Where areas overlap, the arrows win over the thumbnail, and
// the thumbnail wins over the home button.
bool Level_screen::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (isBusy(background_)) return true;
  if (canPage(nextArrow_)) {
    page(+1);
  } else if (canPage(prevArrow_)) {
    page(-1);
  } else if (thumbnailHit()) {
    chooseRoom();
  } else if (homeButton_->boundingBox().containsPoint(touchPoint_)) {
    goHome();
  }
  return true;
}

void Level_screen::onTouchMoved(engine::Touch* touch, engine::Event*) { touchPoint_ = touchPoint(this, touch); }

void Level_screen::onTouchEnded(engine::Touch* touch, engine::Event*) { touchPoint_ = touchPoint(this, touch); }

// A dimmed arrow does not react, which keeps paging within the six rooms.
bool Level_screen::canPage(const engine::Sprite* arrow) const {
  // The opacity is compared exactly, so an arrow given any value other than kActiveOpacity stops
  // reacting.
  return arrow->boundingBox().containsPoint(touchPoint_) && arrow->opacity() == kActiveOpacity;
}

// A generous fixed area around the thumbnail's centre, whatever its picture's
// size: small fingers rarely land where they aim.
bool Level_screen::thumbnailHit() const {
  const engine::Vec2 scale = designScale();
  const engine::Rect box = thumbnail_->boundingBox();
  // Both boxes start at their point and extend one way from it. At scale 1 with the thumbnail's
  // centre at x = 500, the target spans 500 to 700 and the finger box is 150 wide, so touches
  // between x = 350 and 700 overlap it horizontally.
  const engine::Rect finger(touchPoint_.x, touchPoint_.y, kFingerBox.x * scale.x, kFingerBox.y * scale.y);
  const engine::Rect target(box.midX(), box.midY(), kTargetBox.x * scale.x, kTargetBox.y * scale.y);
  return finger.intersectsRect(target);
}

void Level_screen::page(int step) {
  engine::Sprite* arrow = step > 0 ? nextArrow_ : prevArrow_;
  SoundPolicy::playEffect(SoundPolicy::kTapSound);
  arrow->runAction(pressBounce({meanScale(), meanScale()}, kMenuPressFraction, kPressHalfSeconds));
  // The slide below takes 0.5 + 0.5 = 1.0 s and the busy time is 1.3 s, so a second page cannot
  // start while the picture is away from its place. Keep kPagingSeconds above twice kSlideSeconds.
  startBusyTimer(background_, kPagingSeconds);
  // The picture slides out, swaps while off-screen, and comes in from the other side.
  const float direction = step > 0 ? -1.0f : 1.0f;
  // The moves are relative and must add up to zero, or the picture would drift with every page.
  // For step +1 they are -700, +1400 and -700.
  thumbnail_->runAction(Actions::sequence(
      Actions::easeBackIn(Actions::moveBy(kSlideSeconds, {direction * kSlideOut, 0})),
      Actions::call([this, step] { showRoom(step); }), Actions::jumpBy(0, {-direction * kSlideAcross, 0}, 0, 1),
      Actions::easeBackOut(Actions::moveBy(kSlideSeconds, {direction * kSlideOut, 0}))));
}

// Runs in the middle of the slide, so level_count still names the old room during the first half
// second after the tap.
void Level_screen::showRoom(int step) {
  level_count += step;
  which_level = level_count;
  thumbnail_->setImage(engine::numberedFile(kThumbnailFormat, level_count));
  engine::Sprite* towards = step > 0 ? nextArrow_ : prevArrow_;
  engine::Sprite* away = step > 0 ? prevArrow_ : nextArrow_;
  // After a step there is a room to go back to, so the arrow behind becomes active again. The
  // arrow ahead dims only on reaching the end: arriving at kLastRoom with step +1 dims the next
  // arrow.
  away->setOpacity(kActiveOpacity);
  const int lastInThisDirection = step > 0 ? kLastRoom : kFirstRoom;
  if (level_count == lastInThisDirection) towards->setOpacity(kDimmedOpacity);
}

void Level_screen::chooseRoom() {
  // Taken now: the room opens half a second later from this number.
  which_level = level_count;
  roomBurst_->resetSystem();
  SoundPolicy::playEffect(kChosenSound);
  thumbnail_->runAction(pressBounce({meanScale(), meanScale()}, kMenuPressFraction, kPressHalfSeconds));
  // 3.5 s outlasts the 0.5 s delay and the 1.0 s fade, so no other press can change which_level or
  // leave before the room has opened.
  startBusyTimer(background_, kChosenSeconds);
  scheduleOnce([this] { ReplaceScene(); }, kRoomDelaySeconds);
}

void Level_screen::goHome() {
  SoundPolicy::playEffect(SoundPolicy::kTapSound);
  // The scene change is the last step of the sequence, so the bounce is seen in full before the
  // fade begins.
  homeButton_->runAction(Actions::sequence(
      pressBounce({meanScale(), meanScale()}, kMenuPressFraction, kPressHalfSeconds),
      Actions::call([] { engine::Director::instance().replaceScene(MainScreen::createScene(), kHomeFadeSeconds); })));
  // Nothing may reach the screen until the fade is over; the fade turns input back on.
  engine::Director::instance().eventDispatcher().setEnabled(false);
  // The change to the title runs as an action on the home button, not as a scheduled callback of
  // this layer, so it survives this call.
  unscheduleAllCallbacks();
}

// Every room number shown has a factory; a number outside the room table opens nothing.
void Level_screen::ReplaceScene() {
  const ScreenFactories::SceneFactory room = screenFactories().roomScene(which_level);
  if (room) engine::Director::instance().replaceScene(room(), kRoomFadeSeconds);
}

void Level_screen::onKeyReleased(int keyCode, engine::Event*) {
  if (keyCode != engine::EventDispatcher::kBackKey || isBusy(background_)) return;
  engine::Director::instance().replaceScene(MainScreen::createScene(), kBackKeyFadeSeconds);
  // Blocks a repeated back key or a press during the fade: 1.0 s busy against 0.5 s of fading.
  startBusyTimer(background_, kBackKeyBusySeconds);
}
