// The bathroom with the real asset pack, through the driver: from the launch to
// level selection, then every tool dragged from where it rests, its working end
// rubbed over its stains with a zig-zag finger, until the room is clean.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/DriverSession.h"
#include "rooms/BathroomLayout.h"

using nlohmann::json;

namespace {

struct Point {
  double x, y;
};

// Where each tool's working area sits beside the finger (the room's probe offsets).
const engine::Vec2 kProbeOffsets[] = {{},
                                      BathroomLayout::kBrushProbeOffset,
                                      BathroomLayout::kMopProbeOffset,
                                      BathroomLayout::kSprayProbeOffset,
                                      BathroomLayout::kTowelProbeOffset};
constexpr int kMaxRubMoves = 3000;

class BathroomRealPackTest : public ::testing::Test {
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
  json node(const std::string& file) {
    const json nodes = run("find " + file)["nodes"];
    EXPECT_EQ(nodes.size(), 1u) << file;
    return nodes.empty() ? json::object() : nodes[0];
  }
  static Point centre(const json& n) {
    const json& box = n["wbox"];
    return {box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
  }
  static Point place(const json& n) { return {n["x"].get<double>(), n["y"].get<double>()}; }
  static std::string toolFile(int tool) { return "BC_MainTool_" + std::to_string(tool) + ".png"; }
  static std::string stainFile(int item) { return "BC_Dust_" + std::to_string(item) + ".png"; }
  int opacity(int item) { return node(stainFile(item))["opacity"]; }

  void waitFor(const std::string& wanted, double maxSeconds) {
    for (double t = 0; t < maxSeconds && (scene() != wanted || inTransition()); t += 0.1) run("wait 0.1");
    ASSERT_EQ(scene(), wanted);
    ASSERT_FALSE(inTransition());
  }
  void tapOn(const std::string& file) { run(at("tap", centre(node(file)))); }

  // The tool stands still where it rests: only its pulse runs.
  Point waitForToolAtRest(int tool) {
    for (int i = 0; i < 100; ++i) {
      const json n = node(toolFile(tool));
      if (n["actions"] == 1 && n["x"].get<double>() > 0) return centre(n);
      run("wait 0.1");
    }
    ADD_FAILURE() << "tool " << tool << " never came to rest: " << node(toolFile(tool)).dump();
    return {};
  }

  // A finger path of one move per frame.
  void slide(Point from, Point to, int moves) {
    for (int i = 1; i <= moves; ++i) {
      const double f = static_cast<double>(i) / moves;
      run(at("move", {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
      run("frames 1");
    }
  }
  // Picks the tool where it rests and carries its working end onto the stain.
  Point carry(int tool, int item) {
    const Point grip = waitForToolAtRest(tool);
    const Point stain = centre(node(stainFile(item)));
    const Point finger{stain.x - kProbeOffsets[tool].x, stain.y - kProbeOffsets[tool].y};
    run(at("down", grip));
    slide(grip, finger, 20);
    return finger;
  }
  // Zig-zags 20 units either side of `finger` until the stain is gone.
  void rubAway(int item, Point finger) {
    for (int moves = 0; moves < kMaxRubMoves && opacity(item) > 0; moves += 10) {
      for (int i = 0; i < 10; ++i) {
        const double dx = ((moves + i) % 4 < 2) ? 20 : -20;
        run(at("move", {finger.x + dx, finger.y}));
        run("frames 1");
      }
    }
    EXPECT_EQ(opacity(item), 0) << "stain " << item << " could not be rubbed away";
  }
  void rubTool(int tool, const std::vector<int>& items) {
    for (int item : items) {
      const Point finger = carry(tool, item);
      rubAway(item, finger);
      // The stroke after the last step finishes the tool, if the rub has not already.
      run(at("move", finger));
      run(at("up", finger));
      run("frames 1");
    }
  }
  // The ring over the stain carries the done tag once the bottle has sprayed it.
  bool sprayed(int item) {
    const Point stain = place(node(stainFile(item)));
    const json rings = run("find Round_Indication.png")["nodes"];
    for (const json& ring : rings) {
      const Point p = place(ring);
      if (std::abs(p.x - stain.x) < 0.5 && std::abs(p.y - stain.y) < 0.5) return ring["tag"] == 10;
    }
    return false;
  }
  // Carries the bottle to the stain; it flies there by itself under the lock.
  void spray(int item) {
    carry(3, item);
    run("wait 4.0");
    run(at("up", place(node(toolFile(3)))));
    run("frames 1");
  }

  DriverSession driver_{HeadlessSession::Options{}};
};

TEST_F(BathroomRealPackTest, AChildCleansTheBathroomFromLevelSelection) {
  run("launch");
  waitFor("MainScreen", 5);
  run("wait 1.0");
  tapOn("tbn_Play.png");
  waitFor("Level_screen", 10);
  run("wait 1.1");
  for (int page = 1; page < 4; ++page) {
    tapOn("ls_next.png");
    run("wait 1.4");
  }
  ASSERT_EQ(run("state")["state"]["level_count"], 4);
  tapOn("ls_level_4.png");
  waitFor("BathRoomViewCleanning", 3);
  run("audio");

  rubTool(1, {4});
  rubTool(2, {3, 5});
  // The bottle sprays whichever unsprayed stain its nozzle meets first on the
  // way, so go round until all four are done.
  for (int round = 0; round < 3; ++round) {
    for (int item : {1, 2, 6, 7}) {
      if (!sprayed(item)) spray(item);
    }
  }
  for (int item : {1, 2, 6, 7}) ASSERT_TRUE(sprayed(item)) << "stain " << item;
  // Picked once more, the bottle finishes on its first stroke.
  const Point rest = waitForToolAtRest(3);
  run(at("down", rest));
  slide(rest, {rest.x + 30, rest.y}, 3);
  run(at("up", {rest.x + 30, rest.y}));
  rubTool(4, {1, 2, 6, 7});
  run("wait 3.0");

  for (int item = 1; item <= 7; ++item) EXPECT_EQ(opacity(item), 0) << "stain " << item;
  for (int tool = 1; tool <= 4; ++tool) {
    const json n = node(toolFile(tool));
    EXPECT_EQ(n["x"], -500) << "tool " << tool << " has left";
  }
  int completions = 0;
  const json events = run("audio")["events"];
  for (const json& event : events) completions += event.value("file", "") == "completion.mp3";
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(run("find color_star_particle.plist")["nodes"].size(), 4u);
  EXPECT_EQ(scene(), "BathRoomViewCleanning");
}

}  // namespace
