// The sink with the real asset pack, through the driver: from the launch to level
// selection, then the tool taken where it rests and its brush head rubbed over the
// basin until the bubbles swell, then a tap on the tap, until the basin is clean.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "hosts/headless/DriverSession.h"
#include "rooms/SinkLayout.h"

using nlohmann::json;

namespace {

struct Point {
  double x, y;
};

constexpr int kMaxRubMoves = 3000;

class SinkRealPackTest : public ::testing::Test {
 protected:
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
  json node(const std::string& file) {
    const json found = nodes(file);
    EXPECT_EQ(found.size(), 1u) << file;
    return found.empty() ? json::object() : found[0];
  }
  static Point centre(const json& n) {
    const json& box = n["wbox"];
    return {box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
  }
  static std::string dirtFile(int item) { return "SV_Dust_" + std::to_string(item) + ".png"; }
  int latherOpacity() { return node(dirtFile(SinkLayout::kLatherItem))["opacity"]; }

  void waitFor(const std::string& wanted, double maxSeconds) {
    for (double t = 0; t < maxSeconds && (scene() != wanted || inTransition()); t += 0.1) run("wait 0.1");
    ASSERT_EQ(scene(), wanted);
    ASSERT_FALSE(inTransition());
  }
  void tapOn(const std::string& file) { run(at("tap", centre(node(file)))); }

  // The tool has glided in and stands still.
  Point waitForToolAtRest() {
    for (int i = 0; i < 100; ++i) {
      const json n = node("TV_mainTool_1.png");
      if (n["actions"] == 0 && n["x"].get<double>() > 0) return centre(n);
      run("wait 0.1");
    }
    ADD_FAILURE() << "the tool never came to rest";
    return {};
  }
  void slide(Point from, Point to, int moves) {
    for (int i = 1; i <= moves; ++i) {
      const double f = static_cast<double>(i) / moves;
      run(at("move", {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
      run("frames 1");
    }
  }
  // Takes the tool by its middle and scrubs the basin with its head, back and forth
  // across the lather, until the lather is full; one stroke more finishes it.
  void scrubTheBasin() {
    const Point grip = waitForToolAtRest();
    const Point basin = centre(node(dirtFile(SinkLayout::kLatherItem)));
    const Point finger{basin.x - SinkLayout::kProbeOffset.x, basin.y - SinkLayout::kProbeOffset.y};
    run(at("down", grip));
    slide(grip, finger, 20);
    for (int moves = 0; moves < kMaxRubMoves && latherOpacity() < 255; moves += 10) {
      for (int i = 0; i < 10; ++i) {
        const double dx = ((moves + i) % 8 < 4) ? 60 : -60;
        run(at("move", {finger.x + dx, finger.y + ((moves + i) % 2 ? 20 : -20)}));
        run("frames 1");
      }
    }
    ASSERT_EQ(latherOpacity(), 255) << "the lather could not be scrubbed in";
    run(at("move", finger));
    run(at("up", finger));
    run("frames 1");
  }

  DriverSession driver_{HeadlessSession::Options{}};
};

TEST_F(SinkRealPackTest, AChildCleansTheSinkFromLevelSelection) {
  run("launch");
  waitFor("MainScreen", 5);
  run("wait 1.0");
  tapOn("tbn_Play.png");
  waitFor("Level_screen", 10);
  run("wait 1.1");
  for (int page = 1; page < 6; ++page) {
    tapOn("ls_next.png");
    run("wait 1.4");
  }
  ASSERT_EQ(run("state")["state"]["level_count"], 6);
  tapOn("ls_level_6.png");
  waitFor("ShinkView", 3);
  run("audio");

  scrubTheBasin();
  run("wait 2.1");
  const json swollen = nodes("shampoo_Bubbles.png");
  ASSERT_EQ(swollen.size(), 10u);
  for (const json& bubble : swollen) EXPECT_EQ(bubble["sx"], 2) << bubble.dump();
  EXPECT_EQ(node("common_indication_Arrow.png")["opacity"], 255);

  // The arrow points at the tap; a tap there runs the water.
  tapOn("SV_Tap_1.png");
  EXPECT_EQ(node("SV_Tap_2.png")["tag"], 10);
  run("wait 2.5");

  for (int item = 1; item <= SinkLayout::kItemCount; ++item) EXPECT_EQ(node(dirtFile(item))["opacity"], 0) << item;
  const json washed = nodes("shampoo_Bubbles.png");
  ASSERT_EQ(washed.size(), 10u);
  for (const json& bubble : washed) EXPECT_EQ(bubble["sx"], 0);
  EXPECT_FALSE(node("shower_particle.plist")["visible"].get<bool>());
  unsigned water = 0;
  int completions = 0, waterStops = 0;
  const json events = run("audio")["events"];
  for (const json& event : events) {
    if (event.value("file", "") == SinkLayout::kWaterSound) water = event["id"];
    completions += event.value("file", "") == "completion.mp3";
    waterStops += event["op"] == "stop" && event["id"] == water;
  }
  EXPECT_NE(water, 0u);
  EXPECT_EQ(waterStops, 10);
  EXPECT_EQ(completions, 11);
  EXPECT_EQ(scene(), "ShinkView");
}

}  // namespace
