#pragma once

// The advertisements live on the platform side; the game only sends these calls,
// which return at once and report nothing. Hosts install what shows them.
class AdBridge {
 public:
  // Position codes: the loading screen shows the banner (kBannerShown), then
  // places it at the top of the screen (kBannerTop).
  static constexpr int kBannerTop = 0;
  static constexpr int kBannerShown = 1;

  virtual ~AdBridge() = default;
  virtual void hideBanner() = 0;
  virtual void showBanner(int code) = 0;
  virtual void showBannerAt(int code) = 0;
  virtual void preloadFullScreen() = 0;
  virtual void showFullScreen() = 0;

  // The installed bridge; without one, calls go nowhere. The caller keeps
  // ownership; pass nullptr to uninstall.
  static void install(AdBridge* bridge);
  static AdBridge& current();
};
