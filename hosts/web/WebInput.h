#pragma once

#include <emscripten/html5.h>

#include <map>

#include "engine/EventDispatcher.h"

// The page's input as the engine's touches and keys, in view pixels (the
// drawing buffer's, origin top left; the browser reports CSS pixels). Every
// finger is a touch of its own, the mouse is one touch while its button is held,
// Escape is the back key. Touch handlers claim their events, so a tap does not
// come again as a mouse click.
class WebInput {
 public:
  static constexpr int kMouseTouch = 0;

  explicit WebInput(engine::EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}
  // Listens on the canvas (touch, mouse) and the window (keys).
  void listen(const char* canvas);
  // Drawing-buffer pixels per CSS pixel.
  void setPixelRatio(double ratio) { pixelRatio_ = ratio; }

  bool touch(int type, const EmscriptenTouchEvent& event);
  bool mouse(int type, const EmscriptenMouseEvent& event);
  bool key(int type, const EmscriptenKeyboardEvent& event);

 private:
  engine::Vec2 toView(long x, long y) const;

  engine::EventDispatcher& dispatcher_;
  double pixelRatio_ = 1.0;
  bool mouseHeld_ = false;
  std::map<long, int> fingers_;
  int nextFingerTouch_ = kMouseTouch + 1;
};
