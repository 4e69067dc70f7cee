#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "hosts/headless/DriverSession.h"

// A room played with the real asset pack through the driver, as a child would:
// from the launch through level selection into the room, every target found in
// the scene (`find`), never typed.
class RealPackPlay : public ::testing::Test {
 protected:
  using json = nlohmann::json;
  struct Point {
    double x, y;
  };

  json run(const std::string& line) {
    json reply = json::parse(driver_.execute(line));
    EXPECT_TRUE(reply["ok"].get<bool>()) << line << " -> " << reply.dump();
    return reply;
  }
  static std::string at(const char* command, Point p) {
    std::ostringstream line;
    line << command << ' ' << p.x << ' ' << p.y;
    return line.str();
  }
  std::string scene() { return run("scene")["scene"]; }
  bool inTransition() { return run("scene")["transition"].get<bool>(); }
  json nodes(const std::string& file) { return run("find " + file)["nodes"]; }
  // The one node drawn from `file`.
  json node(const std::string& file) {
    const json found = nodes(file);
    EXPECT_EQ(found.size(), 1u) << file;
    return found.empty() ? json::object() : found[0];
  }
  static Point centre(const json& n) {
    const json& box = n["wbox"];
    return {box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
  }
  void waitFor(const std::string& wanted, double maxSeconds) {
    for (double t = 0; t < maxSeconds && (scene() != wanted || inTransition()); t += 0.1) run("wait 0.1");
    ASSERT_EQ(scene(), wanted);
    ASSERT_FALSE(inTransition());
  }
  void tapOn(const std::string& file) { run(at("tap", centre(node(file)))); }
  // A finger path of one move per frame.
  void slide(Point from, Point to, int moves) {
    for (int i = 1; i <= moves; ++i) {
      const double f = static_cast<double>(i) / moves;
      run(at("move", {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
      run("frames 1");
    }
  }
  // Launches, plays through to level selection, pages to room `level` and taps it.
  void openRoom(int level, const std::string& roomClass) {
    run("launch");
    waitFor("MainScreen", 5);
    run("wait 1.0");
    tapOn("tbn_Play.png");
    waitFor("Level_screen", 10);
    run("wait 1.1");
    for (int page = 1; page < level; ++page) {
      tapOn("ls_next.png");
      run("wait 1.4");
    }
    ASSERT_EQ(run("state")["state"]["level_count"], level);
    tapOn("ls_level_" + std::to_string(level) + ".png");
    waitFor(roomClass, 3);
  }
  // How often `events` (the reply of `audio`) start `file`.
  static int effectsIn(const json& events, const std::string& file) {
    int count = 0;
    for (const json& event : events) count += event.value("file", "") == file;
    return count;
  }

  DriverSession driver_{HeadlessSession::Options{}};
};
