/*
 * Plays the game through text commands, each sent by run, which parses the driver's JSON reply.
 * Nodes are found by picture file, and a tap aims at the middle of the node's box. Screens are
 * awaited by polling, and the way into a room chains these steps, each relying on the screen
 * before it having settled.
 */
#include "RealPackPlay.h"

#include <gtest/gtest.h>

#include <sstream>

using nlohmann::json;

json RealPackPlay::run(const std::string& line) {
  json reply = json::parse(driver_.execute(line));
  // A refused command marks the test as failed but does not stop it; the reply is still returned.
  EXPECT_TRUE(reply["ok"].get<bool>()) << line << " -> " << reply.dump();
  return reply;
}

std::string RealPackPlay::at(const char* command, Point p) {
  std::ostringstream line;
  line << command << ' ' << p.x << ' ' << p.y;
  return line.str();
}

std::string RealPackPlay::scene() { return run("scene")["scene"]; }

bool RealPackPlay::inTransition() { return run("scene")["transition"].get<bool>(); }

json RealPackPlay::nodes(const std::string& file) { return run("find " + file)["nodes"]; }

json RealPackPlay::node(const std::string& file) {
  const json found = nodes(file);
  EXPECT_EQ(found.size(), 1u) << file;
  return found.empty() ? json::object() : found[0];
}

RealPackPlay::Point RealPackPlay::centre(const json& n) {
  const json& box = n["wbox"];
  // The box holds left, bottom, width and height: {10, 20, 40, 60} has its middle at (30, 50).
  return {box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
}

RealPackPlay::Point RealPackPlay::place(const json& n) { return {n["x"].get<double>(), n["y"].get<double>()}; }

void RealPackPlay::waitFor(const std::string& wanted, double maxSeconds) {
  // Each pass advances the game by 0.1 s. The right scene alone is not enough, since its
  // transition may still be running.
  for (double t = 0; t < maxSeconds && (scene() != wanted || inTransition()); t += 0.1) run("wait 0.1");
  ASSERT_EQ(scene(), wanted);
  ASSERT_FALSE(inTransition());
}

void RealPackPlay::tapOn(const std::string& file) { run(at("tap", centre(node(file)))); }

void RealPackPlay::slide(Point from, Point to, int moves) {
  for (int i = 1; i <= moves; ++i) {
    // The fraction starts at 1 / moves, so `from` itself is never sent: 4 moves from x 0 to 100 go
    // to 25, 50, 75 and 100.
    const double f = static_cast<double>(i) / moves;
    run(at("move", {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
    run("frames 1");
  }
}

void RealPackPlay::enterRoomFromLevelSelection(int room, const std::string& roomClass) {
  run("launch");
  waitFor("MainScreen", 5);
  run("wait 1.0");
  tapOn("tbn_Play.png");
  waitFor("Level_screen", 10);
  run("wait 1.1");
  // Selection opens on page 1, so room 3 needs two taps on the arrow, each followed by a wait
  // before the next.
  for (int page = 1; page < room; ++page) {
    tapOn("ls_next.png");
    run("wait 1.4");
  }
  ASSERT_EQ(run("state")["state"]["level_count"], room);
  tapOn("ls_level_" + std::to_string(room) + ".png");
  waitFor(roomClass, 3);
}
