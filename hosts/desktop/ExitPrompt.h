#pragma once

#include <SDL.h>

#include "hosts/desktop/DesktopOptions.h"

// The desktop's stand-in for the platform's exit dialog. The game's call only
// marks the question as asked and returns at once; the host asks it between
// frames with a native message box, or answers by itself in test runs.
class ExitPrompt {
 public:
  explicit ExitPrompt(DesktopOptions::Answer scripted);
  ~ExitPrompt();
  ExitPrompt(const ExitPrompt&) = delete;
  ExitPrompt& operator=(const ExitPrompt&) = delete;

  bool asked() const { return asked_; }
  // Puts the question and returns true when the player wants to leave the game.
  bool resolve(SDL_Window* window);

 private:
  static bool askPlayer(SDL_Window* window);

  DesktopOptions::Answer scripted_;
  bool asked_ = false;
};
