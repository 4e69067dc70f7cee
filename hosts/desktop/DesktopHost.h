#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "hosts/common/FrameClock.h"
#include "hosts/common/PlaceholderAds.h"
#include "hosts/desktop/AppLifecycle.h"
#include "hosts/desktop/DesktopOptions.h"
#include "hosts/desktop/ExitPrompt.h"
#include "hosts/desktop/FrameTimes.h"
#include "hosts/desktop/HostReport.h"
#include "hosts/desktop/InputMapper.h"
#include "shell/GameApplication.h"

class SceneRenderer;

// The game in a desktop window: opens it, launches the application, then runs
// frames from the real clock and draws each one until the window is closed or the
// player leaves through the exit dialog.
class DesktopHost {
 public:
  explicit DesktopHost(const DesktopOptions& options);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Empty when the window is open, else why it could not be.
  const std::string& openError() const { return openError_; }
  // Runs until the end; returns the process's exit status.
  int run();

 private:
  std::string openWindow();
  static void keepGlDriverLoaded();
  // The title bar's and task switcher's picture, from the icons beside the pack.
  void setWindowIcon();
  void launch();
  void handle(const SDL_Event& event);
  void runFrame();
  void drawFrame();
  void recordFrame(FrameTimes& times, std::uint64_t dueAt, std::uint64_t begunAt, int framesRun);
  // Time to keep free before a frame falls due: what the last frame took, with room.
  std::uint64_t frameReserve(const FrameClock& clock) const;
  void answerExitDialog();
  engine::Size windowSize() const;
  bool timeIsUp() const;

  DesktopOptions options_;
  GameApplication application_;
  HostReport report_;
  PlaceholderAds ads_;
  ExitPrompt exitPrompt_;
  AppLifecycle lifecycle_;
  InputMapper input_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::string openError_;
  long long framesRun_ = 0;
  std::uint64_t lastFrameWork_ = 0;
  bool quit_ = false;
};
