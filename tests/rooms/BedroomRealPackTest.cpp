// The bedroom with the real asset pack, through the driver: from the launch to
// level selection, then every litter item carried from where it lies into the
// bin, every tool picked where it rests and its working end rubbed over its dirt,
// and tool 3 picked up again beside each item it treated.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "hosts/headless/DriverSession.h"
#include "rooms/BedroomLayout.h"

using nlohmann::json;

namespace {

struct Point {
  double x, y;
};

constexpr int kMaxRubMoves = 3000;

class BedroomRealPackTest : public ::testing::Test {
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
  static std::string numbered(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
  }
  static std::string toolFile(int tool) { return numbered(BedroomLayout::kToolFormat, tool); }

  void waitFor(const std::string& wanted, double maxSeconds) {
    for (double t = 0; t < maxSeconds && (scene() != wanted || inTransition()); t += 0.1) run("wait 0.1");
    ASSERT_EQ(scene(), wanted);
    ASSERT_FALSE(inTransition());
  }
  void tapOn(const std::string& file) { run(at("tap", centre(node(file)))); }

  // The bedroom's tools do not pulse: at rest nothing moves them.
  Point waitForToolAtRest(int tool) {
    for (int i = 0; i < 100; ++i) {
      const json n = node(toolFile(tool));
      if (n["actions"] == 0 && n["x"].get<double>() > 0) return centre(n);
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

  void binLitter(int item) {
    const std::string file = numbered(BedroomLayout::kLitterFormat, item);
    const Point from = centre(node(file));
    run(at("down", from));
    run("wait 0.5");
    const Point bin = centre(node("KV_Dustbin.png"));
    slide(from, bin, 20);
    run(at("up", bin));
    run("wait 3.2");
    EXPECT_EQ(node(file)["opacity"], 250) << "litter " << item << " did not go into the bin";
  }

  // Picks the tool where it rests and carries its working end onto the dirt.
  Point carry(int tool, const std::string& dirt) {
    const Point grip = waitForToolAtRest(tool);
    const Point target = centre(node(dirt));
    const engine::Vec2 probe = BedroomLayout::kProbeOffsets[tool];
    const Point finger{target.x - probe.x, target.y - probe.y};
    run(at("down", grip));
    slide(grip, finger, 20);
    return finger;
  }
  // Zig-zags 20 units either side of the finger until the dirt is gone, then lets go.
  void rubAway(int tool, const std::string& dirt) {
    const Point finger = carry(tool, dirt);
    for (int moves = 0; moves < kMaxRubMoves && node(dirt)["opacity"] > 0; moves += 10) {
      for (int i = 0; i < 10; ++i) {
        run(at("move", {finger.x + (((moves + i) % 4 < 2) ? 20 : -20), finger.y}));
        run("frames 1");
      }
    }
    EXPECT_EQ(node(dirt)["opacity"], 0) << dirt << " could not be rubbed away";
    run(at("up", finger));
    run("frames 1");
  }
  bool treated(int item) { return node(numbered(BedroomLayout::kWindowDirtFormat, item))["sx"] == 0; }
  // Carries tool 3 to the item; it flies beside it by itself, and is let go there.
  void treat(int item) {
    carry(BedroomLayout::kTreater, numbered(BedroomLayout::kWindowDirtFormat, item));
    run("wait 2.5");
    run(at("up", centre(node(toolFile(BedroomLayout::kTreater)))));
    run("frames 1");
  }

  DriverSession driver_{HeadlessSession::Options{}};
};

TEST_F(BedroomRealPackTest, AChildCleansTheBedroomFromLevelSelection) {
  run("launch");
  waitFor("MainScreen", 5);
  run("wait 1.0");
  tapOn("tbn_Play.png");
  waitFor("Level_screen", 10);
  run("wait 1.1");
  tapOn("ls_next.png");
  run("wait 1.4");
  ASSERT_EQ(run("state")["state"]["level_count"], 2);
  tapOn("ls_level_2.png");
  waitFor("RoomCleanning", 3);
  run("audio");

  for (int item = 1; item <= BedroomLayout::kLitterCount; ++item) binLitter(item);
  for (int puddle = 1; puddle <= BedroomLayout::kPuddleCount; ++puddle) {
    rubAway(BedroomLayout::kMop, numbered(BedroomLayout::kPuddleFormat, puddle));
  }
  for (int item : BedroomLayout::kRubbedWindowDirt) {
    rubAway(BedroomLayout::kRubber, numbered(BedroomLayout::kWindowDirtFormat, item));
  }
  // Tool 3 treats whichever untreated item its working end meets first on the
  // way, so go round until all three are done.
  for (int round = 0; round < 3; ++round) {
    for (int item : BedroomLayout::kTreatedWindowDirt) {
      if (!treated(item)) treat(item);
    }
  }
  run("wait 3.0");

  for (int item : BedroomLayout::kTreatedWindowDirt) EXPECT_TRUE(treated(item)) << "window dirt " << item;
  for (int tool = 1; tool <= BedroomLayout::kToolCount; ++tool) {
    EXPECT_EQ(node(toolFile(tool))["x"], -500) << "tool " << tool << " has left";
  }
  int completions = 0;
  int binSounds = 0;
  const json events = run("audio")["events"];
  for (const json& event : events) {
    completions += event.value("file", "") == "completion.mp3";
    binSounds += event.value("file", "") == "dustbin.mp3";
  }
  EXPECT_EQ(binSounds, BedroomLayout::kLitterCount);
  // Two puddles and one window item burst on their own (the last of each tool
  // does not), and each of the three treatments.
  EXPECT_EQ(completions, 6);
  EXPECT_EQ(scene(), "RoomCleanning");
}

}  // namespace
