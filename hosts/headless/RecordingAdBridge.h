#pragma once

#include <string>
#include <vector>

#include "shell/AdBridge.h"

// Logs every ad call (and the exit dialog, when the session offers it) with the
// virtual time it happened at.
class RecordingAdBridge : public AdBridge {
 public:
  struct Call {
    double time;
    std::string op;  // hideBanner, showBanner, showBannerAt, preloadFull, showFull, exitDialog
    int code = -1;   // position code, for the two banner calls
  };

  void hideBanner() override;
  void showBanner(int code) override;
  void showBannerAt(int code) override;
  void preloadFullScreen() override;
  void showFullScreen() override;
  void recordExitDialog();

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> take();

 private:
  void record(const char* op, int code = -1);
  std::vector<Call> calls_;
};
