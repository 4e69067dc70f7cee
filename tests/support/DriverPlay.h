#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DriverHands.h"
#include "hosts/headless/DriverSession.h"

// A real-pack play through the driver, as a child would, on a driver of its own.
class DriverPlay : public ::testing::Test, public DriverHands {
 protected:
  DriverPlay() : DriverHands([this](const std::string& line) { return json::parse(driver_->execute(line)); }) {}

  // Starts over with a driver on the pack in `assets`.
  void useAssets(const std::filesystem::path& assets);

  std::unique_ptr<DriverSession> driver_ = std::make_unique<DriverSession>(HeadlessSession::Options{});
};
