#pragma once

#include <gtest/gtest.h>

#include <string>

#include "DriverHands.h"
#include "hosts/headless/DriverSession.h"

// A real-pack play through the driver, as a child would, on a driver of its own.
class DriverPlay : public ::testing::Test, public DriverHands {
 protected:
  DriverPlay() : DriverHands([this](const std::string& line) { return json::parse(driver_.execute(line)); }) {}

  DriverSession driver_{HeadlessSession::Options{}};
};
