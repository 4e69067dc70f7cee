#pragma once

#include <memory>
#include <string>

#include "hosts/common/FrameClock.h"
#include "hosts/common/PlaceholderAds.h"
#include "hosts/web/WebInput.h"
#include "hosts/web/WebOptions.h"
#include "shell/GameApplication.h"

class DecodeAhead;
class WorkerArrivals;
class WebGlRenderer;

// The game in a web page: a WebGL canvas filling the page at the device's pixel
// ratio, the browser's animation frames paced into whole 1/60 s game frames,
// the page's visibility as background and foreground, and the page's own confirm
// as the exit dialog.
class WebHost {
 public:
  static constexpr const char* kCanvas = "#canvas";

  explicit WebHost(const WebOptions& options);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Makes the drawing context; returns "" or why it cannot be made.
  std::string open();
  // Launches the game and hands the frame loop to the browser; where the page
  // decodes its pictures in a worker, once the launch's pictures came from it.
  void start();
  // The page's decoding worker posted something: taken at once while the
  // launch waits for it, otherwise in the frames' spare time.
  void picturesArrived();
  // A worker that has not brought the launch's pictures in time is waited for no longer.
  void stopWaitingForLaunchPictures();

  // One animation frame of the browser.
  void animationFrame();
  void setHidden(bool hidden);
  // Phones take the drawing context away from pages they put aside; when it
  // comes back, every picture is uploaded again.
  void contextLost();
  void contextRestored();
  void fitCanvas();
  // Delivers pending input, runs whole frames at once and draws the last:
  // tests skip waits with it (0 frames: the input alone).
  void runFrames(int frames, bool drawn = true);
  // The running scene and its tree as JSON, for the page's tests.
  std::string report() const;

 private:
  void prepareAhead();
  bool launchPicturesIn() const;
  void play();
  void launch();
  void runFrame();
  void draw();
  bool showingFirstFrame(std::uint64_t frameBegun);
  void decodeAhead(std::uint64_t frameBegun);
  void answerExitDialog();
  static std::uint64_t nowMicroseconds();

  WebOptions options_;
  GameApplication application_;
  PlaceholderAds ads_;
  WebInput input_;
  FrameClock clock_;
  std::unique_ptr<WebGlRenderer> renderer_;
  // Declared first: the decoding ahead holds on to it.
  std::unique_ptr<WorkerArrivals> arrivals_;
  std::unique_ptr<DecodeAhead> ahead_;
  bool waitingForLaunchPictures_ = false;
  int context_ = 0;
  engine::Size bufferSize_;
  bool hidden_ = false;
  bool exitAsked_ = false;
  bool left_ = false;
  bool drawn_ = false;
  // The animation frame that shows the first drawn one, then the first played.
  static constexpr int kFramesToShowFirst = 2;
  int animationFrames_ = 0;
};
