// The bathroom with the real asset pack, through the driver: from the launch to
// level selection, then every tool dragged from where it rests, its working end
// rubbed over its stains with a zig-zag finger, until the room is clean.
#include <gtest/gtest.h>

#include <string>

#include "BathroomChild.h"
#include "DriverPlay.h"

namespace {

class BathroomRealPackTest : public DriverPlay {
 protected:
  static std::string toolFile(int tool) { return "BC_MainTool_" + std::to_string(tool) + ".png"; }

  BathroomChild child_{runner()};
};

TEST_F(BathroomRealPackTest, AChildCleansTheBathroomFromLevelSelection) {
  launchToLevelSelection();
  chooseRoom(4, "BathRoomViewCleanning");
  run("audio");

  ASSERT_TRUE(child_.cleanTheBathroom());

  for (int item = 1; item <= 7; ++item) EXPECT_EQ(child_.opacity(item), 0) << "stain " << item;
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
