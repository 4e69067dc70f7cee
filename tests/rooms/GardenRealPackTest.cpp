// The garden with the real asset pack, through the driver: from the launch to
// level selection, every litter item dragged from where it lies into the bin,
// then each tool taken where it rests and rubbed over its wall dirt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GardenChild.h"
#include "hosts/headless/DriverSession.h"
#include "rooms/GardenLayout.h"

using nlohmann::json;

namespace {

class GardenRealPackTest : public ::testing::Test {
 protected:
  json run(const std::string& line) {
    json reply = json::parse(driver_.execute(line));
    EXPECT_TRUE(reply["ok"].get<bool>()) << line << " -> " << reply.dump();
    return reply;
  }
  json nodes(const std::string& file) { return run("find " + file)["nodes"]; }
  std::string scene() { return run("scene")["scene"]; }
  bool inTransition() { return run("scene")["transition"].get<bool>(); }
  void waitFor(const std::string& wanted, double maxSeconds) {
    for (double t = 0; t < maxSeconds && (scene() != wanted || inTransition()); t += 0.1) run("wait 0.1");
    ASSERT_EQ(scene(), wanted);
    ASSERT_FALSE(inTransition());
  }
  void tapOn(const std::string& file) {
    const json box = nodes(file).at(0)["wbox"];
    run("tap " + std::to_string(box[0].get<double>() + box[2].get<double>() / 2) + " " +
        std::to_string(box[1].get<double>() + box[3].get<double>() / 2));
  }
  int effects(const json& events, const std::string& file) {
    int count = 0;
    for (const json& event : events) count += event.value("file", "") == file;
    return count;
  }

  DriverSession driver_{HeadlessSession::Options{}};
  GardenChild child_{[this](const std::string& line) { return run(line); }};
};

TEST_F(GardenRealPackTest, AChildCleansTheGardenFromLevelSelection) {
  run("launch");
  waitFor("MainScreen", 5);
  run("wait 1.0");
  tapOn("tbn_Play.png");
  waitFor("Level_screen", 10);
  run("wait 1.1");
  ASSERT_EQ(run("state")["state"]["level_count"], 1);
  tapOn("ls_level_1.png");
  waitFor("GardenView", 3);
  run("audio");

  ASSERT_TRUE(child_.binTheLitter());
  run("wait 1.0");
  EXPECT_EQ(nodes("GV_mainTool_1.png").at(0)["x"], GardenLayout::kToolPoints[GardenLayout::kHome].x) << "tool 1 came in";
  const json litterAudio = run("audio")["events"];
  EXPECT_EQ(effects(litterAudio, "dustbin.mp3"), GardenLayout::kLitterCount);
  ASSERT_TRUE(child_.cleanTheWalls());

  for (int tool = 1; tool <= GardenLayout::kToolCount; ++tool) {
    EXPECT_EQ(nodes("GV_mainTool_" + std::to_string(tool) + ".png").at(0)["x"], -500) << "tool " << tool;
  }
  EXPECT_EQ(effects(run("audio")["events"], "completion.mp3"), 3);
  EXPECT_EQ(nodes("ToolComplete.plist").size(), 3u);
  EXPECT_EQ(scene(), "GardenView");
}

}  // namespace
