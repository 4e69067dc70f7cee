/*
 * Turns a child's gestures into driver command lines and reads positions back from the JSON
 * replies. A gesture usually starts with node, which finds the target, goes on to centre for the
 * point, and ends in run, which sends the line. Failures are reported to GoogleTest, mostly
 * without stopping the caller, so a play goes on after a refused command.
 */
#include "DriverHands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/FileNames.h"
#include "menus/MenusLayout.h"

DriverHands::json DriverHands::run(const std::string& line) {
  json reply = run_(line);
  EXPECT_TRUE(reply["ok"].get<bool>()) << line << " -> " << reply.dump();
  return reply;
}

std::string DriverHands::at(const char* command, Point p) {
  std::ostringstream line;
  line << command << ' ' << p.x << ' ' << p.y;
  return line.str();
}

DriverHands::json DriverHands::node(const std::string& file) {
  const json found = nodes(file);
  EXPECT_EQ(found.size(), 1u) << file;
  // With no match the caller gets an empty object, with several the first, and the test is marked
  // failed either way.
  return found.empty() ? json::object() : found[0];
}

DriverHands::Point DriverHands::centre(const json& n) {
  const json& box = n["wbox"];
  // The box is x, y, width, height: 10, 20, 30, 40 has its centre at 25, 40.
  return {box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
}

bool DriverHands::contains(const json& n, Point p) {
  const json& box = n["wbox"];
  const double x = box[0].get<double>(), y = box[1].get<double>();
  return p.x >= x && p.x <= x + box[2].get<double>() && p.y >= y && p.y <= y + box[3].get<double>();
}

void DriverHands::waitFor(const std::string& wanted, double maxSeconds) {
  for (double t = 0; t < maxSeconds && (scene() != wanted || inTransition()); t += 0.1) run("wait 0.1");
  // A failed assertion leaves only this function; the caller carries on.
  ASSERT_EQ(scene(), wanted);
  ASSERT_FALSE(inTransition());
}

void DriverHands::launchToLevelSelection() {
  run("launch");
  waitFor("MainScreen", 5);
  run("wait 1.0");
  tapOn(MenusLayout::Title::kPlayButton);
  waitFor("Level_screen", 10);
}

void DriverHands::chooseRoom(int room, const std::string& roomClass) {
  run("wait 1.1");
  // Level selection starts at the first room, so room 3 takes two taps.
  for (int page = 1; page < room; ++page) {
    tapOn(MenusLayout::LevelSelection::kNextArrow);
    run("wait 1.4");
  }
  ASSERT_EQ(run("state")["state"]["level_count"], room);
  tapOn(engine::numberedFile(MenusLayout::LevelSelection::kThumbnailFormat, room));
  waitFor(roomClass, 3);
}

void DriverHands::slide(Point from, Point to, int moves) {
  for (int i = 1; i <= moves; ++i) {
    // Runs from 1 / moves up to 1: with 4 moves the finger goes to 0.25, 0.5, 0.75 and the end.
    // The start itself is not sent, as the finger is already down there.
    const double f = static_cast<double>(i) / moves;
    run(at("move", {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
    run("frames 1");
  }
}

int DriverHands::effectsIn(const json& events, const std::string& file) {
  int count = 0;
  // The comparison adds 1 or 0; an event without a file counts as an empty name.
  for (const json& event : events) count += event.value("file", "") == file;
  return count;
}

DriverHands::Point DriverHands::waitForRest(const std::string& file, int actionsAtRest) {
  // A hundred tries with 0.1 s between them, about ten seconds in all.
  for (int i = 0; i < 100; ++i) {
    const json n = node(file);
    // Both must hold in one reply: exactly this number of actions, and a place right of the
    // screen's left edge.
    if (n["actions"] == actionsAtRest && n["x"].get<double>() > 0) return centre(n);
    run("wait 0.1");
  }
  ADD_FAILURE() << file << " never came to rest: " << node(file).dump();
  return {};
}
