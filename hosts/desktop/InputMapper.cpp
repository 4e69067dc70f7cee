/*
 * Turns SDL mouse, finger and key events into touches and back-key releases queued on the
 * dispatcher. mouseHeld_ and fingers_ remember what is down, so that a move or a release counts
 * only after its press was seen here, and a repeated press is dropped. A false result means that
 * nothing was queued.
 */
#include "hosts/desktop/InputMapper.h"

using Phase = engine::EventDispatcher::TouchPhase;

bool InputMapper::handle(const SDL_Event& event, engine::Size windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return handleFinger(event.tfinger, event.type, windowSize);
    case SDL_KEYUP:
      return handleKey(event.key);
    default:
      return false;
  }
}

bool InputMapper::handleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID. The finger events
    // already bring those touches in, so taking both would double them.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return false;
    dispatcher_.queueTouch(Phase::Moved, kMouseTouch,
                           {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
    return true;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // A release without a press (the press went to another window) means nothing here.
  if (down == mouseHeld_) return false;
  mouseHeld_ = down;
  dispatcher_.queueTouch(down ? Phase::Began : Phase::Ended, kMouseTouch,
                         {static_cast<float>(button.x), static_cast<float>(button.y)});
  return true;
}

bool InputMapper::handleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, engine::Size windowSize) {
  // SDL gives finger positions as fractions of the window: 0.5 across a window 1024 wide is 512.
  const engine::Vec2 location{finger.x * windowSize.width, finger.y * windowSize.height};
  auto known = fingers_.find(finger.fingerId);
  if (type == SDL_FINGERDOWN) {
    if (known != fingers_.end()) return false;
    // Numbers go up and are not reused, so a finger put down again is a new touch; they start
    // above the mouse's 0.
    const int touch = nextFingerTouch_++;
    fingers_.emplace(finger.fingerId, touch);
    dispatcher_.queueTouch(Phase::Began, touch, location);
    return true;
  }
  if (known == fingers_.end()) return false;
  const int touch = known->second;
  if (type == SDL_FINGERUP) fingers_.erase(known);
  dispatcher_.queueTouch(type == SDL_FINGERUP ? Phase::Ended : Phase::Moved, touch, location);
  return true;
}

// Reached on key releases only, so a held key that repeats still gives one back.
bool InputMapper::handleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code != SDLK_ESCAPE && code != SDLK_BACKSPACE && code != SDLK_AC_BACK) return false;
  dispatcher_.queueKeyReleased(engine::EventDispatcher::kBackKey);
  return true;
}
