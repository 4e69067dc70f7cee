/*
 * Hands callers the installed ad bridge, or a silent one that does nothing.
 */
#include "shell/AdBridge.h"

namespace {

class SilentAdBridge final : public AdBridge {
 public:
  void hideBanner() override {}
  void showBanner(int) override {}
  void showBannerAt(int) override {}
  void preloadFullScreen() override {}
  void showFullScreen() override {}
};

SilentAdBridge silent;
AdBridge* installed = nullptr;

}  // namespace

// The bridge is not owned and has to outlive its use; null brings back the silent one.
void AdBridge::install(AdBridge* bridge) { installed = bridge; }

AdBridge& AdBridge::current() { return installed ? *installed : silent; }
