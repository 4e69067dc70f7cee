/*
 * Runs the overlay as a two-state panel whose state is kept in the settings button's opacity. A
 * touch that begins while busyTimer_ is idle is matched to an item, which bounces and then opens
 * or closes the panel, leaves the room or toggles the sound. busyTimer_ is a sprite without a
 * picture that runs nothing but delays, so the items' own animations never count as busy. The back
 * key does not wait for the timer.
 */
#include "menus/SettingPanel.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileNames.h"
#include "engine/Sprite.h"
#include "menus/MenusLayout.h"
#include "menus/SplashScreenForLevel.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"
#include "shell/ScreenSupport.h"
#include "shell/SoundPolicy.h"

namespace {

using engine::Actions;
using namespace MenusLayout::Settings;

// Higher than the z-orders 2 and 3 that addItems gives the other items, so they stay behind this
// button while closed.
constexpr int kSettingsButtonZ = 5;
constexpr double kPressHalfSeconds = 0.2;

const char* soundItemImage() { return isSoundOn ? kMutedImage : kAudibleImage; }

}  // namespace

SettingPanel* SettingPanel::create() { return engine::createNode<SettingPanel>(); }

bool SettingPanel::init() {
  if (!Layer::init()) return false;

  busyTimer_ = engine::Sprite::create();
  busyTimer_->setPosition(designPoint(kBusyTimerPoint));
  busyTimer_->setScale(meanScale());
  addChild(busyTimer_, 0);
  // A room has just opened: give the child a moment before the panel reacts.
  startBusyTimer(busyTimer_, kStartupBusySeconds);

  addItems();
  listenForInput(this);
  return true;
}

engine::Vec2 SettingPanel::homePosition() { return designPoint(kButtonPoint); }

void SettingPanel::addItems() {
  // The index serves as array slot, file number and z-order at once: 2 loads SettingItem2.png into
  // items_[2] at z-order 2. Renumbering the enum would change all three.
  for (int i = kSettingsButton; i <= kSoundItem; ++i) {
    items_[i] = engine::Sprite::create(engine::numberedFile(kItemFormat, i));
    items_[i]->setScale(0.0f);
    items_[i]->setPosition(homePosition());
    addChild(items_[i], i);
  }
  // Only the settings button shows while closed; the others hide behind it at scale 0.
  items_[kSettingsButton]->setLocalZOrder(kSettingsButtonZ);
  items_[kSettingsButton]->setScale(meanScale());
  items_[kSoundItem]->setImage(soundItemImage());
}

void SettingPanel::OpenSettingPanel() {
  const float m = meanScale();
  const float sy = designScale().y;
  const engine::Vec2 button = items_[kSettingsButton]->position();
  // The other items' places are measured from this width: a button 100 wide puts the leave button
  // 115 to its right and the sound item 230.
  const float width = items_[kSettingsButton]->boundingBox().size.width;
  const engine::Vec2 inPlace{0, 0};

  // The four actions run together, so the whole takes as long as the longest, 1.0 s. The jump has
  // no offset of its own, which leaves the landing place to moveTo.
  items_[kLeaveButton]->runAction(Actions::easeBackOut(
      Actions::spawn(Actions::scaleTo(0.25, m), Actions::moveTo(0.25, {button.x + kLeaveSpacing * width, button.y}),
                     Actions::jumpBy(1.0, inPlace, kJumpHeight * sy, 1), Actions::rotateBy(0.7, 720))));

  // Unlike the leave button, this item arrives first, then hops, then makes one full turn.
  items_[kSoundItem]->runAction(Actions::sequence(
      Actions::easeBackOut(
          Actions::spawn(Actions::scaleTo(0.5, m), Actions::moveTo(0.5, {button.x + kSoundSpacing * width, button.y}))),
      Actions::jumpBy(1.0, inPlace, kJumpHeight * sy, 1), Actions::rotateBy(0.2, 360)));
}

void SettingPanel::CloseSettingPanel() {
  // The times match the moves outwards, so each item returns as fast as it came.
  flyBack(items_[kLeaveButton], 0.25);
  flyBack(items_[kSoundItem], 0.5);
}

void SettingPanel::flyBack(engine::Sprite* item, double moveSeconds) {
  // The shrink takes no time and follows the move, so the item disappears only once it is back
  // behind the settings button.
  item->runAction(Actions::sequence(Actions::easeBackIn(Actions::moveTo(moveSeconds, homePosition())),
                                    Actions::scaleTo(0, 0.0f), Actions::delay(1.0)));
}

bool SettingPanel::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = touchPoint(this, touch);
  if (isBusy(busyTimer_)) return true;
  // Items are numbered from 1, so 0 can stand for a touch that hit nothing.
  if (const int item = itemAtTouchPoint()) onItemTapped(item);
  return true;
}

void SettingPanel::onTouchMoved(engine::Touch* touch, engine::Event*) { touchPoint_ = touchPoint(this, touch); }

void SettingPanel::onTouchEnded(engine::Touch* touch, engine::Event*) { touchPoint_ = touchPoint(this, touch); }

int SettingPanel::itemAtTouchPoint() const {
  // The settings button is tested first. While the panel is closed the others share its position,
  // and this order makes the tap go to the button.
  for (int i = kSettingsButton; i <= kSoundItem; ++i) {
    if (items_[i]->boundingBox().containsPoint(touchPoint_)) return i;
  }
  return 0;
}

void SettingPanel::onItemTapped(int item) {
  SoundPolicy::playEffect(SoundPolicy::kTapSound);
  engine::Sprite* tapped = items_[item];
  // Ends any animation still running on the item, so that it does not compete with the bounce for
  // the scale.
  tapped->stopAllActions();
  tapped->runAction(pressBounce({meanScale(), meanScale()}, kMenuPressFraction, kPressHalfSeconds));
  // At most one accepted tap per busy period, whatever was pending before.
  busyTimer_->stopAllActions();
  startBusyTimer(busyTimer_, kTapBusySeconds);

  switch (item) {
    case kSettingsButton:
      // 255 and 254 look alike on screen, so the opacity can hold the state unseen. Code that
      // fades this button would upset the open and closed test.
      if (tapped->opacity() == kClosedOpacity) {
        tapped->setOpacity(kOpenOpacity);
        OpenSettingPanel();
      } else {
        tapped->setOpacity(kClosedOpacity);
        CloseSettingPanel();
      }
      break;
    case kLeaveButton:
      // The 1.2 s busy time started above outlasts this 1.0 s fade, so a second tap cannot ask for
      // another scene change.
      engine::Director::instance().replaceScene(SplashScreenForLevel::createScene(), kLeaveFadeSeconds);
      break;
    case kSoundItem:
      toggleSound();
      break;
  }
}

void SettingPanel::toggleSound() {
  SoundPolicy::toggleMute();
  items_[kSoundItem]->setImage(soundItemImage());
}

void SettingPanel::onKeyReleased(int keyCode, engine::Event*) {
  if (keyCode != engine::EventDispatcher::kBackKey) return;
  engine::Director::instance().replaceScene(SplashScreenForLevel::createScene(), kBackKeyFadeSeconds);
}
