#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/EventDispatcher.h"
#include "engine/Size.h"
#include "engine/Vec2.h"
#include "hosts/headless/RecordingAdBridge.h"
#include "shell/DesignGrid.h"
#include "shell/GameApplication.h"

namespace engine {
class RecordingAudio;
}

// One run of the game without a window, on a virtual clock: the engine's state,
// recording audio and ad bridge, and the exit dialog on offer. Creating a session
// starts from a fresh process's state; destroying it ends every scene.
class HeadlessSession {
 public:
  struct Options {
    engine::Size windowSize = kLandscapeDesignSize;  // the design grid, pixel for pixel
    std::filesystem::path assets;                    // empty: PackFolder::find()
    std::uint32_t seed = 20261222u;
  };

  explicit HeadlessSession(const Options& options);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  void launch();
  bool launched() const { return launched_; }
  void advanceFrames(long long frames);
  void advanceSeconds(double seconds);

  // Input in design points (origin bottom left), handed in as a window would,
  // in view pixels, and delivered at once.
  void touch(engine::EventDispatcher::TouchPhase phase, engine::Vec2 designPoint, int id = 0);
  void keyReleased(int keyCode);
  engine::Vec2 toView(engine::Vec2 designPoint) const;

  void enterBackground();
  void returnToForeground();
  // Between entering the background and returning to the foreground.
  bool inBackground() const { return inBackground_; }
  void offerExitDialog(bool offered);

  engine::RecordingAudio& audio() const { return *audio_; }
  RecordingAdBridge& bridge() { return bridge_; }
  GameApplication& application() { return application_; }

 private:
  GameApplication application_;
  RecordingAdBridge bridge_;
  engine::RecordingAudio* audio_;
  bool launched_ = false;
  bool inBackground_ = false;
};
