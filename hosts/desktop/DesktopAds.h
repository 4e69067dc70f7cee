#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "shell/AdBridge.h"

// The advertisement calls on the desktop. By default they show nothing; as
// placeholders they draw a neutral banner strip and a full-screen panel that
// closes by itself, so the calls can be seen. Nothing is fetched, nothing links
// anywhere.
class DesktopAds : public AdBridge {
 public:
  using Report = std::function<void(const std::string& line)>;
  static constexpr int kFullScreenFrames = 3 * 60;

  DesktopAds(bool placeholders, Report report) : placeholders_(placeholders), report_(std::move(report)) {}

  void hideBanner() override;
  void showBanner(int code) override;
  void showBannerAt(int code) override;
  void preloadFullScreen() override;
  void showFullScreen() override;

  // One frame of the real clock: the full-screen panel counts down.
  void advanceFrame();
  // Draws the placeholders over the game, in output pixels.
  void draw(SDL_Renderer* renderer) const;

  bool bannerShown() const { return bannerShown_; }
  bool bannerAtTop() const { return bannerAtTop_; }
  bool fullScreenShown() const { return fullScreenFramesLeft_ > 0; }

 private:
  void drawBanner(SDL_Renderer* renderer, float width, float height) const;
  void drawFullScreen(SDL_Renderer* renderer, float width, float height) const;

  bool placeholders_;
  Report report_;
  bool bannerShown_ = false;
  bool bannerAtTop_ = false;
  int fullScreenFramesLeft_ = 0;
};
