#pragma once

#include <SDL.h>

#include "engine/Application.h"

// The window going away (minimised, or another window taking the focus) sends
// the application to the background; its return brings it back. Each change is
// told to the application once. Shown and hidden are not used: X11 hides and
// shows a new window once while it is being mapped.
class AppLifecycle {
 public:
  explicit AppLifecycle(engine::Application& application) : application_(application) {}

  void handle(const SDL_Event& event);
  bool inBackground() const { return minimised_ || !focused_; }

 private:
  void handleWindow(const SDL_WindowEvent& window);
  void change(bool& flag, bool value);

  engine::Application& application_;
  bool minimised_ = false;
  bool focused_ = true;
};
