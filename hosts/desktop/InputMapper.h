#pragma once

#include <SDL.h>

#include <map>

#include "engine/EventDispatcher.h"
#include "engine/Size.h"

// SDL input as the engine's touches and keys, in window pixels (origin top
// left). The mouse is one touch while its left button is held; every finger of a
// touch screen is a touch of its own, and the mouse events a touch screen
// produces as well are ignored. Escape and Backspace are the back key.
class InputMapper {
 public:
  static constexpr int kMouseTouch = 0;

  explicit InputMapper(engine::EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  // Queues the game's input; returns false for events that are not input for it.
  bool handle(const SDL_Event& event, engine::Size windowSize);

 private:
  bool handleMouse(const SDL_Event& event);
  bool handleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, engine::Size windowSize);
  bool handleKey(const SDL_KeyboardEvent& key);

  engine::EventDispatcher& dispatcher_;
  bool mouseHeld_ = false;
  std::map<SDL_FingerID, int> fingers_;
  int nextFingerTouch_ = kMouseTouch + 1;
};
