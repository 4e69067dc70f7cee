#pragma once

#include "engine/Application.h"

// The application object: the launch sequence, and what happens when the system
// sends the game to the background and brings it back.
class GameApplication : public engine::Application {
 public:
  static constexpr const char* kWindowName = "Pellinqua";
  static constexpr int kPhoneInset = 44;

  SurfaceAttributes surfaceAttributes() const override;
  bool launchFinished() override;
  void enteredBackground() override;
  void returningToForeground() override;

 private:
  static void classifyScreen();
  static void setDesignResolution();
};
