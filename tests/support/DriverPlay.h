#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "hosts/headless/DriverSession.h"

// A test that plays the game with the real pack through the driver's command
// language, as a child would: targets found from the scene, never typed.
class DriverPlay : public ::testing::Test {
 protected:
  // Runs one command line; a reply that is not ok fails the test.
  nlohmann::json run(const std::string& line);
  std::string scene();
  bool inTransition();
  // Waits, a tenth of a second at a time, until `wanted` is shown and no fade runs.
  void waitFor(const std::string& wanted, double maxSeconds);
  // The launch, the title screen's play button and the loading screen, until
  // level selection shows its first room.
  void launchToLevelSelection();
  // Taps the middle of the first node from `file`.
  void tapOn(const std::string& file);

  DriverSession driver_{HeadlessSession::Options{}};
};
