#pragma once

#include <string>

// What test runs read from the window host: one plain line on standard output per
// happening (the window ready, the scene shown, a dialog asked and answered, an
// advertisement call). Silent unless switched on.
class HostReport {
 public:
  explicit HostReport(bool on) : on_(on) {}

  void line(const std::string& text) const;
  // Reports the class of the running scene's layer when it changed.
  void sceneShown();
  // The class of the running scene's layer ("none" without a scene).
  static std::string runningScreen();

 private:
  bool on_;
  std::string lastScene_;
};
