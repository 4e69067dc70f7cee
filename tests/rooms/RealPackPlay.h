#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "hosts/headless/DriverSession.h"

// A child's play with the real asset pack through the driver: commands as the
// driver takes them, nodes found by picture name, and the way from the launch
// through level selection into a room.
class RealPackPlay : public ::testing::Test {
 protected:
  struct Point {
    double x, y;
  };

  // Runs one driver command; a reply that is not ok fails the test.
  nlohmann::json run(const std::string& line);
  static std::string at(const char* command, Point p);
  std::string scene();
  bool inTransition();
  nlohmann::json nodes(const std::string& file);
  // The one node from `file`; fails the test when there is not exactly one.
  nlohmann::json node(const std::string& file);
  // The middle of the node's box on screen, and its position in its parent.
  static Point centre(const nlohmann::json& n);
  static Point place(const nlohmann::json& n);

  void waitFor(const std::string& wanted, double maxSeconds);
  void tapOn(const std::string& file);
  // A finger path of one move per frame.
  void slide(Point from, Point to, int moves);
  // From the launch, through the title screen and level selection paged to
  // `room`, into the room shown by the layer class `roomClass`.
  void enterRoomFromLevelSelection(int room, const std::string& roomClass);

  DriverSession driver_{HeadlessSession::Options{}};
};
