#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "hosts/headless/DriverSession.h"

// A real-pack play through the driver, as a child would: targets are found in
// the scene the driver reports, fingers move one step a frame.
class DriverPlay : public ::testing::Test {
 protected:
  using json = nlohmann::json;
  struct Point {
    double x, y;
  };

  json run(const std::string& line);
  static std::string at(const char* command, Point p);
  std::string scene() { return run("scene")["scene"]; }
  bool inTransition() { return run("scene")["transition"].get<bool>(); }
  // The one node made from `file`.
  json node(const std::string& file);
  json nodes(const std::string& file) { return run("find " + file)["nodes"]; }
  static Point centre(const json& n);
  static Point place(const json& n) { return {n["x"].get<double>(), n["y"].get<double>()}; }

  void waitFor(const std::string& wanted, double maxSeconds);
  // From the launch through the title screen to level selection, as a child gets there.
  void launchToLevelSelection();
  // On level selection: pages from the first room to `room`, taps its picture and
  // waits until the room's class `roomClass` runs.
  void chooseRoom(int room, const std::string& roomClass);
  // Both: from the launch into room `room`.
  void openRoom(int room, const std::string& roomClass) {
    launchToLevelSelection();
    chooseRoom(room, roomClass);
  }
  void tapOn(const std::string& file) { run(at("tap", centre(node(file)))); }
  // The centre of the tool from `file` once it stands on screen running no more
  // than `actionsAtRest` actions (a pulse, in rooms whose tools breathe).
  Point waitForRest(const std::string& file, int actionsAtRest);
  // A finger path of one move per frame.
  void slide(Point from, Point to, int moves);
  // How often `events` (the reply of `audio`) start `file`.
  static int effectsIn(const json& events, const std::string& file);

  // Starts over with a driver on the pack in `assets`.
  void useAssets(const std::filesystem::path& assets);

  std::unique_ptr<DriverSession> driver_ = std::make_unique<DriverSession>(HeadlessSession::Options{});
};
