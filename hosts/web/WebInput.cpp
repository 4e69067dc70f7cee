#include "hosts/web/WebInput.h"

#include <emscripten.h>

#include <cstring>

#include "hosts/web/PageCalls.h"

using TouchPhase = engine::EventDispatcher::TouchPhase;

namespace {

// The one input the page's listeners feed.
WebInput* listening = nullptr;

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* input) {
  return static_cast<WebInput*>(input)->key(type, *event);
}

WebInput::Phase phaseOf(int phase) { return static_cast<WebInput::Phase>(phase); }

}  // namespace

// What the page's listeners call, in buffer pixels.
extern "C" {
EMSCRIPTEN_KEEPALIVE void pellinqua_input_finger(int phase, double finger, double x, double y) {
  if (listening) listening->finger(phaseOf(phase), finger, {static_cast<float>(x), static_cast<float>(y)});
}

EMSCRIPTEN_KEEPALIVE void pellinqua_input_mouse(int phase, double x, double y) {
  if (listening) listening->mouse(phaseOf(phase), {static_cast<float>(x), static_cast<float>(y)});
}
}

void WebInput::listen() {
  listening = this;
  pellinqua_page_listen();
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
}

// A cancelled touch (the system took it) ends like a lifted finger, so a held
// tool goes back to its place.
void WebInput::finger(Phase phase, double finger, engine::Vec2 location) {
  auto known = fingers_.find(finger);
  if (phase == Phase::Down) {
    if (known != fingers_.end()) return;
    const int id = nextFingerTouch_++;
    fingers_.emplace(finger, id);
    dispatcher_.queueTouch(TouchPhase::Began, id, location);
    return;
  }
  if (known == fingers_.end()) return;
  const int id = known->second;
  if (phase == Phase::Up) fingers_.erase(known);
  dispatcher_.queueTouch(phase == Phase::Up ? TouchPhase::Ended : TouchPhase::Moved, id, location);
}

void WebInput::mouse(Phase phase, engine::Vec2 location) {
  if (phase == Phase::Move) {
    if (mouseHeld_) dispatcher_.queueTouch(TouchPhase::Moved, kMouseTouch, location);
    return;
  }
  const bool down = phase == Phase::Down;
  // A release without a press (the press was outside the page) means nothing here.
  if (down == mouseHeld_) return;
  mouseHeld_ = down;
  dispatcher_.queueTouch(down ? TouchPhase::Began : TouchPhase::Ended, kMouseTouch, location);
}

bool WebInput::key(int, const EmscriptenKeyboardEvent& event) {
  if (std::strcmp(event.key, "Escape") != 0) return false;
  dispatcher_.queueKeyReleased(engine::EventDispatcher::kBackKey);
  return true;
}
