// The toilet with the real asset pack, through the driver: from the launch to
// level selection, then the brush carried from the tray and rubbed over the dirt,
// the sponge over every bubble, and a tap on the flush handle, as a child would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "hosts/headless/DriverSession.h"
#include "rooms/Bubbles.h"
#include "rooms/ToiletLayout.h"

using nlohmann::json;

namespace {

struct Point {
  double x, y;
};

constexpr int kMaxRubMoves = 3000;

class ToiletRealPackTest : public ::testing::Test {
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
  static Point scenePlace(const json& n) { return {n["wx"].get<double>(), n["wy"].get<double>()}; }
  int layerOpacity() { return node("TV_Durt_2.png")["opacity"]; }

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
  // Picks the tool where it rests in the tray and carries its working end to `target`.
  Point carry(engine::Vec2 probeOffset, Point from, Point target) {
    const Point finger{target.x - probeOffset.x, target.y - probeOffset.y};
    run(at("down", from));
    slide(from, finger, 20);
    return finger;
  }
  // A little zig-zag around `finger`.
  void zigzag(Point finger, int moves) {
    for (int i = 0; i < moves; ++i) {
      run(at("move", {finger.x + ((i % 4 < 2) ? 15 : -15), finger.y + ((i % 8 < 4) ? 8 : -8)}));
      run("frames 1");
    }
  }

  DriverSession driver_{HeadlessSession::Options{}};
};

TEST_F(ToiletRealPackTest, AChildCleansTheToiletFromLevelSelection) {
  using namespace ToiletLayout;
  run("launch");
  waitFor("MainScreen", 5);
  run("wait 1.0");
  tapOn("tbn_Play.png");
  waitFor("Level_screen", 10);
  run("wait 1.1");
  for (int page = 1; page < 5; ++page) {
    tapOn("ls_next.png");
    run("wait 1.4");
  }
  ASSERT_EQ(run("state")["state"]["level_count"], 5);
  tapOn("ls_level_5.png");
  waitFor("ToilateView", 3);
  // The tray slides in; the brush is taken where it rests.
  run("wait 2.0");
  run("audio");

  const Point brush = centre(node("TV_mainTool_1.png"));
  Point finger = carry(kBrushProbeOffset, brush, centre(node("TV_Durt_2.png")));
  for (int moves = 0; moves < kMaxRubMoves && layerOpacity() < 255; moves += 10) zigzag(finger, 10);
  ASSERT_EQ(layerOpacity(), 255) << "the brush could not rub the layer in";
  zigzag(finger, 1);
  run(at("up", finger));
  run("wait 1.0");
  ASSERT_EQ(node("TV_mainTool_2.png")["opacity"], 255) << "the sponge is not lit";

  // The sponge goes round the bubbles, where they wait unseen.
  const json bubbles = nodes(Bubbles::kFile);
  ASSERT_EQ(bubbles.size(), static_cast<size_t>(kBubbleCount));
  Point from = centre(node("TV_mainTool_2.png"));
  run(at("down", from));
  for (const json& bubble : bubbles) {
    const Point place = scenePlace(bubble);
    finger = {place.x - kSpongeProbeOffset.x, place.y - kSpongeProbeOffset.y};
    slide(from, finger, 8);
    zigzag(finger, 4);
    from = finger;
  }
  run("wait 1.0");
  // One more stroke, ending on the flush handle: that release flushes.
  const Point onHandle = centre(node(kFlushFile));
  slide(from, onHandle, 10);
  run(at("up", onHandle));
  run("frames 1");
  for (const json& bubble : nodes(Bubbles::kFile)) EXPECT_EQ(bubble["sx"], 1) << bubble.dump();
  ASSERT_EQ(nodes(kFlushedFile).size(), 1u) << "the handle was never pressed";
  run("wait 3.5");

  for (const json& bubble : nodes(Bubbles::kFile)) EXPECT_EQ(bubble["sx"], 0);
  for (int i = 1; i <= kDirtLayerCount; ++i) EXPECT_EQ(node("TV_Durt_" + std::to_string(i) + ".png")["sx"], 0);
  int completions = 0, water = 0;
  const json events = run("audio")["events"];
  for (const json& event : events) {
    completions += event.value("file", "") == "completion.mp3";
    water += event.value("file", "") == "pouring_water.mp3";
  }
  EXPECT_EQ(completions, 4);
  EXPECT_EQ(water, 1);
  EXPECT_EQ(nodes("ToolComplete.plist").size(), 4u);
  EXPECT_EQ(scene(), "ToilateView");
  EXPECT_TRUE(run("state")["input"].get<bool>());
}

}  // namespace
