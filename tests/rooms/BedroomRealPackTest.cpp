// The bedroom with the real asset pack, through the driver: from the launch to
// level selection, then every litter item carried from where it lies into the
// bin, every tool picked where it rests and its working end rubbed over its dirt,
// and tool 3 picked up again beside each item it treated.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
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
  openRoom(2, "RoomCleanning");
  run("wait 1");
  const engine::Vec2 home = BedroomLayout::kLitterHomes[2];
  // Carried to the left edge; nine frames into its glide home it is about halfway.
  const Point far{60, home.y}, halfway{(far.x + home.x) / 2, home.y};
  std::ostringstream drag;
  drag << "drag " << home.x << ' ' << home.y << ' ' << far.x << ' ' << far.y << " 20 0.33";
  run(drag.str());
  run("frames 9");
  run(at("tap", halfway));
  run("wait 1");
  ASSERT_EQ(scene(), "RoomCleanning");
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
  const engine::Vec2 rest = BedroomLayout::kToolPoints[BedroomLayout::kHome];
  const Point resting{500, 400}, other{800, 100}, otherMoved{820, 120}, takenAgain{520, 420};
  run(at("down", {rest.x, rest.y}) + " 0");
  run(at("move", resting) + " 0");
  run("frames 1");
  run(at("down", other) + " 1");
  run(at("move", otherMoved) + " 1");
  run("frames 1");
  run(at("up", otherMoved) + " 1");
  run(at("move", takenAgain) + " 0");
  run("frames 30");
  const engine::Vec2 held =
      engine::Vec2{float(takenAgain.x), float(takenAgain.y)} + BedroomLayout::kToolOffsets[BedroomLayout::kRubber];
  const json tool = node(toolFile(BedroomLayout::kRubber));
  EXPECT_NEAR(tool["x"].get<double>(), held.x, 0.01);
  EXPECT_NEAR(tool["y"].get<double>(), held.y, 0.01);
  run(at("up", takenAgain) + " 0");
  EXPECT_TRUE(child_.finish());
}

}  // namespace
