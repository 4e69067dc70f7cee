// The bedroom with the real asset pack, through the driver: from the launch to
// level selection, then every litter item carried from where it lies into the
// bin, every tool picked where it rests and its working end rubbed over its dirt,
// and tool 3 picked up again beside each item it treated.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BedroomPlayer.h"
#include "DriverPlay.h"
#include "engine/FileNames.h"
#include "rooms/BedroomLayout.h"

using nlohmann::json;

namespace {

std::string toolFile(int tool) { return engine::numberedFile(BedroomLayout::kToolFormat, tool); }

class BedroomRealPackTest : public DriverPlay {
 protected:
  BedroomPlayer child_{runner()};
};

TEST_F(BedroomRealPackTest, AChildCleansTheBedroomFromLevelSelection) {
  openRoom(2, "RoomCleanning");

  ASSERT_TRUE(child_.cleanTheBedroom());
  for (int item : BedroomLayout::kTreatedWindowDirt) EXPECT_TRUE(child_.treated(item)) << "window dirt " << item;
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

// A litter item carried far and caught again with a tap on its glide home: it
// ends at home, not beyond the window's edge, and the bedroom can be finished.
TEST_F(BedroomRealPackTest, LitterCaughtOnItsGlideHomeStaysReachable) {
  for (const char* line : {"launch", "wait 4", "tap 524 324", "wait 8.2", "tap 913 391", "wait 1.4", "tap 512 384",
                           "wait 2.5", "drag 771 220 60 220 20 0.33", "frames 9", "tap 415 220", "wait 1"}) {
    run(line);
  }
  ASSERT_EQ(scene(), "RoomCleanning");
  const engine::Vec2 home = BedroomLayout::kLitterHomes[2];
  const json item = node(engine::numberedFile(BedroomLayout::kLitterFormat, 2));
  EXPECT_EQ(item["x"], home.x);
  EXPECT_EQ(item["y"], home.y);
  EXPECT_TRUE(child_.finish());
}

// A finger rests while the other lets tool 2 go and the resting one's next move
// takes it again: the tool stays at that finger.
TEST_F(BedroomRealPackTest, AToolTakenAgainByARestingFingerStaysBesideIt) {
  openRoom(2, "RoomCleanning");
  ASSERT_TRUE(child_.playNextStage());
  ASSERT_TRUE(child_.playNextStage());
  run("wait 1.0");
  for (const char* line : {"down 146 244 0", "move 500 400 0", "frames 1", "down 800 100 1", "move 820 120 1",
                           "frames 1", "up 820 120 1", "move 520 420 0", "frames 30"}) {
    run(line);
  }
  const engine::Vec2 held = engine::Vec2{520, 420} + BedroomLayout::kToolOffsets[BedroomLayout::kRubber];
  const json tool = node(toolFile(BedroomLayout::kRubber));
  EXPECT_NEAR(tool["x"].get<double>(), held.x, 0.01);
  EXPECT_NEAR(tool["y"].get<double>(), held.y, 0.01);
  run("up 520 420 0");
  EXPECT_TRUE(child_.finish());
}

}  // namespace
