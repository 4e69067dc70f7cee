#pragma once

#include <emscripten/html5.h>

#include <map>

#include "engine/EventDispatcher.h"

// The page's input as the engine's touches and keys, in view pixels (the
// drawing buffer's, origin top left). The page's own listeners (page.js) read
// fingers and the mouse at the browser's fractional precision and turn them
// with the picture when a portrait screen shows it a quarter turn round; they
// arrive here in buffer pixels. Every finger is a touch of its own, the mouse
// is one touch while its button is held, Escape is the back key.
class WebInput {
 public:
  static constexpr int kMouseTouch = 0;
  enum class Phase { Down = 0, Move = 1, Up = 2 };

  explicit WebInput(engine::EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}
  // The page's listeners on the canvas (fingers, mouse) and the window (keys)
  // feed this input from now on.
  void listen();

  // `finger` is the browser's identifier of the touch.
  void finger(Phase phase, double finger, engine::Vec2 location);
  void mouse(Phase phase, engine::Vec2 location);
  bool key(int type, const EmscriptenKeyboardEvent& event);

 private:
  engine::EventDispatcher& dispatcher_;
  bool mouseHeld_ = false;
  std::map<double, int> fingers_;
  int nextFingerTouch_ = kMouseTouch + 1;
};
