#include "hosts/web/WebInput.h"

#include <cstring>

using Phase = engine::EventDispatcher::TouchPhase;

namespace {

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* input) {
  return static_cast<WebInput*>(input)->touch(type, *event);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* input) {
  return static_cast<WebInput*>(input)->mouse(type, *event);
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* input) {
  return static_cast<WebInput*>(input)->key(type, *event);
}

}  // namespace

void WebInput::listen(const char* canvas) {
  emscripten_set_touchstart_callback(canvas, this, true, onTouch);
  emscripten_set_touchmove_callback(canvas, this, true, onTouch);
  emscripten_set_touchend_callback(canvas, this, true, onTouch);
  emscripten_set_touchcancel_callback(canvas, this, true, onTouch);
  emscripten_set_mousedown_callback(canvas, this, true, onMouse);
  emscripten_set_mousemove_callback(canvas, this, true, onMouse);
  emscripten_set_mouseup_callback(canvas, this, true, onMouse);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
}

engine::Vec2 WebInput::toView(long x, long y) const {
  return {static_cast<float>(static_cast<double>(x) * pixelRatio_),
          static_cast<float>(static_cast<double>(y) * pixelRatio_)};
}

// A cancelled touch (the system took it) ends like a lifted finger, so a held
// tool goes back to its place.
bool WebInput::touch(int type, const EmscriptenTouchEvent& event) {
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& point = event.touches[i];
    if (!point.isChanged) continue;
    const engine::Vec2 location = toView(point.targetX, point.targetY);
    auto known = fingers_.find(point.identifier);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (known != fingers_.end()) continue;
      const int id = nextFingerTouch_++;
      fingers_.emplace(point.identifier, id);
      dispatcher_.queueTouch(Phase::Began, id, location);
      continue;
    }
    if (known == fingers_.end()) continue;
    const int id = known->second;
    const bool ended = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    if (ended) fingers_.erase(known);
    dispatcher_.queueTouch(ended ? Phase::Ended : Phase::Moved, id, location);
  }
  return true;
}

bool WebInput::mouse(int type, const EmscriptenMouseEvent& event) {
  if (event.button != 0) return false;
  const engine::Vec2 location = toView(event.targetX, event.targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (!mouseHeld_) return false;
    dispatcher_.queueTouch(Phase::Moved, kMouseTouch, location);
    return true;
  }
  const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  // A release without a press (the press was outside the page) means nothing here.
  if (down == mouseHeld_) return false;
  mouseHeld_ = down;
  dispatcher_.queueTouch(down ? Phase::Began : Phase::Ended, kMouseTouch, location);
  return true;
}

bool WebInput::key(int, const EmscriptenKeyboardEvent& event) {
  if (std::strcmp(event.key, "Escape") != 0) return false;
  dispatcher_.queueKeyReleased(engine::EventDispatcher::kBackKey);
  return true;
}
