#pragma once

#include <functional>
#include <string>

#include "hosts/common/DrawList.h"
#include "shell/AdBridge.h"

// The advertisement calls on hosts without real advertising. By default they
// show nothing; as placeholders they draw a neutral banner strip and a
// full-screen panel that closes by itself, so the calls can be seen. Nothing is
// fetched, nothing links anywhere.
class PlaceholderAds : public AdBridge {
 public:
  using Report = std::function<void(const std::string& line)>;
  static constexpr int kFullScreenFrames = 3 * 60;

  PlaceholderAds(bool placeholders, Report report) : placeholders_(placeholders), report_(std::move(report)) {}

  void hideBanner() override;
  void showBanner(int code) override;
  void showBannerAt(int code) override;
  void preloadFullScreen() override;
  void showFullScreen() override;

  // One frame of the real clock: the full-screen panel counts down.
  void advanceFrame();
  // The placeholders to draw over the game, at the list's output size.
  void draw(DrawList& list) const;

  bool bannerShown() const { return bannerShown_; }
  bool bannerAtTop() const { return bannerAtTop_; }
  bool fullScreenShown() const { return fullScreenFramesLeft_ > 0; }

 private:
  void drawBanner(DrawList& list) const;
  void drawFullScreen(DrawList& list) const;

  bool placeholders_;
  Report report_;
  bool bannerShown_ = false;
  bool bannerAtTop_ = false;
  int fullScreenFramesLeft_ = 0;
};
