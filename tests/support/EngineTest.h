#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "hosts/headless/HeadlessSession.h"

namespace engine {
class Scene;
}

// A fixture folder under tests/fixtures.
std::filesystem::path fixtureFolder(const std::string& name);

// A fresh headless run for each test, with the given fixture folder as the asset
// folder; the director is shut down after the test.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(std::string fixtures = "engine") : fixtures_(std::move(fixtures)) {}

  void SetUp() override;
  void TearDown() override;

  // Starts a running scene of its own, without the game's launch.
  engine::Scene* runEmptyScene();
  void frames(long long count) { session_->advanceFrames(count); }
  HeadlessSession& session() { return *session_; }
  virtual HeadlessSession::Options options() const;

 private:
  std::string fixtures_;
  std::unique_ptr<HeadlessSession> session_;
};
